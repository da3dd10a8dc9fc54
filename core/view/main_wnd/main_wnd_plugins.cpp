// Plug-in hosting: loading, menus and runs.
#include "core/view/main_wnd/main_wnd.h"

namespace view {

void main_wnd::initPlugin() {}

void main_wnd::initMenuPlugin() {}

void main_wnd::doPluginExport() {}

void main_wnd::doPluginImport() {}

void main_wnd::doPluginExportSettings() {}

void main_wnd::doPluginImportSettings() {}

} // namespace view
