// One export run: the checks, the files of every exported entity, the
// project files and the sample server, with the script hooks.

#include "cpp_services_builder.h"

#include "cpp_services_export.h"

#include "engine_checks.h"
#include "engine_file_run.h"
#include "engine_files.h"
#include "engine_run.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/plugin/export_run_helper.h"
#include "core/tools/file_name_helper.h"
#include "core/tools/wait_cursor.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Drives a whole export and writes the files of one entity. build validates the settings with
// checkRun, stores the services folder in the builder for the length of the run, and hands two
// callbacks to the engine: buildEntity for an exported entity and buildProjectFiles for the rest.
// buildEntity renders header and source, writes them together, and then calls build_CustomFile and
// build_AsyncFile. These methods share m_sRunServicesDir and m_bRunFoldersMade, which spare later
// entities the creation of folders. Failures travel back as a kz_bool with a text, and a step that
// fails keeps the following ones from running.
const int cppServicesMessageTimeout = 10000;

kz_bool cppServicesFailure(const QString &text)
{
    return kz_bool(false, 0, text);
}

QString cppServicesWriteFailure()
{
    return QStringLiteral("An error occurred writing file : ");
}

// Holds the services folder of a run in the builder while the run lasts,
// so that every file of the run is placed from it without resolving it
// again, and whether the entity files' folders were made in this run.
class cppServicesRunState
{
public:
    // Keeps references to the builder's own fields, so it must not outlive the builder. The flag
    // starts as false so that the first entity of the run creates the folders.
    cppServicesRunState(QString &folder, bool &foldersMade, const QString &value)
        : m_folder(folder), m_foldersMade(foldersMade)
    {
        m_folder = value;
        m_foldersMade = false;
    }
    // Runs on every way out of build, including the early return after a failed run. Without it, a
    // later call outside a run would still see the old folder and skip making its own.
    ~cppServicesRunState()
    {
        m_folder.clear();
        m_foldersMade = false;
    }
    // A copy would clear the builder's fields at its own end, while the run is still going on.
    cppServicesRunState(const cppServicesRunState &) = delete;
    cppServicesRunState &operator=(const cppServicesRunState &) = delete;

private:
    QString &m_folder;
    bool &m_foldersMade;
};

// The folder of a failed check, or, when none is set, which setting names
// it: the option "--TvlCppServicesExport_<option>" or the export's settings.
QString pathOrSetting(const QString &folder, const QString &what, const QString &option)
{
    if (!folder.isEmpty())
        return folder;
    // With "services" and "path" the text becomes: no services path is set
    // (--TvlCppServicesExport_path, or the export's settings).
    return QStringLiteral("no %1 path is set (--TvlCppServicesExport_%2, or the export's settings)").arg(what, option);
}

kz_bool cppServicesNoPlugin()
{
    return cppServicesFailure(QStringLiteral("There is no plugin associated to the C++ services builder class"));
}

} // namespace

namespace plugin {

// Collects the conditions that must hold before the first file is written, so that a wrong setting
// does not leave a half-made export. The plug-in is used without a test; build has to rule out a
// null one first.
kz_bool cpp_services_builder::checkRun(model::project &project) const
{
    const int kind = m_pPlugin->getCppTemplate();
    // Any other kind has no template: the run stops before it would empty
    // every generated class.
    if (kind != cpp_services_template::built_in && kind != cpp_services_template::custom)
        return cppServicesFailure(QStringLiteral("C++ services template type '") + QString::number(kind)
                                  + QStringLiteral("' is not valid (0=default, 1=custom)"));
    // The namespace lands in generated code and macros.
    const QString nameSpace = m_pPlugin->getServicesNamespace();
    // An empty namespace is allowed and skips the test.
    if (!nameSpace.isEmpty() && !tools::cpp_engine::isValidNamespace(nameSpace))
        return cppServicesFailure(QStringLiteral("Namespace for services is not valid : '") + nameSpace
                                  + QStringLiteral("'"));
    // The project name becomes part of file names such as shop_all.services.gen.cpp.
    if (!tools::file_name_helper::isFileName(project.getName()))
        return cppServicesFailure(QStringLiteral("Cannot export project to C++ services files : project name '")
                                  + project.getName() + QStringLiteral("' cannot be used as a file name"));
    // A null list is refused, an empty one passes. build dereferences the list later without
    // testing it again and relies on this.
    const model::list_of_entity_ptr entities = project.getListOfAllEntities();
    if (!entities)
        return cppServicesFailure(QStringLiteral("This project doesn't have a valid list of entities"));
    // The same condition as in build, so the keys checked here are those of the entities that get
    // written. If one of the two changes, the other has to follow.
    const auto exported = [this](model::entity &entity) { return canCreateService(entity); };
    for (const model::entity_ptr &entity : tools::cpp_engine::exportedEntities(*entities, exported)) {
        // Tests the flattened key because buildEntity builds its file names from exactly that
        // form; the message shows the key as the user knows it.
        if (!tools::file_name_helper::isFileName(tools::cpp_engine::flatKey(entity->getKey())))
            return cppServicesFailure(QStringLiteral("Cannot export entity '") + entity->getKey()
                                      + QStringLiteral("' to C++ services files : its key cannot be used as a "
                                                       "file name"));
    }

    const QString services = servicesDir();
    // The folder has to exist already; the export does not create it, only folders below it.
    if (services.isEmpty() || !QFileInfo(services).isDir())
        return cppServicesFailure(QStringLiteral("Directory to generate C++ services doesn't exist : ")
                                  + pathOrSetting(services, QStringLiteral("services"), QStringLiteral("path")));
    // A folder of the tree that is a link would carry the output out of the
    // services folder, or write through it.
    for (const char *folder : {"include", "src", "client", "server", "custom", "custom/include", "custom/src"}) {
        const kz_bool inside = export_run::checkOutputPath(services, QDir(services).filePath(QLatin1String(folder)));
        if (!inside)
            return cppServicesFailure(inside.getDescription());
    }
    const QString entitiesDir = m_pPlugin->getCppEntitiesExportPath();
    if (isSameLocation(entitiesDir, services))
        return cppServicesFailure(
            QStringLiteral("C++ services project location cannot be equal to C++ entities project location : '")
            + services + QStringLiteral("'"));
    const bool serverApp = m_pPlugin->getGenerateServerApp();
    // Read even when no server is wanted, but then neither of the two tests on it applies.
    const QString serverDir = m_pPlugin->getServerAppLocation(true);
    if (serverApp && (serverDir.isEmpty() || !QFileInfo(serverDir).isDir()))
        return cppServicesFailure(QStringLiteral("Directory to generate C++ server application doesn't exist : ")
                                  + pathOrSetting(serverDir, QStringLiteral("server application"),
                                                  QStringLiteral("server_app_path")));
    if (entitiesDir.isEmpty())
        return cppServicesFailure(QStringLiteral("You must define a valid C++ entities project location before "
                                                 "exporting to C++ services project"));
    // Both trees hold a CMakeLists.txt at their root and an include/plugin_interface.h, so in one
    // folder the server's files would replace those of the services. build_ServerApp repeats the
    // test, but by then the services files are written.
    if (serverApp && isSameLocation(serverDir, services))
        return cppServicesFailure(QStringLiteral("C++ services project location cannot be equal to C++ server "
                                                 "application project location : '")
                                  + services + QStringLiteral("'"));
    return tools::cpp_engine::checkKzeronPath(QStringLiteral("C++ services project"));
}

kz_bool cpp_services_builder::build(model::project &project)
{
    const tools::wait_cursor waiting;
    init();
    if (!m_pPlugin)
        return cppServicesNoPlugin();
    const kz_bool checked = checkRun(project);
    if (!checked)
        return checked;
    const QString services = servicesDir();
    // Has to come after checkRun has accepted the folder and before the engine runs, and stays
    // alive until build returns.
    const cppServicesRunState runState(m_sRunServicesDir, m_bRunFoldersMade, services);
    // The list has two entries in either case; the second is an empty string when no server is
    // generated.
    const QStringList outputDirs{services,
                                 m_pPlugin->getGenerateServerApp() ? m_pPlugin->getServerAppLocation(true) : QString()};
    const auto exported = [this](model::entity &entity) { return canCreateService(entity); };
    const kz_bool run = tools::cpp_engine::runFileExport(
        project, tools::cpp_engine::scriptCallOf(*this), outputDirs, services,
        {"include", "src", "bin", "client", "server", "build"}, [&]() {
            // The callbacks capture local variables by reference, so they may be called only while
            // build is still running.
            return tools::cpp_engine::writeEntityRun(
                *project.getListOfAllEntities(), exported,
                [&](model::entity &entity) { return buildEntity(project, entity); },
                [&]() { return buildProjectFiles(project); });
        });
    if (!run)
        return run;
    Q_EMIT onMessage(QStringLiteral("C++ services project created : '") + services + QStringLiteral("'"), 1,
                     cppServicesMessageTimeout);
    return kz_bool(true);
}

// For an entity whose flat key is blog, the main pair is include/blog.services.gen.h and
// src/blog.services.gen.cpp. Both texts are complete before either file is touched.
kz_bool cpp_services_builder::buildEntity(model::project &project, model::entity &entity)
{
    const QString servicesPath = servicesDir();
    const QDir services(servicesPath);
    const QString base = tools::cpp_engine::flatKey(entity.getKey());
    // The two paths are members and are set before buildHelper is called, so they name this
    // entity's files while its texts are generated. The next entity overwrites them.
    m_sCurrentHeaderFile =
        services.absoluteFilePath(QStringLiteral("include/") + base + QStringLiteral(".services.gen.h"));
    m_sCurrentSourceFile =
        services.absoluteFilePath(QStringLiteral("src/") + base + QStringLiteral(".services.gen.cpp"));
    // The old texts must be read before the write below replaces them; they are handed over
    // together with the new ones.
    const QString oldHeader = tools::cpp_engine::previousText(m_sCurrentHeaderFile);
    const QString oldSource = tools::cpp_engine::previousText(m_sCurrentSourceFile);
    // A failing script leaves both files of the entity as they were.
    kz_bool failure(true);
    // buildHelper returns the text and reports its outcome through the pointer. The variable
    // starts as true, meaning no error, so !failure is the failed case despite its name.
    const QString header = buildHelper(project, entity, true, &failure);
    if (!failure)
        return failure;
    const QString source = buildHelper(project, entity, false, &failure);
    if (!failure)
        return failure;
    const kz_bool written = tools::cpp_engine::writeAndCloseClass(
        tools::cpp_engine::scriptCallOf(*this), project, &entity, nullptr,
        {m_sCurrentHeaderFile, oldHeader, header, m_sCurrentSourceFile, oldSource, source}, cppServicesWriteFailure());
    if (!written)
        return written;
    const kz_bool custom = build_CustomFile(project, &entity);
    if (!custom)
        return custom;
    const kz_bool async = build_AsyncFile(project, &entity);
    if (!async)
        return async;
    // Set only once an entity has passed through all its steps, so the next ones skip making
    // folders. Outside a run the folder member is empty, the flag stays false, and each call makes
    // its folders itself.
    m_bRunFoldersMade = !m_sRunServicesDir.isEmpty();
    Q_EMIT onMessage(QStringLiteral("C++ services created for entity '") + entity.getKey() + QStringLiteral("' : '")
                         + servicesPath + QStringLiteral("'"),
                     1, cppServicesMessageTimeout);
    return kz_bool(true);
}

kz_bool cpp_services_builder::buildOnce(model::project &project, enum_slot slot, const QString &resource,
                                        const QString &path, model::entity *entity)
{
    if (QFileInfo::exists(path))
        return kz_bool(true);
    return build_Generic(project, cachedParser(slot, resource), path, entity);
}

// Writes the pair of files meant for the user's own code, each only if it is absent. With the
// setting off it succeeds without doing anything. A null entity gives an empty base name.
kz_bool cpp_services_builder::build_CustomFile(model::project &project, model::entity *entity)
{
    if (!getGenerateCustomFiles())
        return kz_bool(true);
    if (!m_pPlugin)
        return cppServicesNoPlugin();
    const QString base = entity ? tools::cpp_engine::flatKey(entity->getKey()) : QString();
    QString headerPath;
    QString sourcePath;
    // Fills in both paths; the last argument asks for the folders to be made unless an earlier
    // entity of this run has done so.
    const kz_bool made = tools::cpp_engine::customFilePaths(servicesDir(), base, QStringLiteral(".services"),
                                                            headerPath, sourcePath, !m_bRunFoldersMade);
    if (!made)
        return made;
    const kz_bool header =
        buildOnce(project, slot_custom_header, QStringLiteral("template_custom_header.h"), headerPath, entity);
    if (!header)
        return header;
    return buildOnce(project, slot_custom_source, QStringLiteral("template_custom_source.cpp"), sourcePath, entity);
}

// Unlike the custom pair, these two files are rendered at each export and go through build_Generic
// directly, so changes made to them by hand do not last.
kz_bool cpp_services_builder::build_AsyncFile(model::project &project, model::entity *entity)
{
    if (!m_pPlugin)
        return cppServicesNoPlugin();
    const QString services = servicesDir();
    // makeDirectories is called only while the flag is false, that is for the first entity of a
    // run or for a call outside one.
    const kz_bool made =
        m_bRunFoldersMade ? kz_bool(true) : tools::cpp_engine::makeDirectories(services, {"include", "src"});
    if (!made)
        return made;
    const QDir dir(services);
    const QString base = entity ? tools::cpp_engine::flatKey(entity->getKey()) : QString();
    const kz_bool header = build_Generic(
        project, cachedParser(slot_async_h, QStringLiteral("template_services_async.h")),
        dir.absoluteFilePath(QStringLiteral("include/") + base + QStringLiteral(".services_async.gen.h")), entity);
    if (!header)
        return header;
    return build_Generic(
        project, cachedParser(slot_async_cpp, QStringLiteral("template_services_async.cpp")),
        dir.absoluteFilePath(QStringLiteral("src/") + base + QStringLiteral(".services_async.gen.cpp")), entity);
}

} // namespace plugin
