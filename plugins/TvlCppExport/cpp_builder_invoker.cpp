/*
 * Turns one piece of a parsed template into generated C++ text, appended to what earlier pieces
 * left. Literal text is copied; a placeholder is tried first among the texts that entities and
 * enumerations share, then handed to the overload for the element's type. For an entity that means
 * a table of generator functions and, after it, a switch of short inline texts. Some placeholders
 * read or cut back the text written so far, so the pieces of a file must arrive in template order
 * and in the same string. An id that no stage knows appends nothing and reports no error.
 */
#include "cpp_builder_invoker.h"

#include "cpp_builder.h"
#include "cpp_builder_helper.h"
#include "cpp_builder_project_texts.h"

#include "engine_namespaces.h"
#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"

#include <QHash>

namespace {

using tools::template_parser;

// Makes a class key usable in file names and macros: "blog::author" becomes "blog_author". The
// include lines, the guard and the helper class name all go through here, so they agree on the
// spelling.
QString cppBaseNameOf(const QString &key)
{
    // The copy is needed because replace edits the string it is called on, and the key is const.
    return QString(key).replace(QStringLiteral("::"), QStringLiteral("_"));
}

// The class description block; "*/" inside it would end the comment early.
QString cppClassDescription(const QString &description)
{
    // Without a description no comment block is written at all, rather than an empty one.
    if (description.isEmpty())
        return QString();
    return QStringLiteral("/*!\n * \\brief ") + QString(description).replace(QStringLiteral("*/"), QStringLiteral("* /"))
           + QStringLiteral("\n */");
}

// The texts that entities and enumerations share; false when the action is
// not one of them.
template <class T>
bool cppSharedText(const plugin::cpp_builder &builder, QString &text, model::project &project, T &element,
                   template_parser::enum_action action)
{
    // A lambda, so the macro form of the project name is worked out only by the cases that write
    // it.
    const auto upper = [&project]() { return tools::cpp_engine::projectMacroName(project.getName()); };
    switch (action) {
    case template_parser::CLASS_NAME:
        text += element.getName();
        return true;
    // The key is upper-cased before its "::" is replaced. With M for the project's macro name,
    // "blog::author" gives "_M_BLOG_AUTHOR_H_"; the project part keeps equal class keys of two
    // projects apart.
    case template_parser::INCLUDE_MACRO_GUARD:
        text += QLatin1Char('_') + upper() + QLatin1Char('_') + cppBaseNameOf(element.getKey().toUpper())
                + QStringLiteral("_H_");
        return true;
    case template_parser::CLASS_MACRO_EXPORT:
        text += upper() + QStringLiteral("_EXPORT");
        return true;
    case template_parser::FULL_CLASS_NAME:
        text += element.getKey();
        return true;
    // The key flattened to one identifier, for places where "::" could not stand.
    case template_parser::COMPLEX_CLASS_NAME_HELPER:
        text += cppBaseNameOf(element.getKey());
        return true;
    case template_parser::IMPLEMENT_DESTRUCTOR:
        text += element.getName() + QStringLiteral("::~") + element.getName() + QStringLiteral("() { ; }");
        return true;
    case template_parser::CLASS_VERSION:
        text += QString::number(element.getVersion());
        return true;
    case template_parser::MACRO_KZ_REGISTER_CLASS_HPP:
        text += QStringLiteral("KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_") + upper();
        return true;
    case template_parser::MACRO_KZ_REGISTER_CLASS_CPP:
        text += QStringLiteral("KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_") + upper();
        return true;
    case template_parser::COMMENT_CLASS_DESCRIPTION:
        text += cppClassDescription(element.getDescription());
        return true;
    case template_parser::PROJECT_NAME:
        text += project.getName();
        return true;
    case template_parser::PROJECT_NAME_UPPER:
        text += upper();
        return true;
    // The directory text already ends in "/", so the file name is joined directly. When it is
    // empty, only "Kzeron.pri" is left, a relative name.
    case template_parser::KZERON_LIBRARY_PRI_FILE_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("Kzeron.pri");
        return true;
    case template_parser::KZERON_LIBRARY_INCLUDE_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("include");
        return true;
    case template_parser::KZERON_LIBRARY_LIB_PATH:
        text += builder.getKzeronPath(false, true) + QStringLiteral("lib");
        return true;
    // Unlike the three cases above, this one asks for the existence check and no prefix, so a
    // directory that does not exist gives empty text.
    case template_parser::KZERON_LIBRARY_PATH:
        text += builder.getKzeronPath(true, false);
        return true;
    // For "blog::author" the line is #include "../../include/blog_author.gen.h". The path is
    // relative, so it resolves only from a file two directories below the one holding "include".
    case template_parser::INCLUDE_ITEM_HEADER:
        text += QStringLiteral("#include \"../../include/") + cppBaseNameOf(element.getKey())
                + QStringLiteral(".gen.h\"\n");
        return true;
    // With custom files turned off nothing is appended, yet the result is still true: the
    // placeholder counts as handled and is not passed on to the element's own texts.
    case template_parser::INCLUDE_ITEM_HEADER_CUSTOM:
        if (builder.getGenerateCustomFiles())
            text += QStringLiteral("#include \"../custom/include/") + cppBaseNameOf(element.getKey())
                    + QStringLiteral(".h\"\n");
        return true;
    case template_parser::COMMENT_FILE_CREATED_BY:
    case template_parser::COMMENT_PRO_FILE_CREATED_BY:
    case template_parser::COMMENT_CMAKE_FILE_CREATED_BY:
        text += tools::cpp_project_texts::banner(action);
        return true;
    // These lists depend on the project and the settings, not on the element, which is therefore
    // not passed.
    case template_parser::LIST_PRI_HEADERS_FILE:
    case template_parser::LIST_PRI_SOURCES_FILE:
    case template_parser::LIST_PROJECT_ALL_INCLUDE:
    case template_parser::LIST_CMAKE_HEADERS_FILE:
    case template_parser::LIST_CMAKE_SOURCES_FILE:
    case template_parser::INCLUDE_ALL_CPP:
        text += tools::cpp_project_texts::fileList(builder, project, action);
        return true;
    // False sends the action on to the element's own overload, so an id added to this switch takes
    // precedence there for both element types.
    default:
        return false;
    }
}

// The relationship typedefs of an entity, under "public:".
QString cppRelationsTypedef(const plugin::cpp_builder &builder, const model::entity &entity)
{
    // A null list and an empty one are treated alike: no "public:" label is written when there is
    // nothing to put under it.
    const model::list_of_relationship_ptr relations = entity.getListOfRelation();
    if (!relations || relations->count() == 0)
        return QString();
    QString text = QStringLiteral("public:\n");
    for (long i = 0; i < relations->count(); ++i) {
        const model::relationship_ptr relation = relations->getByPosition(i);
        // A relationship may be null or have no carrying property; such an entry is skipped and
        // the others keep their order.
        const model::property_ptr carrier = relation ? relation->getProperty() : model::property_ptr();
        if (carrier)
            text += QStringLiteral("\n   ") + builder.typeText(*carrier, true);
    }
    return text + QStringLiteral("\n\n");
}

// Fixes the placeholder at compile time and leaves a plain function whose address fits the table
// below. The general helper template declares process without a body, so each A used here needs
// its own specialisation.
template <template_parser::enum_action A>
void cppGenerate(const plugin::cpp_builder &builder, QString &text, model::project &project, model::entity &entity)
{
    tools::cpp_builder_helper<model::entity, A>::process(builder, text, project, entity);
}

// The entity's generators, by action.
bool cppEntityGenerator(const plugin::cpp_builder &builder, QString &text, model::project &project,
                        model::entity &entity, template_parser::enum_action action)
{
    using generator = void (*)(const plugin::cpp_builder &, QString &, model::project &, model::entity &);
    // Built on the first call and kept for later ones. A placeholder with a generator needs a row
    // here; without one its action falls through to the inline texts, where an unknown id silently
    // writes nothing.
    static const QHash<int, generator> generators = {
        {template_parser::NAMESPACE_BEGIN, &cppGenerate<template_parser::NAMESPACE_BEGIN>},
        {template_parser::NAMESPACE_END, &cppGenerate<template_parser::NAMESPACE_END>},
        {template_parser::LIST_PROPERTIES_DEFINITION, &cppGenerate<template_parser::LIST_PROPERTIES_DEFINITION>},
        {template_parser::LIST_PROPERTIES_GETTER, &cppGenerate<template_parser::LIST_PROPERTIES_GETTER>},
        {template_parser::LIST_PROPERTIES_SETTER, &cppGenerate<template_parser::LIST_PROPERTIES_SETTER>},
        {template_parser::IMPLEMENT_LIST_PROPERTIES_GETTER,
         &cppGenerate<template_parser::IMPLEMENT_LIST_PROPERTIES_GETTER>},
        {template_parser::IMPLEMENT_LIST_PROPERTIES_SETTER,
         &cppGenerate<template_parser::IMPLEMENT_LIST_PROPERTIES_SETTER>},
        {template_parser::IMPLEMENT_CONSTRUCTOR, &cppGenerate<template_parser::IMPLEMENT_CONSTRUCTOR>},
        {template_parser::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY,
         &cppGenerate<template_parser::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY>},
        {template_parser::KZ_REGISTER_PRIMARY_KEY_TYPE, &cppGenerate<template_parser::KZ_REGISTER_PRIMARY_KEY_TYPE>},
        {template_parser::IMPLEMENT_KZ_REGISTER_CLASS, &cppGenerate<template_parser::IMPLEMENT_KZ_REGISTER_CLASS>},
        {template_parser::LIST_INCLUDE_DEPENDENCIES, &cppGenerate<template_parser::LIST_INCLUDE_DEPENDENCIES>},
        {template_parser::LIST_FORWARD_DECLARATION, &cppGenerate<template_parser::LIST_FORWARD_DECLARATION>},
        {template_parser::INCLUDE_FORWARD_DECLARATION, &cppGenerate<template_parser::INCLUDE_FORWARD_DECLARATION>},
        {template_parser::LIST_INCLUDE_DEPENDENCIES_CPP, &cppGenerate<template_parser::LIST_INCLUDE_DEPENDENCIES_CPP>},
        {template_parser::LIST_RELATIONS_GETTER_WITH_FETCH,
         &cppGenerate<template_parser::LIST_RELATIONS_GETTER_WITH_FETCH>},
        {template_parser::IMPLEMENT_LIST_RELATIONS_GETTER_WITH_FETCH,
         &cppGenerate<template_parser::IMPLEMENT_LIST_RELATIONS_GETTER_WITH_FETCH>},
        {template_parser::LIST_STATIC_RELATIONS_KEYS, &cppGenerate<template_parser::LIST_STATIC_RELATIONS_KEYS>},
        {template_parser::LIST_STATIC_COLUMNS_KEYS, &cppGenerate<template_parser::LIST_STATIC_COLUMNS_KEYS>},
        {template_parser::STATIC_TABLE_KEY, &cppGenerate<template_parser::STATIC_TABLE_KEY>},
        {template_parser::TYPEDEF_LIST_OF_CLASS, &cppGenerate<template_parser::TYPEDEF_LIST_OF_CLASS>},
        {template_parser::LIST_TRIGGERS_SPECIALIZATIONS, &cppGenerate<template_parser::LIST_TRIGGERS_SPECIALIZATIONS>},
        {template_parser::PIMPL_IMPLEMENTATION, &cppGenerate<template_parser::PIMPL_IMPLEMENTATION>},
        {template_parser::PIMPL_COPYABLE_DEFINITION, &cppGenerate<template_parser::PIMPL_COPYABLE_DEFINITION>},
        {template_parser::PIMPL_COPYABLE_IMPLEMENTATION,
         &cppGenerate<template_parser::PIMPL_COPYABLE_IMPLEMENTATION>},
        {template_parser::PIMPL_MOVABLE_DEFINITION, &cppGenerate<template_parser::PIMPL_MOVABLE_DEFINITION>},
        {template_parser::PIMPL_MOVABLE_IMPLEMENTATION, &cppGenerate<template_parser::PIMPL_MOVABLE_IMPLEMENTATION>},
    };
    // Looking up with value leaves the table unchanged and gives null for an action without a row.
    const generator found = generators.value(action, nullptr);
    if (!found)
        return false;
    found(builder, text, project, entity);
    // True means that a generator ran, even if it appended nothing; the inline texts are then not
    // tried.
    return true;
}

// Gives a derived class its base entity's key alone, and a root class the library base, so a
// derived class does not name the library base a second time.
QString cppBaseKeyOr(const model::entity_ptr &base, const QString &otherwise)
{
    return base ? base->getKey() : otherwise;
}

// The entity's own inline texts.
void cppEntityText(const plugin::cpp_builder &builder, QString &text, model::project &project, model::entity &entity,
                   template_parser::enum_action action)
{
    // The base entity and the key type are looked up only by the placeholders
    // that write them.
    const auto baseOf = [&project, &entity]() { return tools::cpp_engine::baseEntity(project, entity); };
    // An entity without a key property yields an empty type, which the callers below take as
    // "write nothing".
    const auto keyTypeOf = [&builder, &entity]() {
        const model::property_ptr key = entity.getPropertyId(true);
        return key ? builder.typeText(*key) : QString();
    };
    const QString name = entity.getName();
    switch (action) {
    // Without a base entity the text already written is cut back instead of extended, so the
    // template's inheritance part must be in the string before this runs.
    case template_parser::INHERIT_FROM:
        if (const model::entity_ptr base = baseOf())
            text += base->getKey();
        else
            tools::cpp_engine::removeInheritance(text);
        break;
    // The choice for a root class rests on the text so far: "QObject" is written only if
    // "Q_OBJECT" directly followed by a line break has already been generated. A template must
    // therefore place that macro ahead of this placeholder.
    case template_parser::KZ_REGISTER_BASE_CLASS:
        if (const model::entity_ptr base = baseOf())
            text += base->getKey();
        else if (text.contains(QLatin1String("Q_OBJECT\n")))
            text += QStringLiteral("QObject");
        else
            text += QStringLiteral("kz::trait::no_base_class_defined");
        break;
    case template_parser::CONSTRUCTOR_WITH_PRIMARY_KEY: {
        // Declared only when the source can define it (see its generator).
        const QString keyType = keyTypeOf();
        // For a class "author" with key type "long" this gives "author(const long & id);".
        if (!keyType.isEmpty())
            text += name + QStringLiteral("(const ") + keyType + QStringLiteral(" & id);");
        break;
    }
    case template_parser::PRIMARY_KEY_TYPE:
        text += keyTypeOf();
        break;
    // Complements the two persistable macros below: an abstract entity gets this registration and
    // neither of those, a concrete one gets those and not this.
    case template_parser::REGISTER_ABSTRACT_CLASS:
        if (entity.isAbstract())
            text += QStringLiteral("KZ_REGISTER_ABSTRACT_CLASS(") + entity.getKey() + QLatin1Char(')');
        break;
    case template_parser::INHERIT_FROM_JZ_PERSISTABLE:
        text += cppBaseKeyOr(baseOf(), QStringLiteral("kz::JzPersistable"));
        break;
    case template_parser::MACRO_KZ_PERSISTABLE_HPP:
        if (!entity.isAbstract())
            text += QStringLiteral("KZ_PERSISTABLE_HPP(") + entity.getKey() + QLatin1Char(')');
        break;
    // The source macro takes the plain class name, whereas the header macro takes the full key.
    case template_parser::MACRO_KZ_PERSISTABLE_CPP:
        if (!entity.isAbstract())
            text += QStringLiteral("KZ_PERSISTABLE_CPP(") + name + QLatin1Char(')');
        break;
    case template_parser::INHERIT_FROM_KZ_PERSISTABLE:
        text += cppBaseKeyOr(baseOf(), QStringLiteral("kz::KzPersistable"));
        break;
    // The text opens a "private:" section, so whatever the template writes after it is private
    // until the next access label.
    case template_parser::KZ_VALIDATOR_METHOD:
        if (!entity.getValidatorMethod().isEmpty())
            text += QStringLiteral("private:\n\n   // The following validator method must be implemented in a custom "
                                   "code\n   void ")
                    + entity.getValidatorMethod() + QStringLiteral("(kz::KzInvalidValueX & invalidValues);");
        break;
    // The second base in the fallback carries its own "public"; the access of QObject comes from
    // what the template wrote before the placeholder.
    case template_parser::INHERIT_FROM_JZ_PERSISTABLE_AND_Q_OBJECT:
        text += cppBaseKeyOr(baseOf(), QStringLiteral("QObject, public kz::JzPersistable"));
        break;
    case template_parser::LIST_RELATIONS_TYPEDEF:
        text += cppRelationsTypedef(builder, entity);
        break;
    case template_parser::TYPEDEF_CLASS_PTR:
        text += QStringLiteral("typedef std::shared_ptr<") + name + QStringLiteral("> ") + name + QStringLiteral("_ptr;");
        break;
    // For "author" this refers to "list_of_author", which the generated header must have declared
    // earlier for the typedef to compile.
    case template_parser::TYPEDEF_LIST_OF_CLASS_PTR:
        text += QStringLiteral("typedef std::shared_ptr<list_of_") + name + QStringLiteral("> list_of_") + name
                + QStringLiteral("_ptr;");
        break;
    case template_parser::FORWARD_DECLARATION_FOR_TRIGGERS:
        text += tools::cpp_texts::forwardDeclarationForTriggers(entity);
        break;
    case template_parser::LIST_TRIGGERS_METHODS:
        text += tools::cpp_texts::listTriggersMethods(entity);
        break;
    // Receives the text itself, as it may have to remove from it as well as append.
    case template_parser::FRIEND_FOR_TRIGGERS:
        tools::cpp_texts::friendForTriggers(entity, text);
        break;
    case template_parser::PIMPL_DEFINITION:
        text += tools::cpp_texts::pimplDefinition(builder, entity);
        break;
    default:
        break;
    }
}

// The table is asked first, so an action present in both places would be answered by its
// generator.
void cppElementText(const plugin::cpp_builder &builder, QString &text, model::project &project, model::entity &entity,
                    template_parser::enum_action action)
{
    if (!cppEntityGenerator(builder, text, project, entity, action))
        cppEntityText(builder, text, project, entity, action);
}

// Writes the enum with its values in stored order. For "color" with red 0 and green 1 the body is
// "red = 0," and "green = 1": the last entry has no comma, and an enumeration without values gives
// empty braces, which C++ accepts.
QString cppEnumValues(const model::enumeration &enumeration)
{
    QString text = QStringLiteral("   enum enum_") + enumeration.getName() + QStringLiteral("\n   {\n");
    const model::enumeration::type_list_of_key_value values = enumeration.getAllKeyValue();
    for (long i = 0; i < values.count(); ++i) {
        text += QStringLiteral("      ") + values.getKeyByPosition(i) + QStringLiteral(" = ")
                + values.getByPosition(i) + (i + 1 < values.count() ? QStringLiteral(",\n") : QStringLiteral("\n"));
    }
    return text + QStringLiteral("   };\n");
}

// The enumeration's counterpart, picked by overload. Base class, Q_OBJECT and Q_ENUMS all follow
// the one Qt flag, because moc handles the enum only in a class that has them together.
void cppElementText(const plugin::cpp_builder &, QString &text, model::project &, model::enumeration &enumeration,
                    template_parser::enum_action action)
{
    const bool qt = enumeration.getUseQtEnum();
    switch (action) {
    case template_parser::NAMESPACE_BEGIN:
        text += tools::cpp_texts::namespaceBegin(enumeration.getNamespace());
        break;
    case template_parser::NAMESPACE_END:
        text += tools::cpp_texts::namespaceEnd(enumeration.getNamespace());
        break;
    // Without the Qt flag the class has no base, so the inheritance part already in the text is
    // taken out.
    case template_parser::INHERIT_FROM:
        if (qt)
            text += QStringLiteral("QObject");
        else
            tools::cpp_engine::removeInheritance(text);
        break;
    case template_parser::TYPEDEF_ENUM_ALL_VALUES:
        text += cppEnumValues(enumeration);
        break;
    case template_parser::MACRO_Q_OBJECT:
        if (qt)
            text += QStringLiteral("   Q_OBJECT");
        break;
    // Q_ENUMS has to name an enum the class declares, so getEnumName() must match the "enum_" name
    // that cppEnumValues writes.
    case template_parser::MACRO_Q_ENUMS:
        if (qt)
            text += QStringLiteral("   Q_ENUMS(") + enumeration.getEnumName() + QLatin1Char(')');
        break;
    default:
        break;
    }
}

} // namespace

namespace tools {

// Handles one piece per call and only ever works on the string it is given, so a caller builds a
// file by passing the same string for every piece in turn. The piece's own text matters for
// literal text alone; placeholders are told apart by their action.
template <class T>
void cpp_builder_invoker<T>::invoke(const plugin::cpp_builder &builder, QString &text, model::project &project,
                                    T &element, const QString &piece, template_parser::enum_action action)
{
    if (action == template_parser::plain_text) {
        text += piece;
        return;
    }
    // A custom placeholder gets its text from the user's script only; an id
    // that means nothing for the element appends nothing.
    if (action == template_parser::CUSTOM_PLACEHOLDER || cppSharedText(builder, text, project, element, action))
        return;
    // Overload resolution on T selects the entity or the enumeration version at compile time.
    cppElementText(builder, text, project, element, action);
}

// The template's body is in this source file, so other sources can link only to the instantiations
// named here. Another element type needs its own line, an overload of cppElementText, and the
// name, key, version and description getters that the shared texts call.
template class cpp_builder_invoker<model::entity>;
template class cpp_builder_invoker<model::enumeration>;

} // namespace tools
