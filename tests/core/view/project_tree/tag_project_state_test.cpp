// The project history dialog: its table of stored versions, the XML and JSON
// exports beside the project file, and the names and writes they refuse.
#include "context_fixtures.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project.h"
#include "core/model/project_historic.h"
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

namespace {

// A project "shop" loaded from a file in a temporary folder, with stored
// versions added through the mapping layer.
class history_project
{
public:
    history_project()
    {
        context_test::restartContexts();
        project = context_test::newProject(folder.path(), QStringLiteral("shop"));
        context::ctx_project::setProject(project);
    }
    ~history_project() { context_test::restartContexts(); }

    // A stored version created at `created`; `xml` and `json` are stored
    // compressed, and an empty `version` marks a record of an older program.
    void addVersion(const QString &tag, const QDateTime &created, const QString &xml,
                    const QString &json, const QString &version = QStringLiteral("1.2.9"),
                    const QString &serialized = QString())
    {
        model::project_historic historic;
        historic.setTag(tag);
        historic.setComment(tag + QStringLiteral(" comment"));
        historic.setSerializedXml(qCompress(xml.toUtf8()));
        if (!json.isEmpty())
            historic.setSerializedJson(qCompress(json.toUtf8()));
        historic.setTvlVersionAsString(version);
        historic.setSerialized(serialized);
        historic.setDateCreation(created);
        historic.setDateModification(created);
        model::persistable::setDisableTriggers(true);
        const QSqlError error = kz::dao::insert(historic);
        model::persistable::setDisableTriggers(false);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
    }

    QStringList filesBesideProject() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("shop_*")}, QDir::Files, QDir::Name);
    }

    QString readBesideProject(const QString &name) const
    {
        QFile file(QDir(folder.path()).absoluteFilePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    context_test::app_data_dir data;
    QTemporaryDir folder;
    model::project_ptr project;
};

const QDateTime firstTag(QDate(2026, 3, 1), QTime(9, 5, 7));
const QDateTime secondTag(QDate(2026, 3, 2), QTime(10, 0, 0));
const QDateTime thirdTag(QDate(2026, 3, 3), QTime(23, 59, 59));

QTableWidget *historyTableOf(const view::tag_project_state &dialog)
{
    return dialog.findChild<QTableWidget *>(QStringLiteral("m_lstHistoric"));
}

QPushButton *rowButton(const view::tag_project_state &dialog, int row, int column)
{
    return qobject_cast<QPushButton *>(historyTableOf(dialog)->cellWidget(row, column));
}

} // namespace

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
        shop.addVersion(QStringLiteral("v1"), firstTag, QStringLiteral("<a/>"), QStringLiteral("{}"));
        shop.addVersion(QStringLiteral("v3"), thirdTag, QStringLiteral("<c/>"), QStringLiteral("{}"));
        shop.addVersion(QStringLiteral("  v2  "), secondTag, QStringLiteral("<b/>"), QString(),
                        QString(), QStringLiteral("old"));
    }

    view::tag_project_state dialog;
    dialog.setProject(shop.project);

    QCOMPARE(prompter.calls.size(), 0);
    QCOMPARE(dialog.findChild<QTabWidget *>()->tabText(1), tabText);
    const QTableWidget *table = historyTableOf(dialog);
    QCOMPARE(table->rowCount(), dates.size());
    QVERIFY(table->isColumnHidden(0));
    for (int row = 0; row < table->rowCount(); ++row) {
        QVERIFY(table->item(row, 0)->data(Qt::UserRole + 1).toLongLong() > 0);
        QCOMPARE(table->item(row, 1)->text(), dates.at(row));
        QCOMPARE(table->item(row, 2)->text(), tags.at(row));
        QCOMPARE(table->item(row, 2)->toolTip(), tags.at(row));
        QVERIFY(rowButton(dialog, row, 4));
        QCOMPARE(rowButton(dialog, row, 5) != nullptr, jsonButtons.at(row));
    }
}

void TagProjectStateTest::anUnreadableHistoryLeavesAnEmptyTable()
{
    tvltest::recording_prompter prompter;
    history_project shop;
    shop.addVersion(QStringLiteral("v1"), firstTag, QStringLiteral("<a/>"), QStringLiteral("{}"));
    QVERIFY(context_test::file_probe(shop.project->getKey()).exec("DROP TABLE t_project_historic"));

    view::tag_project_state dialog;

    QCOMPARE(prompter.texts("warning").size(), 1);
    QVERIFY2(prompter.texts("warning").first().startsWith("Error loading all project historics :\n"),
             qPrintable(prompter.texts("warning").first()));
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

    QTest::newRow("XML twice: the second name is numbered")
        << 0 << 4 << QStringList{"shop_20260303235959(1).xml", "shop_20260303235959.xml"}
        << "<c>été</c>" << "Project exported to XML file :\n";
    QTest::newRow("JSON twice: the second name is numbered")
        << 0 << 5 << QStringList{"shop_20260303235959(1).json", "shop_20260303235959.json"}
        << "{\"c\": 1}" << "Project exported to JSON file :\n";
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
    shop.addVersion(QStringLiteral("v3"), thirdTag, QStringLiteral("<c>été</c>"),
                    QStringLiteral("{\"c\": 1}"));
    shop.addVersion(QStringLiteral("v1"), firstTag, QStringLiteral("<a/>"), QString(), QString(),
                    QStringLiteral("old"));
    view::tag_project_state dialog;
    dialog.setProject(shop.project);

    rowButton(dialog, row, column)->click();
    rowButton(dialog, row, column)->click();

    QCOMPARE(shop.filesBesideProject(), files);
    QCOMPARE(shop.readBesideProject(files.at(0)), text);
    QCOMPARE(shop.readBesideProject(files.at(1)), text);
    QCOMPARE(prompter.texts("warning"), QStringList());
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
    const auto renamed = std::make_shared<model::project>();
    renamed->setName(name);
    renamed->setLocation(shop.folder.path());
    view::tag_project_state dialog;
    dialog.setProject(renamed);
    const QStringList before = QDir(shop.folder.path() + "/..").entryList(QDir::Files);

    rowButton(dialog, 0, 4)->click();
    rowButton(dialog, 0, 5)->click();

    const QString expected = "Project name '" + name + "' cannot be used as a file name";
    QCOMPARE(prompter.texts("warning"), (QStringList{expected, expected}));
    QCOMPARE(prompter.texts("information"), QStringList());
    QCOMPARE(QDir(shop.folder.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("shop.tvl")});
    QCOMPARE(QDir(shop.folder.path() + "/..").entryList(QDir::Files), before);
}

void TagProjectStateTest::aFailedWriteLeavesNoFile()
{
    tvltest::recording_prompter prompter;
    history_project shop;
    shop.addVersion(QStringLiteral("v1"), firstTag, QStringLiteral("<a/>"), QStringLiteral("{}"));
    view::tag_project_state dialog;
    dialog.setProject(shop.project);

    {
        const context_test::no_file_growth full;
        rowButton(dialog, 0, 4)->click();
    }

    const QString path = QDir(shop.folder.path()).absoluteFilePath("shop_20260301090507.xml");
    QCOMPARE(prompter.texts("warning"), QStringList{"An error occurred writing file : " + path});
    QCOMPARE(prompter.texts("information"), QStringList());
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
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    view::tag_project_state dialog;

    if (byKey) {
        const auto shortcuts = dialog.findChildren<QShortcut *>();
        QCOMPARE(shortcuts.size(), 1);
        QCOMPARE(shortcuts.first()->key(), QKeySequence(Qt::Key_F1));
        emit shortcuts.first()->activated();
    } else {
        dialog.findChild<QPushButton *>("m_btnHelpManual")->click();
    }
    tools::help_manual::setUrlOpener(tools::help_manual::type_url_opener());

    QCOMPARE(opened, QList<QUrl>{QUrl("https://tavrelo.org/manual/#tag_project_state")});
}

TVL_TEST_CLASS(TagProjectStateTest);
#include "tag_project_state_test.moc"
