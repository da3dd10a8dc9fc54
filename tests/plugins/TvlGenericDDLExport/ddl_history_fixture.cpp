/*
 * Builds a project file that passes through three tagged versions and then a current state that
 * stays untagged. The constructor alternates a step that changes and saves entities with tag(),
 * which stores the compressed file in a history record, raises the project version and reloads.
 * Because of these reloads, the steps after the first look up their entities by name again instead
 * of keeping pointers. The order is fixed, as each later step changes tables, columns and
 * relationships that an earlier one left behind.
 */
#include "ddl_history_fixture.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/tools/model_helper.h"

#include <QDateTime>
#include <QFile>
#include <QSqlError>
#include <QtTest>

namespace ddl_test {

namespace {

// An entity with a key "id" and the given text columns.
model::entity_ptr ddlHistoryEntity(const QString &name, const QStringList &columns)
{
    const model::entity_ptr made = entity(0, name, QStringLiteral("t_") + name);
    property(made, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    // Columns are numbered from 1 in the order given, so the book has title 1, isbn 2 and note 3.
    // Later steps use 9 and 10 to place their additions after these.
    int order = 1;
    for (const QString &column : columns)
        property(made, 0, column, QStringLiteral("QString"))->setOrder(order++);
    return made;
}

} // namespace

history_fixture::history_fixture()
{
    makeVersion1();
    tag();
    makeVersion2();
    tag();
    makeVersion3();
    tag();
    makeCurrent();
}

void history_fixture::tag()
{
    // The counter is raised first because it names the tag and is its day in January 2020: the
    // first call gives v1 dated the 1st, the second v2 dated the 2nd. Dates stay valid up to 31
    // tags.
    ++m_tags;
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    auto state = std::make_shared<model::project_historic>();
    // The file is read before the new record is inserted, so a snapshot holds the earlier tags but
    // not its own.
    state->setProjectFile(qCompress(file.readAll()));
    state->setTag(QStringLiteral("v") + QString::number(m_tags));
    state->setDateCreation(QDateTime(QDate(2020, 1, m_tags), QTime(12, 0), Qt::UTC));
    const QSqlError error = kz::dao::insert(*state);
    if (error.isValid())
        qWarning("tagging: %s", qPrintable(error.text()));
    // Entities changed after a tag take the next version number.
    const context_test::file_probe probe(filePath());
    probe.exec(QStringLiteral("UPDATE t_project SET version = ") + QString::number(m_tags + 1));
    // The version was changed by SQL behind the model's back. Without the reload, the loaded
    // project would keep the old number.
    reload();
}

void history_fixture::makeVersion1()
{
    save(ddlHistoryEntity(QStringLiteral("author"), {QStringLiteral("name"), QStringLiteral("born")}));
    const model::entity_ptr book =
        ddlHistoryEntity(QStringLiteral("book"), {QStringLiteral("title"), QStringLiteral("isbn"), QStringLiteral("note")});
    const model::list_of_property_ptr columns = book->getListOfProperty(false, false, false);
    for (const auto &pair : *columns) {
        if (pair.second && pair.second->getName() == QLatin1String("isbn"))
            pair.second->setIsIndex(true);
    }
    save(book);
    save(ddlHistoryEntity(QStringLiteral("shelf"), {QStringLiteral("place")}));
    save(ddlHistoryEntity(QStringLiteral("label"), {QStringLiteral("text")}));
    const model::entity_ptr draft = ddlHistoryEntity(QStringLiteral("draft"), {QStringLiteral("body")});
    // Excluded by "0" here and included by "1" in version 3, so the table first appears in that
    // step.
    draft->setMetaData(QStringLiteral("DDL_EXPORT_CREATE_TABLE"), QStringLiteral("0"));
    save(draft);
    reload();
}

// Shelf deleted; book renamed to t_books, isbn's column renamed, pages added
// with an index, title indexed, note made transient; publisher created.
void history_fixture::makeVersion2()
{
    {
        model::list_of_entity changed;
        const QSqlError error = entityNamed(QStringLiteral("shelf"))->kzDeleteById(nullptr, changed);
        if (error.isValid())
            qWarning("deleting shelf: %s", qPrintable(error.text()));
        // The book is looked up only after this reload, in a project that no longer holds the
        // shelf.
        reload();
    }
    const model::entity_ptr book = entityNamed(QStringLiteral("book"));
    // Only the table name changes. The entity is still called book and the property isbn, so the
    // later steps find them under the old names.
    book->setTableName(QStringLiteral("t_books"));
    propertyNamed(book, QStringLiteral("isbn"))->setColumnName(QStringLiteral("isbn_code"));
    propertyNamed(book, QStringLiteral("title"))->setIsIndex(true);
    propertyNamed(book, QStringLiteral("note"))->setIsTransient(true);
    const model::property_ptr pages = property(book, 0, QStringLiteral("pages"), QStringLiteral("int"));
    pages->setIsIndex(true);
    pages->setOrder(9);
    saveChanged(book);
    save(ddlHistoryEntity(QStringLiteral("publisher"), {QStringLiteral("name")}));
    reload();
}

// Book gets a many-to-one publisher (publisher gets its one-to-many), note
// back and isbn's index dropped; author and book get a many-to-many pair;
// draft is included, label excluded.
void history_fixture::makeVersion3()
{
    const model::entity_ptr book = entityNamed(QStringLiteral("book"));
    propertyNamed(book, QStringLiteral("note"))->setIsTransient(false);
    propertyNamed(book, QStringLiteral("isbn"))->setIsIndex(false);
    // The target was created in version 2, so this step cannot run before that one.
    const model::property_ptr issuer = relation(book, 0, QStringLiteral("publisher"),
                                                entityNamed(QStringLiteral("publisher")),
                                                model::relationship::many_to_one, 0);
    issuer->setColumnName(QStringLiteral("publisher_id"));
    issuer->setOrder(10);
    saveChanged(book);

    const model::entity_ptr author = entityNamed(QStringLiteral("author"));
    const model::property_ptr books = relation(author, 0, QStringLiteral("books"), entityNamed(QStringLiteral("book")),
                                               model::relationship::many_to_many, 0);
    // The name comes from goneJoinTable(), so the fixture and the tests that ask for it agree on
    // one join table.
    books->getRelation()->setExtraTable(goneJoinTable());
    books->getRelation()->setForeignKey(QStringLiteral("author_id"));
    books->getRelation()->setForeignKeyOwner(QStringLiteral("book_id"));
    books->getType()->setCollection(model::property_type::collection_qt_list);
    books->setOrder(10);
    saveChanged(author);

    const model::entity_ptr draft = entityNamed(QStringLiteral("draft"));
    draft->setMetaData(QStringLiteral("DDL_EXPORT_CREATE_TABLE"), QStringLiteral("1"));
    saveChanged(draft);
    const model::entity_ptr label = entityNamed(QStringLiteral("label"));
    label->setMetaData(QStringLiteral("DDL_EXPORT_CREATE_TABLE"), QStringLiteral("false"));
    saveChanged(label);
}

// Book's title column is renamed and book loses its side of the
// many-to-many, then author loses the other side and "born".
void history_fixture::makeCurrent()
{
    const model::entity_ptr book = entityNamed(QStringLiteral("book"));
    propertyNamed(book, QStringLiteral("title"))->setColumnName(QStringLiteral("book_title"));
    // No step adds list_of_author by hand: it is the book's counterpart of the author's books
    // property, found under this name once that relation is saved.
    saveChanged(book, {propertyNamed(book, QStringLiteral("list_of_author"))});
    const model::entity_ptr author = entityNamed(QStringLiteral("author"));
    saveChanged(author, {propertyNamed(author, QStringLiteral("born")), propertyNamed(author, QStringLiteral("books"))});
}

} // namespace ddl_test
