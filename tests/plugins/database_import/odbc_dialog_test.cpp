// The ODBC import dialog on the test's own data sources: the database type
// list and its note, the stored type, the state rows (stripped DSN, never a
// password), the DSN checks, the tree through the chosen reader, the result
// dialog's group and the help anchor.
#include "support/test_registry.h"

#include "import_dialog_fixture.h"

#include "core/plugin/import_interface.h"
#include "wnd_database_import.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using import_dialog_test::button;
using import_dialog_test::childTexts;
using import_dialog_test::field;
using import_dialog_test::fillConnection;
using import_dialog_test::hosted_import;
using import_dialog_test::item;
using import_dialog_test::setChecked;
using import_dialog_test::setField;
using import_dialog_test::stateGuid;
using import_dialog_test::tree;

namespace {

const QString odbcReader = QStringLiteral("odbc");

QComboBox *odbcDatabaseTypes(QDialog *dialog)
{
    return dialog->findChild<QComboBox *>(QStringLiteral("m_cboDatabaseType"));
}

bool odbcNoteShown(QDialog *dialog)
{
    return !dialog->findChild<QLabel *>(QStringLiteral("m_txtWarning"))->isHidden();
}

// The value of a state row of the ODBC dialog; "<none>" when there is none.
QString odbcRow(const hosted_import &host, const QString &key)
{
    for (const auto &[rowKey, value] : host.rows(odbcReader))
        if (rowKey == key)
            return value.toString();
    return QStringLiteral("<none>");
}

} // namespace

class OdbcDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString failure = import_dialog_test::useFixtureDataSources();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Without rows "Generic" is chosen and its note shown; a catalogue type
    // hides the note, "Generic" shows it again.
    void databaseTypeAndNote()
    {
        hosted_import host;
        QString chosen;
        QStringList types;
        bool noteFirst = false, noteOracle = true, noteGenericAgain = false, ok = true;
        (void)host.run(odbcReader, [&](QDialog *dialog) { // the dialog is what is read
            QComboBox *list = odbcDatabaseTypes(dialog);
            for (int index = 0; index < list->count(); ++index)
                types << list->itemText(index) + QLatin1Char('=') + list->itemData(index).toString();
            chosen = list->currentText();
            noteFirst = odbcNoteShown(dialog);
            ok = button(dialog, "m_btnOk")->isEnabled();
            list->setCurrentIndex(list->findText(QStringLiteral("Oracle")));
            noteOracle = odbcNoteShown(dialog);
            list->setCurrentIndex(list->findText(QStringLiteral("Generic")));
            noteGenericAgain = odbcNoteShown(dialog);
        });
        QCOMPARE(types, (QStringList{"Generic=0", "PostgreSQL=1", "MySQL (or MariaDB)=2", "Oracle=3",
                                     "MS SQL Server=4", "SQLite=5"}));
        QCOMPARE(chosen, QStringLiteral("Generic"));
        QVERIFY(noteFirst);
        QVERIFY(!ok);
        QVERIFY(!noteOracle);
        QVERIFY(noteGenericAgain);
    }

    // A stored type selects its item by exact text; an unknown one selects
    // none, shows the note, connects with the generic reader and is saved
    // back as an empty text.
    void storedDatabaseType_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("note");
        QTest::addColumn<QString>("saved");
        QTest::newRow("PostgreSQL selects it, note hidden") << QStringLiteral("PostgreSQL") << 1 << false
                                                            << QStringLiteral("PostgreSQL");
        QTest::newRow("a type of another case selects none") << QStringLiteral("postgresql") << -1 << true << QString();
        QTest::newRow("Sybase selects none, saved back empty") << QStringLiteral("Sybase") << -1 << true << QString();
    }

    void storedDatabaseType()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        QFETCH(bool, note);
        QFETCH(QString, saved);
        hosted_import host;
        QVERIFY(!plugin::settings_rows::save(stateGuid(odbcReader), {{QStringLiteral("DB_TYPE"), stored}}).isValid());
        int selected = -2;
        bool noteShown = !note;
        QStringList customerChildren;
        (void)host.run(odbcReader, [&](QDialog *dialog) { // the dialog is what is read
            selected = odbcDatabaseTypes(dialog)->currentIndex();
            noteShown = odbcNoteShown(dialog);
            setField(dialog, "m_txtConnectionString", QStringLiteral("fx_sqlite"));
            button(dialog, "m_btnConnect")->click();
            customerChildren = childTexts(item(dialog, QStringLiteral("customer")));
            button(dialog, "m_btnCancel")->click();
        });
        QCOMPARE(selected, index);
        QCOMPARE(noteShown, note);
        QCOMPARE(odbcRow(host, QStringLiteral("DB_TYPE")), saved);
        if (index < 0) {
            // The generic reader gives no key item: the columns alone.
            QVERIFY2(!customerChildren.isEmpty(), "the generic reader read fx_sqlite");
            for (const QString &child : std::as_const(customerChildren))
                QVERIFY2(!child.startsWith(QLatin1String("pk_")), qPrintable(child));
        } else {
            // The PostgreSQL catalogue on an SQLite data source fails.
            QVERIFY(customerChildren.isEmpty());
            QCOMPARE(host.prompter().texts(QStringLiteral("warning")).count(), 1);
        }
    }

    // OK and Cancel store the rows: the DSN without its password, the login,
    // the type's text, the common keys; never a password row.
    void stateRows_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("after OK") << true;
        QTest::newRow("after Cancel") << false;
    }

    void stateRows()
    {
        QFETCH(bool, ok);
        hosted_import host;
        const QString dsn = QStringLiteral("DRIVER={SQLite3};DATABASE=%1;PWD=s3cret")
                                .arg(import_dialog_test::fixtureSqliteFile());
        (void)host.run(odbcReader, [&](QDialog *dialog) { // the dialog is what is read
            setField(dialog, "m_txtConnectionString", dsn);
            setField(dialog, "m_txtDatabaseLogin", QStringLiteral("reader"));
            setField(dialog, "m_txtDatabasePassword", QStringLiteral("s3cret"));
            QComboBox *types = odbcDatabaseTypes(dialog);
            types->setCurrentIndex(types->findText(ok ? QStringLiteral("SQLite") : QStringLiteral("MS SQL Server")));
            if (ok) {
                button(dialog, "m_btnConnect")->click();
                setChecked(dialog, QStringLiteral("customer"), true);
                button(dialog, "m_btnOk")->click();
            } else {
                button(dialog, "m_btnCancel")->click();
            }
        });
        QCOMPARE(host.rowKeys(odbcReader),
                 (QStringList{"DSN", "LOGIN", "DB_TYPE", "NAMESPACE", "DELETE_NAMESPACE", "IMPORT_COMMENT",
                              "IMPORT_DEFAULT_VALUE", "RELATIONSHIP_DECORATION", "RELATIONSHIP_COLLECTION",
                              "BOOST_OPTIONAL_DECORATION_FOR_NULL_VALUE", "LIST_TYPE_MAPPING_FROM_SQL_TO_CPP",
                              "ORGANIZE_DIAGRAM_LAYOUT"}));
        QCOMPARE(odbcRow(host, QStringLiteral("DSN")),
                 QStringLiteral("DRIVER={SQLite3};DATABASE=%1;").arg(import_dialog_test::fixtureSqliteFile()));
        QCOMPARE(odbcRow(host, QStringLiteral("LOGIN")), QStringLiteral("reader"));
        QCOMPARE(odbcRow(host, QStringLiteral("DB_TYPE")), ok ? QStringLiteral("SQLite") : QStringLiteral("MS SQL Server"));
        for (const auto &[key, value] : host.rows(odbcReader))
            QVERIFY2(!value.toString().contains(QLatin1String("s3cret")), qPrintable(key));
        QCOMPARE(host.window().getUndoStack()->count(), ok ? 1 : 0);
    }

    // A password row left in a project file fills the field and is deleted
    // at once, so that even Escape leaves none.
    void storedPasswordRowIsDeletedOnRestore()
    {
        hosted_import host;
        QVERIFY(!plugin::settings_rows::save(stateGuid(odbcReader), {{QStringLiteral("LOGIN"), QStringLiteral("tavrelo")},
                                                                     {QStringLiteral("PASSWORD"), QStringLiteral("s3cret")}})
                     .isValid());
        QString password, login;
        QStringList keysWhileOpen;
        (void)host.run(odbcReader, [&](QDialog *dialog) { // the dialog is what is read
            password = field(dialog, "m_txtDatabasePassword");
            login = field(dialog, "m_txtDatabaseLogin");
            keysWhileOpen = host.rowKeys(odbcReader);
            dialog->show();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QCOMPARE(password, QStringLiteral("s3cret"));
        QCOMPARE(login, QStringLiteral("tavrelo"));
        QCOMPARE(keysWhileOpen, QStringList{"LOGIN"});
        QCOMPARE(host.rowKeys(odbcReader), QStringList{"LOGIN"});
    }

    // An empty DSN warns before connecting; blanks are a text the driver
    // manager answers.
    void connectFailures_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty DSN") << QString() << QStringLiteral("DSN or connection string cannot be empty.");
        QTest::newRow("blanks are tried") << QStringLiteral("   ") << QStringLiteral("Error connecting to database :\n");
    }

    void connectFailures()
    {
        QFETCH(QString, dsn);
        QFETCH(QString, warning);
        hosted_import host;
        int treeItems = -1;
        (void)host.run(odbcReader, [&](QDialog *dialog) { // the dialog is what is read
            setField(dialog, "m_txtConnectionString", dsn);
            button(dialog, "m_btnConnect")->click();
            treeItems = tree(dialog)->topLevelItemCount();
            QVERIFY(!button(dialog, "m_btnOk")->isEnabled());
        });
        const QList<tvltest::recording_prompter::call> &calls = host.prompter().calls;
        QCOMPARE(calls.count(), 2);
        QCOMPARE(calls.at(1).kind, QStringLiteral("warning"));
        QCOMPARE(calls.at(1).title, QStringLiteral("TvlOdbcImport"));
        QVERIFY2(calls.at(1).text.startsWith(warning), qPrintable(calls.at(1).text));
        QVERIFY(calls.at(1).text.length() > warning.length() || !warning.endsWith(QLatin1Char('\n')));
        QCOMPARE(treeItems, 0);
    }

    // fx_pg through the PostgreSQL catalogue: the schema level of the tree;
    // the import is one step of the plug-in's name.
    void postgresqlThroughTheDataSource()
    {
        hosted_import host;
        QStringList sales;
        const kz_bool result = host.run(odbcReader, [&](QDialog *dialog) {
            fillConnection(dialog, odbcReader);
            QComboBox *types = odbcDatabaseTypes(dialog);
            types->setCurrentIndex(types->findText(QStringLiteral("PostgreSQL")));
            button(dialog, "m_btnConnect")->click();
            sales = childTexts(item(dialog, QStringLiteral("{} sales (2)")));
            setChecked(dialog, QStringLiteral("{} sales (2)"), true);
            button(dialog, "m_btnOk")->click();
        });
        QVERIFY(result.getValue());
        QCOMPARE(sales, (QStringList{"sales.order_line", "sales.orders"}));
        QCOMPARE(import_dialog_test::importedEntityNames(host.window()), (QStringList{"order_line", "orders"}));
        QCOMPARE(host.window().getUndoStack()->count(), 1);
        QCOMPARE(host.window().getUndoStack()->text(0), QStringLiteral("import from database using ODBC driver"));
    }

    // A failed import shows the result dialog under the ODBC group title.
    void failedImportShowsTheResult()
    {
        hosted_import host;
        const kz_bool result = host.run(odbcReader, [&](QDialog *dialog) {
            setField(dialog, "m_txtConnectionString", QStringLiteral("fx_sqlite"));
            setField(dialog, "m_txtNamespace", QStringLiteral("9 not a namespace!"));
            button(dialog, "m_btnConnect")->click();
            setChecked(dialog, QStringLiteral("customer"), true);
            button(dialog, "m_btnOk")->click();
        });
        QVERIFY(result.getValue());
        QCOMPARE(host.resultTexts(QStringLiteral("wnd_odbc_import_result")).count(), 1);
        QCOMPARE(host.resultGroups(QStringLiteral("wnd_odbc_import_result")),
                 QStringList{"ODBC import plugin results"});
    }

    // F1 and the help button open the manual at the dialog's anchor.
    void helpOpensTheDialogsAnchor()
    {
        hosted_import host;
        (void)host.run(odbcReader, [&](QDialog *dialog) { // the dialog is what is read
            button(dialog, "m_btnHelpManual")->click();
            dialog->show();
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(dialog, Qt::Key_F1);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        const QList<QUrl> opened = host.openedUrls();
        QCOMPARE(opened.count(), 2);
        for (const QUrl &url : opened)
            QCOMPARE(url.fragment(), QStringLiteral("wnd_odbc_import"));
    }
};

TVL_TEST_CLASS(OdbcDialogTest);

#include "odbc_dialog_test.moc"
