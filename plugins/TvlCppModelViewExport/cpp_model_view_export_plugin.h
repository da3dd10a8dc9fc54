#pragma once

// The C++ model/view export as the program's plug-in loader finds it. Its entry
// functions are built into the plug-in library alone, so that the export's
// classes link into one program beside other plug-ins' classes.

#include "cpp_model_view_export.h"

namespace plugin {

class cpp_model_view_export_plugin final : public cpp_model_view_export
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlCppModelViewExport" FILE "TvlCppModelViewExport.json")
};

} // namespace plugin
