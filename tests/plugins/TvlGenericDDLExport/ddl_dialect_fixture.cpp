/*
 * Builds a sample project on disk through the model's own save calls and turns it into DDL scripts
 * held as text. The constructor works in two passes: the entities and their plain columns are
 * saved first, then, after a reload, the stored entities are looked up by name and linked, so that
 * a link's target is already stored. The local helpers set up objects in memory, and the save or
 * saveChanged that follows stores them. exportScripts accepts any project_on_disk, so other
 * fixtures can use it too; exportFull reduces its result to one script.
 */
#include "ddl_dialect_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QtTest>

namespace ddl_test {

namespace {

// A property of the entity in the fixture's column order.
model::property_ptr ddlDialectColumn(const model::entity_ptr &owner, const QString &name, const QString &cppType,
                                     int order)
{
    const model::property_ptr made = property(owner, 0, name, cppType);
    made->setOrder(order);
    return made;
}

// An entity with a key of that C++ type over the column text given (empty:
// the key's name), or without key when the key name is empty.
model::entity_ptr ddlDialectEntity(const QString &name, const QString &keyName, const QString &keyType,
                                   const QString &keyColumns = QString())
{
    // The table's name is derived from the entity's: book gives t_book. The id is passed as 0, so
    // later code finds the entity by its name.
    const model::entity_ptr made = entity(0, name, QStringLiteral("t_") + name);
    if (!keyName.isEmpty())
        property(made, 0, keyName, keyType, keyColumns, true);
    return made;
}

// A relationship of that kind from the owner to the target, over the
// column text given, in the owner's column order.
model::property_ptr ddlDialectLink(const model::entity_ptr &owner, const QString &name,
                                   const model::entity_ptr &target, model::relationship::type_relation kind,
                                   const QString &columns, int order)
{
    const model::property_ptr made = relation(owner, 0, name, target, kind, 0);
    // The column text stays empty where the link has no column in the owner's table: the to-many
    // sides, and publisher's one-to-one, which is tied by the keys. A key of two columns takes two
    // names parted by a bar.
    made->setColumnName(columns);
    made->setOrder(order);
    // A to-many property holds a list of targets, so its type needs a collection; the to-one kinds
    // keep the type as relation made it.
    if (kind == model::relationship::one_to_many || kind == model::relationship::many_to_many)
        made->getType()->setCollection(model::property_type::collection_qt_list);
    return made;
}

} // namespace

dialect_fixture::dialect_fixture()
{
    auto genre = std::make_shared<model::enumeration>();
    genre->setName(QStringLiteral("genre"));
    genre->addOrModifyKeyValue(QStringLiteral("FICTION"), QStringLiteral("0"));
    genre->addOrModifyKeyValue(QStringLiteral("SCIENCE"), QStringLiteral("1"));
    genre->setProject(project());
    // A constructor can return no error, so a failed save is written as a warning to the test log
    // and the set-up goes on.
    const QSqlError error = genre->kzSave(nullptr);
    if (error.isValid())
        qWarning("saving genre: %s", qPrintable(error.text()));

    const model::entity_ptr person = ddlDialectEntity(QStringLiteral("person"), QStringLiteral("id"), QStringLiteral("long"));
    const model::property_ptr name = ddlDialectColumn(person, QStringLiteral("name"), QStringLiteral("QString"), 1);
    name->setAllowNull(false);
    name->setIsIndex(true);
    // person is saved and reloaded before author is made, because author's parent has to be the
    // stored person found by name, not the object built above.
    save(person);
    reload();

    const model::entity_ptr author = ddlDialectEntity(QStringLiteral("author"), QString(), QString());
    author->setParent(entityNamed(QStringLiteral("person")));
    ddlDialectColumn(author, QStringLiteral("email"), QStringLiteral("QString"), 1)->setUnique(true);
    ddlDialectColumn(author, QStringLiteral("born"), QStringLiteral("QDate"), 2);
    author->setSoftDeleteColumn(QStringLiteral("deleted"));
    save(author);

    const model::entity_ptr category =
        ddlDialectEntity(QStringLiteral("category"), QStringLiteral("code"), QStringLiteral("QString"));
    ddlDialectColumn(category, QStringLiteral("label"), QStringLiteral("QString"), 1)->setAllowNull(false);
    save(category);

    const model::entity_ptr book = ddlDialectEntity(QStringLiteral("book"), QStringLiteral("id"), QStringLiteral("long"));
    const model::property_ptr title = ddlDialectColumn(book, QStringLiteral("title"), QStringLiteral("QString"), 1);
    title->setAllowNull(false);
    title->setIsIndex(true);
    const model::property_ptr isbn = ddlDialectColumn(book, QStringLiteral("isbn"), QStringLiteral("QString"), 2);
    isbn->setAllowNull(false);
    isbn->setUnique(true);
    ddlDialectColumn(book, QStringLiteral("price"), QStringLiteral("double"), 3);
    ddlDialectColumn(book, QStringLiteral("pages"), QStringLiteral("int"), 4)->setIsIndex(true);
    save(book);

    // The two column names match the pair's parts in order: edition_no holds the long and language
    // the QString. A reference to edition therefore needs two columns as well.
    const model::entity_ptr edition = ddlDialectEntity(QStringLiteral("edition"), QStringLiteral("key"),
                                                       QStringLiteral("std::pair<long, QString>"),
                                                       QStringLiteral("edition_no|language"));
    ddlDialectColumn(edition, QStringLiteral("printed_on"), QStringLiteral("QDate"), 1);
    save(edition);

    const model::entity_ptr copy = ddlDialectEntity(QStringLiteral("copy"), QStringLiteral("id"), QStringLiteral("long"));
    ddlDialectColumn(copy, QStringLiteral("barcode"), QStringLiteral("QString"), 1)->setUnique(true);
    save(copy);

    const model::entity_ptr publisher =
        ddlDialectEntity(QStringLiteral("publisher"), QStringLiteral("id"), QStringLiteral("long"));
    ddlDialectColumn(publisher, QStringLiteral("name"), QStringLiteral("QString"), 1);
    save(publisher);

    const model::entity_ptr contract =
        ddlDialectEntity(QStringLiteral("contract"), QStringLiteral("id"), QStringLiteral("long"));
    ddlDialectColumn(contract, QStringLiteral("signed_on"), QStringLiteral("QDate"), 1);
    save(contract);

    const model::entity_ptr draft = ddlDialectEntity(QStringLiteral("draft"), QStringLiteral("id"), QStringLiteral("long"));
    ddlDialectColumn(draft, QStringLiteral("body"), QStringLiteral("QString"), 1);
    // The metadata is set before the save so that it is stored with the entity; the export then
    // leaves t_draft out, and the expected table lists have no such name.
    draft->setMetaData(QStringLiteral("DDL_EXPORT_CREATE_TABLE"), QStringLiteral("0"));
    save(draft);
    // The second pass starts from a fresh load: from here on the entities are taken from the
    // project by name, and the objects built above are no longer used.
    reload();

    // The relationships between the stored entities; saving each makes its
    // inverse in the target.
    const model::entity_ptr storedBook = entityNamed(QStringLiteral("book"));
    // kind gets no C++ type, since the enumeration supplies it. genre is the one enumeration of
    // the project, so position 0 finds it; a second enumeration would make this lookup depend on
    // the list's order.
    const model::property_ptr kind = ddlDialectColumn(storedBook, QStringLiteral("kind"), QString(), 5);
    kind->getType()->setEnumeration(project()->getListOfAllEnums()->getByPosition(0));
    ddlDialectLink(storedBook, QStringLiteral("author"), entityNamed(QStringLiteral("author")),
                   model::relationship::many_to_one, QStringLiteral("author_id"), 6)
        ->setIsIndex(true);
    ddlDialectLink(storedBook, QStringLiteral("category"), entityNamed(QStringLiteral("category")),
                   model::relationship::many_to_one, QStringLiteral("category_code"), 7);
    ddlDialectLink(storedBook, QStringLiteral("sequel"), storedBook, model::relationship::many_to_one,
                   QStringLiteral("sequel_id"), 8);
    const model::property_ptr categories =
        ddlDialectLink(storedBook, QStringLiteral("categories"), entityNamed(QStringLiteral("category")),
                       model::relationship::many_to_many, QString(), 9);
    // A many-to-many has no column in either entity's table; its keys lie in the extra table. The
    // foreign key names the column for the side that holds this property, book, and the owner's
    // foreign key names the column for the target, category.
    categories->getRelation()->setExtraTable(QStringLiteral("t_book_category"));
    categories->getRelation()->setForeignKey(QStringLiteral("book_id"));
    categories->getRelation()->setForeignKeyOwner(QStringLiteral("category_code"));
    saveChanged(storedBook);

    const model::entity_ptr storedEdition = entityNamed(QStringLiteral("edition"));
    ddlDialectLink(storedEdition, QStringLiteral("book"), entityNamed(QStringLiteral("book")),
                   model::relationship::many_to_one, QStringLiteral("book_id"), 1)
        ->setAllowNull(false);
    saveChanged(storedEdition);

    const model::entity_ptr storedCopy = entityNamed(QStringLiteral("copy"));
    // The names pair up by position with edition's key columns: edition_no with edition_no,
    // edition_language with language.
    ddlDialectLink(storedCopy, QStringLiteral("edition"), entityNamed(QStringLiteral("edition")),
                   model::relationship::many_to_one, QStringLiteral("edition_no|edition_language"), 2);
    saveChanged(storedCopy);

    const model::entity_ptr storedPublisher = entityNamed(QStringLiteral("publisher"));
    // A one-to-many keeps its column in the target's table, so publisher_id becomes a column of
    // t_book, not of t_publisher.
    ddlDialectLink(storedPublisher, QStringLiteral("books"), entityNamed(QStringLiteral("book")),
                   model::relationship::one_to_many, QString(), 2)
        ->getRelation()
        ->setForeignKey(QStringLiteral("publisher_id"));
    ddlDialectLink(storedPublisher, QStringLiteral("contract"), entityNamed(QStringLiteral("contract")),
                   model::relationship::one_to_one, QString(), 3);
    saveChanged(storedPublisher);
}

QString dialect_fixture::exportFull(plugin::ddl_export::database_type type, bool relationships)
{
    // A QMap is ordered by file name, so first() is the lowest name; a failed export gives an
    // empty map and so an empty string.
    const QMap<QString, QString> scripts = exportScripts(*this, type, relationships, plugin::ddl_export::full);
    return scripts.isEmpty() ? QString() : scripts.first();
}

QMap<QString, QString> exportScripts(project_on_disk &disk, plugin::ddl_export::database_type type,
                                     bool relationships, plugin::ddl_export::export_db_schema schema)
{
    QMap<QString, QString> scripts;
    const QDir folder(disk.exportDir());
    // Files left from an earlier export would otherwise be read back below as if this run had
    // written them.
    for (const QString &old : fileNames(folder.path()))
        QFile::remove(folder.filePath(old));

    plugin::ddl_export ddl;
    ddl.setDDLExportPath(folder.path());
    ddl.setDatabaseType(type);
    ddl.setExportRelationships(relationships);
    ddl.setExportDatabaseSchema(schema);
    const QSqlError saved = ddl.saveSettings();
    if (saved.isValid()) {
        qWarning("saving the export settings: %s", qPrintable(saved.text()));
        return scripts;
    }
    const kz_bool result = ddl.exportProject(*disk.project());
    if (!result) {
        qWarning("exporting: %s", qPrintable(result.getDescription()));
        return scripts;
    }
    for (const QString &file : fileNames(folder.path()))
        scripts.insert(file, readText(folder.filePath(file)));
    return scripts;
}

} // namespace ddl_test
