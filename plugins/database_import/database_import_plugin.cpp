/*
 * Each getter asks the concrete plug-in's importKind() afresh and returns one field of it, so
 * nothing is cached here; because that method is pure virtual, none of these getters may run from
 * this class's constructor or destructor.
 */
#include "database_import_plugin.h"

#include "database_import.h"

#include <QIcon>

namespace plugin {

QString database_import_plugin::getGuid() const
{
    return importKind().guid;
}

QString database_import_plugin::getName() const
{
    return importKind().name;
}

QString database_import_plugin::getShortDesc() const
{
    return importKind().shortDesc;
}

QString database_import_plugin::getDescription() const
{
    return importKind().description;
}

QString database_import_plugin::getVersion() const
{
    return importKind().version;
}

QIcon database_import_plugin::getIcon() const
{
    return QIcon(importKind().icon);
}

QString database_import_plugin::getCommandLineInfos() const
{
    return importKind().commandLineInfos();
}

} // namespace plugin
