#pragma once

// Shared pieces of the colour tests: empty lists, records told apart by
// their contour colour, and a project file whose colour rows they read.

#include "context_fixtures.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/view/diagram/color_settings.h"
#include "kzeron/database/kz_sql_database.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace color_test {

inline void clearAllColorLists()
{
    view::color_settings::m_lstColorByProject.clear();
    view::color_settings::m_lstColorByNamespace.clear();
    view::color_settings::m_lstColorByEntity.clear();
    view::color_settings::m_lstColorByEnum.clear();
    view::color_settings::m_lstColorByComment.clear();
}

// A record of that level and key whose contour colour tells it apart.
inline view::color_settings::color_settings_ptr testColorRecord(const QString &level, const QString &key,
                                                                const QColor &contour = QColor(1, 2, 3))
{
    auto record = std::make_shared<view::color_settings>();
    record->setColorLevel(level);
    record->setColorKey(key);
    record->setColor1(contour);
    return record;
}

// An installation of its own and a project file "colors.tvl" in a temporary
// folder, the current project while the fixture lives.
struct color_storage_project
{
    context_test::app_data_dir data;
    QTemporaryDir dir;
    QString path;

    color_storage_project()
    {
        context_test::restartContexts();
        context::ctx_global::loadContext();
        const model::project_ptr project = context_test::newProject(dir.path(), QStringLiteral("colors"));
        project->setId(1);
        context::ctx_project::setProject(project);
        path = project->getKey();
    }
    ~color_storage_project()
    {
        if (const model::project_ptr current = context::ctx_project::getProject())
            current->terminate();
        context_test::restartContexts();
        kz::KzSqlDatabase::clearAllDatabases();
    }

    // "level key" of every row, in row order.
    QStringList rows() const
    {
        QStringList out;
        const QString connection = QStringLiteral("color_rows_probe");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            db.open();
            QSqlQuery query(QStringLiteral("SELECT color_level, color_key FROM t_view_color_settings ORDER BY color_id"),
                            db);
            while (query.next())
                out << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
        }
        QSqlDatabase::removeDatabase(connection);
        return out;
    }
    bool exec(const QString &sql) const { return context_test::file_probe(path).exec(sql); }
};


// Leaves exactly these records in the table (no built-ins).
inline void storeOnly(const QList<view::color_settings::color_settings_ptr> &records)
{
    clearAllColorLists();
    for (const view::color_settings::color_settings_ptr &record : records)
        view::color_settings::insertOrUpdateColor(record);
    const QSqlError error = view::color_settings::saveAll();
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
}

} // namespace color_test
