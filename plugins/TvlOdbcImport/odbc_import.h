#pragma once

// The import plug-in of a database behind an ODBC data source: reads its
// schema with the reader of the database type and imports the chosen tables
// into the open project as one undoable step, without dialog when its
// command-line options are given.

#include "database_import_plugin.h"

namespace plugin {

class odbc_import : public database_import_plugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "TvlOdbcImport" FILE "TvlOdbcImport.json")
    Q_INTERFACES(plugin::import_interface)

public:
    odbc_import();
    ~odbc_import() override;

    // What the shared import flow needs to know of this plug-in.
    static const database_import_kind &kind();

    kz_bool importProject(model::project &project) override;

protected:
    const database_import_kind &importKind() const override { return kind(); }
};

// The run without dialog, from the command-line options.
class odbc_import_no_gui
{
public:
    static kz_bool fillGenericImporter(odbc_import *plugin);
};

} // namespace plugin
