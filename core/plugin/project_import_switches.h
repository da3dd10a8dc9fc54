#pragma once

// The process-wide persistence switches that an import turns while it
// writes a rebuilt project into its temporary copy: the auto-increment of
// the identifier of the nine project classes (off: rows keep the ids given),
// triggers and validation of the model, and the three switches of reading
// (dates kept, no version stamp, no inverse created). A guard puts every
// one of them back when it ends, whatever path the import took.

namespace plugin {
namespace import_switches {

// The identifier's auto-increment of model::project, entity, enumeration,
// property, property_type, relationship, comment, project_params and group.
void changeAutoIncrement(bool flag);
// model::persistable::setDisableTriggers and setDisableValidation.
void changeTriggersAndValidation(bool disable);
// setDisableUpdateDateTimeModif, setDisableCheckProjectVersion and
// setDisableCreateInverseRelation.
void changeReadSwitches(bool disable);
// All five switches off, then auto-increment on.
void restoreAll();

// Restores every switch at the end of its scope.
class guard
{
public:
    guard() = default;
    ~guard();
    guard(const guard &) = delete;
    guard &operator=(const guard &) = delete;
};

} // namespace import_switches
} // namespace plugin
