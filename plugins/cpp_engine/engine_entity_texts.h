#pragma once

// Short per-entity texts that the services and model/view placeholder
// dispatches write alike: base classes, the class comment, the validator
// and the trigger declarations.

#include "core/model/support/model_fwd.h"

#include <QString>

namespace tools::cpp_engine {

// The key of the resolved base entity, else the fallback.
QString baseKeyOr(model::project &project, const model::entity &entity, const QString &fallback);

// INHERIT_FROM: the base entity's key; without one the " : public " (or
// ": public ", ", public ") that the template put before it goes.
void appendInheritFrom(QString &text, model::project &project, const model::entity &entity);

// KZ_REGISTER_BASE_CLASS: the base entity's key, else "QObject" when the
// class written so far holds "Q_OBJECT\n", else the no-base trait.
void appendRegisterBaseClass(QString &text, model::project &project, const model::entity &entity);

// FRIEND_FOR_TRIGGERS: the friend line of the trigger traits; without
// triggers the blanks before the placeholder go.
void appendFriendForTriggers(QString &text, const model::entity &entity);

// The class comment block; empty without a description.
QString classDescription(const QString &description);

// The declaration of the validator method; empty without one.
QString validatorMethod(const QString &method);

// The declarations of the entity's trigger hooks; empty without triggers.
QString triggersMethods(const model::entity &entity);

// The forward declaration of the class and of its trigger traits; the
// class is declared between `namespaceBegin` and `namespaceEnd` when the
// entity has a namespace. Empty without triggers.
QString triggersForward(const model::entity &entity, const QString &namespaceBegin, const QString &namespaceEnd);

} // namespace tools::cpp_engine
