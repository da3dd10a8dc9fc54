/*
 * Builds trees of JSON files for the import tests, runs one import in the test's own process and
 * reads back what it left on disk. The JSON builders return text that callers nest into one
 * another and hand to tree::write(), which puts it below a temporary folder that lives as long as
 * the tree object. runProcess() then takes the tree's root file and a project, and the file
 * readers inspect the result through a separate SQLite connection or as plain bytes. The builders
 * do not check their arguments, so tests can use them for invalid trees too.
 */
#include "sci_fixture.h"

#include "source_control_import_process.h"

#include "core/context/ctx_project.h"
#include "core/mapping/registration/kz_class.h"
#include "core/model/project/entity.h"
#include "core/model/support/persistable.h"
#include "kzeron/registry/jz_data_member.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace sci_test {

const char goldenGuid[] = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

namespace {

// Derives from model::persistable to read its static switches, which needs no object.
struct sci_switch_probe : public model::persistable
{
    static bool allOff()
    {
        return !m_bDisableTriggers && !m_bDisableValidation && !m_bDisableUpdateDateTimeModif
               && !m_bDisableCheckProjectVersion && !m_bDisableCreateInverseRelation;
    }
};

QByteArray sciQuoted(const QString &text)
{
    QByteArray quoted = text.toUtf8();
    // Backslashes are doubled first; the other way round, the ones added before quotes would be
    // doubled too. For example a"b becomes "a\"b". Control characters pass unescaped, so a text
    // with a line break would not give valid JSON.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

} // namespace

tree::tree(const QString &projectName) : m_name(projectName)
{
    // The root file exists from the start, so a test adds only the files it is about, or
    // overwrites this one.
    write(m_name + QStringLiteral(".tvl.export.json"), rootJson(m_name));
}

QString tree::rootFile() const
{
    return QDir(m_dir.path()).filePath(m_name + QStringLiteral(".tvl.export.json"));
}

bool tree::write(const QString &relative, const QByteArray &text) const
{
    const QString path = QDir(m_dir.path()).filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An existing file is cut to nothing first, so a shorter text leaves no old tail. An
    // incomplete write counts as failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

bool tree::remove(const QString &relative) const
{
    return QFile::remove(QDir(m_dir.path()).filePath(relative));
}

bool tree::copyGolden() const
{
    // This removes the temporary folder itself, root file included, so it has to be made again
    // before anything is written.
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
    const QDir golden(QStringLiteral(SC_GOLDEN_DIR));
    QDirIterator walk(golden.path(), QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString source = walk.next();
        QString relative = golden.relativeFilePath(source);
        // The GUID mark is replaced in file names as well as in contents, so a file's name and the
        // GUID inside it still agree.
        relative.replace(QStringLiteral("<generated GUID>"), QString::fromLatin1(goldenGuid));
        QByteArray text = readBytes(source);
        text.replace("<generated GUID>", goldenGuid).replace("<now>", "20240203040506");
        // Stopping here leaves the tree partly filled, so the caller has to check the result.
        if (!write(relative, text))
            return false;
    }
    return true;
}

QByteArray rootJson(const QString &name)
{
    // The batch test edits this text by searching for "export": { and the spacing there must stay
    // as it is.
    return "{\n    \"project\": {\n        \"name\": " + sciQuoted(name)
           + ",\n        \"description\": \"\",\n        \"version\": \"0\",\n"
             "        \"dt_creation\": \"20240102030405\",\n        \"dt_modification\": \"20240203040506\"\n    },\n"
             "    \"export\": {\"date_time\": \"\"}\n}\n";
}

QByteArray propertyJson(const QString &key, const QString &name, const QString &type, const QString &entityKey,
                        const QString &enumKey)
{
    return "{\"key\": " + sciQuoted(key) + ", \"name\": " + sciQuoted(name)
           + ", \"property_type\": {\"primitive_type\": " + sciQuoted(type) + ", \"entity_type_key\": "
           + sciQuoted(entityKey) + ", \"enumeration_type_key\": " + sciQuoted(enumKey) + "}}";
}

QByteArray relationJson(const QString &ownerKey, const QString &name, const QString &kind, const QString &targetKey,
                        const QString &targetName)
{
    // Only the two "to-many" kinds get a foreign key and a std::vector; the owner key and the
    // extra table are for many-to-many alone. A many-to-one relationship therefore has all four
    // fields empty.
    const bool many = kind == QLatin1String("one-to-many") || kind == QLatin1String("many-to-many");
    return "{\"type_relation\": " + sciQuoted(kind) + ", \"foreign_key\": " + sciQuoted(many ? QStringLiteral("fk") : QString())
           + ", \"foreign_key_owner\": " + sciQuoted(kind == QLatin1String("many-to-many") ? QStringLiteral("fko") : QString())
           + ", \"extra_table\": " + sciQuoted(kind == QLatin1String("many-to-many") ? QStringLiteral("t_extra") : QString())
           + ", \"entity_target_key\": " + sciQuoted(targetKey) + ", \"property_target_name\": " + sciQuoted(targetName)
           + ", \"property\": {\"key\": " + sciQuoted(ownerKey + QStringLiteral("::") + name) + ", \"name\": "
           + sciQuoted(name) + ", \"property_type\": {\"decoration\": \"std::shared_ptr\", \"collection\": "
           + sciQuoted(many ? QStringLiteral("std::vector") : QString()) + ", \"entity_type_key\": "
           + sciQuoted(targetKey) + "}}}";
}

QByteArray entityJson(const QString &nameSpace, const QString &name, const QByteArray &properties,
                      const QByteArray &relationships, const QString &parentKey)
{
    // Without a namespace the key is the bare name, "Order"; with one it is "shop::Order", and the
    // property keys extend it to "shop::Order::id".
    const QString key = nameSpace.isEmpty() ? name : nameSpace + QStringLiteral("::") + name;
    // Empty bytes mean the default property. An entity with no properties has to be asked for with
    // "[]".
    const QByteArray list =
        properties.isEmpty() ? "[" + propertyJson(key + QStringLiteral("::label"), QStringLiteral("label")) + "]" : properties;
    return "{\n\"key\": " + sciQuoted(key) + ",\n\"name\": " + sciQuoted(name) + ",\n\"namespace\": " + sciQuoted(nameSpace)
           + ",\n\"entity_parent_key\": " + sciQuoted(parentKey) + ",\n\"property_primary_key\": "
           + propertyJson(key + QStringLiteral("::id"), QStringLiteral("id"), QStringLiteral("long"))
           + ",\n\"list_properties\": " + list + ",\n\"list_relationships\": " + relationships + "\n}\n";
}

QByteArray enumJson(const QString &nameSpace, const QString &name, const QByteArray &values)
{
    // The key is a fixed word that does not follow from the namespace and name, unlike the one
    // entityJson() writes.
    return "{\"key\": \"ignored\", \"name\": " + sciQuoted(name) + ", \"namespace\": " + sciQuoted(nameSpace)
           + ", \"list_of_key_value\": " + values + "}\n";
}

QByteArray commentJson(const QString &guid, const QString &title)
{
    return "{\"list_meta_data\": {\"TVL_GUID\": " + sciQuoted(guid) + "}, \"comment_title\": " + sciQuoted(title)
           + ", \"comment_text\": \"text\"}\n";
}

kz_bool runProcess(const QString &rootFile, model::project &project)
{
    plugin::source_control_import plugin;
    plugin.setImportPath(rootFile);
    kz_bool result;
    {
        // The inner block destroys the process object before the context is loaded again, while
        // the plug-in it was given a pointer to still exists. The reload happens whether the
        // import succeeded or failed.
        plugin::source_control_import_process process;
        result = process.import(&plugin, project);
    }
    context::ctx_project::loadContext();
    return result;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty bytes as an empty file, and so the same
    // hash in fileHash().
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fileHash(const QString &path)
{
    return QCryptographicHash::hash(readBytes(path), QCryptographicHash::Sha256).toHex();
}

QStringList treeFiles(const QString &dir)
{
    QStringList files;
    QDirIterator walk(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << QDir(dir).relativeFilePath(walk.next());
    // QDirIterator promises no order, so the names are sorted to make lists comparable.
    files.sort();
    return files;
}

QStringList fileRows(const QString &file, const QString &sql)
{
    QStringList rows;
    {
        // The query and the connection object must be gone before removeDatabase(), hence the
        // block. The connection name is fixed, so one call has to end before the next begins.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sci_probe"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            // A failed statement only warns and gives no rows; a file that does not open gives
            // none either. A NULL column reads as an empty text.
            if (!query.exec(sql))
                qWarning("probe failed: %s", qPrintable(sql));
            while (query.next()) {
                QStringList columns;
                for (int i = 0; i < query.record().count(); ++i)
                    columns << query.value(i).toString();
                rows << columns.join(QLatin1Char('|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sci_probe"));
    return rows;
}

QVariant fileValue(const QString &file, const QString &sql)
{
    const QStringList rows = fileRows(file, sql);
    // Takes the first row as fileRows() joins it, which for a statement with one column is that
    // column's text. No row gives an invalid QVariant, which differs from an empty text.
    return rows.isEmpty() ? QVariant() : QVariant(rows.first());
}

bool switchesAreBack()
{
    // Of the identifiers, the one of model::entity is looked at.
    return sci_switch_probe::allOff()
           && kz::KzSingleton<kz::KzClass<model::entity>>::getSingleton()->getId(true)->getAutoIncrement();
}

} // namespace sci_test
