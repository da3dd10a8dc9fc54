// The project-file list generators of the model/view export: the generated
// and custom files of every exported entity in the qmake and CMake
// projects and in the unity-build source. The text does not depend on the
// entity whose file is being written.

#include "cpp_model_view_builder_helper.h"

#include "cpp_model_view_builder.h"

#include "engine_project_lists.h"
#include "engine_texts.h"

#include "core/model/project/project.h"

namespace {

namespace engine = tools::cpp_engine;

engine::listed_entities cppModelViewListed(const plugin::cpp_model_view_builder &builder,
                                           const model::project &project)
{
    return engine::listedEntities(project, builder.getGenerateCustomFiles(),
                                  [&builder](model::entity &entity) { return builder.canCreateModelView(entity); });
}

} // namespace

namespace tools {

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::LIST_PRI_HEADERS_FILE>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &project, model::entity &)
{
    text += engine::listPasses(
        cppModelViewListed(builder, project),
        [](const QString &key) -> QString {
            return QStringLiteral("HEADERS += $$PWD/include/") + key + QStringLiteral(".model_view.gen.h\n");
        },
        [](const QString &key) -> QString {
            return QStringLiteral("HEADERS += $$PWD/custom/include/") + key + QStringLiteral(".model_view.h\n");
        },
        true);
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::LIST_PRI_SOURCES_FILE>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &project, model::entity &)
{
    text += QStringLiteral("contains(DEFINES, _KZ_UNITY_BUILD) {\n\nSOURCES += $$PWD/src/") + project.getName()
            + QStringLiteral("_all.model_view.gen.cpp\n\n} else {\n\n");
    text += engine::listPasses(
        cppModelViewListed(builder, project),
        [](const QString &key) -> QString {
            return QStringLiteral("SOURCES += $$PWD/src/") + key + QStringLiteral(".model_view.gen.cpp\n");
        },
        [](const QString &key) -> QString {
            return QStringLiteral("SOURCES += $$PWD/custom/src/") + key + QStringLiteral(".model_view.cpp\n");
        },
        true);
    text += QStringLiteral("\n} # contains(DEFINES, _KZ_UNITY_BUILD)");
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::LIST_CMAKE_HEADERS_FILE>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &project, model::entity &)
{
    const QString name = project.getName();
    text += QStringLiteral("set(") + tools::cpp_engine::projectMacroName(name) + QStringLiteral("_MODEL_HEADERS\n")
            + QStringLiteral("    ./include/") + name + QStringLiteral("_precompiled_header.model_view.gen.h\n")
            + QStringLiteral("    ./include/") + name + QStringLiteral("_export.model_view.gen.h\n");
    text += engine::listPasses(
        cppModelViewListed(builder, project),
        [](const QString &key) -> QString {
            return QStringLiteral("    ./include/") + key + QStringLiteral(".model_view.gen.h\n");
        },
        [](const QString &key) -> QString {
            return QStringLiteral("    ./custom/include/") + key + QStringLiteral(".model_view.h\n");
        },
        false);
    text += QStringLiteral("   )");
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::LIST_CMAKE_SOURCES_FILE>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &project, model::entity &)
{
    const QString name = project.getName();
    const QString sources = tools::cpp_engine::projectMacroName(name) + QStringLiteral("_MODEL_SRCS");
    text += QStringLiteral("if(_KZ_UNITY_BUILD)\n\n   set(") + sources + QStringLiteral(" ./src/") + name
            + QStringLiteral("_all.model_view.gen.cpp)\n\nelse() # _KZ_UNITY_BUILD\n\n   set(") + sources
            + QLatin1Char('\n');
    text += engine::listPasses(
        cppModelViewListed(builder, project),
        [](const QString &key) -> QString {
            return QStringLiteral("       ./src/") + key + QStringLiteral(".model_view.gen.cpp\n");
        },
        [](const QString &key) -> QString {
            return QStringLiteral("       ./custom/src/") + key + QStringLiteral(".model_view.cpp\n");
        },
        false);
    text += QStringLiteral("       ./src/") + name + QStringLiteral("_main.model_view.gen.cpp\n")
            + QStringLiteral("      )\n\nendif() # _KZ_UNITY_BUILD");
}

template <>
void cpp_model_view_builder_helper<model::entity, cpp_model_view_template_parser::INCLUDE_ALL_CPP>::process(
    const plugin::cpp_model_view_builder &builder, QString &text, model::project &project, model::entity &)
{
    const auto include = [](const QString &path) -> QString {
        return QStringLiteral("#include \"") + path + QStringLiteral("\"\n");
    };
    text += engine::listPasses(
        cppModelViewListed(builder, project),
        [&include](const QString &key) -> QString {
            return include(QStringLiteral("../src/") + key + QStringLiteral(".model_view.gen.cpp"));
        },
        [&include](const QString &key) -> QString {
            return include(QStringLiteral("../custom/src/") + key + QStringLiteral(".model_view.cpp"));
        },
        true);
    text += QLatin1Char('\n') + include(QStringLiteral("../src/") + project.getName()
                                        + QStringLiteral("_main.model_view.gen.cpp"));
}

} // namespace tools
