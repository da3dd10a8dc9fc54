#include "core/view/main_wnd/main_wnd_start.h"

#include "core/view/main_wnd/main_wnd.h"

#include <QApplication>

namespace view {

int runMainWindow(QApplication &app)
{
    main_wnd window(nullptr, Qt::WindowFlags());
    window.init();
    if (!window.isNoGui())
        window.show();
    return app.exec();
}

} // namespace view
