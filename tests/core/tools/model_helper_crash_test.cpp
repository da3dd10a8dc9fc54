// A program saving entities in a loop is killed at random moments: after
// every kill the project file opens, is intact, and holds every save that
// the program had reported as done.

#include "core/tools/project_file_fixture.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

namespace {

const int crashKills = 50;

// The names of the complete "saved <name>" lines of the program's output.
QStringList reportedSaves(const QByteArray &output)
{
    QStringList names;
    const QList<QByteArray> lines = output.split('\n');
    // The last piece has no line end: a line cut by the kill, or nothing.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i).startsWith("saved "))
            names.append(QString::fromUtf8(lines.at(i).mid(6)));
    }
    return names;
}

// The entities stored whole, as a reported save leaves them: the entity
// with its key property, its two plain properties and, from the second
// entity of a run on ("_0" ends the first one's name), its relationship
// property with the relationship it holds.
QSet<QString> wholeEntities(const QString &path)
{
    const context_test::file_probe probe(path);
    const QString names = probe.value(QStringLiteral(
        "SELECT group_concat(e.name, char(10)) FROM t_entity e "
        "WHERE EXISTS (SELECT 1 FROM t_property k WHERE k.id = e.property_id "
        "AND k.entity_id = e.id AND k.name = e.name || '_id') "
        "AND (SELECT count(*) FROM t_property p WHERE p.entity_id = e.id "
        "AND p.name IN ('total', 'date')) = 2 "
        "AND (e.name LIKE '%\\_0' ESCAPE '\\' OR EXISTS (SELECT 1 FROM t_property p "
        "JOIN t_relationship r ON r.id = p.relation_id AND r.property_id = p.id "
        "WHERE p.entity_id = e.id AND p.name = 'previous'))")).toString();
    const QStringList list = names.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return QSet<QString>(list.begin(), list.end());
}

// A setting of the connection that the project context opened.
QString projectConnectionSetting(const QString &name)
{
    QSqlQuery query(kz::KzSqlDatabase::getDatabase());
    if (!query.exec(QStringLiteral("PRAGMA ") + name) || !query.next())
        return query.lastError().text();
    return query.value(0).toString();
}

} // namespace

class ModelHelperCrashTest : public QObject
{
    Q_OBJECT

private slots:
    void theProjectConnectionKeepsACommittedSave();
    void everyReportedSaveSurvivesAKill();
};

TVL_TEST_CLASS(ModelHelperCrashTest);

void ModelHelperCrashTest::theProjectConnectionKeepsACommittedSave()
{
    const services_test::project_file file;
    // A rollback journal written to disk before each commit: one undo copy
    // is one file, and a commit survives a crash of the program or system.
    QCOMPARE(projectConnectionSetting("journal_mode"), QStringLiteral("delete"));
    // 2: full.
    QCOMPARE(projectConnectionSetting("synchronous"), QStringLiteral("2"));
}

void ModelHelperCrashTest::everyReportedSaveSurvivesAKill()
{
    const services_test::project_file file;
    const QString path = file.path();
    kz::KzSqlDatabase::clearAllDatabases();

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("kill times drawn with seed %u", seed);

    QStringList reported;
    for (int run = 0; run < crashKills; ++run) {
        QProcess saver;
        saver.setProgram(QStringLiteral(TVL_ENTITY_SAVE_LOOP));
        saver.setArguments({path, QStringLiteral("r%1").arg(run)});
        saver.start();
        QVERIFY2(saver.waitForStarted(120000), qPrintable(saver.errorString()));
        // Wait for the load to end, then let it save for up to 100 ms (a
        // save takes a few tens of milliseconds).
        QByteArray output;
        const QDeadlineTimer loaded(120000);
        while (!output.contains('\n') && !loaded.hasExpired()
               && saver.state() == QProcess::Running) {
            saver.waitForReadyRead(50);
            output += saver.readAllStandardOutput();
        }
        QVERIFY2(output.startsWith("ready\n"), saver.readAllStandardError().constData());
        QThread::usleep(random.bounded(100000));
        saver.kill();
        QVERIFY(saver.waitForFinished(120000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
        output += saver.readAllStandardOutput();
        reported += reportedSaves(output);

        // Opening the file as the next run would rolls back what the kill cut.
        QCOMPARE(context_test::file_probe(path).value(QStringLiteral("PRAGMA integrity_check"))
                     .toString(),
                 QStringLiteral("ok"));
        const QSet<QString> whole = wholeEntities(path);
        for (const QString &name : qAsConst(reported))
            QVERIFY2(whole.contains(name), qPrintable(name + QStringLiteral(" is not stored whole")));
    }
    qInfo("%lld saves reported over %d kills", static_cast<long long>(reported.size()),
          crashKills);
    QVERIFY(!reported.isEmpty());
}

#include "model_helper_crash_test.moc"
