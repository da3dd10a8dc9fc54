// Tagging the open project as a stored version, and exporting a stored
// version as a project file: what lands in the files, what a refusal leaves,
// and that no copy or credential stays behind.
#include "history_fixture.h"

#include "core/context/ctx_custom.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Every table but the history, row by row; the project row without its
// version number.
QStringList tagDumpWithoutHistory(const QString &path)
{
    const context_test::file_probe probe(path);
    QStringList dump;
    for (const QString &table : probe.tables()) {
        if (table == QLatin1String("t_project_historic"))
            continue;
        // A successful tagging raises the version by one, so that column would make the dumps
        // before and after differ.
        QStringList columns = probe.columns(table);
        if (table == QLatin1String("t_project"))
            columns.removeAll(QStringLiteral("version"));
        // The count gets its own line, so an empty table still shows up in the dump.
        const long rows = probe.value("SELECT count(*) FROM " + table).toLongLong();
        dump << table + QStringLiteral(":") + QString::number(rows);
        // quote() turns a NULL into the text NULL, which group_concat would otherwise skip, and
        // keeps it apart from an empty string. Two rows holding 1 and NULL give "1|NULL". The
        // inner ORDER BY rowid fixes the row order, so two dumps of unchanged data are equal.
        for (const QString &column : columns)
            dump << table + "." + column + "="
                        + probe.value("SELECT group_concat(quote(" + column + "), '|') FROM (SELECT "
                                      + column + " FROM " + table + " ORDER BY rowid)")
                              .toString();
    }
    return dump;
}

long tagStoredProjectVersion(const QString &path)
{
    // Reads the number from the file itself, so it can be compared with the one the project object
    // holds in memory.
    return context_test::file_probe(path).value("SELECT version FROM t_project").toLongLong();
}

long tagHistoryCount(const QString &path)
{
    return context_test::file_probe(path).value("SELECT count(*) FROM t_project_historic").toLongLong();
}

// Fills the shared singleton with known values, so that finding it empty later proves the dialog
// cleared it and not that it was never set.
void leaveCredentialsInCustomContext()
{
    context::ctx_custom *custom = context::ctx_custom::getSingleton();
    custom->m_sHostName = QStringLiteral("db.example.org");
    custom->m_sUserName = QStringLiteral("admin");
    custom->m_sPassword = QStringLiteral("secret");
}

// One field left filled is enough to fail.
bool customContextHoldsNoCredentials()
{
    const context::ctx_custom *custom = context::ctx_custom::getSingleton();
    return custom->m_sHostName.isEmpty() && custom->m_sUserName.isEmpty()
           && custom->m_sPassword.isEmpty();
}

void typeTag(view::tag_project_state &dialog, const QString &tag, const QString &comment)
{
    dialog.findChild<QLineEdit *>(QStringLiteral("m_txtTag"))->setText(tag);
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("m_txtComment"))->setPlainText(comment);
}

// click() runs directly connected handlers before it returns, so the callers can check files and
// result on the next line without waiting.
void clickOk(view::tag_project_state &dialog)
{
    dialog.findChild<QPushButton *>(QStringLiteral("m_btnOk"))->click();
}

} // namespace

// Works on a real project file made by the history fixture. Each test sets up the file, plants
// credentials in the shared context, operates the dialog, and then inspects the database through
// separate probes together with the recorded prompts and the folders where a copy could remain.
class TagProjectProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void taggingStoresTheProjectAsTyped_data();
    void taggingStoresTheProjectAsTyped();
    void aRefusedTagStoresNothing_data();
    void aRefusedTagStoresNothing();
    void fileExports_data();
    void fileExports();
};

void TagProjectProcessTest::taggingStoresTheProjectAsTyped_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("earlierVersions");

    // The one earlier version matters: without it the stored copy would have an empty history even
    // if nobody had cleaned it.
    QTest::newRow("blanks around the tag are kept, the copy has no history row")
        << "  v1  " << "c" << 1;
    QTest::newRow("an empty comment on a project without versions") << "v" << "" << 0;
}

void TagProjectProcessTest::taggingStoresTheProjectAsTyped()
{
    QFETCH(QString, tag);
    QFETCH(QString, comment);
    QFETCH(int, earlierVersions);
    tvltest::recording_prompter prompter;
    history_test::history_project shop;
    if (earlierVersions > 0)
        shop.addVersion(QStringLiteral("v0"), history_test::firstTag, QStringLiteral("<a/>"),
                        QStringLiteral("{}"));
    const QString projectPath = shop.project->getKey();
    // Both snapshots are taken after the fixture has added its earlier version and before the
    // click, so any difference comes from the tagging.
    const QStringList before = tagDumpWithoutHistory(projectPath);
    const long version = tagStoredProjectVersion(projectPath);
    const history_test::private_temp_location temp;
    leaveCredentialsInCustomContext();
    view::tag_project_state dialog;
    dialog.setProject(shop.project);
    typeTag(dialog, tag, comment);

    clickOk(dialog);

    QCOMPARE(prompter.calls.size(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The number must rise by one in the file and in the open project object alike; if only one
    // moved, the two would disagree from then on.
    QCOMPARE(tagStoredProjectVersion(projectPath), version + 1);
    QCOMPARE(shop.project->getVersion(), version + 1);
    QCOMPARE(tagDumpWithoutHistory(projectPath), before);
    QCOMPARE(tagHistoryCount(projectPath), long(earlierVersions + 1));
    QCOMPARE(temp.entries(), QStringList());
    QVERIFY(customContextHoldsNoCredentials());

    const context_test::file_probe probe(projectPath);
    // Shared tail of the queries below, each of which puts its own column in front. The tag goes
    // into the SQL unescaped, so a data row must not use a tag with a single quote. The blanks
    // around "  v1  " are part of the match.
    const QString newest = "FROM t_project_historic WHERE tag = '" + tag + "'";
    QCOMPARE(probe.value("SELECT comment " + newest).toString(), comment);
    QCOMPARE(probe.value("SELECT id_ref " + newest).toLongLong(), 0LL);
    QCOMPARE(probe.value("SELECT coalesce(serialized_project, '') " + newest).toString(), QString());
    QCOMPARE(probe.value("SELECT tvl_version " + newest).toLongLong(), 270569473LL);
    QCOMPARE(probe.value("SELECT tvl_version_str " + newest).toString(), QStringLiteral("1.2.9"));

    // qUncompress returns an empty array for damaged data, which then fails the search for the
    // project name.
    const QByteArray xml = qUncompress(probe.value("SELECT serialized_xml " + newest).toByteArray());
    QVERIFY(QString::fromUtf8(xml).contains(QStringLiteral("shop")));
    // Decoding replaces invalid bytes, so the round trip gives the same bytes back only if the XML
    // is valid UTF-8.
    QCOMPARE(QString::fromUtf8(xml).toUtf8(), xml);
    QJsonParseError jsonError;
    QJsonDocument::fromJson(qUncompress(probe.value("SELECT serialized_json " + newest).toByteArray()),
                            &jsonError);
    QCOMPARE(jsonError.error, QJsonParseError::NoError);

    // The column holds a whole compressed database, which has to be written to disk because the
    // probe opens a path.
    const QByteArray stored = qUncompress(probe.value("SELECT project_file " + newest).toByteArray());
    QTemporaryDir unpacked;
    QFile file(unpacked.filePath(QStringLiteral("unpacked.tvl")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(stored) == stored.size());
    // Closing flushes the buffered bytes; otherwise the probe could open an incomplete database.
    file.close();
    const context_test::file_probe copy(file.fileName());
    QCOMPARE(copy.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // The project itself now holds one or two history rows, but the copy inside the record holds
    // none, so versions do not nest inside each other.
    QCOMPARE(copy.value(QStringLiteral("SELECT count(*) FROM t_project_historic")).toLongLong(), 0LL);
    QCOMPARE(copy.value(QStringLiteral("SELECT name FROM t_project")).toString(),
             QStringLiteral("shop"));
}

void TagProjectProcessTest::aRefusedTagStoresNothing_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("warning");

    QTest::newRow("an empty tag") << "" << "" << "" << "Tag cannot be empty";
    // The trigger lets the history insert pass and aborts the update of t_project, so the history
    // count stays at 1 only if both belong to one transaction.
    QTest::newRow("a refused version update rolls the new record back")
        << "v2"
        << "CREATE TRIGGER refuse BEFORE UPDATE ON t_project BEGIN SELECT RAISE(ABORT, 'no'); END"
        << "" << "Error saving project version :\n";
    // The trigger is created in the project file and reaches the copy with the rest of the schema,
    // where it aborts the cleaning.
    QTest::newRow("a refused cleaning of the copy leaves no copy")
        << "v2"
        << "CREATE TRIGGER refuse BEFORE DELETE ON t_project_historic BEGIN "
           "SELECT RAISE(ABORT, 'no'); END"
        << "" << "Error deleting 't_project_historic' table :\n";
    QTest::newRow("a project name that is a path")
        << "v2" << "" << "../x" << "Project name '../x' cannot be used as a file name";
}

void TagProjectProcessTest::aRefusedTagStoresNothing()
{
    QFETCH(QString, tag);
    QFETCH(QString, trigger);
    QFETCH(QString, projectName);
    QFETCH(QString, warning);
    tvltest::recording_prompter prompter;
    history_test::history_project shop;
    // The delete trigger fires per row, so it needs this row to refuse anything. It is also the
    // one record the history count expects afterwards.
    shop.addVersion(QStringLiteral("v1"), history_test::firstTag, QStringLiteral("<a/>"),
                    QStringLiteral("{}"));
    const QString projectPath = shop.project->getKey();
    if (!trigger.isEmpty())
        QVERIFY(context_test::file_probe(projectPath).exec(trigger));
    const long version = tagStoredProjectVersion(projectPath);
    // Only names a stray copy of this project could have: other programs
    // write into the shared temporary folder meanwhile.
    const QStringList copyNames{QStringLiteral("shop*"), QStringLiteral("x*"), QStringLiteral("*.tvl*")};
    // The parent folder is listed because "../x" would resolve to a file there. Files already
    // present are in both listings and cancel out.
    const QStringList parentBefore = QDir(shop.folder.path() + "/..").entryList(copyNames, QDir::Files);
    const history_test::private_temp_location temp;
    leaveCredentialsInCustomContext();
    model::project_ptr project = shop.project;
    // The badly named project exists only in memory but is located in the shop's folder, so a file
    // written for it would land where the checks below look.
    if (!projectName.isEmpty()) {
        project = std::make_shared<model::project>();
        project->setName(projectName);
        project->setLocation(shop.folder.path());
    }
    view::tag_project_state dialog;
    dialog.setProject(project);
    typeTag(dialog, tag, QStringLiteral("comment"));

    clickOk(dialog);

    QCOMPARE(prompter.texts("warning").size(), 1);
    // Only the start is compared, since the database's own error text follows the line break in
    // the rows with a trigger.
    QVERIFY2(prompter.texts("warning").first().startsWith(warning),
             qPrintable(prompter.texts("warning").first()));
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(tagHistoryCount(projectPath), 1L);
    QCOMPARE(tagStoredProjectVersion(projectPath), version);
    QCOMPARE(temp.entries(), QStringList());
    // The project file must be alone in its folder, with no copy or journal left next to it.
    QCOMPARE(QDir(shop.folder.path()).entryList(QDir::Files), QStringList{"shop.tvl"});
    QCOMPARE(QDir(shop.folder.path() + "/..").entryList(copyNames, QDir::Files), parentBefore);
}

void TagProjectProcessTest::fileExports_data()
{
    // Holds the table rows to click in order, the file each click must create, and the tags
    // expected in the history of every exported file.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("history");

    // Row 0 is the newest version. The file name takes the tagging time as digits, so v3 gives
    // shop_20260303235959.tvl, and its history holds what came before it, v1 and v2.
    QTest::newRow("the newest version holds the two older ones")
        << QList<int>{0} << QStringList{"shop_20260303235959.tvl"} << QStringList{"v1", "v2"};
    QTest::newRow("the oldest version has no history") << QList<int>{2}
                                                       << QStringList{"shop_20260301090507.tvl"}
                                                       << QStringList();
    // Both clicks export v2 with the same time stamp. The first file already has the plain name,
    // so the second gets _1 instead of overwriting it.
    QTest::newRow("twice: the second name is numbered")
        << QList<int>{1, 1} << QStringList{"shop_20260302100000.tvl", "shop_20260302100000_1.tvl"}
        << QStringList{"v1"};
}

void TagProjectProcessTest::fileExports()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, files);
    QFETCH(QStringList, history);
    tvltest::recording_prompter prompter;
    history_test::history_project shop;
    shop.addVersion(QStringLiteral("v1"), history_test::firstTag, QStringLiteral("<a/>"),
                    QStringLiteral("{}"));
    // v3 is added before v2 on purpose for the check: a table or history ordered by insertion
    // instead of by date would give other files and tags.
    shop.addVersion(QStringLiteral("v3"), history_test::thirdTag, QStringLiteral("<c/>"),
                    QStringLiteral("{}"));
    shop.addVersion(QStringLiteral("v2"), history_test::secondTag, QStringLiteral("<b/>"),
                    QStringLiteral("{}"));
    leaveCredentialsInCustomContext();
    view::tag_project_state dialog;
    dialog.setProject(shop.project);

    // The button in column 6 exports the version of its row.
    for (const int row : rows)
        history_test::rowButton(dialog, row, 6)->click();

    QCOMPARE(prompter.texts("warning"), QStringList());
    QStringList informations;
    for (const QString &file : files)
        informations << "Project exported to database file :\n"
                            + QDir(shop.folder.path()).absoluteFilePath(file);
    // One message per click, in click order, each with the absolute path of its own file.
    QCOMPARE(prompter.texts("information"), informations);
    QCOMPARE(shop.filesBesideProject(), files);
    QVERIFY(customContextHoldsNoCredentials());
    const context_test::file_probe original(shop.project->getKey());
    for (const QString &file : files) {
        const context_test::file_probe exported(QDir(shop.folder.path()).absoluteFilePath(file));
        QCOMPARE(exported.value(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        // For v1 and v2 the filter becomes IN ('v1','v2'). An empty history gives IN (''), which
        // matches none of the three tags, so both sides come out empty. Pairing each tag with its
        // date shows that the creation times were kept.
        const QString tags = QStringLiteral(
            "SELECT group_concat(tag || '@' || dt_creation, ',') FROM "
            "(SELECT tag, dt_creation FROM t_project_historic WHERE tag IN ('%1') ORDER BY tag)");
        QCOMPARE(exported.value(tags.arg(history.join("','"))).toString(),
                 original.value(tags.arg(history.join("','"))).toString());
        // The filter above hides surplus rows, so the total is needed to catch the exported
        // version itself or a newer one left in the history.
        QCOMPARE(exported.value(QStringLiteral("SELECT count(*) FROM t_project_historic")).toLongLong(),
                 qlonglong(history.size()));
    }
}

TVL_TEST_CLASS(TagProjectProcessTest);
#include "tag_project_process_test.moc"
