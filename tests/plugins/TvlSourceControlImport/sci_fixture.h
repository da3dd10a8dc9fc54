#pragma once

// Shared pieces of the source-control import tests: trees of JSON files
// written by the tests (or copied from the export's golden tree), the run
// of one import on the fixture project, and readers of what it left.

#include "plugin_project_fixture.h"
#include "source_control_import.h"

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace sci_test {

using project_on_disk = tvltest::project_on_disk;

// The GUID and date that stand for the export's generated values in the
// golden tree.
extern const char goldenGuid[];

// A tree in a temporary folder whose root file is "<name>.tvl.export.json".
class tree
{
public:
    explicit tree(const QString &projectName = QStringLiteral("shop"));

    QString dir() const { return m_dir.path(); }
    QString rootFile() const;
    // Writes (replaces) a file below the tree; its folders are made.
    bool write(const QString &relative, const QByteArray &text) const;
    bool remove(const QString &relative) const;
    // Replaces the whole tree by the export's golden tree.
    bool copyGolden() const;

private:
    QTemporaryDir m_dir;
    QString m_name;
};

// The JSON of the root file of a project of that name.
QByteArray rootJson(const QString &name);
// The JSON of an entity file: identifier "id", the given property array
// (by default one "label" property), relationship array and optional base.
QByteArray entityJson(const QString &nameSpace, const QString &name, const QByteArray &properties = QByteArray(),
                      const QByteArray &relationships = "[]", const QString &parentKey = QString());
// One property object of a given C++ type, optionally typed by an entity
// or an enumeration.
QByteArray propertyJson(const QString &key, const QString &name, const QString &type = QStringLiteral("int"),
                        const QString &entityKey = QString(), const QString &enumKey = QString());
// One relationship object carried by a property of the entity.
QByteArray relationJson(const QString &ownerKey, const QString &name, const QString &kind, const QString &targetKey,
                        const QString &targetName = QString());
QByteArray enumJson(const QString &nameSpace, const QString &name, const QByteArray &values = "{\"A\": \"1\"}");
QByteArray commentJson(const QString &guid, const QString &title = QStringLiteral("note"));

// Imports the tree into the current project of the fixture as the process
// does it; the project file is the fixture's.
kz_bool runProcess(const QString &rootFile, model::project &project);

QByteArray fileHash(const QString &path);
// Every file name below the folder, relative, sorted.
QStringList treeFiles(const QString &dir);
QByteArray readBytes(const QString &path);
// The first column of the first row of a statement on the file.
QVariant fileValue(const QString &file, const QString &sql);
// Every row of a statement, its columns joined by "|".
QStringList fileRows(const QString &file, const QString &sql);

// True when the five persistence switches are off and the identifiers of
// the project classes auto-increment again.
bool switchesAreBack();

} // namespace sci_test
