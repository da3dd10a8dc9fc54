// Start-up of the program: prepares the application object, writes the
// start-up line and has the mapping layer register every mapped class.
#include "kzeron/kz_class_x.h"

#include <QApplication>
#include <QString>

namespace {

const char *const applicationName = "Tavrelo";
const char *const applicationVersion = "1.2.9";

} // namespace

void checkOS() {}

void loadSharedLibraries() {}

int main(int argc, char *argv[])
{
    QApplication::setStyle(QStringLiteral("fusion"));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(applicationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(applicationName));

    const QString startText = QStringLiteral("Start ") + QString::fromLatin1(applicationName)
                              + QStringLiteral(" application (version ")
                              + QString::fromLatin1(applicationVersion) + QStringLiteral(")");
    qDebug("[Tavrelo] %s", qPrintable(startText));

    checkOS();
    loadSharedLibraries();
    kz::KzClassX::registerAllClasses(true, true);
    return 0;
}
