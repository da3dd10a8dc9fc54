#pragma once

// The benchmarks' main window on a new, empty project file in `folder`:
// the global context is loaded, the file made and loaded by the window.

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/view/main_wnd/main_wnd.h"
#include "kzeron/database/kz_sql_database.h"

#include <QString>

#include <memory>

inline std::unique_ptr<view::main_wnd> openBenchProjectWindow(const QString &folder, QString &file)
{
    context::ctx_global::loadContext();
    auto created = std::make_shared<model::project>();
    created->setLocation(folder);
    created->setName(QStringLiteral("bench"));
    context::ctx_project::setProject(created);
    file = created->getKey();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();

    auto window = std::make_unique<view::main_wnd>();
    window->init();
    window->doLoadProject(file);
    return window;
}

// The same window, its empty project file kept for later loads, with the
// project context emptied so that the benchmark can make its own files.
inline std::unique_ptr<view::main_wnd> openBenchWindowBesideProjects(const QString &folder, QString &emptyFile)
{
    auto window = openBenchProjectWindow(folder, emptyFile);
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    return window;
}
