// Start-up of the program: prepares the application object, writes the
// start-up line, has the mapping layer register every mapped class, loads the
// global database and hands over to the main window and the event loop.
#include "core/context/ctx_global.h"
#include "core/tools/private_temp_dir.h"
#include "core/tools/app_arguments.h"
#include "core/view/main_wnd/main_wnd_start.h"
#include "kzeron/registry/kz_class_x.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

const char *const applicationName = "Tavrelo";
const char *const applicationVersion = "1.2.9";

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

// A run without a window (help, or no-GUI mode with a project) must not need
// a display: unless the user chose a platform, it gets the offscreen one.
void chooseOffscreenPlatformForBatchRun(const QStringList &arguments)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && tools::app_arguments::isBatchRun(arguments))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

void checkOS() {}

void loadSharedLibraries() {}

int main(int argc, char *argv[])
{
    const QString startText = QStringLiteral("Start ") + QString::fromLatin1(applicationName)
                              + QStringLiteral(" application (version ")
                              + QString::fromLatin1(applicationVersion) + QStringLiteral(")");
    qDebug("[Tavrelo] %s", startText.toLocal8Bit().constData());
    const QStringList arguments = argumentsOf(argc, argv);
    // A command line the program cannot follow ends the run before anything
    // starts, with or without a display.
    const QString refusal = tools::app_arguments::refusal(arguments);
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", refusal.toLocal8Bit().constData());
        return 1;
    }
    chooseOffscreenPlatformForBatchRun(arguments);
    QApplication::setStyle(QStringLiteral("fusion"));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(applicationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(applicationName));

    checkOS();
    loadSharedLibraries();
    kz::KzClassX::registerAllClasses(true, true);
    // Help only shows text: it leaves the user's data folder as it found it.
    if (tools::app_arguments::isHelpRun(arguments))
        context::ctx_global::writeNothing();
    context::ctx_global::loadContext();
    // Copies of a project left by a killed run are of no use to anybody.
    tools::private_temp_dir::removeLeftByEndedRuns();

    return view::runMainWindow(app);
}
