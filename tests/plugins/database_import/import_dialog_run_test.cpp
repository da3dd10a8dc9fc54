// What an import plug-in does around its dialog, hosted by a window
// (offscreen): the command line only on the first run, the dialog after,
// one undo step per import, a cancelled dialog, a failed import's result
// dialog, and the result dialog of what an import left out.
#include "support/test_registry.h"

#include "import_dialog_fixture.h"
#include "import_fixture_schema.h"
#include "wnd_database_import.h"

#include "core/model/app_schema/app_table.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/plugin/import_interface.h"
#include "support/db_server_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using import_dialog_test::button;
using import_dialog_test::fillConnection;
using import_dialog_test::fixtureDatabaseName;
using import_dialog_test::fixtureSqliteFile;
using import_dialog_test::hosted_import;
using import_dialog_test::importedEntityNames;
using import_dialog_test::item;
using import_dialog_test::makeFixtureServerDatabases;
using import_dialog_test::setChecked;
using import_dialog_test::setField;
using view::main_wnd_test_access;

namespace {

// Has to equal the root item's text letter for letter, because item() compares whole texts. With
// other wording setChecked would find nothing and the imports below would run with nothing
// checked.
const QString importRunRootText = QStringLiteral(
    "List of tables and views to import (click on this root item to check or uncheck all children)");

QStringList importRunMessages(const QSignalSpy &spy)
{
    QStringList texts;
    // The text is the first of the three arguments of onMessage; the messages stay in the order
    // they were emitted.
    for (const QList<QVariant> &arguments : spy)
        texts << arguments.first().toString();
    return texts;
}

// Connects to the fixture database, checks every item and presses OK.
void importRunEverything(QDialog *dialog, const QString &reader)
{
    // The order matters: connecting uses the fields just filled in, the tree is checked once its
    // items have been read, and OK comes last because it imports what is checked at that moment.
    fillConnection(dialog, reader);
    button(dialog, "m_btnConnect")->click();
    setChecked(dialog, importRunRootText, true);
    button(dialog, "m_btnOk")->click();
}

// The "entity.property: decoration collection" of every one-to-many
// relationship of the window's project, sorted.
QStringList importRunOneToMany(const view::main_wnd &window)
{
    QStringList found;
    const model::project_ptr project = main_wnd_test_access::project(window);
    const model::list_of_entity_ptr entities = project ? project->getListOfAllEntities() : nullptr;
    for (long index = 0; entities && index < entities->count(); ++index) {
        const model::entity_ptr entity = entities->getByPosition(index);
        const model::list_of_property_ptr properties = entity->getListOfProperty(false, true, false);
        for (long at = 0; properties && at < properties->count(); ++at) {
            const model::property_ptr property = properties->getByPosition(at);
            const model::relationship_ptr relation = property ? property->getRelation() : nullptr;
            // Skips plain properties, relationships of another kind and properties without a type,
            // whose decoration and collection could not be read below.
            if (!relation || relation->getType() != model::relationship::one_to_many || !property->getType())
                continue;
            // The two enum values are written as numbers at the end, so a caller can compare just
            // the ending and need not know the entity or property names.
            found << entity->getName() + QStringLiteral(".") + property->getName() + QStringLiteral(": ")
                         + QString::number(property->getType()->getDecoration()) + QStringLiteral(" ")
                         + QString::number(property->getType()->getCollection());
        }
    }
    found.sort();
    return found;
}

} // namespace

// The tests each host their own window, so project, undo stack and recorded results start fresh.
// What they share are the server databases made in initTestCase and the SQLite file, made at its
// first use; the tests read these and do not change them.
class ImportDialogRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // When this fails, Qt Test runs none of the test functions, so a server that does not
        // start is reported once with its own text.
        const QString failure = makeFixtureServerDatabases();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The command line counts for the first run of each plug-in only: with
    // every required option it imports without dialog (organized unless the
    // option says otherwise); an empty required option shows the dialog.
    // Later runs show the dialog although the options are still there.
    void commandLineOnTheFirstRunOnly()
    {
        hosted_import host;
        const tvltest::db_server &maria = tvltest::db_server::instance(tvltest::db_server::server_kind::mariadb);
        // Replaces the bare argument list set by the constructor. SQLite and MySQL get all they
        // need, with the layout switched off in two spellings, "0" and "off". PostgreSQL gets an
        // empty database name, which is the case that must fall back to the dialog.
        main_wnd_test_access::checkAppArguments(
            host.window(),
            {QStringLiteral("/opt/tavrelo/Tavrelo"), QStringLiteral("--TvlSQLiteImport_db_path=") + fixtureSqliteFile(),
             QStringLiteral("--TvlSQLiteImport_organize_diagram=0"), QStringLiteral("--TvlMySQLImport_db_ip=") + maria.host(),
             QStringLiteral("--TvlMySQLImport_db_port=") + QString::number(maria.port()),
             QStringLiteral("--TvlMySQLImport_db_name=") + QString::fromLatin1(fixtureDatabaseName),
             QStringLiteral("--TvlMySQLImport_login=") + maria.user(), QStringLiteral("--TvlMySQLImport_pwd=") + maria.password(),
             QStringLiteral("--TvlMySQLImport_organize_diagram=off"), QStringLiteral("--TvlMySQLImport_namespace=maria"),
             QStringLiteral("--TvlPostgreSQLImport_db_ip=127.0.0.1"), QStringLiteral("--TvlPostgreSQLImport_db_port=5432"),
             QStringLiteral("--TvlPostgreSQLImport_db_name=")});
        int dialogs = 0;
        // Just counts and presses nothing, so a run that shows the dialog ends without an import.
        const auto countDialogs = [&](QDialog *) { ++dialogs; };
        for (const QString &reader : {QStringLiteral("sqlite"), QStringLiteral("mysql")}) {
            QSignalSpy messages(host.plugin(reader), SIGNAL(onMessage(QString, int, int)));
            const kz_bool first = host.run(reader, countDialogs);
            QVERIFY2(first.getValue(), qPrintable(first.getDescription()));
            QCOMPARE(dialogs, 0);
            // The spy has seen just the first run here, so this checks that the option on the
            // command line really switched the layout off.
            QVERIFY(!importRunMessages(messages).contains(QStringLiteral("Organize diagram layout")));
            // The second run has the same arguments but must open the dialog. It is left untouched
            // and still counts as success.
            QVERIFY(host.run(reader, countDialogs).getValue());
            QCOMPARE(dialogs, 1);
            // Back to zero, so that the next reader's first run is checked against 0 again and the
            // PostgreSQL runs after the loop start from 0.
            dialogs = 0;
        }
        // One step for each of the two command line imports; the dialog runs in between added
        // none.
        QCOMPARE(host.window().getUndoStack()->count(), 2);
        // Four entities from each of the two readers. Both databases have the same table names, so
        // this also shows that the second import did not replace the entities of the first.
        QCOMPARE(importedEntityNames(host.window()).count(), 8);

        QVERIFY(host.run(QStringLiteral("postgresql"), countDialogs).getValue());
        QVERIFY(host.run(QStringLiteral("postgresql"), countDialogs).getValue());
        // Both PostgreSQL runs opened the dialog, the first because of the empty name and the
        // second because it was not the first. The undo count stays at 2.
        QCOMPARE(dialogs, 2);
        QCOMPARE(host.window().getUndoStack()->count(), 2);
    }

    // A dialog import is one undo step named after the plug-in; undo gives
    // the project back, redo the import.
    void dialogImportIsOneUndoStep()
    {
        hosted_import host;
        QSignalSpy messages(host.plugin(QStringLiteral("postgresql")), SIGNAL(onMessage(QString, int, int)));
        const kz_bool result = host.run(QStringLiteral("postgresql"), [](QDialog *dialog) {
            importRunEverything(dialog, QStringLiteral("postgresql"));
        });
        QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
        // Takes the last two messages, so with ten messages it starts at index 8. The layout comes
        // before the closing report, and this run does organize, unlike the command line runs with
        // the option off.
        QCOMPARE(importRunMessages(messages).mid(importRunMessages(messages).count() - 2),
                 (QStringList{"Organize diagram layout",
                              "PostgreSQL plugin import process to current project finished (4 entities imported)"}));
        // In sorted order, as importedEntityNames returns them: "order_line" comes before "orders"
        // because the underscore sorts before the letter s. The view is imported as an entity too.
        const QStringList imported{"customer", "order_line", "orders", "v_customer"};
        QCOMPARE(importedEntityNames(host.window()), imported);
        QUndoStack *stack = host.window().getUndoStack();
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->text(0), QStringLiteral("import from PostgreSQL database"));
        // Undo must take away all four entities at once and redo must bring back the same four,
        // which shows that the single step holds the whole import.
        stack->undo();
        QCOMPARE(importedEntityNames(host.window()), QStringList());
        stack->redo();
        QCOMPARE(importedEntityNames(host.window()), imported);
    }

    // Both combo boxes open on their default choice (std::shared_ptr,
    // kz::KzCollection), and the import gives every one-to-many relationship
    // what the user picked in them.
    void dialogChoicesReachTheImport()
    {
        hosted_import host;
        QStringList opened;
        const kz_bool result = host.run(QStringLiteral("sqlite"), [&](QDialog *dialog) {
            auto *decoration = dialog->findChild<QComboBox *>(QStringLiteral("m_cboDecoration"));
            auto *collection = dialog->findChild<QComboBox *>(QStringLiteral("m_cboCollection"));
            // A failing QVERIFY leaves just this lambda, not the test. The failure is recorded,
            // and the code after run() still executes.
            QVERIFY(decoration && collection);
            // Read before anything is changed, so these are the choices the dialog opened with.
            opened << decoration->currentText() << collection->currentText();
            // findText gives -1 for an unknown entry, and setting that index clears the choice, so
            // these texts must match the entries of the combo boxes. Both are set before OK is
            // pressed.
            decoration->setCurrentIndex(decoration->findText(QStringLiteral("QSharedPointer")));
            collection->setCurrentIndex(collection->findText(QStringLiteral("std::vector")));
            importRunEverything(dialog, QStringLiteral("sqlite"));
        });
        QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
        QCOMPARE(opened, (QStringList{"std::shared_ptr", "kz::KzCollection"}));
        // Built in the form importRunOneToMany writes. The leading colon and space belong to the
        // comparison: without them an ending such as "2 5" would also match "12 5".
        const QString chosen = QStringLiteral(": %1 %2")
                                   .arg(int(model::property_type::decoration_qt_shared_pointer))
                                   .arg(int(model::property_type::collection_std_vector));
        const QStringList relations = importRunOneToMany(host.window());
        // Without this check an import that made no relationships would pass, since the loop would
        // have nothing to look at.
        QVERIFY(!relations.isEmpty());
        for (const QString &relation : relations)
            QVERIFY2(relation.endsWith(chosen), qPrintable(relations.join(QLatin1Char('\n'))));
    }

    void cancelledOrEmptyDialogImportsNothing_data()
    {
        QTest::addColumn<bool>("connect");
        QTest::newRow("cancelled") << false;
        // In this row the tables are read from the file but none is checked. Both rows leave the
        // dialog with the Cancel button.
        QTest::newRow("connected, nothing checked, closed") << true;
    }

    void cancelledOrEmptyDialogImportsNothing()
    {
        QFETCH(bool, connect);
        hosted_import host;
        QSignalSpy reloads(host.plugin(QStringLiteral("sqlite")), SIGNAL(onReloadProject()));
        // Weak pointers watch the tables without keeping them alive; shared ones would make the
        // check for freed tables at the end fail.
        QList<std::weak_ptr<model::app_table>> read;
        const kz_bool result = host.run(QStringLiteral("sqlite"), [&](QDialog *dialog) {
            dialog->show();
            fillConnection(dialog, QStringLiteral("sqlite"));
            if (connect)
                button(dialog, "m_btnConnect")->click();
            // The cast is unchecked and relies on run() passing just the import dialog here, never
            // a result dialog. The list is a local of the lambda, so the test's own hold on it
            // ends when the lambda returns.
            const model::list_of_app_table_ptr tables =
                static_cast<view::wnd_database_import *>(dialog)->getListOfTables();
            for (long index = 0; tables && index < tables->count(); ++index)
                read << tables->getByPosition(index);
            button(dialog, "m_btnCancel")->click();
        });
        // Leaving the dialog is not an error: the run is true, but there is no reload, no undo
        // step and no entity.
        QVERIFY(result.getValue());
        QCOMPARE(reloads.count(), 0);
        QCOMPARE(host.window().getUndoStack()->count(), 0);
        QCOMPARE(importedEntityNames(host.window()), QStringList());
        // Ties the list to the row: nothing was read without connecting, and something was read
        // after it. Otherwise the loop below could pass on an empty list.
        QCOMPARE(read.isEmpty(), !connect);
        // The tables read for a dialog that is left are freed.
        for (const auto &table : read)
            QVERIFY(table.expired());
    }

    // A failed dialog import shows the result dialog with the one message,
    // and still reloads, reports and leaves its undo step; the run is true.
    void failedDialogImportShowsTheResult()
    {
        hosted_import host;
        QSignalSpy reloads(host.plugin(QStringLiteral("sqlite")), SIGNAL(onReloadProject()));
        QSignalSpy messages(host.plugin(QStringLiteral("sqlite")), SIGNAL(onMessage(QString, int, int)));
        const kz_bool result = host.run(QStringLiteral("sqlite"), [&](QDialog *dialog) {
            fillConnection(dialog, QStringLiteral("sqlite"));
            // Starts with a digit and contains spaces and an exclamation mark, so it cannot be a
            // C++ namespace. A table is checked as well, so that the failure comes from the name
            // and not from an empty selection.
            setField(dialog, "m_txtNamespace", QStringLiteral("9 not a namespace!"));
            button(dialog, "m_btnConnect")->click();
            setChecked(dialog, QStringLiteral("customer"), true);
            button(dialog, "m_btnOk")->click();
        });
        const QStringList shown = host.resultTexts(QStringLiteral("wnd_sqlite_import_result"));
        QVERIFY(result.getValue());
        // One entry means that one result dialog was shown. The check for a blank line in the text
        // then makes sure that it holds a single message.
        QCOMPARE(shown.count(), 1);
        QVERIFY2(!shown.first().isEmpty() && !shown.first().contains(QLatin1String("\n\n")), qPrintable(shown.first()));
        QCOMPARE(reloads.count(), 1);
        // The number of entities in the brackets is left open; just the closing report itself is
        // required.
        QVERIFY(importRunMessages(messages).last().startsWith(
            QStringLiteral("SQLite plugin import process to current project finished (")));
        QCOMPARE(host.window().getUndoStack()->count(), 1);
        QCOMPARE(host.window().getUndoStack()->text(0), QStringLiteral("import from SQLite database"));
    }

    // A dialog import that leaves out a foreign key to a table the file does
    // not hold succeeds, and its result dialog says which key and why.
    void leftOutKeyIsShownInTheResult()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("missing_target.db"));
        {
            // SQLite accepts a REFERENCES clause to a table that does not exist when it creates
            // the table, so this file can hold a key that leads nowhere. The block ends the handle
            // before removeDatabase, as Qt requires.
            QSqlDatabase made = import_test::freshSqliteDatabase(
                file, {"CREATE TABLE location_log (id INTEGER PRIMARY KEY, location_id INTEGER REFERENCES nosuch)"},
                QStringLiteral("dialog_missing_target"));
            QVERIFY(made.isOpen());
            made.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("dialog_missing_target"));
        hosted_import host;
        QSignalSpy messages(host.plugin(QStringLiteral("sqlite")), SIGNAL(onMessage(QString, int, int)));
        const kz_bool result = host.run(QStringLiteral("sqlite"), [&](QDialog *dialog) {
            // Sets the path directly, because fillConnection would point the dialog at the shared
            // fixture file, where this key does not occur.
            setField(dialog, "m_txtDatabasePath", file);
            button(dialog, "m_btnConnect")->click();
            setChecked(dialog, importRunRootText, true);
            button(dialog, "m_btnOk")->click();
        });
        QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
        // The full text is compared, and the same string is expected both in the result dialog and
        // among the messages, so the two places have to agree word for word.
        const QString warning = QStringLiteral(
            "Relationship entity target not found : 'nosuch' (), entity source 'location_log' : foreign key "
            "(location_id) left out, its column kept as a plain property");
        QCOMPARE(host.resultTexts(QStringLiteral("wnd_sqlite_import_result")), QStringList{warning});
        QStringList warned;
        for (const QList<QVariant> &arguments : std::as_const(messages)) {
            // The second argument of onMessage is 2 for this warning. Collecting all messages with
            // that value also shows that the import gave no other one.
            if (arguments.at(1).toInt() == 2)
                warned << arguments.first().toString();
        }
        QCOMPARE(warned, QStringList{warning});
        // The table itself is still imported; leaving out the key does not drop its entity.
        QCOMPARE(importedEntityNames(host.window()), QStringList{"location_log"});
    }
};

TVL_TEST_CLASS(ImportDialogRunTest);

#include "import_dialog_run_test.moc"
