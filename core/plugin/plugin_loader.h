#pragma once

// Turns the plug-ins folder into the list of plug-in objects that implement
// one interface T (plugin::export_interface or plugin::import_interface).
// Each file is checked before its library is loaded: it must be a library
// whose metadata carries "Keys" and a "Guid" among the accepted identifiers;
// a refused file is never loaded. A loaded root object whose getGuid() is
// not its metadata's "Guid" is left out too.

#include <QDir>
#include <QList>
#include <QStringList>

namespace plugin {

class export_interface;
class import_interface;

template <class T>
class loader
{
public:
    // Files in the folder's own order (by name ignoring case for a folder
    // made from a path); the list does not own the objects, which stay
    // loaded for the life of the process. Listing twice gives the same
    // objects. Never throws.
    static QList<T *> getListOfPluginsByDir(const QDir &dir);
    static QList<T *> getListOfPluginsByDir(const QDir &dir, const QStringList &lstAcceptedGuids);
};

extern template class loader<export_interface>;
extern template class loader<import_interface>;

} // namespace plugin
