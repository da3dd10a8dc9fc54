/*
 * Keeps one project file on disk and one current project in memory, and moves changes between them
 * for the tests. Entities are built with addProperty() and written by save(), which leaves the
 * project in memory as it is; reload() or saveChanged() then reads the file anew. The current
 * project is held by the global context, not by the fixture, so two fixtures must not live at
 * once. The free functions look at results from outside: stored rows, a script's log and the files
 * of an export.
 */
#include "plugin_project_fixture.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/plugin/export_interface.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/model_helper.h"
#include "core/tools/trust_service.h"
#include "kzeron/registry/kz_class_x.h"
#include "support/end_of_class.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QTest>

namespace tvltest {

// The order matters: the classes are registered and the contexts restarted before the global
// context is loaded, and a project must be current before reload() replaces it with one read from
// the file.
project_on_disk::project_on_disk() : m_data(std::make_unique<context_test::app_data_dir>())
{
    kz::KzClassX::registerAllClasses(true, true);
    context_test::restartContexts();
    context::ctx_global::loadContext();
    const model::project_ptr made = context_test::newProject(m_dir.path(), QStringLiteral("shop"));
    made->setId(1);
    context::ctx_project::setProject(made);
    reload();
}

// Runs before the members are destroyed, so the project ends and the contexts restart while both
// folders still exist.
project_on_disk::~project_on_disk()
{
    if (const model::project_ptr current = context::ctx_project::getProject())
        current->terminate();
    context_test::restartContexts();
}

QString project_on_disk::filePath() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("shop.tvl"));
}

QString project_on_disk::exportDir() const
{
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("export"));
    QDir().mkpath(path);
    return path;
}

bool project_on_disk::save(const model::entity_ptr &entity)
{
    entity->setProject(project());
    // A null list: save() has no properties to delete, unlike saveChanged().
    model::list_of_property_ptr none;
    const QSqlError error = tools::model_helper::saveEntity(entity.get(), &none, nullptr);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(entity->getName()), qPrintable(error.text()));
    return !error.isValid();
}

// Ends the current project first, so entities and properties taken from it earlier must be looked
// up again afterwards. A failed read only warns; the new project is current and returned all the
// same.
model::project_ptr project_on_disk::reload()
{
    if (const model::project_ptr current = context::ctx_project::getProject())
        current->terminate();
    const model::project_ptr fresh = context_test::newProject(m_dir.path(), QStringLiteral("shop"));
    // The id selects the row that kzFetchById() reads, so it has to be set before the fetch.
    fresh->setId(1);
    context::ctx_project::setProject(fresh);
    const QSqlError error = fresh->kzFetchById(nullptr);
    if (error.isValid())
        qWarning("reading the project: %s", qPrintable(error.text()));
    return fresh;
}

model::project_ptr project_on_disk::project() const
{
    return context::ctx_project::getProject();
}

bool project_on_disk::exec(const QString &sql) const
{
    const context_test::file_probe probe(filePath());
    const bool done = probe.exec(sql);
    if (!done)
        qWarning("statement failed: %s", qPrintable(sql));
    return done;
}

QStringList storedPluginRows(const QString &file, const QString &guid)
{
    const context_test::file_probe probe(file);
    // The rows come back as one value joined by character 30, which unlike a comma or line break
    // is unlikely in a setting. The inner SELECT sorts by id before the rows are joined.
    const QVariant all = probe.value(
        QStringLiteral("SELECT group_concat(param_key || '=' || param_value, char(30)) FROM "
                       "(SELECT param_key, param_value FROM t_plugin_params WHERE plugin_guid = '")
        + guid + QStringLiteral("' ORDER BY id)"));
    // group_concat over no rows gives NULL. Without this test, splitting the empty string would
    // give a list of one empty entry instead of an empty list.
    return all.isNull() ? QStringList() : all.toString().split(QChar(30));
}

void addProperty(const model::entity_ptr &owner, const QString &name, const QString &cppType, bool primaryKey)
{
    auto made = std::make_shared<model::property>(0, primaryKey);
    tvltest::terminateAtEndOfClass(made);
    made->setName(name);
    made->getType()->setPrimitiveType(cppType);
    made->setEntity(owner);
    const model::list_of_property_ptr list = owner->getListOfPropertyHelper(true);
    // A new property has id 0, so the list needs another key for it. Negative keys cannot meet the
    // positive ids of stored properties: the first property of an empty list gets -1, the next -2.
    list->insert(-(list->count() + 1), made);
    if (primaryKey)
        owner->setPropertyId(made);
}

bool loadTrustedScript(plugin::export_interface &plugin, const QString &path)
{
    // The trust is given before the engine opens the file, so that loading has no need to ask.
    tools::trust_service::instance().trustForRun(path);
    auto engine = std::make_shared<tools::custom_javascript>();
    const kz_bool loaded = engine->initEngine(path, &plugin);
    if (!loaded)
        qWarning("%s", qPrintable(loaded.getDescription()));
    // The plug-in gets the engine even when loading failed; callers have to look at the result.
    plugin.setCustomScript(engine);
    return loaded;
}

QStringList closedFilesLog(const QString &dir)
{
    QStringList entries;
    for (const QString &entry :
         QString::fromUtf8(qgetenv("TVL_CPP_SCRIPT_LOG")).split(QChar(0x1e), Qt::SkipEmptyParts)) {
        // The last bar is taken because a path may itself contain one. With the folder "/tmp/x",
        // "/tmp/x/a/b.h|in place" becomes "a/b.h|in place"; an entry without a bar, such as the
        // end mark, stays whole.
        const qsizetype bar = entry.lastIndexOf(QLatin1Char('|'));
        entries << (bar < 0 ? entry : QDir(dir).relativeFilePath(entry.left(bar)) + entry.mid(bar));
    }
    return entries;
}

QStringList everyFileInPlace(const QString &dir)
{
    QStringList entries;
    // The keys of a QMap come sorted, while closedFilesLog() keeps the order of the calls, so sort
    // that one before comparing.
    for (const QString &file : tree(dir).keys())
        entries << file + QStringLiteral("|in place");
    return entries;
}

QMap<QString, QByteArray> tree(const QString &dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is listed with empty bytes, just like an empty file.
        files.insert(QDir(dir).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

QMap<QString, QDateTime> modificationTimes(const QString &dir)
{
    QMap<QString, QDateTime> times;
    // The same walk as in tree(), hidden files included, so the keys of both maps match.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        times.insert(QDir(dir).relativeFilePath(path), QFileInfo(path).lastModified());
    }
    return times;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The result is not tested here: without the folder, opening the file fails and gives false.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

model::entity_ptr project_on_disk::entityNamed(const QString &name) const
{
    for (const auto &pair : *project()->getListOfAllEntities()) {
        if (pair.second && pair.second->getName() == name)
            return pair.second;
    }
    return nullptr;
}

model::property_ptr project_on_disk::propertyNamed(const model::entity_ptr &owner, const QString &name) const
{
    for (const auto &pair : *owner->getListOfPropertyHelper(true)) {
        if (pair.second && pair.second->getName() == name)
            return pair.second;
    }
    return nullptr;
}

// The owner belongs to the project that the closing reload() ends, so callers must fetch it again
// by name before using it further.
void project_on_disk::saveChanged(const model::entity_ptr &owner, const QList<model::property_ptr> &deleted)
{
    auto removed = std::make_shared<model::list_of_property>();
    for (const model::property_ptr &item : deleted) {
        // A null entry, as propertyNamed() returns for an unknown name, fails the test and leaves
        // this method before anything is saved.
        QVERIFY(item);
        removed->insert(item->getId(), item);
        // The property moves from the entity's list to the removed list, so that one save does not
        // both store and delete it.
        owner->getListOfPropertyHelper(true)->removeByKey(item->getId());
    }
    const QSqlError error = tools::model_helper::saveEntity(owner.get(), &removed, nullptr);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(owner->getName()), qPrintable(error.text()));
    // Out of the entity's list, the project's end no longer reaches them.
    for (const model::property_ptr &item : deleted)
        item->terminate();
    reload();
}

} // namespace tvltest
