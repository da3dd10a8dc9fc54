// An import plug-in that does nothing, under a spare accepted identifier.

#include "core/plugin/accepted_guids.h"
#include "core/plugin/test_plugins/test_plugin.h"

namespace {
[[maybe_unused]] const bool s_bTestImportLoaded = createTestPluginMarker("TvlTestImport");
}

class test_import : public test_plugin<plugin::import_interface>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlTestImport" FILE "test_import.json")
    Q_INTERFACES(plugin::import_interface)

public:
    test_import() : test_plugin("TvlTestImport", plugin::guid::spare_2) {}
};

#include "test_import.moc"
