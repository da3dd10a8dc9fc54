#pragma once

// What the plug-ins, the services they share and the views below the window
// need of the window: its command-line values, its modes, its pictures of
// the diagram, and itself as the parent of dialogs and the sender of its
// signals. The main window is the host; without a registered window there
// is none, and a plug-in then runs without command-line values, dialogs or
// pictures. The window registers itself.

#include "core/mapping/support/kz_bool.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace model {
class project;
}

namespace plugin {

class host
{
public:
    virtual ~host();

    // Started with "--no_gui": no dialog, what it would show goes to the log.
    virtual bool isNoGui() const = 0;
    // True while a plug-in's import or export runs.
    virtual bool isExecutingPlugin() const = 0;
    // The values given on the command line for the key; empty when none.
    virtual QStringList getAppArg(const QString &key) const = 0;
    // True once for the plug-in that the command line runs: its options
    // then come from the command line.
    virtual bool takeAppArgs(const QString &pluginName) = 0;
    // Writes a picture of the project's diagram to the file.
    virtual kz_bool printAsPng(model::project &project, const QString &fileName) = 0;
    virtual kz_bool printAsPdf(model::project &project, const QString &fileName) = 0;

    // The registered window; null when there is none.
    static host *instance();
    // The registered window as a widget: the parent of dialogs and the
    // sender of the signals that pages and previews follow; null when there
    // is none.
    static QWidget *window();
    // Registers the window (not owned) by its two faces, the host and the
    // widget; null unregisters.
    static void setInstance(host *window, QWidget *widget);

protected:
    host() = default;
    host(const host &) = delete;
    host &operator=(const host &) = delete;
};

} // namespace plugin
