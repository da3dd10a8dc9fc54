// Namespaces, banners, trigger hooks and the private implementation of a
// generated class.

#include "cpp_builder.h"
#include "cpp_builder_helper.h"
#include "cpp_builder_project_texts.h"

#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"

namespace tools {

// Opens the namespaces of the entity. NAMESPACE_END closes them from the same string, so a
// template that uses one must also use the other.
template <>
void cpp_builder_helper<model::entity, template_parser::NAMESPACE_BEGIN>::process(const plugin::cpp_builder &,
                                                                                  QString &text, model::project &,
                                                                                  model::entity &element)
{
    text += cpp_texts::namespaceBegin(element.getNamespace());
}

template <>
void cpp_builder_helper<model::entity, template_parser::NAMESPACE_END>::process(const plugin::cpp_builder &,
                                                                                QString &text, model::project &,
                                                                                model::entity &element)
{
    text += cpp_texts::namespaceEnd(element.getNamespace());
}

// The banner does not depend on the entity, so every class gets the same text. The next
// specialization does the same for the banner of the .pro file.
template <>
void cpp_builder_helper<model::entity, template_parser::COMMENT_FILE_CREATED_BY>::process(
    const plugin::cpp_builder &, QString &text, model::project &, model::entity &)
{
    text += cpp_project_texts::banner(template_parser::COMMENT_FILE_CREATED_BY);
}

template <>
void cpp_builder_helper<model::entity, template_parser::COMMENT_PRO_FILE_CREATED_BY>::process(
    const plugin::cpp_builder &, QString &text, model::project &, model::entity &)
{
    text += cpp_project_texts::banner(template_parser::COMMENT_PRO_FILE_CREATED_BY);
}

template <>
void cpp_builder_helper<model::entity, template_parser::LIST_TRIGGERS_SPECIALIZATIONS>::process(
    const plugin::cpp_builder &, QString &text, model::project &project, model::entity &element)
{
    text += cpp_engine::triggersSpecialization(project, element);
}

namespace cpp_texts {

// Announces the trigger specialization ahead of the class. The class is declared first, inside its
// own namespace, because it is the template argument of KzDao_Trigger. The specialization has to
// be declared before anything could instantiate the general template for this class. An entity
// without triggers gives an empty text.
QString forwardDeclarationForTriggers(const model::entity &entity)
{
    if (!entity.hasTriggers())
        return QString();
    const QString nameSpace = entity.getNamespace();
    QString text;
    // Without a namespace the class declaration stands at global scope, with no empty namespace
    // lines around it.
    if (!nameSpace.isEmpty())
        text += namespaceBegin(nameSpace) + QLatin1Char('\n');
    text += QStringLiteral("class ") + entity.getName() + QStringLiteral(";\n");
    if (!nameSpace.isEmpty())
        text += namespaceEnd(nameSpace) + QLatin1Char('\n');
    return text + cpp_engine::detailNamespaceBegin() + QStringLiteral("\ntemplate <>\nstruct KzDao_Trigger<") + entity.getKey()
           + QStringLiteral(">;\n") + cpp_engine::detailNamespaceEnd();
}

// Declares one virtual hook per trigger that is switched on, named "on" plus the name of the
// event. An entity without triggers gets no text at all, not even the "protected:" label.
QString listTriggersMethods(const model::entity &entity)
{
    if (!entity.hasTriggers())
        return QString();
    QString text = QStringLiteral("protected:\n\n   // The following triggers methods must be implemented in a custom code");
    for (const cpp_engine::trigger_event &event : cpp_engine::triggerEvents) {
        // isSet points to a member function of the entity. The outer parentheses are required
        // because a call binds tighter than the .* operator.
        if ((entity.*event.isSet)())
            text += QStringLiteral("\n   virtual void on") + QLatin1String(event.name)
                    + QStringLiteral("(kz::dao::detail::JzDao_Helper * dao);");
    }
    return text;
}

// Works on the text written so far instead of returning a piece, because without triggers it has
// to take something away.
void friendForTriggers(const model::entity &entity, QString &text)
{
    if (entity.hasTriggers()) {
        text += QStringLiteral("friend struct kz::dao::detail::KzDao_Trigger<") + entity.getKey() + QStringLiteral(">;");
        return;
    }
    // Removes the indentation already written before this spot, so no line of bare spaces remains.
    // Only spaces are cut: text ending in a newline and three spaces ends in the newline
    // afterwards.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
}

// Declares the struct without defining it and holds it by unique_ptr. The struct is completed in
// the source by PIMPL_IMPLEMENTATION, so the generated class's constructors and destructor must be
// defined there too: destroying the pointer needs the complete type.
QString pimplDefinition(const plugin::cpp_builder &builder, const model::entity &entity)
{
    if (!builder.getPImpl())
        return pimplDisabled();
    const QString name = entity.getName();
    return QStringLiteral("\nprivate:\n\n   struct ") + name + QStringLiteral("_impl;\n   std::unique_ptr<") + name
           + QStringLiteral("_impl> m_pImpl; //!< Private implementation idiom\n");
}

} // namespace cpp_texts

// With no own property the struct is still defined, memberless, so that
// the class's constructors and copies that use it compile.
template <>
void cpp_builder_helper<model::entity, template_parser::PIMPL_IMPLEMENTATION>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    if (!builder.getPImpl()) {
        text += cpp_texts::pimplDisabled();
        return;
    }
    const QString name = element.getName();
    // The struct is nested in the class, hence the doubled name: for Author it reads
    // Author::Author_impl. Q_DECL_HIDDEN keeps its symbols out of the library's exports where the
    // compiler supports that.
    text += QStringLiteral("struct Q_DECL_HIDDEN ") + name + QStringLiteral("::") + name + QStringLiteral("_impl\n{\n");
    // The same list that LIST_PROPERTIES_DEFINITION uses without PIMPL, so switching the setting
    // moves the members but does not change which ones exist. No access labels are written: all
    // members of the struct are public to the class's own code.
    const model::list_of_property_ptr list = builder.memberList(element);
    for (long i = 0; list && i < list->count(); ++i) {
        const model::property_ptr item = list->getByPosition(i);
        if (!item)
            continue;
        text += QStringLiteral("   ") + builder.typeText(*item, false, item->hasRelationship())
                + QStringLiteral(" m_") + item->getName() + QLatin1Char(';');
        if (!item->getDescription().isEmpty())
            text += QStringLiteral(" //!< ") + cpp_texts::lineComment(item->getDescription());
        text += QLatin1Char('\n');
    }
    // Tells initialiserList() whether a base initialiser already opened the list with a colon. The
    // struct has no base, so both constructors begin with false.
    bool written = false;
    text += QStringLiteral("\n   ") + name + QStringLiteral("_impl()") + cpp_texts::initialiserList(builder, element, written, nullptr)
            + QStringLiteral(" { ; }\n");
    // The class's key constructor creates the struct with new Author_impl(id), so the parameter
    // here has the type of the key. Without a key property the type is long and no member is given
    // as the one to take the id.
    const model::property_ptr key = element.getPropertyId(true);
    const QString keyType = key ? builder.typeText(*key) : QStringLiteral("long");
    // Set back because the second constructor starts an initialiser list of its own.
    written = false;
    text += QStringLiteral("   ") + name + QStringLiteral("_impl(const ") + keyType + QStringLiteral(" & id)")
            + cpp_texts::initialiserList(builder, element, written, key.get()) + QStringLiteral(" { ; }\n");
    text += QStringLiteral("   ~") + name + QStringLiteral("_impl() { ; }\n};");
}

// The unique_ptr member deletes the implicit copy operations, so a copyable class has to declare
// its own. PIMPL_COPYABLE_IMPLEMENTATION writes the matching definitions, and a template needs
// both parts.
template <>
void cpp_builder_helper<model::entity, template_parser::PIMPL_COPYABLE_DEFINITION>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    if (!builder.getPImpl()) {
        text += cpp_texts::pimplDisabled();
        return;
    }
    const QString name = element.getName();
    text += QStringLiteral("   ") + name + QStringLiteral("(const ") + name + QStringLiteral(" & other);\n   ") + name
            + QStringLiteral(" & operator=(const ") + name + QStringLiteral(" & other);");
}

template <>
void cpp_builder_helper<model::entity, template_parser::PIMPL_COPYABLE_IMPLEMENTATION>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    if (!builder.getPImpl()) {
        text += cpp_texts::pimplDisabled();
        return;
    }
    const QString name = element.getName();
    // Copies are deep: the constructor allocates a new struct from the other one, and the
    // assignment copies the contents into the struct already owned. Two objects therefore never
    // share one struct, and changing a copy leaves its source alone.
    text += name + QStringLiteral("::") + name + QStringLiteral("(const ") + name
            + QStringLiteral(" & other) : m_pImpl(new ") + name + QStringLiteral("_impl(* other.m_pImpl)) { ; }\n\n")
            + name + QStringLiteral(" & ") + name + QStringLiteral("::operator=(const ") + name
            + QStringLiteral(" & other)\n{\n   if (this != (& other)) { (* m_pImpl) = (* other.m_pImpl); }\n"
                             "   return (* this);\n}");
}

// Declaring copy operations suppresses the implicit moves, so they are declared explicitly.
// Q_DECL_NOEXCEPT matters to containers such as std::vector, which move elements on growth only if
// that cannot throw, and copy them otherwise.
template <>
void cpp_builder_helper<model::entity, template_parser::PIMPL_MOVABLE_DEFINITION>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    if (!builder.getPImpl()) {
        text += cpp_texts::pimplDisabled();
        return;
    }
    const QString name = element.getName();
    text += QStringLiteral("\n#ifdef Q_COMPILER_RVALUE_REFS\n   ") + name + QLatin1Char('(') + name
            + QStringLiteral(" && other) Q_DECL_NOEXCEPT;\n   ") + name + QStringLiteral(" & operator=(") + name
            + QStringLiteral(" && other) Q_DECL_NOEXCEPT;\n#endif // Q_COMPILER_RVALUE_REFS");
}

template <>
void cpp_builder_helper<model::entity, template_parser::PIMPL_MOVABLE_IMPLEMENTATION>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    if (!builder.getPImpl()) {
        text += cpp_texts::pimplDisabled();
        return;
    }
    const QString name = element.getName();
    // A move hands over the pointer and copies no member, which leaves the source object with a
    // null m_pImpl. The #ifdef must be the same as around the declarations, otherwise one side
    // would exist without the other.
    text += QStringLiteral("\n#ifdef Q_COMPILER_RVALUE_REFS\n") + name + QStringLiteral("::") + name + QLatin1Char('(')
            + name + QStringLiteral(" && other) Q_DECL_NOEXCEPT : m_pImpl(std::move(other.m_pImpl)) { ; }\n") + name
            + QStringLiteral(" & ") + name + QStringLiteral("::operator=(") + name
            + QStringLiteral(" && other) Q_DECL_NOEXCEPT { if (this != (& other)) { m_pImpl = std::move(other.m_pImpl); "
                             "}; return (* this); }\n#endif // Q_COMPILER_RVALUE_REFS");
}

} // namespace tools
