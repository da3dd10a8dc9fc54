// The project files of the model/view export: the qmake and CMake projects
// of the model library and its shared sources, each from its built-in
// template and written when changed.

#include "cpp_model_view_builder.h"

#include "cpp_model_view_export.h"

#include "engine_run.h"

#include "core/model/project/project.h"

#include <QDir>

namespace plugin {

// Turns the relative path into an absolute one under the resolved export directory, then hands it
// to build_Generic with the slot's parser and a null entity, since a project file belongs to no
// single entity. For a project named shop, build_ProFile passes shop.model_view.gen.pro, which
// lands directly in the export directory.
kz_bool cpp_model_view_builder::buildProjectFile(model::project &project, enum_slot slot, const QString &resource,
                                                 const QString &relativePath)
{
    // Comes before the first use of m_pPlugin. build_PriFile and build_PrecompiledHeader rely on
    // it too: they use the pointer themselves only after this call has succeeded.
    if (!m_pPlugin)
        return kz_bool(false, 0, QStringLiteral("There is no plugin associated to the C++ model/view builder class"));
    const QString path = QDir(m_pPlugin->getCppExportPath(true)).absoluteFilePath(relativePath);
    return build_Generic(project, cachedParser(slot, resource), path, nullptr);
}

// Handles two files with different rules. The generated .pri goes through build_Generic on each
// run, while custom/<name>.model_view.pri goes through buildOnce, which skips it once it exists,
// so edits made there survive later exports.
kz_bool cpp_model_view_builder::build_PriFile(model::project &project)
{
    const QString name = project.getName();
    const kz_bool generated = buildProjectFile(project, slot_qmake_pri, QStringLiteral("template_qmake_pri.pri"),
                                               name + QStringLiteral(".model_view.gen.pri"));
    if (!generated)
        return generated;
    // m_pPlugin cannot be null here: buildProjectFile would have failed and returned above.
    const QDir modelViewDir(m_pPlugin->getCppExportPath(true));
    // The directory is made before buildOnce, so that it exists when the custom file is written
    // into it.
    const kz_bool made = tools::cpp_engine::makeDirectory(modelViewDir.absolutePath(), QStringLiteral("custom"));
    if (!made)
        return made;
    return buildOnce(project, slot_custom_qmake_pri, QStringLiteral("template_custom_qmake_pri.pri"),
                     modelViewDir.absoluteFilePath(QStringLiteral("custom/") + name + QStringLiteral(".model_view.pri")),
                     nullptr);
}

kz_bool cpp_model_view_builder::build_ProFile(model::project &project)
{
    return buildProjectFile(project, slot_qmake_pro, QStringLiteral("template_qmake_pro.pro"),
                            project.getName() + QStringLiteral(".model_view.gen.pro"));
}

// The only name in this group without the project's name in it: CMake looks for exactly
// CMakeLists.txt in a source directory.
kz_bool cpp_model_view_builder::build_CMakeListsFile(model::project &project)
{
    return buildProjectFile(project, slot_cmake_lists, QStringLiteral("template_cmake_lists.txt"),
                            QStringLiteral("CMakeLists.txt"));
}

// For a project named shop the path is src/shop_all.model_view.gen.cpp, relative to the export
// directory.
kz_bool cpp_model_view_builder::build_AllCppFile(model::project &project)
{
    return buildProjectFile(project, slot_all_cpp, QStringLiteral("template_all.cpp"),
                            QStringLiteral("src/") + project.getName() + QStringLiteral("_all.model_view.gen.cpp"));
}

// Follows the scheme of build_PriFile: a generated header under include/ and a custom one under
// custom/include/ that is written only when absent. The names differ by the .gen part, so for shop
// they are shop_precompiled_header.model_view.gen.h and shop_precompiled_header.model_view.h.
kz_bool cpp_model_view_builder::build_PrecompiledHeader(model::project &project)
{
    const QString name = project.getName();
    const kz_bool generated =
        buildProjectFile(project, slot_precompiled_header, QStringLiteral("template_precompiled_header.h"),
                         QStringLiteral("include/") + name + QStringLiteral("_precompiled_header.model_view.gen.h"));
    if (!generated)
        return generated;
    const QDir modelViewDir(m_pPlugin->getCppExportPath(true));
    // Both levels, custom and include, are asked for in one call, because buildOnce writes below
    // them right after.
    const kz_bool made = tools::cpp_engine::makeDirectory(modelViewDir.absolutePath(), QStringLiteral("custom/include"));
    if (!made)
        return made;
    return buildOnce(project, slot_custom_precompiled_header,
                     QStringLiteral("template_custom_precompiled_header.h"),
                     modelViewDir.absoluteFilePath(QStringLiteral("custom/include/") + name
                                                   + QStringLiteral("_precompiled_header.model_view.h")),
                     nullptr);
}

kz_bool cpp_model_view_builder::build_ExportFile(model::project &project)
{
    return buildProjectFile(project, slot_export_h, QStringLiteral("template_export.h"),
                            QStringLiteral("include/") + project.getName() + QStringLiteral("_export.model_view.gen.h"));
}

kz_bool cpp_model_view_builder::build_MainFile(model::project &project)
{
    return buildProjectFile(project, slot_dll_main, QStringLiteral("template_dll_main.cpp"),
                            QStringLiteral("src/") + project.getName() + QStringLiteral("_main.model_view.gen.cpp"));
}

kz_bool cpp_model_view_builder::build_AllIcludes(model::project &project)
{
    return buildProjectFile(project, slot_all_include, QStringLiteral("template_all_include.h"),
                            QStringLiteral("include/") + project.getName()
                                + QStringLiteral("_all_include.model_view.gen.h"));
}

// Runs the writers in table order and returns the first failure unchanged. Files written before
// that point stay on disk, and the writers after it do not run. An export run reaches it through
// the second callback that build gives to writeEntityRun.
kz_bool cpp_model_view_builder::buildProjectFiles(model::project &project)
{
    // The writers share this signature, which is what lets them sit in one table; a new project
    // file needs a method of the same shape and a row below.
    typedef kz_bool (cpp_model_view_builder::*type_writer)(model::project &);
    // Holds only member pointers and literals, nothing of a particular builder, so one static copy
    // serves every instance.
    static const struct
    {
        type_writer writer;
        const char *message;
    } projectFiles[] = {
        {&cpp_model_view_builder::build_PriFile, "C++ model/view project file *.pri created"},
        {&cpp_model_view_builder::build_ProFile, "C++ model/view project file *.pro created"},
        {&cpp_model_view_builder::build_CMakeListsFile, "C++ model/view project file CMakeLists.txt created"},
        {&cpp_model_view_builder::build_AllCppFile, "C++ model/view unity build 'all.cpp' file created"},
        {&cpp_model_view_builder::build_PrecompiledHeader, "C++ model/view precompiled header file created"},
        {&cpp_model_view_builder::build_ExportFile, "C++ model/view 'export.h' file created"},
        {&cpp_model_view_builder::build_MainFile, "C++ model/view 'main.cpp' file created"},
        {&cpp_model_view_builder::build_AllIcludes, "C++ model/view all includes project header file created"},
    };
    for (const auto &file : projectFiles) {
        // The member pointer is bound to this builder here, so each writer works with its plug-in
        // and cached parsers.
        const kz_bool written = (this->*file.writer)(project);
        if (!written)
            return written;
        // Sent only after the writer succeeded; a failing file is reported by the returned kz_bool
        // alone.
        Q_EMIT onMessage(QString::fromLatin1(file.message), 1, 10000);
    }
    return kz_bool(true);
}

} // namespace plugin
