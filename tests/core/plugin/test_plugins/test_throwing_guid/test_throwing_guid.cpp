// An export plug-in with an accepted identifier whose getGuid() throws: the
// loader reports the file and goes on with the next one.

#include "core/plugin/accepted_guids.h"
#include "core/plugin/test_plugins/test_plugin.h"

#include <stdexcept>

class test_throwing_guid : public test_plugin<plugin::export_interface>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlTestThrowingGuid" FILE "test_throwing_guid.json")
    Q_INTERFACES(plugin::export_interface)

public:
    test_throwing_guid() : test_plugin("TvlTestThrowingGuid", plugin::guid::spare_1) {}

    QString getGuid() const override { throw std::runtime_error("no identifier"); }
};

#include "test_throwing_guid.moc"
