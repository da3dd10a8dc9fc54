#pragma once

// The project "Shop" (entities Customer and Order, related, and a comment)
// loaded into an offscreen main window whose plug-ins folder holds the built
// printing plug-in; its settings rows are written by the tests.

#include "diagram_project_fixture.h"

#include "core/mapping/support/kz_bool.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace plugin {
class base_interface;
}

namespace printer_test {

class shop_window
{
public:
    shop_window();

    // The plug-in's rows "key=value" stored under its GUID, each one as given.
    void storeRows(const QStringList &rows) const;
    // Replaces the plug-in's rows with the PNG and PDF rows: a switch is on
    // when its directory is not null.
    void storeSettings(const QString &pngDirectory, const QString &pdfDirectory) const;
    // "key=value" of the plug-in's stored rows, in row order.
    QStringList storedRows() const;
    // A folder in the project file's folder, made on the first call.
    QString folder(const QString &name) const;
    // The project file's folder.
    QString location() const;
    // Every file and folder under the project file's folder, relative, sorted;
    // the project file and its journal left out.
    QStringList filesAround() const;

    // The plug-in that the window hosts.
    plugin::base_interface *hosted() const;
    // Runs the plug-in from its "&Export" entry.
    void run() const;
    // The texts the window showed under "Plugin error".
    QStringList pluginErrors() const;
    // The scene rectangle's size, each side rounded.
    QSize sceneSize() const;

    diagram_project_test::diagram_project diagram;
};

// The output of `pdfinfo` on the file; empty when it cannot run.
QString pdfInfo(const QString &file);

} // namespace printer_test
