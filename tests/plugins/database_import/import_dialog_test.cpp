// The import dialogs on the real databases: the tree, check propagation and
// the OK rule, what OK hands over, the state rows (never a password), and
// what the plug-in does with the dialog's answer.
#include "support/test_registry.h"

#include "import_dialog_fixture.h"

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/model/app_schema/app_table.h"
#include "core/plugin/import_interface.h"
#include "support/db_server_fixture.h"
#include "wnd_database_import.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>

using import_dialog_test::button;
using import_dialog_test::childTexts;
using import_dialog_test::field;
using import_dialog_test::fillConnection;
using import_dialog_test::fixtureDatabaseName;
using import_dialog_test::fixtureSqliteFile;
using import_dialog_test::hosted_import;
using import_dialog_test::item;
using import_dialog_test::makeFixtureServerDatabases;
using import_dialog_test::setChecked;
using import_dialog_test::setField;
using import_dialog_test::stateGuid;
using import_dialog_test::tree;

namespace {

// The tests look up the root item by its displayed text, so this string has to match the dialog's
// wording character for character.
const QString importDialogRootText = QStringLiteral(
    "List of tables and views to import (click on this root item to check or uncheck all children)");

// The dialog object behind the plug-in's dialog (built from the same code).
view::wnd_database_import *importDialog(QDialog *dialog)
{
    // The cast does no runtime check, so pass in only the dialog that a run hands to its callback.
    return static_cast<view::wnd_database_import *>(dialog);
}

// Returns the checked names in the fixed order of the list below, not in tree or click order. The
// expected lists of the data rows must use the same order, so sales.orders comes before
// sales.order_line although the tree shows them the other way round. A table missing from the tree
// simply counts as unchecked.
QStringList importDialogCheckedTables(QDialog *dialog)
{
    QStringList checked;
    for (const QString &text : {QStringLiteral("customer"), QStringLiteral("v_customer"),
                                QStringLiteral("sales.orders"), QStringLiteral("sales.order_line")})
        if (item(dialog, text) && item(dialog, text)->checkState(0) == Qt::Checked)
            checked << text;
    return checked;
}

// Gives the names as the tables themselves hold them, without the schema: the tree item
// sales.orders is the table orders here. A null list yields an empty result, because the pointer
// is tested in the loop condition before count is called.
QStringList importDialogTableNames(const model::list_of_app_table_ptr &tables)
{
    QStringList names;
    for (long index = 0; tables && index < tables->count(); ++index)
        names << tables->getByPosition(index)->getName();
    return names;
}

} // namespace

// The tests share one shape: the callback given to run drives the open dialog and copies what it
// sees into locals, and most comparisons follow once run has returned. QVERIFY and QCOMPARE leave
// only the function they stand in, so inside a callback they would end the callback and not the
// test.
class ImportDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots and runs none of them if it fails. An empty
    // string from the fixture means the server databases are ready.
    void initTestCase()
    {
        const QString failure = makeFixtureServerDatabases();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // PostgreSQL: one schema item per namespace, public tables under the
    // empty one; MariaDB: tables under the root, no schema buttons.
    void treeOfTheServerSchemas()
    {
        hosted_import host;
        QStringList pgRoot, pgSales, pgPublic, pgOrders, pgLine, mariaRoot;
        // Each flag starts at the opposite of the value expected later, so the test also fails if
        // the callback never gets to set it.
        bool pgButtons = false, mariaButtons = true, okBefore = true;
        (void)host.run(QStringLiteral("postgresql"), [&](QDialog *dialog) { // the dialog is what is read
            fillConnection(dialog, QStringLiteral("postgresql"));
            button(dialog, "m_btnConnect")->click();
            QTreeWidgetItem *root = item(dialog, importDialogRootText);
            pgRoot = childTexts(root);
            // A schema item's text ends with its number of children, two here. The public schema
            // has an empty name, which leaves two spaces in a row: "{}  (2)".
            pgSales = childTexts(item(dialog, QStringLiteral("{} sales (2)")));
            pgPublic = childTexts(item(dialog, QStringLiteral("{}  (2)")));
            pgOrders = childTexts(item(dialog, QStringLiteral("sales.orders")));
            pgLine = childTexts(item(dialog, QStringLiteral("sales.order_line")));
            // isHidden reports an explicit hide and does not depend on the dialog being on screen.
            // isVisible would be false for both buttons as long as the dialog itself is not shown.
            pgButtons = !button(dialog, "m_btnCollapseSchema")->isHidden()
                        && !button(dialog, "m_btnExpandSchema")->isHidden();
            okBefore = button(dialog, "m_btnOk")->isEnabled();
        });
        QCOMPARE(pgRoot, (QStringList{"{}  (2)", "{} sales (2)"}));
        QCOMPARE(pgSales, (QStringList{"sales.order_line", "sales.orders"}));
        QCOMPARE(pgPublic, (QStringList{"customer", "v_customer"}));
        // A key of several columns is shown as one first child, names joined by a bar: two int
        // columns become a QPair, three become a std::tuple. The emptiness test comes first
        // because first() must not be called on an empty list.
        QVERIFY2(!pgOrders.isEmpty() && pgOrders.first() == QLatin1String("cust_id|num : QPair<int,int>"),
                 qPrintable(pgOrders.join(QLatin1Char('/'))));
        QVERIFY2(!pgLine.isEmpty() && pgLine.first() == QLatin1String("cust_id|num|line : std::tuple<int,int,int>"),
                 qPrintable(pgLine.join(QLatin1Char('/'))));
        QVERIFY(pgButtons);
        // Connecting checks nothing by itself, so OK is still disabled at this point.
        QVERIFY(!okBefore);

        (void)host.run(QStringLiteral("mysql"), [&](QDialog *dialog) { // the dialog is what is read
            fillConnection(dialog, QStringLiteral("mysql"));
            button(dialog, "m_btnConnect")->click();
            mariaRoot = childTexts(item(dialog, importDialogRootText));
            // Joined with "or", unlike the PostgreSQL half: a single schema button left showing is
            // enough to make this true and fail the test.
            mariaButtons = !button(dialog, "m_btnCollapseSchema")->isHidden()
                           || !button(dialog, "m_btnExpandSchema")->isHidden();
        });
        // The view stands among the tables in one alphabetical list, and no name carries a schema
        // prefix.
        QCOMPARE(mariaRoot, (QStringList{"customer", "order_line", "orders", "v_customer"}));
        QVERIFY(!mariaButtons);
        // Both runs used the same host, so this one check covers the warnings of the PostgreSQL
        // and the MariaDB connect.
        QVERIFY2(host.prompter().texts(QStringLiteral("warning")).isEmpty(),
                 qPrintable(host.prompter().texts(QStringLiteral("warning")).join(QLatin1Char('\n'))));
    }

    // An action is a sign followed by an item's text: "+" checks it, "-" unchecks it. Actions are
    // applied from left to right, so a row can check everything through the root and then take
    // single tables out again.
    void checkPropagationAndOkRule_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("checkedTables");
        QTest::addColumn<QStringList>("checkedGroups");
        QTest::addColumn<bool>("okEnabled");
        const QString root = importDialogRootText;
        QTest::newRow("the root checks every schema, table and view")
            << QStringList{"+" + root} << QStringList{"customer", "v_customer", "sales.orders", "sales.order_line"}
            << QStringList{root, "{}  (2)", "{} sales (2)"} << true;
        QTest::newRow("unchecking a table leaves the root and its schema checked")
            << QStringList{"+" + root, "-sales.orders"}
            << QStringList{"customer", "v_customer", "sales.order_line"}
            << QStringList{root, "{}  (2)", "{} sales (2)"} << true;
        QTest::newRow("a schema alone checks its tables and enables OK")
            << QStringList{"+{} sales (2)"} << QStringList{"sales.orders", "sales.order_line"}
            << QStringList{"{} sales (2)"} << true;
        QTest::newRow("a table alone: nothing propagates upward")
            << QStringList{"+customer"} << QStringList{"customer"} << QStringList() << true;
        // OK depends on the tables and views alone. Unchecking all four leaves the root and both
        // schemas checked, and that is not enough to enable it.
        QTest::newRow("root and schemas checked without a table: OK disabled")
            << QStringList{"+" + root, "-customer", "-v_customer", "-sales.orders", "-sales.order_line"}
            << QStringList() << QStringList{root, "{}  (2)", "{} sales (2)"} << false;
    }

    void checkPropagationAndOkRule()
    {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, checkedTables);
        QFETCH(QStringList, checkedGroups);
        QFETCH(bool, okEnabled);
        hosted_import host;
        QStringList tables, groups;
        // Starts as the opposite of the expected value, so a callback that stops early cannot pass
        // by chance.
        bool ok = !okEnabled;
        (void)host.run(QStringLiteral("postgresql"), [&](QDialog *dialog) { // the dialog is what is read
            fillConnection(dialog, QStringLiteral("postgresql"));
            button(dialog, "m_btnConnect")->click();
            // For example, "-sales.orders" gives the text "sales.orders" and false, since only a
            // leading plus sign means checked.
            for (const QString &action : actions)
                setChecked(dialog, action.mid(1), action.startsWith(QLatin1Char('+')));
            tables = importDialogCheckedTables(dialog);
            // The groups are collected as root, public, sales, and the expected lists keep that
            // order because QCOMPARE on lists is sensitive to it.
            for (const QString &group : {importDialogRootText, QStringLiteral("{}  (2)"), QStringLiteral("{} sales (2)")})
                if (item(dialog, group)->checkState(0) == Qt::Checked)
                    groups << group;
            ok = button(dialog, "m_btnOk")->isEnabled();
        });
        QCOMPARE(tables, checkedTables);
        QCOMPARE(groups, checkedGroups);
        QCOMPARE(ok, okEnabled);
    }

    // OK hands over the checked tables in the reader's order, each marked
    // with the namespace field; the unchecked ones are freed.
    void okHandsOverTheCheckedTables()
    {
        hosted_import host;
        QStringList readerOrder, handedOver, rootNamespaces;
        // Weak pointers watch the unchecked tables without keeping them alive. A shared pointer
        // here would itself prevent the release that is being tested.
        QList<std::weak_ptr<model::app_table>> dropped;
        const kz_bool result = host.run(QStringLiteral("postgresql"), [&](QDialog *dialog) {
            fillConnection(dialog, QStringLiteral("postgresql"));
            // The namespace is entered before connecting, and it is the value expected on each
            // table handed over.
            setField(dialog, "m_txtNamespace", QStringLiteral("shop"));
            button(dialog, "m_btnConnect")->click();
            // This local handle may keep the tables alive until the callback returns, so their
            // release can only be checked after run.
            const model::list_of_app_table_ptr all = importDialog(dialog)->getListOfTables();
            // The order has to be noted before OK is clicked, because afterwards the same getter
            // returns only the checked tables.
            readerOrder = importDialogTableNames(all);
            for (long index = 0; all && index < all->count(); ++index)
                if (all->getByPosition(index)->getName() == QLatin1String("v_customer")
                    || all->getByPosition(index)->getName() == QLatin1String("orders"))
                    dropped << all->getByPosition(index);
            setChecked(dialog, QStringLiteral("sales.order_line"), true);
            setChecked(dialog, QStringLiteral("customer"), true);
            button(dialog, "m_btnOk")->click();
            const model::list_of_app_table_ptr kept = importDialog(dialog)->getListOfTables();
            handedOver = importDialogTableNames(kept);
            for (long index = 0; kept && index < kept->count(); ++index)
                rootNamespaces << kept->getByPosition(index)->getMetaData(QStringLiteral("TABLE_ROOT_NAMESPACE")).toString();
        });
        QVERIFY(result.getValue());
        // The expected list is the reader's own order minus the two unchecked names, so the test
        // does not fix which of the remaining two tables comes first.
        QStringList expected = readerOrder;
        expected.removeAll(QStringLiteral("v_customer"));
        expected.removeAll(QStringLiteral("orders"));
        QCOMPARE(handedOver, expected);
        QCOMPARE(rootNamespaces, (QStringList{"shop", "shop"}));
        // Without this count the loop below would pass with nothing to check if the two names had
        // not been found.
        QCOMPARE(dropped.count(), 2);
        for (const auto &table : dropped)
            QVERIFY(table.expired());
    }

    // The state rows: every key but a password, written by Cancel and not by
    // Escape; read back by the next dialog.
    void stateRowsOnCancelAndEscape_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QStringList>("keys");
        // These nine keys are shared by both dialogs. Four connection keys in front make 13 for a
        // server, and one path makes 10 for SQLite. The order matters, since the test compares
        // whole lists.
        const QStringList common{"NAMESPACE", "DELETE_NAMESPACE", "IMPORT_COMMENT", "IMPORT_DEFAULT_VALUE",
                                 "RELATIONSHIP_DECORATION", "RELATIONSHIP_COLLECTION",
                                 "BOOST_OPTIONAL_DECORATION_FOR_NULL_VALUE", "LIST_TYPE_MAPPING_FROM_SQL_TO_CPP",
                                 "ORGANIZE_DIAGRAM_LAYOUT"};
        QTest::newRow("server dialog: 13 keys, no password")
            << QStringLiteral("postgresql")
            << QStringList{"DATABASE_SERVER", "DATABASE_NAME", "DATABASE_LOGIN", "DATABASE_PORT"} + common;
        QTest::newRow("SQLite dialog: 10 keys") << QStringLiteral("sqlite") << QStringList{"DATABASE_PATH"} + common;
    }

    void stateRowsOnCancelAndEscape()
    {
        QFETCH(QString, reader);
        QFETCH(QStringList, keys);
        // One host serves all three runs, and their order matters: the first must leave no rows,
        // the second writes them, and the third reads back what the second wrote.
        hosted_import host;
        (void)host.run(reader, [&](QDialog *dialog) { // the dialog is what is read
            dialog->show();
            fillConnection(dialog, reader);
            setField(dialog, "m_txtDatabasePassword", QStringLiteral("s3cret"));
            // QDialog turns Escape into reject(), while the next run goes through the Cancel
            // button; the two ways of closing are expected to differ in what they store.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QCOMPARE(host.rowKeys(reader), QStringList());

        (void)host.run(reader, [&](QDialog *dialog) { // the dialog is what is read
            dialog->show();
            fillConnection(dialog, reader);
            setField(dialog, "m_txtNamespace", QStringLiteral("shop"));
            setField(dialog, "m_txtDatabasePassword", QStringLiteral("s3cret"));
            // Row 0 exists before any mapping has been entered. Its columns 2 and 3 hold line
            // edits for the SQL type and the C++ type, so the text is set on the cell widgets and
            // not on table items.
            auto *mapping = dialog->findChild<QTableWidget *>(QStringLiteral("m_lstTypeMapping"));
            qobject_cast<QLineEdit *>(mapping->cellWidget(0, 2))->setText(QStringLiteral("varchar"));
            qobject_cast<QLineEdit *>(mapping->cellWidget(0, 3))->setText(QStringLiteral("std::string"));
            button(dialog, "m_btnCancel")->click();
        });
        QCOMPARE(host.rowKeys(reader), keys);
        // The values are searched as well as the keys, so a password stored under some other key
        // would also be noticed.
        for (const auto &[key, value] : host.rows(reader))
            QVERIFY2(!value.toString().contains(QLatin1String("s3cret")), qPrintable(key));

        QString namespaceRead, mappingSql, mappingCpp, connectionField;
        (void)host.run(reader, [&](QDialog *dialog) { // the dialog is what is read
            namespaceRead = field(dialog, "m_txtNamespace");
            // The SQLite dialog is identified by its file path and the server dialog by its
            // database name, so the field to read depends on the reader.
            connectionField = field(dialog, reader == QLatin1String("sqlite") ? "m_txtDatabasePath" : "m_txtDatabaseName");
            auto *mapping = dialog->findChild<QTableWidget *>(QStringLiteral("m_lstTypeMapping"));
            mappingSql = qobject_cast<QLineEdit *>(mapping->cellWidget(0, 2))->text();
            mappingCpp = qobject_cast<QLineEdit *>(mapping->cellWidget(0, 3))->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QCOMPARE(namespaceRead, QStringLiteral("shop"));
        QCOMPARE(connectionField, reader == QLatin1String("sqlite") ? fixtureSqliteFile()
                                                                   : QString::fromLatin1(fixtureDatabaseName));
        QCOMPARE(mappingSql, QStringLiteral("varchar"));
        QCOMPARE(mappingCpp, QStringLiteral("std::string"));
    }

    // A password row left in a project file fills the field and is deleted
    // at once, so that even Escape leaves none; the other rows stay.
    void storedPasswordRowIsDeletedOnRestore()
    {
        hosted_import host;
        // A return value that is not valid means the rows were saved. They have to be in place
        // before run, because the dialog restores them when it is built.
        QVERIFY(!plugin::settings_rows::save(stateGuid(QStringLiteral("postgresql")),
                                             {{QStringLiteral("DATABASE_LOGIN"), QStringLiteral("tavrelo")},
                                              {QStringLiteral("DATABASE_PASSWORD"), QStringLiteral("s3cret")}})
                     .isValid());
        QString password;
        QStringList keysWhileOpen;
        (void)host.run(QStringLiteral("postgresql"), [&](QDialog *dialog) { // the dialog is what is read
            password = field(dialog, "m_txtDatabasePassword");
            // Read while the dialog is still open and before Escape, which shows that the deletion
            // belongs to the restore and not to the closing.
            keysWhileOpen = host.rowKeys(QStringLiteral("postgresql"));
            dialog->show();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QCOMPARE(password, QStringLiteral("s3cret"));
        QCOMPARE(keysWhileOpen, QStringList{"DATABASE_LOGIN"});
        QCOMPARE(host.rowKeys(QStringLiteral("postgresql")), QStringList{"DATABASE_LOGIN"});
    }

    // Stored values outside the lists: a decoration not offered gives 0 on
    // OK; a mapping row claiming two billion pairs gives an empty mapping.
    void storedValuesOutsideTheLists()
    {
        hosted_import host;
        // The text claims 2000000000 pairs but contains none, so a reader that trusted the count
        // would reserve or loop far beyond the data.
        const QString forged = QStringLiteral("<kz.KzCollection-QString_QString- class_id=\"0\" tracking_level=\"0\" "
                                              "version=\"0\"><count>2000000000</count></kz.KzCollection-QString_QString->");
        QVERIFY(!plugin::settings_rows::save(stateGuid(QStringLiteral("sqlite")),
                                             {{QStringLiteral("RELATIONSHIP_DECORATION"), 3},
                                              {QStringLiteral("LIST_TYPE_MAPPING_FROM_SQL_TO_CPP"), forged}})
                     .isValid());
        // No valid result is -1, so a value that was never read cannot be mistaken for the
        // expected 0 or 1.
        int decoration = -1;
        int mappingRows = -1;
        long mappingPairs = -1;
        (void)host.run(QStringLiteral("sqlite"), [&](QDialog *dialog) { // the dialog is what is read
            // Counted before anything is typed. The one row expected is the blank entry row, which
            // does not count as a pair: the same dialog reports 0 pairs after OK.
            mappingRows = dialog->findChild<QTableWidget *>(QStringLiteral("m_lstTypeMapping"))->rowCount();
            fillConnection(dialog, QStringLiteral("sqlite"));
            button(dialog, "m_btnConnect")->click();
            setChecked(dialog, QStringLiteral("customer"), true);
            button(dialog, "m_btnOk")->click();
            // Both getters are read after the click on OK, since the results under test are those
            // the dialog hands over on OK.
            decoration = importDialog(dialog)->getDecoration();
            mappingPairs = importDialog(dialog)->getListOfTypeMapping().count();
        });
        QCOMPARE(decoration, 0);
        QCOMPARE(mappingRows, 1);
        // The literal is a long because QCOMPARE needs both sides to have the same type.
        QCOMPARE(mappingPairs, 0L);
    }

    // The warning column holds the start of the expected message, not necessarily all of it.
    void connectFailures_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("warning");
        QTest::newRow("port abc: connects to port 0 and fails")
            << QStringLiteral("postgresql") << QStringLiteral("m_txtDatabasePort") << QStringLiteral("abc")
            << QStringLiteral("Error connecting to database :\n");
        QTest::newRow("empty server address") << QStringLiteral("mysql") << QStringLiteral("m_txtDatabaseServer")
                                              << QString() << QStringLiteral("Database server address (IP) cannot be empty.");
        QTest::newRow("empty SQLite path") << QStringLiteral("sqlite") << QStringLiteral("m_txtDatabasePath")
                                           << QString() << QStringLiteral("Database path cannot be empty.");
        // A data row cannot know the temporary directory, which is made in the test itself, so
        // "<missing>" stands in for the path and is replaced there.
        QTest::newRow("missing SQLite file: no file made")
            << QStringLiteral("sqlite") << QStringLiteral("m_txtDatabasePath") << QStringLiteral("<missing>")
            << QStringLiteral("Database path doesn't exist.");
    }

    void connectFailures()
    {
        QFETCH(QString, reader);
        QFETCH(QString, fieldName);
        QFETCH(QString, value);
        QFETCH(QString, warning);
        hosted_import host;
        // A fresh directory for each row guarantees that missing.db does not exist beforehand.
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.db"));
        int treeItems = -1;
        (void)host.run(reader, [&](QDialog *dialog) { // the dialog is what is read
            fillConnection(dialog, reader);
            // Working values are filled in first and one field is then overwritten, so the failure
            // can only come from that field.
            setField(dialog, qPrintable(fieldName), value == QLatin1String("<missing>") ? missing : value);
            button(dialog, "m_btnConnect")->click();
            treeItems = tree(dialog)->topLevelItemCount();
            // On failure this leaves only the callback; the test is still marked as failed, and
            // the checks after run go on.
            QVERIFY(!button(dialog, "m_btnOk")->isEnabled());
        });
        const QList<tvltest::recording_prompter::call> &calls = host.prompter().calls;
        // The count is checked first so that at(1) below is within range, and it also rules out a
        // second warning.
        QCOMPARE(calls.count(), 2);
        QCOMPARE(calls.at(1).kind, QStringLiteral("warning"));
        QCOMPARE(calls.at(1).title, host.plugin(reader)->getName());
        QVERIFY2(calls.at(1).text.startsWith(warning), qPrintable(calls.at(1).text));
        // A prefix ending in a line break must be followed by the error detail, so the text has to
        // be longer than the prefix. The three prefixes that end in a full stop may be the whole
        // message.
        QVERIFY(calls.at(1).text.length() > warning.length() || !warning.endsWith(QLatin1Char('\n')));
        QCOMPARE(treeItems, 0);
        // SQLite creates a missing database file when it is opened in its default mode, so the
        // path must be refused before any connection is attempted.
        QVERIFY(!QFile::exists(missing));
    }

    // Cancel while a connect reads the schema is refused: the dialog stays
    // open and shows what was read; Cancel afterwards closes it.
    void cancelDuringAConnectIsRefused()
    {
        hosted_import host;
        bool cancelTried = false;
        bool openDuringConnect = false;
        bool treeRead = false;
        bool openAfterCancel = true;
        const kz_bool result = host.run(QStringLiteral("sqlite"), [&](QDialog *dialog) {
            dialog->show();
            fillConnection(dialog, QStringLiteral("sqlite"));
            // A zero timer fires only when events are processed. It is queued before the click on
            // Connect, so it runs in the middle of the connect if that processes events. If it
            // fired only after the final Cancel, the dialog would no longer be visible and
            // openDuringConnect would stay false.
            QTimer::singleShot(0, dialog, [&, dialog]() {
                cancelTried = true;
                button(dialog, "m_btnCancel")->click();
                openDuringConnect = dialog->isVisible();
            });
            button(dialog, "m_btnConnect")->click();
            // The customer item shows that the refused Cancel did not cut the reading short.
            treeRead = item(dialog, QStringLiteral("customer")) != nullptr;
            button(dialog, "m_btnCancel")->click();
            openAfterCancel = dialog->isVisible();
        });
        // The result is true although the dialog was cancelled, so it does not tell OK from
        // Cancel. The empty undo stack below is what shows that nothing was imported.
        QVERIFY(result.getValue());
        QVERIFY(cancelTried);
        QVERIFY(openDuringConnect);
        QVERIFY(treeRead);
        QVERIFY(!openAfterCancel);
        QCOMPARE(host.window().getUndoStack()->count(), 0);
    }

    // F1 and the help button open the manual at the dialog's anchor.
    void helpOpensTheDialogsAnchor()
    {
        hosted_import host;
        (void)host.run(QStringLiteral("sqlite"), [&](QDialog *dialog) { // the dialog is what is read
            button(dialog, "m_btnHelpManual")->click();
            dialog->show();
            dialog->activateWindow();
            // Qt matches shortcuts against the active window, so F1 is sent only once the dialog
            // has become active.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(dialog, Qt::Key_F1);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        const QList<QUrl> opened = host.openedUrls();
        // One address from the button and one from F1; the loop below requires the same anchor for
        // both.
        QCOMPARE(opened.count(), 2);
        for (const QUrl &url : opened)
            QCOMPARE(url.fragment(), QStringLiteral("wnd_sqlite_import"));
    }
};

// The class uses Q_OBJECT inside a source file, so its generated moc code has to be included here,
// after the complete class definition.
TVL_TEST_CLASS(ImportDialogTest);

#include "import_dialog_test.moc"
