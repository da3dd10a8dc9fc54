// The enumeration editor on a project file: creating and modifying an
// enumeration as undoable steps, its values, failures, cancel, viewer mode.
#include "entity_params_fixture.h"
#include "tests/support/test_registry.h"

#include "core/model/project/enumeration.h"
#include "tests/support/main_wnd_internals.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

using tvltest::entity_params_fixture;

namespace {

QTableWidget *epValues(const view::enumeration_params *panel)
{
    return entity_params_fixture::child<QTableWidget>(panel, "m_lstValues");
}

// Types "name=value" pairs into the values grid, each into its empty last row.
void epTypeValues(const view::enumeration_params *panel, const QStringList &pairs)
{
    QTableWidget *table = epValues(panel);
    for (const QString &pair : pairs) {
        // The last row is looked up again for each pair, because typing a name into it makes the
        // grid append a new empty row: on an empty grid "RED=1" goes into row 0 and "BLUE=0x1F"
        // into row 1. The index is kept while the number is typed, since by then the row filled is
        // no longer the last one.
        const int last = table->rowCount() - 1;
        // Column 2 holds the name and column 3 the number. Key events are sent instead of calling
        // setText(), so that the validators and edit signals of the cells take part as they do for
        // a user.
        QTest::keyClicks(qobject_cast<QLineEdit *>(table->cellWidget(last, 2)), pair.section(QLatin1Char('='), 0, 0));
        // Everything after the first '=' is typed, so "GREEN=" types nothing here and leaves the
        // row half filled.
        QTest::keyClicks(qobject_cast<QLineEdit *>(table->cellWidget(last, 3)), pair.section(QLatin1Char('='), 1));
    }
}

// The stored values of the enumeration, "name=value" in their order.
QStringList epStoredValues(long id)
{
    QStringList read;
    // A fresh object is fetched by id, so the result shows what the project file holds and not
    // what the panel still has in memory.
    model::enumeration row(id);
    // A valid error means the fetch failed. The text returned then has no '=' and so can't equal
    // any expected list of pairs, whereas an empty list would pass for an enumeration without
    // values.
    if (row.kzFetchById(nullptr).isValid())
        return {QStringLiteral("unreadable")};
    for (long index = 0; index < row.getKeyValueCount(); ++index)
        read << row.getKeyValue(index).first + QStringLiteral("=") + row.getKeyValue(index).second;
    return read;
}

// Lets the layouts and the grid's own fitting run.
void epSettle()
{
    // Each round handles the events now pending, including those posted by the round before, such
    // as a layout request that follows a resize.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// A new enumeration shop::<name> on the panel, as the window hands it over.
void epNewEnumeration(const entity_params_fixture &fixture, const QString &name)
{
    view::enumeration_params *panel = fixture.enumerationPanel();
    // Id 0 serves for an enumeration that has no row yet; after a save the tests expect an id
    // above 0.
    panel->doSelectEnumeration(std::make_shared<model::enumeration>(0));
    entity_params_fixture::child<QLineEdit>(panel, "m_txtName")->setText(name);
    entity_params_fixture::child<QLineEdit>(panel, "m_txtNamespace")->setText(QStringLiteral("shop"));
}

// The click is sent as mouse events, so a disabled button does not react to it.
void epClick(const QWidget *panel, const char *button)
{
    QTest::mouseClick(entity_params_fixture::child<QPushButton>(panel, button), Qt::LeftButton);
}

QString epPage(const QWidget *panel)
{
    return entity_params_fixture::child<QStackedWidget>(panel, "m_stackedWidget")->currentWidget()->objectName();
}

// Shows the window as a user has it, with the enumeration editor's tab in front.
void epShowPanel(view::main_wnd &window, QWidget *panel)
{
    window.resize(1600, 1000);
    window.show();
    // Positions on the panel and the keyboard focus mean something only once the window is laid
    // out and on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The pages of a QTabWidget are children of its inner stacked widget, so the tab widget is the
    // grandparent of a page. The climb goes on up to the window, which also brings the right page
    // forward where tab widgets are nested; a missing grandparent is harmless, as qobject_cast
    // gives null for null.
    for (QWidget *page = panel; page->parentWidget(); page = page->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(page);
    epSettle();
}

} // namespace

// Each test builds its own fixture, so no project content passes from one to the next. QtTest runs
// values() once for each row that values_data() adds.
class enumeration_params_test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before each test function and each data row, so the standard paths already
    // point to the test locations when a fixture is built.
    void init() { QStandardPaths::setTestModeEnabled(true); }
    void createThenModifyWithUndo();
    void values_data();
    void values();
    void typedValueLandsInTheRowTypedInto();
    void valuesTypedWithTabAreAllSaved();
    void failedSaveStaysAndCancelLeaves();
    void viewerModeWithoutProjectAndHelp();
};

// Follows one enumeration through create, modify, two undos and two redos, and asks the database
// after the steps instead of trusting the panel.
void enumeration_params_test::createThenModifyWithUndo()
{
    entity_params_fixture fixture;
    view::enumeration_params *panel = fixture.enumerationPanel();
    epNewEnumeration(fixture, QStringLiteral("Color"));
    QCOMPARE(epPage(panel), QStringLiteral("m_widgetEnumeration"));
    // A new enumeration has no pair yet, so both grids show just the empty row that takes the next
    // entry.
    QCOMPARE(epValues(panel)->rowCount(), 1);
    QCOMPARE(entity_params_fixture::child<QTableWidget>(panel, "m_lstMetaData")->rowCount(), 1);
    QVERIFY(!entity_params_fixture::child<QPushButton>(panel, "m_btnColor")->isEnabled());
    // A spy records only what is emitted after its construction, so both have to exist before the
    // click.
    QSignalSpy inserted(panel, SIGNAL(onInsertEnumeration(model::enumeration_ptr)));
    QSignalSpy terminated(panel, SIGNAL(onTerminate()));
    epTypeValues(panel, {QStringLiteral("RED=1"), QStringLiteral("BLUE=0x1F")});
    epClick(panel, "m_btnSave");
    QVERIFY2(fixture.install.prompter.calls.isEmpty(), qPrintable(fixture.install.prompter.texts("warning").join('|')));
    QCOMPARE(fixture.undoTexts(), QStringList{QStringLiteral("create enumeration shop::Color")});
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(terminated.count(), 1);
    // A result that is no number converts to 0, so the check for an id above 0 also catches a row
    // that was not written.
    const long id = fixture.value(QStringLiteral("SELECT id FROM t_enumeration WHERE name = 'Color'")).toLongLong();
    QVERIFY(id > 0);
    model::enumeration stored(id);
    QVERIFY(!stored.kzFetchById(nullptr).isValid());
    QCOMPARE(stored.getKeyValueCount(), 2L);
    // The number is kept as it was typed: the expected text is "0x1F", not 31.
    QCOMPARE(stored.getKeyValue(1), (std::pair<QString, QString>(QStringLiteral("BLUE"), QStringLiteral("0x1F"))));

    // The panel still holds the enumeration just saved, so the second save has to change that row
    // and add a "modify" step, not create another enumeration.
    entity_params_fixture::child<QLineEdit>(panel, "m_txtDescription")->setText(QStringLiteral("colours"));
    epClick(panel, "m_btnSave");
    QCOMPARE(fixture.undoTexts(), (QStringList{QStringLiteral("create enumeration shop::Color"),
                                               QStringLiteral("modify enumeration shop::Color")}));
    const QString description = QStringLiteral("SELECT description FROM t_enumeration WHERE id = %1").arg(id);
    QCOMPARE(fixture.value(description).toString(), QStringLiteral("colours"));
    // The first undo takes back only the description; it needs the second one to remove the row
    // itself.
    fixture.undoStack()->undo();
    QVERIFY(fixture.value(description).toString().isEmpty());
    fixture.undoStack()->undo();
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_enumeration")).toInt(), 0);
    // The steps are replayed in order, create and then modify. The query still uses the id read
    // after the first save, so it finds the description only if the recreated row has the same id.
    fixture.undoStack()->redo();
    fixture.undoStack()->redo();
    QCOMPARE(fixture.value(description).toString(), QStringLiteral("colours"));
}

void enumeration_params_test::values_data()
{
    QTest::addColumn<QStringList>("typed");
    // An empty warning means that the save goes through without one.
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("stored");
    // A repeated name is no error: the later number replaces the earlier one, and RED is stored
    // once with 2.
    QTest::newRow("two rows RED give one value") << QStringList{"RED=1", "RED=2"} << QString()
                                                 << QStringList{"RED=2"};
    // Two names may not share a number. RED and BLUE both have 1, so the save is refused and
    // neither is stored.
    QTest::newRow("the same number twice is refused")
        << QStringList{"RED=1", "BLUE=1"} << "Unable to save the enumeration :\n- Enum value '1' must be unique in the list"
        << QStringList();
    // GREEN is dropped without a warning because RED is complete; the next case shows that the
    // same half row alone gets the save refused.
    QTest::newRow("a name without number is not stored") << QStringList{"RED=1", "GREEN="} << QString()
                                                         << QStringList{"RED=1"};
    QTest::newRow("no complete row is refused")
        << QStringList{"GREEN="} << "Unable to save the enumeration :\n- An enumeration must have at least one value"
        << QStringList();
}

void enumeration_params_test::values()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, warning);
    QFETCH(QStringList, stored);
    entity_params_fixture fixture;
    view::enumeration_params *panel = fixture.enumerationPanel();
    epNewEnumeration(fixture, QStringLiteral("Color"));
    epTypeValues(panel, typed);
    epClick(panel, "m_btnSave");
    // The whole list of warnings is compared, so a second, unexpected one fails the test too.
    QCOMPARE(fixture.install.prompter.texts("warning"), warning.isEmpty() ? QStringList() : QStringList{warning});
    const long id = fixture.value(QStringLiteral("SELECT id FROM t_enumeration WHERE name = 'Color'")).toLongLong();
    // If no row was found the id is 0 and the result counts as an empty list, which is what the
    // refused cases expect.
    QCOMPARE(id > 0 ? epStoredValues(id) : QStringList(), stored);
}

// A user types a name into the empty last row, then clicks the value cell
// where it was seen before the grid appended its new row, and types the
// number: the rows shown stay in place, so the number lands in that row.
void enumeration_params_test::typedValueLandsInTheRowTypedInto()
{
    entity_params_fixture fixture(true);
    view::enumeration_params *panel = fixture.enumerationPanel();
    epShowPanel(*fixture.window, panel);
    // The project has to hold Color with RED=1 and BLUE=2 already, since the last check expects
    // these two ahead of the typed values.
    panel->doSelectEnumeration(fixture.enumeration(QStringLiteral("Color")));
    epSettle();
    QTableWidget *table = epValues(panel);
    // Measured relative to the panel, this position changes as soon as the rows scroll or shift,
    // which the loop checks after each name.
    const QPoint firstRow = table->cellWidget(0, 2)->mapTo(panel, QPoint());
    const QStringList typed{QStringLiteral("GREEN=3"), QStringLiteral("WHITE=4"), QStringLiteral("BLACK=5")};
    for (const QString &pair : typed) {
        const int last = table->rowCount() - 1;
        QWidget *value = table->cellWidget(last, 3);
        // The point is taken before the name is typed, because typing appends a row. It lies a
        // quarter of the cell's height below the centre, so even a small move of the rows upwards
        // would put another cell under it.
        const QPoint seen = value->mapTo(panel, value->rect().center() + QPoint(0, value->height() / 4));
        QTest::keyClicks(table->cellWidget(last, 2), pair.section(QLatin1Char('='), 0, 0));
        epSettle();
        QCOMPARE(table->cellWidget(0, 2)->mapTo(panel, QPoint()), firstRow);
        // The click goes to whatever widget now lies at the remembered point, not to the cell
        // known from before; that is what a user's mouse would hit.
        QWidget *clicked = panel->childAt(seen);
        QVERIFY(clicked);
        QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, clicked->mapFrom(panel, seen));
        // The number goes to the widget that has the focus. Sent straight to the value cell, it
        // would arrive there even if the click had hit another row.
        QTest::keyClicks(QApplication::focusWidget(), pair.section(QLatin1Char('='), 1));
    }
    epClick(panel, "m_btnSave");
    QCOMPARE(fixture.install.prompter.texts("warning"), QStringList());
    const model::enumeration_ptr stored = fixture.enumeration(QStringLiteral("Color"));
    QVERIFY(stored);
    QCOMPARE(epStoredValues(stored->getId()), QStringList({QStringLiteral("RED=1"), QStringLiteral("BLUE=2")}) + typed);
}

// A user clicks the first name of a new enumeration's values and types
// name, Tab, number, Tab, the next name, Tab, its number: each text lands
// in its own cell, and both values are saved.
void enumeration_params_test::valuesTypedWithTabAreAllSaved()
{
    entity_params_fixture fixture;
    view::enumeration_params *panel = fixture.enumerationPanel();
    epShowPanel(*fixture.window, panel);
    epNewEnumeration(fixture, QStringLiteral("Shade"));
    epSettle();
    QTableWidget *table = epValues(panel);
    // Only this cell is clicked; from here on the focus moves by Tab alone.
    QTest::mouseClick(table->cellWidget(0, 2), Qt::LeftButton);
    // GREEN goes into row 0, column 2, and 3 into column 3; the next Tab leads to row 1, column 2,
    // for WHITE, and the last one to its column 3. The final number is typed after the loop
    // because no Tab follows it.
    for (const QString &typed : {QStringLiteral("GREEN"), QStringLiteral("3"), QStringLiteral("WHITE")}) {
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Typing a name appends a row, and the fitting this sets off has to run before the next
        // key, so that a focus lost on the way would show.
        epSettle();
    }
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
    // Two filled rows and the empty one after them.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(qobject_cast<QLineEdit *>(table->cellWidget(1, 3))->text(), QStringLiteral("4"));
    epClick(panel, "m_btnSave");
    QCOMPARE(fixture.install.prompter.texts("warning"), QStringList());
    const model::enumeration_ptr stored = fixture.enumeration(QStringLiteral("Shade"));
    QVERIFY(stored);
    QCOMPARE(epStoredValues(stored->getId()), (QStringList{QStringLiteral("GREEN=3"), QStringLiteral("WHITE=4")}));
}

void enumeration_params_test::failedSaveStaysAndCancelLeaves()
{
    entity_params_fixture fixture;
    view::enumeration_params *panel = fixture.enumerationPanel();
    epNewEnumeration(fixture, QStringLiteral("Color"));
    QSignalSpy created(panel, SIGNAL(onNewEnumeration()));
    // No value has been typed, so the save is refused with one warning; the form keeps its text
    // and onNewEnumeration must not be emitted.
    epClick(panel, "m_btnSaveAndCreate");
    QCOMPARE(fixture.install.prompter.texts("warning").size(), 1);
    QCOMPARE(created.count(), 0);
    QCOMPARE(entity_params_fixture::child<QLineEdit>(panel, "m_txtName")->text(), QStringLiteral("Color"));

    // From here on the database itself refuses each insert into this table, so a form that passes
    // its own checks still fails to save.
    QVERIFY(fixture.exec(QStringLiteral("CREATE TRIGGER refuse_enum BEFORE INSERT ON t_enumeration "
                                        "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")));
    epTypeValues(panel, {QStringLiteral("RED=1")});
    epClick(panel, "m_btnSaveAndCreate");
    const QStringList warnings = fixture.install.prompter.texts("warning");
    // The prompter keeps the earlier warning, so the list now holds two and the last one comes
    // from the trigger.
    QCOMPARE(warnings.size(), 2);
    QVERIFY2(warnings.last().startsWith(QStringLiteral("refused by test")), qPrintable(warnings.last()));
    QCOMPARE(created.count(), 0);
    QCOMPARE(epPage(panel), QStringLiteral("m_widgetEnumeration"));
    // A save that failed must not leave a step that could be undone.
    QVERIFY(fixture.undoTexts().isEmpty());

    QSignalSpy selected(panel, SIGNAL(onSelectEnumeration(model::enumeration_ptr)));
    QSignalSpy terminated(panel, SIGNAL(onTerminate()));
    epClick(panel, "m_btnCancel");
    QCOMPARE(epPage(panel), QStringLiteral("m_widgetNoEnumeration"));
    QVERIFY(!selected.isEmpty());
    // The first selection reported carries a null pointer, which tells the receivers that no
    // enumeration is selected.
    QVERIFY(!selected.first().at(0).value<model::enumeration_ptr>());
    QCOMPARE(terminated.count(), 1);
    QCOMPARE(fixture.value(QStringLiteral("SELECT count(*) FROM t_enumeration")).toInt(), 0);
}

void enumeration_params_test::viewerModeWithoutProjectAndHelp()
{
    {
        // The inner block destroys this fixture and its window before a second installation is set
        // up below.
        entity_params_fixture fixture;
        view::main_wnd_test_access::setViewerMode(*fixture.window, true);
        view::enumeration_params *panel = fixture.enumerationPanel();
        epNewEnumeration(fixture, QStringLiteral("Color"));
        for (const char *name : {"m_btnSave", "m_btnSaveAndCreate", "m_btnColor"})
            QVERIFY2(!entity_params_fixture::child<QPushButton>(panel, name)->isEnabled(), name);
        // Cancel stays enabled in viewer mode, so the form can still be left.
        QVERIFY(entity_params_fixture::child<QPushButton>(panel, "m_btnCancel")->isEnabled());
    }
    // Declared before the window, the installation is destroyed after it and outlives everything
    // the window does.
    main_wnd_test::installation install;
    const std::unique_ptr<view::main_wnd> window = main_wnd_test::newWindow();
    const QWidget *panel = view::main_wnd_internals::of(*window)->m_pEnumerationParams;
    epClick(panel, "m_btnNewEnumeration");
    QCOMPARE(install.prompter.texts("information"),
             QStringList{QStringLiteral("Please create or open a project before inserting a new enumeration.")});
    epClick(panel, "m_btnHelpManual");
    QCOMPARE(install.openedUrls.size(), 1);
    // Only the end of the address is compared, so the test does not depend on where the manual
    // lies.
    QVERIFY(install.openedUrls.first().toString().endsWith(QStringLiteral("#enumeration_params")));
}

TVL_TEST_CLASS(enumeration_params_test);
#include "enumeration_params_test.moc"
