// An export plug-in that does nothing, under a spare accepted identifier.

#include "core/plugin/accepted_guids.h"
#include "core/plugin/test_plugins/test_plugin.h"

namespace {
[[maybe_unused]] const bool s_bTestExportLoaded = createTestPluginMarker("TvlTestExport");
}

class test_export : public test_plugin<plugin::export_interface>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlTestExport" FILE "test_export.json")
    Q_INTERFACES(plugin::export_interface)

public:
    test_export() : test_plugin("TvlTestExport", plugin::guid::spare_1) {}
};

#include "test_export.moc"
