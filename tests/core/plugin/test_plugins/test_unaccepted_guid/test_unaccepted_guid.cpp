// An export plug-in whose identifier is not an accepted one: never to be loaded.

#include "core/plugin/test_plugins/test_plugin.h"

namespace {
[[maybe_unused]] const bool s_bTestUnacceptedGuidLoaded = createTestPluginMarker("TvlTestUnacceptedGuid");
}

class test_unaccepted_guid : public test_plugin<plugin::export_interface>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlTestUnacceptedGuid" FILE "test_unaccepted_guid.json")
    Q_INTERFACES(plugin::export_interface)

public:
    test_unaccepted_guid() : test_plugin("TvlTestUnacceptedGuid", "500F2D7C-B6DC-401C-B10D-9F484E5EC019") {}
};

#include "test_unaccepted_guid.moc"
