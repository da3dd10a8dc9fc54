#pragma once

// Generated texts that every C++ export writes alike: the dated banners,
// the primary-key registration and the trigger traits of an entity.

#include <QString>

#include <memory>

namespace model {
class entity;
class project;
} // namespace model

namespace tools::cpp_engine {

enum class banner_kind { source, project };

// The three banner lines, each ending "\n", dated now: a "/****" comment
// box for sources, a "####" box for qmake and CMake files.
QString banner(banner_kind kind);

// The project's name as it stands in macros and include guards: upper
// case, every character that an identifier cannot hold as '_', and '_'
// before a leading digit ("my-shop" gives "MY_SHOP").
QString projectMacroName(const QString &projectName);

// The entity's base entity as the project holds it; null without one, or
// when the project has none of that id (or only an unsaved one).
std::shared_ptr<model::entity> baseEntity(model::project &project, const model::entity &entity);

// The registration of a key type other than "long" for the entity of that
// key; a type holding a comma gets a typedef first. Empty for an empty or
// "long" type.
QString registerPrimaryKeyType(const QString &entityKey, const QString &keyType);

// The specialisation of the mapping library's trigger traits for the
// entity: each event calls the entity's own hook, the base's traits, or
// nothing. Empty for an entity without trigger.
QString triggersSpecialization(model::project &project, const model::entity &entity);

// The text that opens the mapping library's "kz::dao::detail" namespace
// around trigger traits (from a line feed on), and the text that closes it.
const QString &detailNamespaceBegin();
const QString &detailNamespaceEnd();

// The eight trigger events in their fixed order, with the entity's flag.
struct trigger_event
{
    const char *name;
    bool (model::entity::*isSet)() const;
};
extern const trigger_event triggerEvents[8];

} // namespace tools::cpp_engine
