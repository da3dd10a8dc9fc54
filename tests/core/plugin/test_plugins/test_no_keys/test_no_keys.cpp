// An export plug-in whose metadata carries no "Keys": never to be loaded.

#include "core/plugin/accepted_guids.h"
#include "core/plugin/test_plugins/test_plugin.h"

namespace {
[[maybe_unused]] const bool s_bTestNoKeysLoaded = createTestPluginMarker("TvlTestNoKeys");
}

class test_no_keys : public test_plugin<plugin::export_interface>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlTestNoKeys" FILE "test_no_keys.json")
    Q_INTERFACES(plugin::export_interface)

public:
    test_no_keys() : test_plugin("TvlTestNoKeys", plugin::guid::spare_1) {}
};

#include "test_no_keys.moc"
