/*
 * Builds short pieces of C++ text for one entity. The append functions work on the text written so
 * far, which they may search or trim, so each must be called just when the text has reached its
 * placeholder; the others return a text of their own. The trigger pieces all depend on
 * hasTriggers(), so the friend line, the hook declarations and the forward declaration appear
 * together or not at all.
 */
#include "engine_entity_texts.h"

#include "engine_namespaces.h"
#include "engine_texts.h"

#include "core/model/project/entity.h"
#include "core/tools/string_helper.h"

namespace tools::cpp_engine {

QString baseKeyOr(model::project &project, const model::entity &entity, const QString &fallback)
{
    const model::entity_ptr base = baseEntity(project, entity);
    return base ? base->getKey() : fallback;
}

void appendInheritFrom(QString &text, model::project &project, const model::entity &entity)
{
    if (const model::entity_ptr base = baseEntity(project, entity))
        text += base->getKey();
    else
        removeInheritance(text);
}

void appendRegisterBaseClass(QString &text, model::project &project, const model::entity &entity)
{
    // Searches everything written so far, so the Q_OBJECT line must already be in the text. The
    // line feed in the pattern keeps a longer word that begins with Q_OBJECT from matching.
    const bool qObject = text.contains(QLatin1String("Q_OBJECT\n"));
    text += baseKeyOr(project, entity,
                      qObject ? QStringLiteral("QObject") : QStringLiteral("kz::trait::no_base_class_defined"));
}

void appendFriendForTriggers(QString &text, const model::entity &entity)
{
    if (entity.hasTriggers()) {
        text += QStringLiteral("friend struct kz::dao::detail::KzDao_Trigger<") + entity.getKey()
                + QStringLiteral(">;");
        return;
    }
    // Only spaces go, so the line feed before them stays and a line that held just the indented
    // placeholder becomes empty.
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
}

QString classDescription(const QString &description)
{
    if (description.isEmpty())
        return QString();
    return QStringLiteral("/*!\n * \\brief ") + tools::string_helper::toCppBlockComment(description)
           + QStringLiteral("\n */");
}

QString validatorMethod(const QString &method)
{
    if (method.isEmpty())
        return QString();
    // The text brings its own access label, so members that follow it in the class are private
    // until another label.
    return QStringLiteral("private:\n\n   // The following validator method must be implemented in a custom code\n   void ")
           + method + QStringLiteral("(kz::KzInvalidValueX & invalidValues);");
}

QString triggersMethods(const model::entity &entity)
{
    if (!entity.hasTriggers())
        return QString();
    QString text = QStringLiteral("protected:\n\n   // The following triggers methods must be implemented in a custom code");
    for (const trigger_event &event : triggerEvents) {
        // Each row pairs a name with a pointer to the entity's test for that event. A row named X
        // whose test is true adds "virtual void onX(...)".
        if ((entity.*event.isSet)())
            text += QStringLiteral("\n   virtual void on") + QLatin1String(event.name)
                    + QStringLiteral("(kz::dao::detail::JzDao_Helper * dao);");
    }
    return text;
}

QString triggersForward(const model::entity &entity, const QString &namespaceBegin, const QString &namespaceEnd)
{
    if (!entity.hasTriggers())
        return QString();
    QString text;
    // The class is declared by its bare name inside its namespace and comes before the
    // specialisation, which names it by its key as a template argument and needs it declared.
    const bool inNamespace = !entity.getNamespace().isEmpty();
    if (inNamespace)
        text += namespaceBegin + QLatin1Char('\n');
    text += QStringLiteral("class ") + entity.getName() + QStringLiteral(";\n");
    if (inNamespace)
        text += namespaceEnd + QLatin1Char('\n');
    return text + detailNamespaceBegin() + QStringLiteral("\ntemplate <>\nstruct KzDao_Trigger<") + entity.getKey()
           + QStringLiteral(">;\n") + detailNamespaceEnd();
}

} // namespace tools::cpp_engine
