#pragma once

// Shared pieces of the C++ export tests: an installation of its own whose
// mapping-library path is a temporary folder, a project "shop" whose file
// lies in a temporary folder, the plug-in set to export there with custom
// templates, and a recording prompter.

#include "cpp_export.h"

#include "context_fixtures.h"
#include "core/model/project/relationship.h"
#include "core/model/support/model_fwd.h"
#include "plugin_project_fixture.h"
#include "support/recording_prompter.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace cpp_test {

// The kind-4 templates that the setup gives the plug-in: a banner, plain
// text, project-level placeholders, a custom placeholder and a run of four
// line feeds.
QString headerTemplate();
QString sourceTemplate();

class export_setup
{
public:
    export_setup();
    ~export_setup();

    export_setup(const export_setup &) = delete;
    export_setup &operator=(const export_setup &) = delete;

    // The project's folder, the export folder "<location>/out" and the
    // mapping-library folder "<location>/kz" (both made).
    QString location() const { return m_dir.path(); }
    QString exportDir() const;
    QString kzeronDir() const;
    model::project_ptr project() const;
    // The file of this installation's global database.
    QString globalDatabase() const;

    // An element of that id and key ("ns::sub::Name"), appended to the
    // project's list in memory.
    model::entity_ptr addEntity(long id, const QString &key);
    model::enumeration_ptr addEnumeration(long id, const QString &key);
    // Saves the entities and enumerations of the project's lists into its
    // file and reads the project back.
    void saveAll();

    plugin::cpp_export plugin;
    tvltest::recording_prompter prompter;

private:
    std::unique_ptr<context_test::app_data_dir> m_data;
    QTemporaryDir m_dir;
};

using tvltest::batch_host;
using tvltest::modificationTimes;
using tvltest::tree;
using tvltest::writeFile;
// "key=value" of the plug-in rows stored under the GUID in the project
// file, in row order, read with a connection of its own; a NULL value
// shows as empty.
QStringList storedRows(const QString &file, const QString &guid);
// The project file of the setup.
QString projectFile(const export_setup &setup);
// A script of tests/plugins/TvlCppExport/scripts.
QString scriptPath(const QString &name);
// The ten project files of a project of that name, relative to the export
// directory.
QStringList projectFiles(const QString &projectName);
// The class files and the project files, sorted as `tree` lists them.
QStringList withProjectFiles(const QStringList &classFiles, const QString &projectName = QStringLiteral("shop"));

} // namespace cpp_test

namespace cpp_test {

using tvltest::addProperty;

// A new entity of that key (id 0) with a key "id" (long) and a "name"
// (QString): what the project file accepts.
model::entity_ptr newEntity(const QString &key);

// A property of that id, name and C++ type appended to the entity; a key
// property becomes the entity's key.
model::property_ptr addIdentifiedProperty(const model::entity_ptr &owner, long id, const QString &name,
                                          const QString &cppType, bool primaryKey = false);
// A property of that id carrying a relationship of that kind to the target
// (a std::shared_ptr in a std::vector; the vector only counts for to-many
// kinds); the relationship's id is ten times the property's.
model::property_ptr addRelation(const model::entity_ptr &owner, long id, const QString &name,
                                const model::entity_ptr &target, model::relationship::type_relation kind);

// The library model of the class goldens, in the setup's project in
// memory: enumerations a::b::status (Qt) and colour; entities a::b::author
// (a long key, string defaults holding a double quote, a backslash and a
// final backslash, optional QString and int members, a status member, a
// one-to-many "books"), a::b::book (a many-to-one "author", the inverse of
// "books", a many-to-many "tags" and a colour member "hue"), a::b::tag (a
// QString key, the many-to-many "books", inverse of "tags", and an
// after-insert trigger) and a::b::poet (derived from a::b::author, a member
// of its own and a many-to-one "favourite" tag).
void addLibraryModel(export_setup &setup);

// The child widget of that object name.
template <class T>
T *child(const QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

// A one-to-many relationship from the owner to the target whose foreign key
// names a property the target does not have: a schema failure.
void addBrokenOneToMany(const model::entity_ptr &owner, const model::entity_ptr &target);

} // namespace cpp_test
