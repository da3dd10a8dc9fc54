// A plug-in with an accepted identifier whose root object implements neither
// plug-in interface.

#include "core/plugin/test_plugins/test_plugin.h"

#include <QObject>

namespace {
[[maybe_unused]] const bool s_bTestNoInterfaceLoaded = createTestPluginMarker("TvlTestNoInterface");
}

class test_no_interface : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlTestNoInterface" FILE "test_no_interface.json")
};

#include "test_no_interface.moc"
