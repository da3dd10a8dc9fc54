// The project files of the services export: qmake and CMake projects of
// the client and server libraries, the shared sources and the plug-in
// files, each from its built-in template and written when changed.

#include "cpp_services_builder.h"

#include "cpp_services_export.h"

#include "engine_run.h"

#include "core/model/project/project.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Renders the project-wide files of an export below the services folder. buildProjectFiles walks a
// table of writers in order; a writer supplies a template slot, a resource name and a relative
// path, and buildProjectFile turns them into an absolute path and a call of build_Generic without
// an entity. Files with .gen in their name are rendered at every export, while the ones below
// custom go through buildOnce and stay as they are once they exist. The first failure ends the
// walk, and the sample server follows only when the whole table has succeeded.
const int cppServicesProjectMessageTimeout = 10000;

} // namespace

namespace plugin {

// The path is taken from the services folder: for a project named shop, build_PriCommonFile passes
// shop_common.services.gen.pri and the file lands directly in that folder. Slot and resource
// belong together, because cachedParser is asked with both, and no two writers here share a slot.
// The null entity passed on marks the file as belonging to the project as a whole.
kz_bool cpp_services_builder::buildProjectFile(model::project &project, enum_slot slot, const QString &resource,
                                               const QString &relativePath)
{
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the C++ services builder class"));
    // QDir reads an empty folder name as the current directory, so the services folder has to be
    // set by now; checkRun refuses a run in which it is empty.
    const QString path = QDir(servicesDir()).absoluteFilePath(relativePath);
    return build_Generic(project, cachedParser(slot, resource), path, nullptr);
}

// Handles a pair of files: for a project named shop, shop_include.services.gen.pri is rendered
// again at every export, while custom/shop.services.pri is written once and then belongs to the
// user.
kz_bool cpp_services_builder::build_PriFile(model::project &project)
{
    const QString name = project.getName();
    const kz_bool generated = buildProjectFile(project, slot_qmake_pri, QStringLiteral("template_qmake_pri.pri"),
                                               name + QStringLiteral("_include.services.gen.pri"));
    if (!generated)
        return generated;
    const QDir services(servicesDir());
    // The folder has to exist before buildOnce writes into it. It cannot be taken for granted,
    // since build_CustomFile returns before it asks for any folder when custom files are switched
    // off.
    const kz_bool made = tools::cpp_engine::makeDirectory(services.absolutePath(), QStringLiteral("custom"));
    if (!made)
        return made;
    return buildOnce(project, slot_custom_qmake_pri, QStringLiteral("template_custom_qmake_pri.pri"),
                     services.absoluteFilePath(QStringLiteral("custom/") + name + QStringLiteral(".services.pri")),
                     nullptr);
}

kz_bool cpp_services_builder::build_PriCommonFile(model::project &project)
{
    return buildProjectFile(project, slot_qmake_pri_common, QStringLiteral("template_qmake_pri_common.pri"),
                            project.getName() + QStringLiteral("_common.services.gen.pri"));
}

kz_bool cpp_services_builder::build_ProClientFile(model::project &project)
{
    return buildProjectFile(project, slot_qmake_pro_client, QStringLiteral("template_qmake_pro_client.pro"),
                            QStringLiteral("client/") + project.getName() + QStringLiteral(".services.client.gen.pro"));
}

kz_bool cpp_services_builder::build_ProServerFile(model::project &project)
{
    return buildProjectFile(project, slot_qmake_pro_server, QStringLiteral("template_qmake_pro_server.pro"),
                            QStringLiteral("server/") + project.getName() + QStringLiteral(".services.server.gen.pro"));
}

kz_bool cpp_services_builder::build_ProFile(model::project &project)
{
    return buildProjectFile(project, slot_qmake_pro, QStringLiteral("template_qmake_pro.pro"),
                            project.getName() + QStringLiteral(".services.gen.pro"));
}

// The client, server and common CMake files share one file name and are told apart by folder
// alone, so the project name plays no part in their paths.
kz_bool cpp_services_builder::build_CMakeListsClientFile(model::project &project)
{
    return buildProjectFile(project, slot_cmake_client, QStringLiteral("template_cmake_lists_client.txt"),
                            QStringLiteral("client/CMakeLists.txt"));
}

kz_bool cpp_services_builder::build_CMakeListsServerFile(model::project &project)
{
    return buildProjectFile(project, slot_cmake_server, QStringLiteral("template_cmake_lists_server.txt"),
                            QStringLiteral("server/CMakeLists.txt"));
}

kz_bool cpp_services_builder::build_CMakeListsCommonFile(model::project &project)
{
    return buildProjectFile(project, slot_cmake_common, QStringLiteral("template_cmake_lists_common.txt"),
                            QStringLiteral("CMakeLists.txt"));
}

kz_bool cpp_services_builder::build_AllCppFile(model::project &project)
{
    return buildProjectFile(project, slot_all_cpp, QStringLiteral("template_all.cpp"),
                            QStringLiteral("src/") + project.getName() + QStringLiteral("_all.services.gen.cpp"));
}

// Works like build_PriFile with a generated and a custom file. For a project named shop these are
// include/shop_precompiled_header.services.gen.h and
// custom/include/shop_precompiled_header.services.h; the missing .gen marks the one that later
// exports leave alone.
kz_bool cpp_services_builder::build_PrecompiledHeader(model::project &project)
{
    const QString name = project.getName();
    const kz_bool generated =
        buildProjectFile(project, slot_precompiled_header, QStringLiteral("template_precompiled_header.h"),
                         QStringLiteral("include/") + name + QStringLiteral("_precompiled_header.services.gen.h"));
    if (!generated)
        return generated;
    const QDir services(servicesDir());
    const kz_bool made = tools::cpp_engine::makeDirectory(services.absolutePath(), QStringLiteral("custom/include"));
    if (!made)
        return made;
    // buildOnce looks for the file before it asks for a parser, so edits made by the user survive
    // the next export. To get the template's text again, the file has to be deleted first.
    return buildOnce(project, slot_custom_precompiled_header,
                     QStringLiteral("template_custom_precompiled_header.h"),
                     services.absoluteFilePath(QStringLiteral("custom/include/") + name
                                                  + QStringLiteral("_precompiled_header.services.h")),
                     nullptr);
}

kz_bool cpp_services_builder::build_ExportFile(model::project &project)
{
    return buildProjectFile(project, slot_export_h, QStringLiteral("template_export.h"),
                            QStringLiteral("include/") + project.getName() + QStringLiteral("_export.services.gen.h"));
}

kz_bool cpp_services_builder::build_MainFile(model::project &project)
{
    return buildProjectFile(project, slot_dll_main, QStringLiteral("template_dll_main.cpp"),
                            QStringLiteral("src/") + project.getName() + QStringLiteral("_main.services.gen.cpp"));
}

kz_bool cpp_services_builder::build_AllIcludes(model::project &project)
{
    return buildProjectFile(project, slot_all_include, QStringLiteral("template_all_include.h"),
                            QStringLiteral("include/") + project.getName()
                                + QStringLiteral("_all_include.services.gen.h"));
}

kz_bool cpp_services_builder::build_PluginJson(model::project &project)
{
    return buildProjectFile(project, slot_plugin_json, QStringLiteral("template_services_plugin.json"),
                            project.getName() + QStringLiteral("_plugin.services.gen.json"));
}

// Writes two headers, the plug-in's own and the interface it shares with the sample server. The
// second bypasses cachedParser and gets a parser of its own, which lives only for this call.
kz_bool cpp_services_builder::build_PluginHPP(model::project &project)
{
    const kz_bool generated =
        buildProjectFile(project, slot_plugin_h, QStringLiteral("template_services_plugin.h"),
                         QStringLiteral("include/") + project.getName() + QStringLiteral("_plugin.services.gen.h"));
    if (!generated)
        return generated;
    // The interface header that the sample server also gets, so that both
    // agree on it; read anew at every export.
    const auto parser = std::make_shared<tools::cpp_services_template_parser>(
        getFileText(QStringLiteral(":/cpp_services_export/documents/template_server_app_plugin_interface.h")));
    // The name carries no project prefix, unlike the other headers here. build_ServerApp renders
    // the same resource to include/plugin_interface.h below its own root, so a change to the
    // template reaches both sides.
    return build_Generic(project, parser,
                         QDir(servicesDir()).absoluteFilePath(QStringLiteral("include/plugin_interface.h")),
                         nullptr);
}

kz_bool cpp_services_builder::build_PluginCPP(model::project &project)
{
    return buildProjectFile(project, slot_plugin_cpp, QStringLiteral("template_services_plugin.cpp"),
                            QStringLiteral("src/") + project.getName() + QStringLiteral("_plugin.services.gen.cpp"));
}

kz_bool cpp_services_builder::buildProjectFiles(model::project &project)
{
    // Every writer in the table must have this signature to fit into it. A new project file needs
    // a member function of this shape and a row below; the row's position decides when it is
    // written.
    typedef kz_bool (cpp_services_builder::*type_writer)(model::project &);
    static const struct
    {
        type_writer writer;
        const char *message;
    } projectFiles[] = {
        {&cpp_services_builder::build_PriFile, "C++ services project file *.pri created"},
        {&cpp_services_builder::build_PriCommonFile, "C++ services project client/server common file *.pri created"},
        {&cpp_services_builder::build_ProClientFile, "C++ client services project file *.pro created"},
        {&cpp_services_builder::build_ProServerFile, "C++ server services project file *.pro created"},
        {&cpp_services_builder::build_ProFile, "C++ services project file *.pro created"},
        {&cpp_services_builder::build_CMakeListsClientFile, "C++ client services project file CMakeLists.txt created"},
        {&cpp_services_builder::build_CMakeListsServerFile, "C++ server services project file CMakeLists.txt created"},
        {&cpp_services_builder::build_CMakeListsCommonFile, "C++ services project file CMakeLists.txt created"},
        {&cpp_services_builder::build_AllCppFile, "C++ services unity build 'all.cpp' file created"},
        {&cpp_services_builder::build_PrecompiledHeader, "C++ services precompiled header file created"},
        {&cpp_services_builder::build_ExportFile, "C++ services 'export.h' file created"},
        {&cpp_services_builder::build_MainFile, "C++ services 'main.cpp' file created"},
        {&cpp_services_builder::build_AllIcludes, "C++ services all includes project header file created"},
        {&cpp_services_builder::build_PluginJson, "C++ services plugin JSON file created"},
        {&cpp_services_builder::build_PluginHPP, "C++ services plugin header file created"},
        {&cpp_services_builder::build_PluginCPP, "C++ services plugin source file created"},
    };
    for (const auto &file : projectFiles) {
        // The inner parentheses are required, because a call binds tighter than the ->* operator.
        const kz_bool written = (this->*file.writer)(project);
        // Returns the writer's own error text to the caller. Files from earlier rows are not
        // removed here.
        if (!written)
            return written;
        // Reports that the writer succeeded, not that the file is new: buildOnce, for example,
        // also answers true for a file it leaves alone. The table's texts are read as Latin-1, so
        // they have to stay within that character set.
        Q_EMIT onMessage(QLatin1String(file.message), 1, cppServicesProjectMessageTimeout);
    }
    // The plug-in cannot be null at this point, as the first row would already have failed in
    // buildProjectFile. The setting is tested here although build_ServerApp tests it too: that
    // method answers true when the option is off, and the message below would then announce a
    // server that was not written.
    if (!m_pPlugin->getGenerateServerApp())
        return kz_bool(true);
    const kz_bool serverApp = build_ServerApp(project);
    if (!serverApp)
        return serverApp;
    Q_EMIT onMessage(QStringLiteral("C++ generic server application project created"), 1,
                     cppServicesProjectMessageTimeout);
    return kz_bool(true);
}

} // namespace plugin
