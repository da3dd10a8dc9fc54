#pragma once

// Plug-in objects for the plug-in dialogs' tests: test plug-ins that answer
// the identity the test gives them. Also the collections the main window
// hands to the dialogs, and an opener that records the addresses the
// desktop is asked to open.

#include "core/plugin/test_plugins/test_plugin.h"
#include "core/view/plugin/plugin_list_dialog.h"

#include <QList>
#include <QObject>
#include <QUrl>

namespace plugin_dialog_test {

// A small red square: the icon every fake plug-in shows.
QIcon fakePluginIcon();

struct plugin_identity
{
    QString guid;
    QString name;
    QString version;
    QString shortDesc;
    QString description;
};

// A test plug-in whose version, descriptions and icon can be told apart
// from its name.
template <class Interface>
class fake_plugin : public test_plugin<Interface>
{
public:
    explicit fake_plugin(const plugin_identity &identity)
        : test_plugin<Interface>(identity.name.toLatin1().constData(), identity.guid.toLatin1().constData()),
          m_identity(identity)
    {
    }

    QString getShortDesc() const override { return m_identity.shortDesc; }
    QString getDescription() const override { return m_identity.description; }
    QString getVersion() const override { return m_identity.version; }
    QIcon getIcon() const override { return fakePluginIcon(); }

private:
    plugin_identity m_identity;
};

// The identity of a plug-in called `name`: GUID "{name}", version "name 1.0",
// short description "name short", description "name description".
plugin_identity identityOf(const QString &name);

// Plug-ins made from names, an empty name standing for a null entry, and the
// collections the main window would hand over (keyed by GUID; a null entry
// by "{null-N}").
class plugin_set
{
public:
    plugin_set(const QStringList &exportNames, const QStringList &importNames);
    ~plugin_set();

    view::plugin_list_dialog::type_lst_export_plugin exports;
    view::plugin_list_dialog::type_lst_import_plugin imports;

private:
    QList<plugin::base_interface *> m_owned;
};

// While it lives, every "https" address opened through the desktop services
// is recorded instead of reaching a browser.
class url_recorder : public QObject
{
    Q_OBJECT

public:
    url_recorder();
    ~url_recorder() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace plugin_dialog_test
