// One export run: the checks, the model classes of every exported entity
// and the project files, with the script hooks.

#include "cpp_model_view_builder.h"

#include "cpp_model_view_export.h"

#include "engine_checks.h"
#include "engine_file_run.h"
#include "engine_files.h"
#include "engine_run.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/tools/file_name_helper.h"
#include "core/tools/wait_cursor.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Last argument of the onMessage signals sent by build and buildEntity.
const int cppModelViewMessageTimeout = 10000;

// Wraps a text as a failed result with code 0, the form of every refusal that is worded in this
// file.
kz_bool cppModelViewFailure(const QString &text)
{
    return kz_bool(false, 0, text);
}

// Shared by build and build_CustomFile, which both test the plug-in pointer themselves.
kz_bool cppModelViewNoPlugin()
{
    return cppModelViewFailure(QStringLiteral("There is no plugin associated to the C++ model/view builder class"));
}

} // namespace

namespace plugin {

// Returns the first refusal, going from the template kind and the namespaces to the names and then
// the directories. It uses m_pPlugin without a test, so the caller must have ruled out null, as
// build does. It runs before runFileExport, so a refusal ends the run before any class is
// generated.
kz_bool cpp_model_view_builder::checkRun(model::project &project) const
{
    const int kind = m_pPlugin->getCppTemplate();
    // Any other kind has no template: the run stops before it would empty
    // every generated class.
    if (kind != cpp_model_view_template::built_in && kind != cpp_model_view_template::custom
        && kind != cpp_model_view_template::kz_model_service)
        return cppModelViewFailure(QStringLiteral("C++ model/view template type '") + QString::number(kind)
                                   + QStringLiteral("' is not valid (0=default, 1=custom, 2=kz_model_service)"));
    // Both namespaces land in generated code and macros.
    const QString nameSpace = m_pPlugin->getModelViewNamespace();
    // An empty namespace passes; only a non-empty one has to be well formed.
    if (!nameSpace.isEmpty() && !tools::cpp_engine::isValidNamespace(nameSpace))
        return cppModelViewFailure(QStringLiteral("Namespace for model/view is not valid : '") + nameSpace
                                   + QStringLiteral("'"));
    // Only the kz_model_service kind looks at the services namespace, so a malformed one does not
    // stop the other two kinds.
    if (kind == cpp_model_view_template::kz_model_service && !m_sServicesNamespace.isEmpty()
        && !tools::cpp_engine::isValidNamespace(m_sServicesNamespace))
        return cppModelViewFailure(QStringLiteral("Namespace for services is not valid : '") + m_sServicesNamespace
                                   + QStringLiteral("'"));
    // The project name becomes part of file names such as <name>.model_view.gen.pri, so it is
    // refused here rather than when the first of them is opened.
    if (!tools::file_name_helper::isFileName(project.getName()))
        return cppModelViewFailure(QStringLiteral("Cannot export project to C++ model/view files : project name '")
                                   + project.getName() + QStringLiteral("' cannot be used as a file name"));
    const model::list_of_entity_ptr entities = project.getListOfAllEntities();
    // A null list is refused here because build later dereferences the result of the same call
    // without a test. A list without entities is not refused by this line.
    if (!entities)
        return cppModelViewFailure(QStringLiteral("This project doesn't have a valid list of entities"));
    const auto exported = [this](model::entity &entity) { return canCreateModelView(entity); };
    // Uses the same filter as build, so an entity left out of the export cannot block it with an
    // unusable key. The flat key is tested, not the raw one, because buildEntity and
    // build_CustomFile form their file names from it.
    for (const model::entity_ptr &entity : tools::cpp_engine::exportedEntities(*entities, exported)) {
        if (!tools::file_name_helper::isFileName(tools::cpp_engine::flatKey(entity->getKey())))
            return cppModelViewFailure(QStringLiteral("Cannot export entity '") + entity->getKey()
                                       + QStringLiteral("' to C++ model/view files : its key cannot be used as a "
                                                        "file name"));
    }

    const QString modelViewDir = m_pPlugin->getCppExportPath(true);
    // Emptiness is tested on its own, since a QDir built from an empty path stands for the current
    // directory and the generated files would land there.
    if (modelViewDir.isEmpty() || !QFileInfo(modelViewDir).isDir())
        return cppModelViewFailure(QStringLiteral("Directory to generate C++ model/view doesn't exist : ")
                                   + modelViewDir);
    const QString entitiesDir = m_pPlugin->getCppEntitiesExportPath();
    if (tools::cpp_engine::isSameLocation(entitiesDir, modelViewDir))
        return cppModelViewFailure(
            QStringLiteral("C++ model/view project location cannot be equal to C++ entities project location : '")
            + modelViewDir + QStringLiteral("'"));
    if (entitiesDir.isEmpty())
        return cppModelViewFailure(QStringLiteral("You must define a valid C++ entities project location before "
                                                  "exporting to C++ model/view project"));
    // The services location matters only to this kind; default and custom exports run without one.
    if (kind == cpp_model_view_template::kz_model_service) {
        const QString servicesDir = m_pPlugin->getCppServicesExportPath();
        if (tools::cpp_engine::isSameLocation(servicesDir, modelViewDir))
            return cppModelViewFailure(QStringLiteral("C++ model/view project location cannot be equal to C++ "
                                                      "services project location : '")
                                       + modelViewDir + QStringLiteral("'"));
        if (servicesDir.isEmpty())
            return cppModelViewFailure(QStringLiteral("Your models will depend on generated services client module. "
                                                      "So you must define a valid C++ services project location "
                                                      "before exporting to C++ model/view project"));
    }
    // Comes last, and its result is returned as it is, so its own message reaches the user.
    return tools::cpp_engine::checkKzeronPath(QStringLiteral("C++ model/view project"));
}

// The entry point of a run: plug-in test, checkRun, then the writing inside runFileExport, and a
// closing message only if all of it succeeded. Failures come back as the returned kz_bool.
kz_bool cpp_model_view_builder::build(model::project &project)
{
    const tools::wait_cursor waiting;
    init();
    if (!m_pPlugin)
        return cppModelViewNoPlugin();
    const kz_bool checked = checkRun(project);
    if (!checked)
        return checked;
    const QString modelViewDir = m_pPlugin->getCppExportPath(true);
    // Must stay the same test as in checkRun, otherwise an entity could be written whose file name
    // was never checked.
    const auto exported = [this](model::entity &entity) { return canCreateModelView(entity); };
    // The writing is passed as a callback, so runFileExport decides when it happens, between the
    // script hooks. The four names are subdirectories of the export directory; buildEntity writes
    // into include and src.
    const kz_bool run = tools::cpp_engine::runFileExport(
        project, tools::cpp_engine::scriptCallOf(*this), {modelViewDir}, modelViewDir,
        {"include", "src", "bin", "build"}, [&]() {
            // Entities and project files are two callbacks of one run. The lambdas capture project
            // and exported by reference, which holds because both outlive this call.
            return tools::cpp_engine::writeEntityRun(
                *project.getListOfAllEntities(), exported,
                [&](model::entity &entity) { return buildEntity(project, entity); },
                [&]() { return buildProjectFiles(project); });
        });
    if (!run)
        return run;
    Q_EMIT onMessage(QStringLiteral("C++ model/view project created : '") + modelViewDir + QStringLiteral("'"), 1,
                     cppModelViewMessageTimeout);
    return kz_bool(true);
}

// Writes the generated pair of one entity, then its custom files. The order matters: the old texts
// are read first, both new texts are built next, and only then is anything written.
kz_bool cpp_model_view_builder::buildEntity(model::project &project, model::entity &entity)
{
    const QString modelViewPath = m_pPlugin->getCppExportPath(true);
    const QDir modelViewDir(modelViewPath);
    // With a flat key of item, the pair is include/item.model_view.gen.h and
    // src/item.model_view.gen.cpp.
    const QString base = tools::cpp_engine::flatKey(entity.getKey());
    // Both paths are members, so they describe the entity in hand and the next call overwrites
    // them.
    m_sCurrentHeaderFile = modelViewDir.absoluteFilePath(QStringLiteral("include/") + base
                                                         + QStringLiteral(".model_view.gen.h"));
    m_sCurrentSourceFile = modelViewDir.absoluteFilePath(QStringLiteral("src/") + base
                                                         + QStringLiteral(".model_view.gen.cpp"));
    // Read before the write replaces them; writeAndCloseClass receives old and new text side by
    // side.
    const QString oldHeader = tools::cpp_engine::previousText(m_sCurrentHeaderFile);
    const QString oldSource = tools::cpp_engine::previousText(m_sCurrentSourceFile);
    // A failing script leaves both files of the entity as they were.
    kz_bool failure(true);
    // Since buildHelper returns the text, its status comes back through the pointer. Despite its
    // name, failure starts as true, meaning success, and a false value is the error. The flag
    // before it selects the header (true) or the source (false).
    const QString header = buildHelper(project, entity, true, &failure);
    if (!failure)
        return failure;
    const QString source = buildHelper(project, entity, false, &failure);
    if (!failure)
        return failure;
    // One call takes header and source together, path, old text and new text for each, in that
    // order.
    const kz_bool written = tools::cpp_engine::writeAndCloseClass(
        tools::cpp_engine::scriptCallOf(*this), project, &entity, nullptr,
        {m_sCurrentHeaderFile, oldHeader, header, m_sCurrentSourceFile, oldSource, source},
        QStringLiteral("An error occurred writing file : "));
    if (!written)
        return written;
    // Runs after the generated pair, so a failure here leaves that pair already written.
    const kz_bool custom = build_CustomFile(project, &entity);
    if (!custom)
        return custom;
    Q_EMIT onMessage(QStringLiteral("C++ model/view created for entity '") + entity.getKey() + QStringLiteral("' : '")
                         + modelViewPath + QStringLiteral("'"),
                     1, cppModelViewMessageTimeout);
    return kz_bool(true);
}

// Writes a file the user may edit: it is created from its template once and then left alone. Only
// existence counts, not content, so deleting the file is the way to get a fresh one. The entity is
// null for project-wide files.
kz_bool cpp_model_view_builder::buildOnce(model::project &project, enum_slot slot, const QString &resource,
                                          const QString &path, model::entity *entity)
{
    // An existing file counts as success, so the callers go on with their next file.
    if (QFileInfo::exists(path))
        return kz_bool(true);
    return build_Generic(project, cachedParser(slot, resource), path, entity);
}

// Creates the custom header and source of one entity, each only if missing. If just the source was
// deleted, the header is skipped and the source is written again.
kz_bool cpp_model_view_builder::build_CustomFile(model::project &project, model::entity *entity)
{
    // Switched off, this is a success with nothing written. The flag covers only these files: the
    // custom .pri and precompiled header call buildOnce without asking it.
    if (!getGenerateCustomFiles())
        return kz_bool(true);
    if (!m_pPlugin)
        return cppModelViewNoPlugin();
    const QString base = entity ? tools::cpp_engine::flatKey(entity->getKey()) : QString();
    QString headerPath;
    QString sourcePath;
    // Fills headerPath and sourcePath through references, so neither may be used before the result
    // has been tested.
    const kz_bool made = tools::cpp_engine::customFilePaths(m_pPlugin->getCppExportPath(true), base,
                                                            QStringLiteral(".model_view"), headerPath, sourcePath);
    if (!made)
        return made;
    const kz_bool header =
        buildOnce(project, slot_custom_header, QStringLiteral("template_custom_header.h"), headerPath, entity);
    if (!header)
        return header;
    return buildOnce(project, slot_custom_source, QStringLiteral("template_custom_source.cpp"), sourcePath, entity);
}

} // namespace plugin
