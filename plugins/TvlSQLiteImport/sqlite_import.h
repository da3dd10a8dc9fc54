#pragma once

// The import plug-in of an SQLite file: reads its schema and imports the chosen
// tables into the open project as one undoable step, without dialog when
// its command-line options are given.

#include "database_import_plugin.h"

namespace plugin {

class sqlite_import : public database_import_plugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlSQLiteImport" FILE "TvlSQLiteImport.json")
    Q_INTERFACES(plugin::import_interface)

public:
    sqlite_import();
    ~sqlite_import() override;

    // What the shared import flow needs to know of this plug-in.
    static const database_import_kind &kind();

    kz_bool importProject(model::project &project) override;

protected:
    const database_import_kind &importKind() const override { return kind(); }
};

// The run without dialog, from the command-line options.
class sqlite_import_no_gui
{
public:
    static kz_bool fillGenericImporter(sqlite_import *plugin);
};

} // namespace plugin
