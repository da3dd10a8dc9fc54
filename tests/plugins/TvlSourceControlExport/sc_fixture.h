#pragma once

// Shared pieces of the source-control export tests: a project file in a
// temporary folder (the current project while the fixture lives, in an
// installation of its own where a recording prompter answers), the shop
// project of the golden tree saved into it, and readers of a written tree.

#include "source_control_export.h"

#include "context_fixtures.h"
#include "core/model/model_fwd.h"
#include "support/recording_prompter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace sc_test {

class project_on_disk
{
public:
    project_on_disk();
    ~project_on_disk();

    project_on_disk(const project_on_disk &) = delete;
    project_on_disk &operator=(const project_on_disk &) = delete;

    QString location() const { return m_dir.path(); }
    QString filePath() const;
    // A folder of the temporary folder, made on the first call.
    QString exportDir() const;

    // Saves the entity, with its properties and relationships, as a member
    // of the current project; false (with a warning) when it fails.
    bool save(const model::entity_ptr &entity);
    // Reads the whole project anew from its file and makes it current.
    model::project_ptr reload();
    model::project_ptr project() const;
    // Runs one statement on the project file from outside the mapping layer.
    bool exec(const QString &sql) const;

    tvltest::recording_prompter prompter;

private:
    std::unique_ptr<context_test::app_data_dir> m_data;
    QTemporaryDir m_dir;
};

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
// shop::sales::SpecialOrder, a read-only shop::Archive, shop::Tag, the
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
