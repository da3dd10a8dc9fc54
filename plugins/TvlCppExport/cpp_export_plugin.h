#pragma once

// The C++ entity export as the program's plug-in loader finds it. Its entry
// functions are built into the plug-in library alone, so that the export's
// classes link into one program beside other plug-ins' classes.

#include "cpp_export.h"

namespace plugin {

class cpp_export_plugin final : public cpp_export
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlCppExport" FILE "TvlCppExport.json")
};

} // namespace plugin
