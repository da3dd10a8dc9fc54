// The colour commands of the main window: the item colour dialog runs for
// the selected element, which is then announced as updated while the
// selection is cleared, even when nothing changed; no undo step is made.
#include "main_wnd_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using view::main_wnd_test_access;

// Runs the colour command of each element kind through the window's meta-object and watches the
// outcome with two signal spies, one for the update and one for the selection. The kind's name,
// such as "Entity", is the only thing that differs between the kinds: the signal signatures and
// the slot name are put together from it. Each row sets the selection and the loading flag by
// hand, runs the command once and compares the number of dialogs with the number of updates.
class MainWndColorCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void itemColorDialog_data();
    void itemColorDialog();
};

void MainWndColorCommandsTest::itemColorDialog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("loading");
    QTest::addColumn<int>("dialogs");
    // Three kinds with three rows each make nine rows. The middle one leaves the selection empty;
    // the last one has a selection, so that only the loading flag can hold the command back.
    for (const char *kind : {"Entity", "Enumeration", "Comment"}) {
        QTest::addRow("%s: dialog, update, selection cleared", kind) << kind << true << false << 1;
        QTest::addRow("%s: nothing selected", kind) << kind << false << false << 0;
        QTest::addRow("%s: nothing while loading", kind) << kind << true << true << 0;
    }
}

void MainWndColorCommandsTest::itemColorDialog()
{
    QFETCH(QString, kind);
    QFETCH(bool, selected);
    QFETCH(bool, loading);
    QFETCH(int, dialogs);
    main_wnd_test::installation installation;
    const QTemporaryDir dir;
    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop")));
    // A window without an undo stack counts as zero steps; the comparison at the end is then
    // skipped.
    const int stepsBefore = window->findChild<QUndoStack *>() ? window->findChild<QUndoStack *>()->count() : 0;

    auto entity = std::make_shared<model::entity>();
    auto enumeration = std::make_shared<model::enumeration>();
    auto comment = std::make_shared<model::comment>();
    const QByteArray signature = "(model::" + kind.toLower().toLatin1() + "_ptr)";
    // The leading 2 is what Qt's SIGNAL macro puts before a signature. For "Entity" the text
    // becomes "2onUpdateEntity(model::entity_ptr)".
    QSignalSpy updated(window.get(), QByteArray("2onUpdate" + kind.toLatin1() + signature).constData());
    QSignalSpy selection(window.get(), QByteArray("2onSelect" + kind.toLatin1() + signature).constData());
    if (selected && kind == QLatin1String("Entity"))
        main_wnd_test_access::setSelectedEntity(*window, entity);
    if (selected && kind == QLatin1String("Enumeration"))
        main_wnd_test_access::setSelectedEnumeration(*window, enumeration);
    if (selected && kind == QLatin1String("Comment"))
        main_wnd_test_access::setSelectedComment(*window, comment);
    // Set after the project has loaded and the element is selected, so the flag affects only the
    // command.
    main_wnd_test_access::setLoadingProject(*window, loading);

    // The slot is found by name at run time, for instance doColorByEntity; a renamed slot makes
    // invokeMethod return false and fails here.
    QVERIFY(QMetaObject::invokeMethod(window.get(), QByteArray("doColorBy" + kind.toLatin1()).constData()));
    main_wnd_test_access::setLoadingProject(*window, false);

    QCOMPARE(installation.prompter.calls.size(), dialogs);
    QCOMPARE(updated.count(), dialogs);
    if (dialogs == 0) {
        // The spies were listening before the selection was set, so zero covers that step as well
        // as the command.
        QCOMPARE(selection.count(), 0);
        return;
    }
    QCOMPARE(installation.prompter.calls.first().kind, QStringLiteral("execDialog"));
    // Asking a QVariant for a pointer type it does not hold gives a null pointer. The three
    // elements made above are not null, so only the comparison of the matching kind can succeed.
    const QVariant announced = updated.first().first();
    QVERIFY(announced.value<model::entity_ptr>() == entity || announced.value<model::enumeration_ptr>() == enumeration
            || announced.value<model::comment_ptr>() == comment);
    // Listeners of the update may select on their own; the command ends
    // with an empty selection.
    QVERIFY(selection.count() >= 1);
    const QVariant cleared = selection.last().first();
    QVERIFY(!cleared.value<model::entity_ptr>() && !cleared.value<model::enumeration_ptr>()
            && !cleared.value<model::comment_ptr>());
    if (kind == QLatin1String("Entity"))
        QVERIFY(!main_wnd_test_access::selectedEntity(*window));
    if (window->findChild<QUndoStack *>())
        QCOMPARE(window->findChild<QUndoStack *>()->count(), stepsBefore);
}

TVL_TEST_CLASS(MainWndColorCommandsTest);

#include "main_wnd_color_commands_test.moc"
