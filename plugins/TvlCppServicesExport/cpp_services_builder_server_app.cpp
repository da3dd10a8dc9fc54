#include "cpp_services_builder.h"

#include "cpp_services_export.h"

#include "engine_files.h"
#include "engine_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plugin {

namespace {

// The folders of the sample server, made in this order below its root.
const char *const serverAppDirectories[] = {"include", "src", "bin", "build", "qt", "qt/ui", "qt/rcc"};

// Each written file: the end of its template's resource name and its path
// below the root, in the order they are written.
const struct
{
    const char *resource;
    const char *path;
} serverAppFiles[] = {
    {"export.h", "include/export.h"},
    {"main.cpp", "src/main.cpp"},
    {"main_dlg.cpp", "src/main_dlg.cpp"},
    {"main_dlg.h", "include/main_dlg.h"},
    {"main_dlg.ui", "qt/ui/TvlGenericServicesServer.ui"},
    {"plugin_interface.cpp", "src/plugin_interface.cpp"},
    {"plugin_interface.h", "include/plugin_interface.h"},
    {"plugin_loader.h", "include/plugin_loader.h"},
    {"precompiled.h", "include/precompiled.h"},
    {"qmake.pro", "TvlGenericServicesServer.pro"},
    {"cmake_lists.txt", "CMakeLists.txt"},
    {"resource.qrc", "qt/rcc/_TvlGenericServicesServer.qrc"},
}, serverAppImages[] = {
    {"image_run.png", "qt/rcc/run.png"},
    {"image_stop.png", "qt/rcc/stop.png"},
};

QString serverAppResource(const char *name)
{
    return QStringLiteral(":/cpp_services_export/documents/template_server_app_") + QLatin1String(name);
}

// Relative mapping-library paths start from the given folder while it lives.
class kzeron_path_base
{
public:
    kzeron_path_base(cpp_services_builder &builder, const QString &directory) : m_builder(builder)
    {
        m_builder.setKzeronPathBase(directory);
    }
    ~kzeron_path_base() { m_builder.setKzeronPathBase(QString()); }

    kzeron_path_base(const kzeron_path_base &) = delete;
    kzeron_path_base &operator=(const kzeron_path_base &) = delete;

private:
    cpp_services_builder &m_builder;
};

// Copies an image unless the file exists already: the user may have
// replaced it. The copy of a resource is read-only; the owner may write it.
kz_bool copyImageOnce(const QString &resource, const QString &target)
{
    if (QFileInfo::exists(target))
        return kz_bool(true);
    QFile image(resource);
    if (!image.open(QIODevice::ReadOnly))
        return kz_bool(false, 0, QStringLiteral("An error occurred opening file : ") + resource);
    return tools::cpp_engine::writeBytes(target, image.readAll(), QStringLiteral("An error occurred writing file : "));
}

} // namespace

kz_bool cpp_services_builder::build_ServerApp(model::project &project)
{
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the C++ services builder class"));
    if (!m_pPlugin->getGenerateServerApp())
        return kz_bool(true);
    const QString root = m_pPlugin->getServerAppLocation(true);
    const QString services = servicesDir();
    if (isSameLocation(root, services))
        return kz_bool(false, 0,
                       QStringLiteral("C++ services project location cannot be equal to C++ server application "
                                      "project location : '")
                           + services + QStringLiteral("'"));
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return kz_bool(false, 0,
                       QStringLiteral("Directory to generate C++ server application project doesn't exist : ") + root);

    const QDir rootDir(root);
    for (const char *directory : serverAppDirectories) {
        const kz_bool made = tools::cpp_engine::makeDirectory(root, QLatin1String(directory));
        if (!made)
            return made;
    }

    // The server's project files reach the mapping library from its own
    // folder, not from the services folder.
    const kzeron_path_base base(*this, root);
    for (const auto &file : serverAppFiles) {
        const auto parser =
            std::make_shared<tools::cpp_services_template_parser>(getFileText(serverAppResource(file.resource)));
        const kz_bool written =
            build_Generic(project, parser, rootDir.absoluteFilePath(QLatin1String(file.path)), nullptr);
        if (!written)
            return written;
    }
    for (const auto &image : serverAppImages) {
        const kz_bool copied =
            copyImageOnce(serverAppResource(image.resource), rootDir.absoluteFilePath(QLatin1String(image.path)));
        if (!copied)
            return copied;
    }
    return kz_bool(true);
}

} // namespace plugin
