/*
 * Runs a list of external programs on a thread pool and gathers one text per label, where an empty
 * text means success. runJobs hands each job to runJob on a worker thread, and a mutex guards the
 * shared result map.
 */
#include "services_compile_jobs.h"

#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QThread>
#include <QThreadPool>

namespace services_test {

QStringList generatedTreeIncludes()
{
    QStringList options{QStringLiteral("-I" TVL_CPP_EXPORT_STUBS)};
    const QString folders = QStringLiteral(TVL_KZERON_SDK_INCLUDES "|" TVL_QT_INCLUDE_DIRS);
    for (const QString &folder : folders.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        options << QStringLiteral("-I") + folder;
    return options;
}


namespace {

QString runJob(const compile_job &job)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(job.workingDir);
    process.start(job.program, job.arguments);
    // False after five minutes, and also when the program could not be started, so both cases
    // return the same text.
    if (!process.waitForFinished(300000))
        return job.program + QStringLiteral(" did not finish");
    const QString output = QString::fromLocal8Bit(process.readAll()).left(4000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return output + QStringLiteral(" (exit ") + QString::number(process.exitCode()) + QLatin1Char(')');
    // Without an output file the exit status alone decides; with one, exit code 0 is not enough.
    if (job.outputFile.isEmpty())
        return QString();
    QFile written(job.outputFile);
    if (!written.open(QIODevice::ReadOnly) || !written.readAll().contains(job.expectedOutput.toUtf8()))
        return job.outputFile + QStringLiteral(" does not hold '") + job.expectedOutput + QStringLiteral("': ")
               + output;
    return QString();
}

} // namespace

QMap<QString, QString> runJobs(const std::vector<compile_job> &jobs)
{
    QMap<QString, QString> results;
    QMutex lock;
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    for (const compile_job &job : jobs) {
        // The captured references stay valid because waitForDone returns before results and lock
        // are destroyed.
        pool.start([&job, &results, &lock] {
            const QString failure = runJob(job);
            // Locked only after the program has ended, so the programs still run in parallel.
            const QMutexLocker locked(&lock);
            results.insert(job.label, failure);
        });
    }
    pool.waitForDone();
    return results;
}

} // namespace services_test
