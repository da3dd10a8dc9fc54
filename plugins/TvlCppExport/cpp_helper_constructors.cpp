// The constructors of a generated class and the registration of a key type
// other than "long".

#include "cpp_builder.h"
#include "cpp_builder_helper.h"

#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"

namespace {

// One constructor definition: the base entity's constructor and then the
// struct's (PIMPL) or the members' initialisers; `forwarded` is what both
// constructors receive, and the key member (when given) takes the id.
void cppConstructor(const plugin::cpp_builder &builder, QString &text, model::project &project,
                    model::entity &element, const QString &parameters, const QString &forwarded,
                    const model::property *key)
{
    const QString name = element.getName();
    text += name + QStringLiteral("::") + name + QLatin1Char('(') + parameters + QLatin1Char(')');
    bool written = false;
    if (const model::entity_ptr base = tools::cpp_engine::baseEntity(project, element)) {
        text += QStringLiteral(" : ") + base->getKey() + QLatin1Char('(') + forwarded + QLatin1Char(')');
        written = true;
    }
    if (builder.getPImpl()) {
        text += (written ? QStringLiteral(", ") : QStringLiteral(" : ")) + QStringLiteral("m_pImpl(new ") + name
                + QStringLiteral("_impl(") + forwarded + QStringLiteral(")) { ; }");
        return;
    }
    text += tools::cpp_texts::initialiserList(builder, element, written, key) + QStringLiteral(" { ; }");
}

} // namespace

namespace tools {

template <>
void cpp_builder_helper<model::entity, template_parser::IMPLEMENT_CONSTRUCTOR>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &project, model::entity &element)
{
    cppConstructor(builder, text, project, element, QString(), QString(), nullptr);
}

// Written only with a key property whose type text is known: the header
// declares this constructor on the same condition.
template <>
void cpp_builder_helper<model::entity, template_parser::IMPL_CONSTRUCTOR_WITH_PRIMARY_KEY>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &project, model::entity &element)
{
    const model::property_ptr key = element.getPropertyId(true);
    const QString keyType = key ? builder.typeText(*key) : QString();
    if (keyType.isEmpty())
        return;
    cppConstructor(builder, text, project, element, QStringLiteral("const ") + keyType + QStringLiteral(" & id"),
                   QStringLiteral("id"), key.get());
}

template <>
void cpp_builder_helper<model::entity, template_parser::KZ_REGISTER_PRIMARY_KEY_TYPE>::process(
    const plugin::cpp_builder &builder, QString &text, model::project &, model::entity &element)
{
    if (const model::property_ptr key = element.getPropertyId(true))
        text += cpp_engine::registerPrimaryKeyType(element.getKey(), builder.typeText(*key));
}

} // namespace tools
