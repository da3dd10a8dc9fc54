/*
 * Runs the built programs of the exported projects and reports each outcome as a string: empty for
 * success, otherwise the failure text. builtAndRun and runOnScriptedFile both end in
 * cppRunProgram, the latter once sqlite3 has run the project's script on the file. cppRunRows
 * reads a SQLite file back as text rows.
 */
#include "cpp_generated_runs.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace cpp_test {

QStringList cppRunRows(const QString &file, const QString &sql)
{
    QStringList rows;
    {
        // The inner block ends the lives of db and query before removeDatabase, which needs the
        // connection unused.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cpp_run_rows"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (!db.open() || !query.exec(sql))
            return {query.lastError().text()};
        while (query.next()) {
            QStringList columns;
            // Null stays apart from empty text: 1, NULL and '' give "1|<null>|".
            for (int i = 0; i < query.record().count(); ++i)
                columns << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
            rows << columns.join(QLatin1Char('|'));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cpp_run_rows"));
    return rows;
}

QString cppRunProgram(const QString &program, const QStringList &arguments, const QString &input)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    process.start(program, arguments);
    // Also false when the program could not start; after a timeout, destroying the QProcess kills
    // it.
    if (!process.waitForFinished(300000))
        return program + QStringLiteral(" did not finish");
    const QString output = QString::fromLocal8Bit(process.readAll());
    // Output "bad" with code 3 gives "bad (exit 3)"; with code 0 the output is dropped.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return output + QStringLiteral(" (exit ") + QString::number(process.exitCode()) + QLatin1Char(')');
    return QString();
}

void addProjectRows(const std::map<QString, generated_project> &projects)
{
    QTest::addColumn<QString>("name");
    for (const auto &[name, project] : projects)
        QTest::newRow(qPrintable(name)) << name;
}

QString builtAndRun(const generated_project &project, const QString &file)
{
    if (!project.libraryBuilt || !project.programBuilt)
        return QStringLiteral("not built: ") + project.buildLog.right(4000);
    return cppRunProgram(project.program, {file});
}

QString runOnScriptedFile(const generated_project &project, const QString &file)
{
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite.isEmpty())
        return QStringLiteral("sqlite3 not installed (scripts/install-deps.sh installs it)");
    // An empty path would skip the input redirection and leave sqlite3 waiting on an open pipe.
    if (project.ddlScript.isEmpty())
        return QStringLiteral("no SQLite full script");
    // With -bail the first SQL error ends sqlite3 with a nonzero code, so the program never runs
    // on a half-made schema.
    const QString scripted = cppRunProgram(sqlite, {QStringLiteral("-bail"), file}, project.ddlScript);
    return scripted.isEmpty() ? cppRunProgram(project.program, {file}) : scripted;
}

} // namespace cpp_test
