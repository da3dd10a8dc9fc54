// An export plug-in whose getGuid() is not the "Guid" of its metadata, though
// both are accepted: loaded, then left out.

#include "core/plugin/accepted_guids.h"
#include "core/plugin/test_plugins/test_plugin.h"

namespace {
[[maybe_unused]] const bool s_bTestGuidMismatchLoaded = createTestPluginMarker("TvlTestGuidMismatch");
}

class test_guid_mismatch : public test_plugin<plugin::export_interface>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlTestGuidMismatch" FILE "test_guid_mismatch.json")
    Q_INTERFACES(plugin::export_interface)

public:
    test_guid_mismatch() : test_plugin("TvlTestGuidMismatch", plugin::guid::spare_2) {}
};

#include "test_guid_mismatch.moc"
