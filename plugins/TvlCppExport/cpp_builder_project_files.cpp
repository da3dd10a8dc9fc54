// The project files of the C++ export: qmake and CMake files, unity-build
// source, precompiled, export and all-includes headers and the library's
// main source, with the two custom companions made once.

#include "cpp_builder.h"

#include "cpp_export.h"

#include "engine_run.h"

#include "core/model/project/project.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const int cppProjectMessageTimeout = 10000;

// The template resources, in the order of the builder's project parsers.
const char *const cppProjectTemplates[] = {
    "template_qmake_pri.pri",        "template_qmake_pro.pro",         "template_cmake_lists.txt",
    "template_all.cpp",              "template_precompiled_header.h",  "template_export.h",
    "template_dll_main.cpp",         "template_all_include.h",         "template_custom_qmake_pri.pri",
    "template_custom_precompiled_header.h"};

enum cpp_project_template : std::size_t {
    cpp_pri = 0, cpp_pro, cpp_cmake, cpp_all, cpp_precompiled, cpp_export_header, cpp_main, cpp_all_include,
    cpp_custom_pri, cpp_custom_precompiled
};

kz_bool cppProjectNoPlugin()
{
    return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the C++ builder class"));
}

} // namespace

namespace plugin {

kz_bool cpp_builder::buildProjectFile(model::project &project, std::size_t index, const QString &subDirectory,
                                      const QString &fileName)
{
    if (!m_pPlugin)
        return cppProjectNoPlugin();
    type_parser_ptr &parser = m_projectParsers[index];
    if (!parser)
        parser = std::make_shared<tools::template_parser>(
            getFileText(QStringLiteral(":/cpp_export/documents/") + QLatin1String(cppProjectTemplates[index])));
    QDir dir(m_pPlugin->getCppExportPath(true));
    const QString path = dir.absoluteFilePath(subDirectory.isEmpty() ? fileName : subDirectory + QLatin1Char('/') + fileName);
    return build_Generic(project, parser, path, nullptr, nullptr);
}

kz_bool cpp_builder::buildProjectCustomFile(model::project &project, std::size_t index, const QString &directory,
                                            const QString &fileName)
{
    const kz_bool made = tools::cpp_engine::makeDirectory(m_pPlugin->getCppExportPath(true), directory);
    if (!made)
        return made;
    const QString path = QDir(m_pPlugin->getCppExportPath(true)).absoluteFilePath(directory + QLatin1Char('/') + fileName);
    if (QFileInfo::exists(path))
        return kz_bool(true);
    return buildProjectFile(project, index, directory, fileName);
}

kz_bool cpp_builder::build_PriFile(model::project &project)
{
    if (!m_pPlugin)
        return cppProjectNoPlugin();
    const QString name = project.getName();
    const kz_bool generated = buildProjectFile(project, cpp_pri, QString(), name + QStringLiteral(".gen.pri"));
    if (!generated)
        return generated;
    return buildProjectCustomFile(project, cpp_custom_pri, QStringLiteral("custom"), name + QStringLiteral(".pri"));
}

kz_bool cpp_builder::build_ProFile(model::project &project)
{
    return buildProjectFile(project, cpp_pro, QString(), project.getName() + QStringLiteral(".gen.pro"));
}

// A CMakeLists.txt that the export did not write (its second line is not
// the banner's) belongs to someone else: it is left alone and the run fails.
kz_bool cpp_builder::build_CMakeListsFile(model::project &project)
{
    if (!m_pPlugin)
        return cppProjectNoPlugin();
    const QString path = QDir(m_pPlugin->getCppExportPath(true)).absoluteFilePath(QStringLiteral("CMakeLists.txt"));
    if (QFileInfo::exists(path)) {
        const QStringList lines = getFileText(path).split(QLatin1Char('\n'));
        if (lines.size() < 2 || !lines.at(1).startsWith(QLatin1String("## File created by ")))
            return kz_bool(false, 0, QStringLiteral("Cannot overwrite '") + QDir::toNativeSeparators(path)
                                         + QStringLiteral("' : it was not created by Tavrelo"));
    }
    return buildProjectFile(project, cpp_cmake, QString(), QStringLiteral("CMakeLists.txt"));
}

kz_bool cpp_builder::build_AllCppFile(model::project &project)
{
    return buildProjectFile(project, cpp_all, QStringLiteral("src"), project.getName() + QStringLiteral("_all.gen.cpp"));
}

kz_bool cpp_builder::build_PrecompiledHeader(model::project &project)
{
    if (!m_pPlugin)
        return cppProjectNoPlugin();
    const QString fileName = project.getName() + QStringLiteral("_precompiled_header");
    const kz_bool generated = buildProjectFile(project, cpp_precompiled, QStringLiteral("include"),
                                               fileName + QStringLiteral(".gen.h"));
    if (!generated)
        return generated;
    return buildProjectCustomFile(project, cpp_custom_precompiled, QStringLiteral("custom/include"),
                                  fileName + QStringLiteral(".h"));
}

kz_bool cpp_builder::build_ExportFile(model::project &project)
{
    return buildProjectFile(project, cpp_export_header, QStringLiteral("include"),
                            project.getName() + QStringLiteral("_export.gen.h"));
}

kz_bool cpp_builder::build_MainFile(model::project &project)
{
    return buildProjectFile(project, cpp_main, QStringLiteral("src"), project.getName() + QStringLiteral("_main.gen.cpp"));
}

kz_bool cpp_builder::build_AllIcludes(model::project &project)
{
    return buildProjectFile(project, cpp_all_include, QStringLiteral("include"),
                            project.getName() + QStringLiteral("_all_include.gen.h"));
}

QStringList cpp_builder::projectFiles(const QString &projectName) const
{
    return {projectName + QStringLiteral(".gen.pri"),
            QStringLiteral("custom/") + projectName + QStringLiteral(".pri"),
            projectName + QStringLiteral(".gen.pro"),
            QStringLiteral("CMakeLists.txt"),
            QStringLiteral("src/") + projectName + QStringLiteral("_all.gen.cpp"),
            QStringLiteral("include/") + projectName + QStringLiteral("_precompiled_header.gen.h"),
            QStringLiteral("custom/include/") + projectName + QStringLiteral("_precompiled_header.h"),
            QStringLiteral("include/") + projectName + QStringLiteral("_export.gen.h"),
            QStringLiteral("src/") + projectName + QStringLiteral("_main.gen.cpp"),
            QStringLiteral("include/") + projectName + QStringLiteral("_all_include.gen.h")};
}

kz_bool cpp_builder::buildProjectFiles(model::project &project)
{
    typedef kz_bool (cpp_builder::*type_step)(model::project &);
    static const std::pair<type_step, const char *> steps[] = {
        {&cpp_builder::build_PriFile, "C++ project file *.pri created"},
        {&cpp_builder::build_ProFile, "C++ project file *.pro created"},
        {&cpp_builder::build_CMakeListsFile, "C++ project file CMakeLists.txt created"},
        {&cpp_builder::build_AllCppFile, "C++ unity build 'all.cpp' file created"},
        {&cpp_builder::build_PrecompiledHeader, "C++ precompiled header file created"},
        {&cpp_builder::build_ExportFile, "C++ 'export.h' file created"},
        {&cpp_builder::build_MainFile, "C++ 'main.cpp' file created"},
        {&cpp_builder::build_AllIcludes, "C++ all includes project header file created"}};
    for (const auto &[step, message] : steps) {
        const kz_bool result = (this->*step)(project);
        if (!result)
            return result;
        Q_EMIT onMessage(QString::fromLatin1(message), 1, cppProjectMessageTimeout);
    }
    return kz_bool(true);
}

} // namespace plugin
