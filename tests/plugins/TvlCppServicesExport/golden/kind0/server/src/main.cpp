/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/precompiled.h"

#include <QtWidgets/qapplication.h>

#include "../include/main_dlg.h"

#include <Kzeron_Impl.h>

int main(int argc, char * argv[])
{
   QApplication app(argc, argv);
   main_dlg dlg;
   dlg.show();
   return app.exec();
}
