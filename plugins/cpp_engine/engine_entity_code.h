#pragma once

// The entity texts that the services and model/view exports write alike for
// their custom templates: property members and accessors, the class
// registration, constructors and related classes. Each appends to the text.

#include "core/model/support/model_fwd.h"

#include <QString>

#include <functional>

namespace tools::cpp_engine {

// The data members, with access labels and line comments.
void appendPropertiesDefinition(QString &text, model::entity &element);
// The getter and setter declarations.
void appendPropertiesGetter(QString &text, model::entity &element);
void appendPropertiesSetter(QString &text, model::entity &element);
// The getter and setter definitions.
void appendImplementPropertiesGetter(QString &text, model::entity &element);
void appendImplementPropertiesSetter(QString &text, model::entity &element);
// The body of the class registration: class settings, key, data members,
// relations and validators.
void appendRegisterClass(QString &text, model::entity &element);
// The static relation names; nothing without relationships.
void appendStaticRelationsKeys(QString &text, model::entity &element);
// The default constructor and the constructor from a key, with the base
// initialiser and the members' defaults.
void appendConstructor(QString &text, model::project &project, model::entity &element);
void appendConstructorWithKey(QString &text, model::project &project, model::entity &element);
// A forward declaration of each related class, inside the namespace that
// `namespaceOf` gives when the class has a namespace of its own.
void appendForwardDeclarations(QString &text, model::entity &element,
                               const std::function<QString(const model::entity &)> &namespaceOf);
// An include of each related class's header, named flat key + `suffix`.
void appendIncludeForwardDeclarations(QString &text, model::entity &element, const QString &suffix);

} // namespace tools::cpp_engine
