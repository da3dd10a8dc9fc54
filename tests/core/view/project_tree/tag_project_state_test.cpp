// The project history dialog: its table of stored versions, the XML and JSON
// exports beside the project file, and the names and writes they refuse.
#include "history_fixture.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "core/tools/help_manual.h"
#include "core/view/project_tree/tag_project_state.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using history_test::firstTag;
using history_test::history_project;
using history_test::historyTableOf;
using history_test::rowButton;
using history_test::secondTag;
using history_test::thirdTag;


// Opens the history dialog on a project stored in a temporary folder, presses its row buttons, and
// compares the table, the files written and the prompts shown. Each function ending in _data
// supplies the rows for the test of the same name, which fetches the columns by name. Every test
// builds its own prompter, project and dialog, so no state passes from one to the next except the
// manual's opener, which is put back. Versions are stored before the dialog is built, and the
// buttons are found by row and column: 4 writes XML, 5 JSON and 6 a project file.
class TagProjectStateTest : public QObject
{
    Q_OBJECT

private slots:
    void historicTable_data();
    void historicTable();
    void anUnreadableHistoryLeavesAnEmptyTable();
    void exports_data();
    void exports();
    void unusableProjectNamesWriteNothing_data();
    void unusableProjectNamesWriteNothing();
    void aFailedWriteLeavesNoFile_data();
    void aFailedWriteLeavesNoFile();
    void manualAddress_data();
    void manualAddress();
};

void TagProjectStateTest::historicTable_data()
{
    QTest::addColumn<int>("versions");
    QTest::addColumn<QString>("tabText");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("tags");
    // One flag per expected row, telling whether column 5 holds a button.
    QTest::addColumn<QList<bool>>("jsonButtons");

    QTest::newRow("no stored version: an empty table")
        << 0 << "Historic (0)" << QStringList() << QStringList() << QList<bool>();
    QTest::newRow("three versions, newest first, JSON button only with stored JSON")
        << 3 << "Historic (3)"
        << QStringList{"03/03/2026 23:59", "02/03/2026 10:00", "01/03/2026 09:05"}
        << QStringList{"v3", "  v2  ", "v1"} << QList<bool>{true, false, true};
}

void TagProjectStateTest::historicTable()
{
    QFETCH(int, versions);
    QFETCH(QString, tabText);
    QFETCH(QStringList, dates);
    QFETCH(QStringList, tags);
    QFETCH(QList<bool>, jsonButtons);
    tvltest::recording_prompter prompter;
    history_project shop;
    if (versions > 0) {
        // Stored as v1, v3, v2, so neither the order of insertion nor its reverse (v2, v3, v1) can
        // pass for the expected v3, v2, v1.
        shop.addVersion(QStringLiteral("v1"), firstTag, QStringLiteral("<a/>"), QStringLiteral("{}"));
        shop.addVersion(QStringLiteral("v3"), thirdTag, QStringLiteral("<c/>"), QStringLiteral("{}"));
        // The null JSON text is what leaves row 1 without a JSON button. The spaces around the tag
        // must reach the table untrimmed.
        shop.addVersion(QStringLiteral("  v2  "), secondTag, QStringLiteral("<b/>"), QString(),
                        QString(), QStringLiteral("old"));
    }

    view::tag_project_state dialog;
    dialog.setProject(shop.project);

    QCOMPARE(prompter.calls.size(), 0);
    QCOMPARE(dialog.findChild<QTabWidget *>()->tabText(1), tabText);
    const QTableWidget *table = historyTableOf(dialog);
    // Compared before the loop, because a failing QCOMPARE leaves the test, and at(row) must not
    // run past the expected lists.
    QCOMPARE(table->rowCount(), dates.size());
    QVERIFY(table->isColumnHidden(0));
    for (int row = 0; row < table->rowCount(); ++row) {
        // toLongLong() gives 0 for a missing or non-numeric value, so a row that carries no number
        // in its hidden cell fails here.
        QVERIFY(table->item(row, 0)->data(Qt::UserRole + 1).toLongLong() > 0);
        QCOMPARE(table->item(row, 1)->text(), dates.at(row));
        QCOMPARE(table->item(row, 2)->text(), tags.at(row));
        QCOMPARE(table->item(row, 2)->toolTip(), tags.at(row));
        QVERIFY(rowButton(dialog, row, 4));
        QVERIFY(rowButton(dialog, row, 6));
        QCOMPARE(rowButton(dialog, row, 5) != nullptr, jsonButtons.at(row));
    }
}

void TagProjectStateTest::anUnreadableHistoryLeavesAnEmptyTable()
{
    tvltest::recording_prompter prompter;
    history_project shop;
    shop.addVersion(QStringLiteral("v1"), firstTag, QStringLiteral("<a/>"), QStringLiteral("{}"));
    // The table goes after a version was stored, so reading it fails outright instead of finding
    // no rows. The result is checked so that a failed DROP is reported here and not as a missing
    // warning below.
    QVERIFY(context_test::file_probe(shop.project->getKey()).exec("DROP TABLE t_project_historic"));

    // setProject() is not called: building the dialog is enough to read the history and raise the
    // warning.
    view::tag_project_state dialog;

    QCOMPARE(prompter.texts("warning").size(), 1);
    QVERIFY2(prompter.texts("warning").first().startsWith("Error loading all project historics :\n"),
             qPrintable(prompter.texts("warning").first()));
    // The title keeps no count after a failed read, unlike the "Historic (0)" of a readable but
    // empty history.
    QCOMPARE(dialog.findChild<QTabWidget *>()->tabText(1), QStringLiteral("Historic"));
    QCOMPARE(historyTableOf(dialog)->rowCount(), 0);
}

void TagProjectStateTest::exports_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("information");

    // The name joins the project name and the version's own time: 03/03/2026 23:59:59 gives
    // shop_20260303235959. The numbered file is listed first, since '(' has a lower code than '.',
    // although it is written second.
    QTest::newRow("XML twice: the second name is numbered")
        << 0 << 4 << QStringList{"shop_20260303235959(1).xml", "shop_20260303235959.xml"}
        << "<c>été</c>" << "Project exported to XML file :\n";
    QTest::newRow("JSON twice: the second name is numbered")
        << 0 << 5 << QStringList{"shop_20260303235959(1).json", "shop_20260303235959.json"}
        << "{\"c\": 1}" << "Project exported to JSON file :\n";
    // The v1 record is older, so it sits in row 1. Its time down to the second, 09:05:07, ends the
    // file name.
    QTest::newRow("an old record exports its serialized text as XML")
        << 1 << 4 << QStringList{"shop_20260301090507(1).xml", "shop_20260301090507.xml"} << "old"
        << "Project exported to XML file :\n";
}

void TagProjectStateTest::exports()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QStringList, files);
    QFETCH(QString, text);
    QFETCH(QString, information);
    tvltest::recording_prompter prompter;
    history_project shop;
    // The accented letters would come back changed if storing, writing and reading did not agree
    // on the encoding.
    shop.addVersion(QStringLiteral("v3"), thirdTag, QStringLiteral("<c>été</c>"),
                    QStringLiteral("{\"c\": 1}"));
    // This version holds both "<a/>" and the serialized text "old"; the export is expected to
    // prefer the latter.
    shop.addVersion(QStringLiteral("v1"), firstTag, QStringLiteral("<a/>"), QString(), QString(),
                    QStringLiteral("old"));
    view::tag_project_state dialog;
    dialog.setProject(shop.project);

    rowButton(dialog, row, column)->click();
    // The name depends on the version and not on the clock, so a second press meets the file of
    // the first and has to take another name.
    rowButton(dialog, row, column)->click();

    QCOMPARE(shop.filesBesideProject(), files);
    QCOMPARE(shop.readBesideProject(files.at(0)), text);
    QCOMPARE(shop.readBesideProject(files.at(1)), text);
    QCOMPARE(prompter.texts("warning"), QStringList());
    // Prompts follow the order of the presses: the plain name, files.at(1), then the numbered one,
    // files.at(0).
    QCOMPARE(prompter.texts("information"),
             (QStringList{information + QDir(shop.folder.path()).absoluteFilePath(files.at(1)),
                          information + QDir(shop.folder.path()).absoluteFilePath(files.at(0))}));
}

void TagProjectStateTest::unusableProjectNamesWriteNothing_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("a parent folder") << "../x";
    QTest::newRow("a backslash") << "a\\b";
    QTest::newRow("the parent folder itself") << "..";
    QTest::newRow("a control character") << QString("a\tb");
}

void TagProjectStateTest::unusableProjectNamesWriteNothing()
{
    QFETCH(QString, name);
    tvltest::recording_prompter prompter;
    history_project shop;
    shop.addVersion(QStringLiteral("v1"), firstTag, QStringLiteral("<a/>"), QStringLiteral("{}"));
    // Only the name differs from a usable project. The rows still come from the history stored for
    // the shop, so row 0 has its buttons although nothing was stored for this object.
    const auto renamed = std::make_shared<model::project>();
    renamed->setName(name);
    renamed->setLocation(shop.folder.path());
    view::tag_project_state dialog;
    dialog.setProject(renamed);
    // Listed before the presses, because "../x" would put its file in the parent folder, outside
    // the one checked below.
    const QStringList before = QDir(shop.folder.path() + "/..").entryList(QDir::Files);

    rowButton(dialog, 0, 4)->click();
    rowButton(dialog, 0, 5)->click();
    rowButton(dialog, 0, 6)->click();

    const QString expected = "Project name '" + name + "' cannot be used as a file name";
    // One refusal for each of the three buttons, with the name quoted as it was given.
    QCOMPARE(prompter.texts("warning"), (QStringList{expected, expected, expected}));
    QCOMPARE(prompter.texts("information"), QStringList());
    QCOMPARE(QDir(shop.folder.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("shop.tvl")});
    QCOMPARE(QDir(shop.folder.path() + "/..").entryList(QDir::Files), before);
}

void TagProjectStateTest::aFailedWriteLeavesNoFile_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("file");

    QTest::newRow("XML text") << 4 << "shop_20260301090507.xml";
    QTest::newRow("project file") << 6 << "shop_20260301090507.tvl";
}

void TagProjectStateTest::aFailedWriteLeavesNoFile()
{
    QFETCH(int, column);
    QFETCH(QString, file);
    tvltest::recording_prompter prompter;
    history_project shop;
    shop.addVersion(QStringLiteral("v1"), firstTag, QStringLiteral("<a/>"), QStringLiteral("{}"));
    view::tag_project_state dialog;
    dialog.setProject(shop.project);

    {
        // The limit lasts only for this block, so storing the version and building the dialog
        // before it, and the checks after it, run with normal writing. It needs a name, as an
        // unnamed temporary would end before the press.
        const context_test::no_file_growth full;
        rowButton(dialog, 0, column)->click();
    }

    const QString path = QDir(shop.folder.path()).absoluteFilePath(file);
    QCOMPARE(prompter.texts("warning"), QStringList{"An error occurred writing file : " + path});
    QCOMPARE(prompter.texts("information"), QStringList());
    // Reporting the failure is not enough: an empty or partly written file must not stay behind
    // either.
    QCOMPARE(shop.filesBesideProject(), QStringList());
}

void TagProjectStateTest::manualAddress_data()
{
    QTest::addColumn<bool>("byKey");

    QTest::newRow("the help button opens the dialog's page") << false;
    QTest::newRow("F1 opens the dialog's page") << true;
}

void TagProjectStateTest::manualAddress()
{
    QFETCH(bool, byKey);
    tvltest::recording_prompter prompter;
    history_project shop;
    QList<QUrl> opened;
    // The opener records the address instead of opening it. It refers to the local list, so it
    // must not stay installed once this test returns.
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    view::tag_project_state dialog;

    if (byKey) {
        const auto shortcuts = dialog.findChildren<QShortcut *>();
        QCOMPARE(shortcuts.size(), 1);
        QCOMPARE(shortcuts.first()->key(), QKeySequence(Qt::Key_F1));
        // The signal is emitted directly, which needs no shown and focused window; the key itself
        // is compared just above.
        emit shortcuts.first()->activated();
    } else {
        dialog.findChild<QPushButton *>("m_btnHelpManual")->click();
    }
    // Put back before the comparison, since a failing QCOMPARE returns at once and would skip it.
    tools::help_manual::setUrlOpener(tools::help_manual::type_url_opener());

    QCOMPARE(opened, QList<QUrl>{QUrl("https://tavrelo.org/manual/#tag_project_state")});
}

TVL_TEST_CLASS(TagProjectStateTest);
#include "tag_project_state_test.moc"
