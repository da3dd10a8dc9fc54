#include "cpp_builder_project_texts.h"

#include "cpp_builder.h"

#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"

namespace {

// The base names of the stored elements of one list, in list order, and the
// list's item count (unstored items included: it only decides separators).
struct cpp_project_list
{
    QStringList bases;
    qsizetype count = 0;
    bool exists = false;
};

template <class L>
cpp_project_list cppProjectList(const std::shared_ptr<L> &list)
{
    cpp_project_list made;
    if (!list)
        return made;
    made.exists = true;
    made.count = list->count();
    for (const auto &pair : *list) {
        if (pair.second && pair.second->getId() != 0)
            made.bases << QString(pair.second->getKey()).replace(QStringLiteral("::"), QStringLiteral("_"));
    }
    return made;
}

// Appends prefix + base + suffix for each base.
void cppProjectLines(QString &text, const QStringList &bases, const QString &prefix, const QString &suffix)
{
    for (const QString &base : bases)
        text += prefix + base + suffix;
}

// The qmake and unity-build lists: generated lines of the entities, a
// separator, their custom lines, a separator, the same for the enumerations.
// Each separator is written when the list that follows or precedes it has
// items; a missing list writes nothing.
QString cppProjectGroupedList(const cpp_project_list &entities, const cpp_project_list &enumerations, bool custom,
                              const QString &generatedPrefix, const QString &generatedSuffix,
                              const QString &customPrefix, const QString &customSuffix)
{
    QString text;
    if (entities.exists) {
        cppProjectLines(text, entities.bases, generatedPrefix, generatedSuffix);
        if (entities.count > 0)
            text += QLatin1Char('\n');
        if (custom)
            cppProjectLines(text, entities.bases, customPrefix, customSuffix);
    }
    if (enumerations.exists) {
        if (enumerations.count > 0)
            text += QLatin1Char('\n');
        cppProjectLines(text, enumerations.bases, generatedPrefix, generatedSuffix);
        if (enumerations.count > 0)
            text += QLatin1Char('\n');
        if (custom)
            cppProjectLines(text, enumerations.bases, customPrefix, customSuffix);
    }
    return text;
}

// The CMake lists: for each list, its generated lines then its custom ones.
QString cppProjectPlainList(const cpp_project_list &entities, const cpp_project_list &enumerations, bool custom,
                            const QString &generatedPrefix, const QString &generatedSuffix,
                            const QString &customPrefix, const QString &customSuffix)
{
    QString text;
    for (const cpp_project_list *list : {&entities, &enumerations}) {
        cppProjectLines(text, list->bases, generatedPrefix, generatedSuffix);
        if (custom)
            cppProjectLines(text, list->bases, customPrefix, customSuffix);
    }
    return text;
}

} // namespace

namespace tools::cpp_project_texts {

QString banner(template_parser::enum_action action)
{
    return cpp_engine::banner(action == template_parser::COMMENT_FILE_CREATED_BY ? cpp_engine::banner_kind::source
                                                                                 : cpp_engine::banner_kind::project);
}

QString fileList(const plugin::cpp_builder &builder, model::project &project, template_parser::enum_action action)
{
    const cpp_project_list entities = cppProjectList(project.getListOfAllEntities());
    const cpp_project_list enumerations = cppProjectList(project.getListOfAllEnums());
    const bool custom = builder.getGenerateCustomFiles();
    const QString name = project.getName();
    const QString upper = tools::cpp_engine::projectMacroName(name);
    switch (action) {
    case template_parser::LIST_PRI_HEADERS_FILE:
        return cppProjectGroupedList(entities, enumerations, custom, QStringLiteral("HEADERS += $$PWD/include/"),
                                     QStringLiteral(".gen.h\n"), QStringLiteral("HEADERS += $$PWD/custom/include/"),
                                     QStringLiteral(".h\n"));
    case template_parser::LIST_PRI_SOURCES_FILE:
        return QStringLiteral("contains(DEFINES, _KZ_UNITY_BUILD) {\n\nSOURCES += $$PWD/src/") + name
               + QStringLiteral("_all.gen.cpp\n\n} else {\n\n")
               + cppProjectGroupedList(entities, enumerations, custom, QStringLiteral("SOURCES += $$PWD/src/"),
                                       QStringLiteral(".gen.cpp\n"), QStringLiteral("SOURCES += $$PWD/custom/src/"),
                                       QStringLiteral(".cpp\n"))
               + QStringLiteral("\n} # contains(DEFINES, _KZ_UNITY_BUILD)");
    case template_parser::LIST_PROJECT_ALL_INCLUDE:
        return cppProjectPlainList(entities, enumerations, false, QStringLiteral("#include \"../include/"),
                                   QStringLiteral(".gen.h\"\n"), QString(), QString());
    case template_parser::LIST_CMAKE_HEADERS_FILE:
        return QStringLiteral("set(") + upper + QStringLiteral("_HEADERS\n    ./include/") + name
               + QStringLiteral("_precompiled_header.gen.h\n    ./include/") + name + QStringLiteral("_export.gen.h\n")
               + cppProjectPlainList(entities, enumerations, custom, QStringLiteral("    ./include/"),
                                     QStringLiteral(".gen.h\n"), QStringLiteral("    ./custom/include/"),
                                     QStringLiteral(".h\n"))
               + QStringLiteral("   )");
    case template_parser::LIST_CMAKE_SOURCES_FILE:
        return QStringLiteral("if(_KZ_UNITY_BUILD)\n\n   set(") + upper + QStringLiteral("_SRCS ./src/") + name
               + QStringLiteral("_all.gen.cpp)\n\nelse() # _KZ_UNITY_BUILD\n\n   set(") + upper
               + QStringLiteral("_SRCS\n")
               + cppProjectPlainList(entities, enumerations, custom, QStringLiteral("       ./src/"),
                                     QStringLiteral(".gen.cpp\n"), QStringLiteral("       ./custom/src/"),
                                     QStringLiteral(".cpp\n"))
               + QStringLiteral("       ./src/") + name
               + QStringLiteral("_main.gen.cpp\n      )\n\nendif() # _KZ_UNITY_BUILD");
    case template_parser::INCLUDE_ALL_CPP:
        return cppProjectGroupedList(entities, enumerations, custom, QStringLiteral("#include \"../src/"),
                                     QStringLiteral(".gen.cpp\"\n"), QStringLiteral("#include \"../custom/src/"),
                                     QStringLiteral(".cpp\"\n"))
               + QStringLiteral("\n#include \"../src/") + name + QStringLiteral("_main.gen.cpp\"\n");
    default:
        return QString();
    }
}

} // namespace tools::cpp_project_texts
