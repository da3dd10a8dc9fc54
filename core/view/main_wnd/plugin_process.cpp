#include "core/view/main_wnd/plugin_process.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtDebug>

namespace view {

namespace {

const int pluginProcessDefaultTimeLimitMs = 30000;
// Time left to a killed program to be reaped.
const int pluginProcessKillWaitMs = 1000;

int &pluginProcessTimeLimitMs()
{
    static int limit = pluginProcessDefaultTimeLimitMs;
    return limit;
}

// Writes what the program printed, one debug line per line of text.
void logPluginProcessOutput(const QByteArray &output)
{
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray &line : lines)
        if (!line.isEmpty())
            qDebug("[Tavrelo] process output : %s", line.constData());
}

} // namespace

int plugin_process::getTimeLimitMs()
{
    return pluginProcessTimeLimitMs();
}

void plugin_process::setTimeLimitMs(int milliseconds)
{
    pluginProcessTimeLimitMs() = milliseconds;
}

plugin_process::result plugin_process::run(const QString &program, const QStringList &arguments)
{
    const QByteArray name = program.toLocal8Bit();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Read while waiting: the pipe is emptied as the program fills it.
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&process]() { logPluginProcessOutput(process.readAllStandardOutput()); });

    result ran;
    QElapsedTimer clock;
    clock.start();
    // Nothing is ever written to the program: a program that reads its
    // input meets its end at once instead of waiting for the time limit.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(getTimeLimitMs())) {
        qDebug("[Tavrelo] process '%s' not started : %s", name.constData(),
               qPrintable(process.errorString()));
        return ran;
    }
    const int left = qMax(0, getTimeLimitMs() - int(clock.elapsed()));
    if (!process.waitForFinished(left) && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(pluginProcessKillWaitMs);
        ran.how = outcome::killed;
        qDebug("[Tavrelo] process '%s' killed after %d ms", name.constData(), getTimeLimitMs());
        return ran;
    }
    logPluginProcessOutput(process.readAllStandardOutput());
    if (process.exitStatus() == QProcess::CrashExit) {
        ran.how = outcome::crashed;
        qDebug("[Tavrelo] process '%s' crashed", name.constData());
        return ran;
    }
    ran.how = outcome::finished;
    ran.exitCode = process.exitCode();
    qDebug("[Tavrelo] process '%s' exit code : %d", name.constData(), ran.exitCode);
    return ran;
}

} // namespace view
