/*
 * Builds fake plug-ins from plain names and puts them into the two collections that the dialogs
 * take. A separate list owns the objects and frees them, so the collections hold borrowed
 * pointers. The recorder takes over https in the desktop services while it lives, so a second one
 * alive at the same time would replace the first.
 */
#include "plugin_dialog_fixture.h"

#include <QDesktopServices>
#include <QPixmap>

namespace plugin_dialog_test {

QIcon fakePluginIcon()
{
    QPixmap square(8, 8);
    square.fill(Qt::red);
    return QIcon(square);
}

plugin_identity identityOf(const QString &name)
{
    return {QStringLiteral("{") + name + QStringLiteral("}"), name, name + QStringLiteral(" 1.0"),
            name + QStringLiteral(" short"), name + QStringLiteral(" description")};
}

namespace {

template <class Fake, class Collection>
void addFakePlugins(const QStringList &names, Collection &list, QList<plugin::base_interface *> &owned)
{
    for (int i = 0; i < names.size(); ++i) {
        Fake *plugin = names.at(i).isEmpty() ? nullptr : new Fake(identityOf(names.at(i)));
        if (plugin)
            owned << plugin;
        // A null entry is keyed by its position in names, so {"Cpp", ""} gives the keys {Cpp} and
        // {null-1}, and several nulls stay apart.
        list.insert(plugin ? plugin->getGuid() : QStringLiteral("{null-%1}").arg(i),
                    std::make_pair(static_cast<QAction *>(nullptr), plugin));
    }
}

} // namespace

plugin_set::plugin_set(const QStringList &exportNames, const QStringList &importNames)
{
    addFakePlugins<fake_plugin<plugin::export_interface>>(exportNames, exports, m_owned);
    addFakePlugins<fake_plugin<plugin::import_interface>>(importNames, imports, m_owned);
}

plugin_set::~plugin_set()
{
    qDeleteAll(m_owned);
}

url_recorder::url_recorder()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

url_recorder::~url_recorder()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

} // namespace plugin_dialog_test
