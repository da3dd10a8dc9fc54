#pragma once

// Shared pieces of the source-control export tests: the project file of
// the plug-in tests, the shop project of the golden tree saved into it, and
// readers of a written tree.

#include "source_control_export.h"

#include "core/model/support/model_fwd.h"
#include "plugin_project_fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sc_test {

using project_on_disk = tvltest::project_on_disk;

// An unsaved entity of that namespace and name with an identifier "id".
model::entity_ptr entity(const QString &nameSpace, const QString &name);
// A property of the C++ type appended to the entity's list.
model::property_ptr property(const model::entity_ptr &owner, const QString &name, const QString &cppType);

// The ids that the shop project got in its file.
struct shop_ids
{
    long order = 0;
    long status = 0;
    long commentWithGuid = 0;
    long commentWithoutGuid = 0;
};

// The GUID that the golden tree writes for the comment saved without one.
extern const char generatedGuidMarker[];

// Saves the shop project of the golden tree into the file and reloads it:
// shop::sales::Order (identifier; "reference" with meta data, "flagged"
// flagged as key, "untyped" whose type is dropped after the reload; a
// many-to-one "customer" with its one-to-many inverse; a many-to-many
// "tags" with its inverse), shop::sales::Customer, a derived
// shop::sales::RushOrder, a read-only shop::Archive, shop::Tag, the
// entities a_b::C and a::b_C, the enumeration shop::Status, two comments
// (one without TVL_GUID), plug-in rows (one "DB_Password"), project
// parameters with a script entry, colours of the five levels (one of a
// deleted entity) and a box of each kind (one of a deleted entity). Every
// stored date is fixed.
shop_ids saveShop(project_on_disk &disk);

// The paths of every file below the folder, relative, sorted.
QStringList treeFiles(const QString &dir);
QByteArray readBytes(const QString &path);
// Writes a user script file; false when it cannot be written.
bool writeScript(const QString &path, const QByteArray &text);

} // namespace sc_test
