/************************************************************************************************
** File created by Tavrelo <version> (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#ifndef _SHOP_COLOUR_H_
#define _SHOP_COLOUR_H_

#ifdef _KZ_NO_PRECOMPILED_HEADER
#ifndef Q_MOC_RUN
#include "../include/shop_precompiled_header.gen.h" // Need to include precompiled header for the generated moc file
#endif // Q_MOC_RUN
#endif // _KZ_NO_PRECOMPILED_HEADER

class SHOP_EXPORT colour
{

public:

   enum enum_colour
   {
      red = 1,
      green = 2
   };

private:

   colour();
   virtual ~colour();

};

#include "../custom/include/colour.h"

#endif // _SHOP_COLOUR_H_
