// An export plug-in whose metadata carries no "Guid": never to be loaded, even
// though its getGuid() would be accepted.

#include "core/plugin/accepted_guids.h"
#include "core/plugin/test_plugins/test_plugin.h"

namespace {
[[maybe_unused]] const bool s_bTestNoGuidLoaded = createTestPluginMarker("TvlTestNoGuid");
}

class test_no_guid : public test_plugin<plugin::export_interface>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlTestNoGuid" FILE "test_no_guid.json")
    Q_INTERFACES(plugin::export_interface)

public:
    test_no_guid() : test_plugin("TvlTestNoGuid", plugin::guid::spare_1) {}
};

#include "test_no_guid.moc"
