/*
 * Runs an export whose files are staged first and announced to the user script only after they are
 * in place. runFileExport sets a thread-local pointer to its list of calls; the write functions,
 * called from within writeFiles, reach that list through afterClosingFile without being handed it.
 * After the commit the list is played back in order. Outside a run the pointer is null and the
 * script is called at once.
 */
#include "engine_file_run.h"

#include "engine_files.h"
#include "engine_run.h"

#include "core/model/project/entity.h"
#include "core/plugin/export_output_stage.h"

#include <QList>

namespace {

// Keeps raw pointers to the model objects, so these must live until the run has made its calls;
// the text and the path are held by value.
struct kept_call
{
    model::project *project;
    model::entity *entity;
    model::enumeration *enumeration;
    QString text;
    QString path;
};

// The calls kept by the run in progress on this thread.
struct file_run
{
    QList<kept_call> calls;
};

// One pointer per thread, so that runs on different threads do not mix their calls.
thread_local file_run *currentFileRun = nullptr;

// Restores the pointer it found rather than null, so a run started inside another gives the outer
// one its list back, on early returns too.
class file_run_scope
{
public:
    explicit file_run_scope(file_run &run) : m_outer(currentFileRun) { currentFileRun = &run; }
    ~file_run_scope() { currentFileRun = m_outer; }
    file_run_scope(const file_run_scope &) = delete;
    file_run_scope &operator=(const file_run_scope &) = delete;

private:
    file_run *m_outer;
};

// Passes null for the property and drops the script's result, so a failing hook cannot change the
// outcome of the run.
void callHook(const tools::cpp_engine::script_call &script, model::project *project, model::entity *entity,
              model::enumeration *enumeration, const QString &action, const QString &text, const QString &path)
{
    (void)script(project, entity, nullptr, enumeration, action, text, path);
}

} // namespace

namespace tools::cpp_engine {

// For a class written as a.h and a.cpp the order is: folders, PLUGIN_EXPORT_START, both files into
// the stage, commit, AFTER_CLOSING_FILE for a.h, the same for a.cpp, PLUGIN_EXPORT_END.
kz_bool runFileExport(model::project &project, const script_call &script, const QStringList &outputDirs,
                      const QString &root, std::initializer_list<const char *> folders,
                      const std::function<kz_bool()> &writeFiles)
{
    // Declared outside the block because its calls are made after the stage and the scope have
    // ended.
    file_run run;
    {
        // Nothing reaches the output folders before every file is written.
        plugin::output_stage stage(outputDirs);
        // Ends with the block, before the kept calls are made. A file closed by a hook during the
        // loop below then no longer adds to the list being walked.
        const file_run_scope scope(run);
        const kz_bool made = makeDirectories(root, folders);
        if (!made)
            return made;
        callHook(script, &project, nullptr, nullptr, QStringLiteral("PLUGIN_EXPORT_START"), QString(), QString());
        const kz_bool written = writeFiles();
        if (!written)
            return written;
        // A failed commit returns before the loop, so PLUGIN_EXPORT_START may have been called
        // without a matching PLUGIN_EXPORT_END. The same holds when writeFiles fails.
        const kz_bool committed = stage.commit();
        if (!committed)
            return committed;
    }
    for (const kept_call &call : std::as_const(run.calls))
        callHook(script, call.project, call.entity, call.enumeration, QStringLiteral("AFTER_CLOSING_FILE"), call.text,
                 call.path);
    callHook(script, &project, nullptr, nullptr, QStringLiteral("PLUGIN_EXPORT_END"), QString(), QString());
    return kz_bool(true);
}

kz_bool writeEntityRun(const model::list_of_entity &entities, const std::function<bool(model::entity &)> &exported,
                       const std::function<kz_bool(model::entity &)> &writeEntity,
                       const std::function<kz_bool()> &writeProjectFiles)
{
    // With no entity to export the loop does nothing and the project files are still written.
    for (const model::entity_ptr &entity : exportedEntities(entities, exported)) {
        const kz_bool written = writeEntity(*entity);
        if (!written)
            return written;
    }
    return writeProjectFiles();
}

void afterClosingFile(const script_call &script, model::project &project, model::entity *entity,
                      model::enumeration *enumeration, const QString &text, const QString &path)
{
    if (currentFileRun)
        currentFileRun->calls.append({&project, entity, enumeration, text, path});
    else
        callHook(script, &project, entity, enumeration, QStringLiteral("AFTER_CLOSING_FILE"), text, path);
}

kz_bool writeAndClose(const script_call &script, model::project &project, model::entity *entity,
                      model::enumeration *enumeration, const QString &path, const QString &previous,
                      const QString &text, const QString &openFailure, const QString &writeFailure)
{
    const kz_bool written = writeIfChanged(path, previous, text, openFailure, writeFailure);
    if (written)
        afterClosingFile(script, project, entity, enumeration, text, path);
    return written;
}

kz_bool writeAndCloseClass(const script_call &script, model::project &project, model::entity *entity,
                           model::enumeration *enumeration, const class_files &files, const QString &writeFailure)
{
    // One call writes both files, so a failure in either leaves both without an AFTER_CLOSING_FILE
    // call.
    const kz_bool written = writeClassFiles(files.headerPath, files.previousHeader, files.header, files.sourcePath,
                                            files.previousSource, files.source, writeFailure);
    if (!written)
        return written;
    afterClosingFile(script, project, entity, enumeration, files.header, files.headerPath);
    afterClosingFile(script, project, entity, enumeration, files.source, files.sourcePath);
    return written;
}

} // namespace tools::cpp_engine
