/*
 * Checks which steps a host accepts onto its undo stack, who owns a step afterwards, and how long
 * a host stays registered. Each row sets up one situation, offers a step through
 * addUndoRedoCommand(), and follows the step to its deletion through a flag.
 */
#include "undo_fixtures.h"

#include "core/undo_redo/undo_base.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// A step whose own push rule answers as told, and that notes its deletion.
class scripted_step : public undo_redo::undo_base
{
public:
    scripted_step(bool pushable, bool *deleted) : m_pushable(pushable), m_deleted(deleted) {}
    ~scripted_step() override { *m_deleted = true; }

    bool canBePushedToUndoStack() const override { return m_pushable; }

private:
    bool m_pushable;
    // Points at a flag of the test, which must outlive the step because the destructor writes to
    // it.
    bool *m_deleted;
};

} // namespace

class UndoHostTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { undo_test::restartUndoContexts(); }
    void cleanup() { undo_test::restartUndoContexts(); }

    void theWindowPushesOnlyAcceptedSteps_data();
    void theWindowPushesOnlyAcceptedSteps();
    void aHostIsRegisteredUntilItGoes();
};

void UndoHostTest::theWindowPushesOnlyAcceptedSteps_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("pushed");
    // The situation text is matched word for word in the test; the empty one changes nothing.
    QTest::newRow("accepted step") << "" << true;
    QTest::newRow("viewer window") << "viewer" << false;
    QTest::newRow("no-GUI window") << "no gui" << false;
    QTest::newRow("window without undo stack") << "no stack" << false;
    QTest::newRow("no step") << "null" << false;
    QTest::newRow("step refusing to be pushed") << "refusing" << false;
    QTest::newRow("undo disabled in the settings") << "disabled" << false;
}

void UndoHostTest::theWindowPushesOnlyAcceptedSteps()
{
    QFETCH(QString, situation);
    QFETCH(bool, pushed);
    // Created first and so destroyed last, after the project file's connections are closed.
    const undo_test::global_settings settings;
    const undo_test::project_file file;
    if (situation == QLatin1String("disabled"))
        QVERIFY(settings.disableUndoRedo(true));
    undo_test::fake_undo_host host(situation != QLatin1String("no stack"));
    host.viewerMode = situation == QLatin1String("viewer");
    host.noGui = situation == QLatin1String("no gui");
    bool deleted = false;
    auto *step = situation == QLatin1String("null")
                     ? nullptr
                     : new scripted_step(situation != QLatin1String("refusing"), &deleted);

    QCOMPARE(host.addUndoRedoCommand(step), pushed);

    if (host.getUndoStack())
        QCOMPARE(host.getUndoStack()->count(), pushed ? 1 : 0);
    // A refused step stays its creator's.
    QVERIFY(!deleted);
    // An accepted step belongs to the stack, and deleting it here would free it twice.
    if (!pushed)
        delete step;
    host.dropStack();
    // By now either the stack or the test has deleted the step; without a step the flag stays
    // false.
    QCOMPARE(deleted, step != nullptr);
}

void UndoHostTest::aHostIsRegisteredUntilItGoes()
{
    QVERIFY(!undo_redo::undo_host::instance());
    {
        const undo_test::fake_undo_host host;
        QCOMPARE(undo_redo::undo_host::instance(), static_cast<const undo_redo::undo_host *>(&host));
    }
    QVERIFY(!undo_redo::undo_host::instance());
    undo_test::fake_undo_host first;
    undo_test::fake_undo_host second;
    undo_redo::undo_host::setInstance(&first);
    // Both hosts are alive, yet a null registration leaves none: there is no fallback to the
    // second.
    undo_redo::undo_host::setInstance(nullptr);
    QVERIFY(!undo_redo::undo_host::instance());
}

TVL_TEST_CLASS(UndoHostTest);

#include "undo_host_test.moc"
