/*
 * Checks who owns the script engine of an export plug-in, using a minimal plug-in built on the
 * test template. An engine is handed over as a shared pointer, the test gives up its own
 * reference, and a spy on QObject::destroyed counts the deletions. The engine must go exactly when
 * the holder is emptied, by a null engine or by terminate(), and repeating either must change
 * nothing.
 */
#include "core/plugin/test_plugins/test_plugin.h"
#include "core/tools/custom_javascript.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

class HolderTestExportPlugin : public test_plugin<plugin::export_interface>
{
public:
    HolderTestExportPlugin() : test_plugin("TvlHolderTestExport", "{holder-test-guid}") {}
};

} // namespace

// An export plug-in holds at most one script engine and lets it go when
// asked, without keeping it alive or deleting it twice.
class ExportInterfaceHolderTest : public QObject
{
    Q_OBJECT

private slots:
    void aFreshPluginHoldsNoEngine();
    void anEmptyEngineReleasesThePreviousOneOnce();
    void terminateEmptiesTheHolderAndMayBeCalledAgain();
};

void ExportInterfaceHolderTest::aFreshPluginHoldsNoEngine()
{
    const HolderTestExportPlugin plugin;

    QVERIFY(!plugin.getCustomScript());
}

void ExportInterfaceHolderTest::anEmptyEngineReleasesThePreviousOneOnce()
{
    HolderTestExportPlugin plugin;
    auto engine = std::make_shared<tools::custom_javascript>();
    const QSignalSpy destroyed(engine.get(), &QObject::destroyed);
    plugin.setCustomScript(engine);
    QCOMPARE(plugin.getCustomScript(), engine);
    // Now the plug-in holds the last reference; with this one kept, emptying the holder would not
    // destroy the engine.
    engine.reset();

    plugin.setCustomScript(nullptr);

    QCOMPARE(destroyed.count(), 1);
    QVERIFY(!plugin.getCustomScript());
    plugin.setCustomScript(nullptr);
    QCOMPARE(destroyed.count(), 1);
}

void ExportInterfaceHolderTest::terminateEmptiesTheHolderAndMayBeCalledAgain()
{
    HolderTestExportPlugin plugin;
    auto engine = std::make_shared<tools::custom_javascript>();
    // The weak pointer watches the engine without owning it, so it expires only if terminate()
    // drops the last owner.
    const std::weak_ptr<tools::custom_javascript> held = engine;
    const QSignalSpy destroyed(engine.get(), &QObject::destroyed);
    plugin.setCustomScript(std::move(engine));

    plugin.terminate();

    QVERIFY(held.expired());
    QVERIFY(!plugin.getCustomScript());
    plugin.terminate();
    QCOMPARE(destroyed.count(), 1);
    QVERIFY(!plugin.getCustomScript());
}

TVL_TEST_CLASS(ExportInterfaceHolderTest);
#include "export_interface_holder_test.moc"
