/*
 * Walks through a folder and drops each file at the first test it fails, with the tests that only
 * look at the file ahead of the one that loads it. The short overload supplies the accepted
 * identifiers and leaves the work to the other.
 */
#include "core/plugin/plugin_loader.h"

#include "core/plugin/accepted_guids.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"

#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

namespace {

// The "Guid" of a plug-in's metadata (read from the file without loading the
// library); empty unless the metadata also carries "Keys".
QString pluginLoaderMetaDataGuid(const QPluginLoader &pluginLoader)
{
    const QJsonObject metaData = pluginLoader.metaData().value(QLatin1String("MetaData")).toObject();
    if (!metaData.value(QLatin1String("Keys")).isArray())
        return QString();
    return metaData.value(QLatin1String("Guid")).toString();
}

} // namespace

template <class T>
QList<T *> plugin::loader<T>::getListOfPluginsByDir(const QDir &dir)
{
    return getListOfPluginsByDir(dir, plugin::acceptedGuids());
}

template <class T>
QList<T *> plugin::loader<T>::getListOfPluginsByDir(const QDir &dir, const QStringList &lstAcceptedGuids)
{
    QList<T *> lstPlugins;
    const QStringList lstFiles = dir.entryList(QDir::Files);
    for (const QString &sFile : lstFiles) {
        const QString sFilePath = dir.absoluteFilePath(sFile);
        if (!QLibrary::isLibrary(sFilePath))
            continue;
        try {
            QPluginLoader pluginLoader(sFilePath);
            const QString sGuid = pluginLoaderMetaDataGuid(pluginLoader);
            if (sGuid.isEmpty() || !lstAcceptedGuids.contains(sGuid))
                continue;
            // instance() is the call that loads the library, so the identifier tests must stay
            // above it. It gives null when loading fails, and the cast gives null for another
            // interface.
            T *pPlugin = qobject_cast<T *>(pluginLoader.instance());
            if (pPlugin && pPlugin->getGuid() == sGuid)
                lstPlugins.append(pPlugin);
        } catch (...) {
            qDebug("[Tavrelo] plugin::loader : unknown error loading plugin '%s'",
                   sFilePath.toLocal8Bit().constData());
        }
    }
    return lstPlugins;
}

// The member definitions are in this source file, so a further interface type needs its own line
// here and in the header.
template class plugin::loader<plugin::export_interface>;
template class plugin::loader<plugin::import_interface>;
