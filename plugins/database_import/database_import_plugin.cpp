#include "database_import_plugin.h"

#include "database_import.h"

namespace plugin {

QString database_import_plugin::getName() const
{
    return importKind().name;
}

QString database_import_plugin::getCommandLineInfos() const
{
    return importKind().commandLineInfos();
}

} // namespace plugin
