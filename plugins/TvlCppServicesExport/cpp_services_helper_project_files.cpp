// The project-file list generators of the services export: the generated
// and custom files of every exported entity in the qmake and CMake
// projects and in the unity-build source. The text does not depend on the
// entity whose file is being written.

#include "cpp_services_builder_helper.h"

#include "cpp_services_helper_texts.h"

#include "engine_texts.h"

#include "core/model/project/project.h"

namespace {

namespace texts = tools::cpp_services_texts;

using tools::cpp_engine::listPasses;

} // namespace

namespace tools {

// Appends the qmake header lines: listPasses gets the listed entities with one function for the
// generated files and one for the custom files, each turning an entity key into its lines.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_PRI_HEADERS_FILE>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &project, model::entity &)
{
    text += listPasses(
        texts::listedEntities(builder, project),
        [](const QString &key) -> QString {
            // The key "customer" gives two lines, for customer.services.gen.h and
            // customer.services_async.gen.h. $$PWD is qmake's name for the directory of the file
            // being read, so the paths hold wherever the including project lies.
            return QStringLiteral("HEADERS += $$PWD/include/") + key + QStringLiteral(".services.gen.h\n")
                   + QStringLiteral("HEADERS += $$PWD/include/") + key + QStringLiteral(".services_async.gen.h\n");
        },
        [](const QString &key) -> QString {
            // Custom files have their own directory and no ".gen" in their names, which keeps them
            // apart from the generated ones.
            return QStringLiteral("HEADERS += $$PWD/custom/include/") + key + QStringLiteral(".services.h\n");
        },
        true);
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_PRI_SOURCES_FILE>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &project, model::entity &)
{
    // Writes a qmake condition with two branches. With _KZ_UNITY_BUILD defined the single _all
    // source is compiled; otherwise the sources are listed one by one. The _all source includes
    // these same files, so compiling both would define their functions twice.
    text += QStringLiteral("contains(DEFINES, _KZ_UNITY_BUILD) {\n\nSOURCES += $$PWD/src/") + project.getName()
            + QStringLiteral("_all.services.gen.cpp\n\n} else {\n\n");
    text += listPasses(
        texts::listedEntities(builder, project),
        [](const QString &key) -> QString {
            // Must name the same two files per key as the generator of the _all source below, or
            // the two kinds of build would compile different code.
            return QStringLiteral("SOURCES += $$PWD/src/") + key + QStringLiteral(".services.gen.cpp\n")
                   + QStringLiteral("SOURCES += $$PWD/src/") + key + QStringLiteral(".services_async.gen.cpp\n");
        },
        [](const QString &key) -> QString {
            return QStringLiteral("SOURCES += $$PWD/custom/src/") + key + QStringLiteral(".services.cpp\n");
        },
        true);
    // Closes the else branch opened above; the rest of the line is a qmake comment.
    text += QStringLiteral("\n} # contains(DEFINES, _KZ_UNITY_BUILD)");
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_CMAKE_HEADERS_FILE>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &project, model::entity &)
{
    const QString name = project.getName();
    // The variable is named with the macro form of the project name, while the files below use the
    // name as it is. Four headers that belong to the project and not to an entity open the list.
    text += QStringLiteral("set(") + tools::cpp_engine::projectMacroName(name) + QStringLiteral("_SERVICES_HEADERS\n")
            + QStringLiteral("    ../include/") + name + QStringLiteral("_precompiled_header.services.gen.h\n")
            + QStringLiteral("    ../include/") + name + QStringLiteral("_export.services.gen.h\n")
            + QStringLiteral("    ../include/") + name + QStringLiteral("_plugin.services.gen.h\n")
            + QStringLiteral("    ../include/plugin_interface.h\n");
    text += listPasses(
        texts::listedEntities(builder, project),
        [](const QString &key) -> QString {
            // The key "customer" gives "../include/customer.services.gen.h" and its async
            // counterpart. CMake reads the paths from the directory of the project file, so that
            // directory has to lie beside include.
            return QStringLiteral("    ../include/") + key + QStringLiteral(".services.gen.h\n")
                   + QStringLiteral("    ../include/") + key + QStringLiteral(".services_async.gen.h\n");
        },
        [](const QString &key) -> QString {
            return QStringLiteral("    ../custom/include/") + key + QStringLiteral(".services.h\n");
        },
        false);
    // Closes the set( that was opened before the entity lines, so it is needed even when no entity
    // is listed.
    text += QStringLiteral("   )");
}

template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::LIST_CMAKE_SOURCES_FILE>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &project, model::entity &)
{
    const QString name = project.getName();
    // Both branches set this one variable, so whatever uses it need not know which kind of build
    // was chosen.
    const QString sources = tools::cpp_engine::projectMacroName(name) + QStringLiteral("_SERVICES_SRCS");
    // The unity branch is complete here, with the _all source as its single file. The second set(
    // stays open for the entity lines and is closed after the last pass.
    text += QStringLiteral("if(_KZ_UNITY_BUILD)\n\n   set(") + sources + QStringLiteral(" ../src/") + name
            + QStringLiteral("_all.services.gen.cpp)\n\nelse() # _KZ_UNITY_BUILD\n\n   set(") + sources
            + QLatin1Char('\n');
    text += listPasses(
        texts::listedEntities(builder, project),
        [](const QString &key) -> QString {
            return QStringLiteral("       ../src/") + key + QStringLiteral(".services.gen.cpp\n")
                   + QStringLiteral("       ../src/") + key + QStringLiteral(".services_async.gen.cpp\n");
        },
        [](const QString &key) -> QString {
            return QStringLiteral("       ../custom/src/") + key + QStringLiteral(".services.cpp\n");
        },
        false);
    // The _main and _plugin sources are named in this branch alone; in a unity build they arrive
    // through the _all source, which includes them at its end.
    text += QStringLiteral("       ../src/") + name + QStringLiteral("_main.services.gen.cpp\n")
            + QStringLiteral("       ../src/") + name + QStringLiteral("_plugin.services.gen.cpp\n")
            + QStringLiteral("      )\n\nendif() # _KZ_UNITY_BUILD");
}

// Writes the body of the _all source: it includes the other .cpp files, so that one compilation
// covers them. A source added to the separate lists above has to be added here as well.
template <>
void cpp_services_builder_helper<model::entity, cpp_services_template_parser::INCLUDE_ALL_CPP>::process(
    const plugin::cpp_services_builder &builder, QString &text, model::project &project, model::entity &)
{
    const auto include = [](const QString &path) -> QString {
        return QStringLiteral("#include \"") + path + QStringLiteral("\"\n");
    };
    text += listPasses(
        texts::listedEntities(builder, project),
        [&include](const QString &key) -> QString {
            // The _all source lies in src itself, so "../src/" leads back to its own directory,
            // and "../custom/src/" below to the custom one.
            return include(QStringLiteral("../src/") + key + QStringLiteral(".services.gen.cpp"))
                   + include(QStringLiteral("../src/") + key + QStringLiteral(".services_async.gen.cpp"));
        },
        [&include](const QString &key) -> QString {
            return include(QStringLiteral("../custom/src/") + key + QStringLiteral(".services.cpp"));
        },
        true);
    const QString name = project.getName();
    // For a project named "shop" this adds shop_main.services.gen.cpp and
    // shop_plugin.services.gen.cpp, after the sources of the entities and set off by an empty
    // line.
    text += QLatin1Char('\n') + include(QStringLiteral("../src/") + name + QStringLiteral("_main.services.gen.cpp"))
            + include(QStringLiteral("../src/") + name + QStringLiteral("_plugin.services.gen.cpp"));
}

} // namespace tools
