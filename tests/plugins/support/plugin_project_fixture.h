#pragma once

// A project file for the plug-in tests: "shop.tvl" in a temporary folder,
// the current project while the fixture lives, in an installation of its
// own (global database) where a recording prompter answers every question.

#include "context_fixtures.h"
#include "core/model/support/model_fwd.h"
#include "core/tools/trust_service.h"
#include "core/undo_redo/undo_host.h"
#include "support/recording_prompter.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace plugin {
class export_interface;
}

namespace tvltest {

class project_on_disk
{
public:
    project_on_disk();
    ~project_on_disk();

    project_on_disk(const project_on_disk &) = delete;
    project_on_disk &operator=(const project_on_disk &) = delete;

    QString location() const { return m_dir.path(); }
    QString filePath() const;
    // A folder of the temporary folder, made on the first call.
    QString exportDir() const;

    // Saves the entity, with its properties and relationships, as a member
    // of the current project; false (with a warning) when it fails.
    bool save(const model::entity_ptr &entity);
    // Reads the whole project anew from its file and makes it current.
    model::project_ptr reload();
    // The current project.
    model::project_ptr project() const;
    // Runs one statement on the project file from outside the mapping layer.
    bool exec(const QString &sql) const;
    // The entity or property of the current project with that name; null
    // when there is none.
    model::entity_ptr entityNamed(const QString &name) const;
    model::property_ptr propertyNamed(const model::entity_ptr &owner, const QString &name) const;
    // Saves a changed entity of the current project with its properties,
    // deletes the given ones, and reads the project anew.
    void saveChanged(const model::entity_ptr &owner, const QList<model::property_ptr> &deleted = {});

    recording_prompter prompter;

private:
    std::unique_ptr<context_test::app_data_dir> m_data;
    QTemporaryDir m_dir;
};

// "key=value" of the plug-in settings rows stored under the GUID, in row
// order.
QStringList storedPluginRows(const QString &file, const QString &guid);

// A property of that C++ type appended to the entity; a key property
// becomes the entity's key.
void addProperty(const model::entity_ptr &owner, const QString &name, const QString &cppType, bool primaryKey);

// A registered window host in batch mode while it lives: nothing may be
// asked. Like the window started without GUI, it tells the trust service so.
class batch_host : public undo_redo::undo_host
{
public:
    batch_host()
    {
        setInstance(this);
        tools::trust_service::instance().setNoGui(true);
    }
    ~batch_host() override
    {
        tools::trust_service::instance().setNoGui(false);
        setInstance(nullptr);
    }

    bool isViewerMode() const override { return false; }
    bool isNoGui() const override { return true; }
    QUndoStack *getUndoStack() const override { return nullptr; }
    bool isLoadingProject() const override { return false; }
    bool isExecutingPlugin() const override { return true; }
    void lockUndoRedoCommand(bool) override {}
    void doReloadProjectFromUndoRedo(reloaded_file) override {}
    void moveItemFromUndoRedo(const undo_redo::undo_move_item *, bool) override {}
};

// Loads the script file into a new engine of the plug-in, trusted for the
// run; false (with a warning) when it cannot be loaded.
bool loadTrustedScript(plugin::export_interface &plugin, const QString &path);

// The entries that the script "record_closed_files.js" logged, each file
// made relative to the folder: "<file>|in place" (or "|not in place") per
// "AFTER_CLOSING_FILE" call, "PLUGIN_EXPORT_END" at the end of the run.
QStringList closedFilesLog(const QString &dir);
// What that log holds, sorted, when every file below the folder was told
// about once and was in place: "<file>|in place" per file.
QStringList everyFileInPlace(const QString &dir);

// Every file below the folder (relative path to its bytes), sorted.
QMap<QString, QByteArray> tree(const QString &dir);
// The modification times of the files below the folder.
QMap<QString, QDateTime> modificationTimes(const QString &dir);
// Writes the bytes over the file, making its folder; false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace tvltest
