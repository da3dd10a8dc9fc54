#pragma once

// One run of the JSON import: reads the JSON file into a new project (the
// open project's name and location, id 1), validates every object under the
// JSON import's rules, empties the model tables of a private copy of the
// project file, writes the accepted objects into it with their ids, and puts
// the copy in place of the project file only when every step succeeded.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"
#include "core/plugin/project_import_validation.h"

namespace plugin {

class json_import;

class json_import_process
{
public:
    json_import_process();
    // Releases the read project's object graph; the process-wide switches
    // are back in any case.
    ~json_import_process();
    json_import_process(const json_import_process &) = delete;
    json_import_process &operator=(const json_import_process &) = delete;

    // Empties the accepted collections and the name register.
    void clear();
    // `plugin` gives the file; `current` is the open project whose file is
    // rewritten. Every failure leaves the project file as it was.
    kz_bool import(json_import *plugin, model::project &current);

    model::project_ptr getProject() const { return m_project; }

private:
    void replaceProject();
    kz_bool rewriteProjectFile(const model::project &current);

    model::project_ptr m_project;
    project_import_validation m_validation;
};

} // namespace plugin
