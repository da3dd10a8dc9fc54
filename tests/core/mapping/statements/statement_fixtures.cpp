/*
 * Registers the classes used by the statement tests and provides a small many-to-one relation to
 * book, along with scopes for a database file and a changed table name. Registration fixes table
 * names, column names and column order, which the tests compare literally, so a change here alters
 * expected SQL. BookRelation appends its fragments to the SQL text in the parameters that builders
 * pass from member to member. Its select and fetch methods have to agree on the number and order
 * of columns.
 */
#include "core/mapping/statements/statement_fixtures.h"
#include "core/mapping/relations/kz_sql_relations.h"

#include "kzeron/dao/kz_sql_relation_params.h"
#include "kzeron/database/sqlite_fixture.h"
#include "kzeron/registry/kz_sql_name.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace statement_test;

// Columns appear in statements in the order of registration: id, title, pages.
template <>
void kz::register_class(kz::KzClass<book> &descriptor)
{
    descriptor.setName(QStringLiteral("t_book"));
    kz::KzDataMemberX<book> *registry = descriptor.dataMemberX();
    registry->id(&book::m_id, QStringLiteral("id"));
    registry->add(&book::m_title, QStringLiteral("title"));
    registry->add(&book::m_pages, QStringLiteral("pages"));
}

// No id is registered on purpose; the tests for classes without an id depend on it.
template <>
void kz::register_class(kz::KzClass<memo> &descriptor)
{
    descriptor.setName(QStringLiteral("t_memo"));
    descriptor.dataMemberX()->add(&memo::m_text, QStringLiteral("text"));
}

// The id column is called code, which shows up any statement that takes the name "id" for granted.
template <>
void kz::register_class(kz::KzClass<label> &descriptor)
{
    descriptor.setName(QStringLiteral("t_label"));
    kz::KzDataMemberX<label> *registry = descriptor.dataMemberX();
    registry->id(&label::m_code, QStringLiteral("code"));
    registry->add(&label::m_caption, QStringLiteral("caption"));
}

template <>
void kz::register_class(kz::KzClass<archive_entry> &descriptor)
{
    descriptor.setName(QStringLiteral("t_archive"));
    // The soft delete column belongs to the descriptor and is not registered as a member, so the
    // class has no field for it here.
    descriptor.setSoftDelete(kz::KzSoftDelete(QStringLiteral("deleted_at")));
    kz::KzDataMemberX<archive_entry> *registry = descriptor.dataMemberX();
    registry->id(&archive_entry::m_id, QStringLiteral("id"));
    registry->add(&archive_entry::m_note, QStringLiteral("note"));
}

template <>
void kz::register_class(kz::KzClass<ledger> &descriptor)
{
    descriptor.setName(QStringLiteral("t_ledger"));
    kz::KzDataMemberX<ledger> *registry = descriptor.dataMemberX();
    registry->id(&ledger::m_id, QStringLiteral("id"));
    registry->add(&ledger::m_owner, QStringLiteral("owner"));
}

// Two columns besides the id let a list naming only topic be told from the full list by the
// absence of year.
template <>
void kz::register_class(kz::KzClass<journal> &descriptor)
{
    descriptor.setName(QStringLiteral("t_journal"));
    kz::KzDataMemberX<journal> *registry = descriptor.dataMemberX();
    registry->id(&journal::m_id, QStringLiteral("id"));
    registry->add(&journal::m_topic, QStringLiteral("topic"));
    registry->add(&journal::m_year, QStringLiteral("year"));
}

template <>
void kz::register_class(kz::KzClass<shelf> &descriptor)
{
    descriptor.setName(QStringLiteral("t_shelf"));
    kz::KzDataMemberX<shelf> *registry = descriptor.dataMemberX();
    registry->id(&shelf::m_id, QStringLiteral("id"));
    registry->add(&shelf::m_name, QStringLiteral("name"));
    // Two relations to the same class force the builder to give the book table a different alias
    // in each join.
    for (auto [member, key] : {std::pair{&shelf::m_author, "author_id"},
                               std::pair{&shelf::m_editor, "editor_id"}}) {
        registry->relationManyToOne(member, QString::fromLatin1(key));
        // The member can be looked up only after relationManyToOne has registered it, and the
        // relation needs that member for its column name.
        kz::JzDataMember *relationMember = registry->get(QString::fromLatin1(key));
        relationMember->setSqlRelation(new BookRelation(relationMember));
    }
}

namespace statement_test {

namespace {

// Select, insert, update and create fragments end with this separator, so that the next one can
// follow directly. The join fragment does not: it begins with a space instead.
const QString kSeparator = QStringLiteral(", ");

// "alias.name", quoted as the library quotes names.
QString column(const QString &alias, const QString &name)
{
    return kz::KzSqlName::qualified(alias, name);
}

} // namespace

BookRelation::BookRelation(kz::JzDataMember *member) : kz::JzSqlRelation(member)
{
    setRelationType(many_to_one);
}

// The related class comes first, the owner second. The constructor runs while shelf is still being
// registered, so looking up shelf's descriptor is left to this later call.
void BookRelation::init()
{
    setClass(descriptorOf<book>(), descriptorOf<shelf>());
}

void BookRelation::createTable(kz::KzSqlRelationParams &params) const
{
    params.sql() += kz::JzDataMember::getSqlIdentifier(getDataMember()->getName()) + QStringLiteral(" INTEGER")
                    + kSeparator;
}

// Selects just the foreign key. Without a join the table alias in the parameters is that of the
// shelf itself.
void BookRelation::lazySelect(kz::KzSqlRelationParams &params) const
{
    params.sql() += getDataMember()->getSqlName(kSeparator, params.getTableAlias()) + kSeparator;
}

// With a join, the table alias means the joined book, and the shelf has the owner alias. For the
// editor this selects editor_id from t_shelf, then id and title from t_book_2; pages is left out.
// Mixing up the aliases would read the key from the wrong table.
void BookRelation::eagerSelect(kz::KzSqlRelationParams &params) const
{
    const QString alias = params.getTableAlias();
    params.sql() += getDataMember()->getSqlName(kSeparator, params.getTableAliasOwner())
                    + kSeparator + column(alias, QStringLiteral("id")) + kSeparator
                    + column(alias, QStringLiteral("title")) + kSeparator;
}

// The outer join keeps shelves that have no book. For the editor, the condition compares the id of
// t_book_2 with editor_id of t_shelf.
void BookRelation::eagerJoin(kz::KzSqlRelationParams &params) const
{
    const QString alias = params.getTableAlias();
    params.sql() += QStringLiteral(" LEFT OUTER JOIN ")
                    + kz::JzDataMember::getSqlFromTable(getClass()->getName(), alias)
                    + QStringLiteral(" ON ") + column(alias, QStringLiteral("id"))
                    + QStringLiteral(" = ")
                    + getDataMember()->getSqlName(kSeparator, params.getTableAliasOwner());
}

void BookRelation::lazyFetch_ResolveOutput(kz::KzSqlRelationParams &params) const
{
    const QVariant value = params.query().value(static_cast<int>(params.offset()));
    if (!value.isNull())
        (void)getDataMember()->fromVariant(params.owner(), value, -1, kz::cvt::context::e_ctx_database); // checked by the tests' rows
    // Moves on also after a NULL, which leaves the member as it was. lazySelect added exactly one
    // column, so skipping this step would make the next member read this one's value.
    params.setOffset(params.offset() + 1);
}

void BookRelation::lazyInsert(kz::KzSqlRelationParams &params) const
{
    params.sql() += getDataMember()->getSqlName() + kSeparator;
}

// The placeholder must stand at the same position as the column name from lazyInsert, so both
// methods add exactly one entry.
void BookRelation::lazyInsert_Values(kz::KzSqlRelationParams &params) const
{
    params.sql() += getDataMember()->getSqlPlaceHolder() + kSeparator;
}

// Adds an assignment of the same form as "pages" = :pages.
void BookRelation::lazyUpdate(kz::KzSqlRelationParams &params) const
{
    params.sql() += getDataMember()->getSqlNameEqualToPlaceHolder() + kSeparator;
}

// Binds the owner's value to the placeholder that lazyInsert_Values wrote; an unbound one would
// not carry the key.
void BookRelation::lazyInsert_ResolveInput(kz::KzSqlRelationParams &params) const
{
    getDataMember()->setSqlPlaceHolder(params.query(), params.owner());
}

void BookRelation::lazyUpdate_ResolveInput(kz::KzSqlRelationParams &params) const
{
    getDataMember()->setSqlPlaceHolder(params.query(), params.owner());
}

SqliteScope::SqliteScope()
{
    database_test::useFreshSqliteFile(m_dir, QStringLiteral("statements.db"));
}

// Closes the connections while m_dir still exists, since members are destroyed only after this
// body has run.
SqliteScope::~SqliteScope()
{
    kz::KzSqlDatabase::clearAllDatabases();
}

QSqlDatabase SqliteScope::database() const
{
    return kz::KzSqlDatabase::getDatabase();
}

// Reports a failed statement with its SQL text, so a test that only checks the result still shows
// the cause.
bool SqliteScope::exec(const QString &sql) const
{
    QSqlQuery query(database());
    if (query.exec(sql))
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

// The old name is saved in the initializer list, before the body overwrites it. The descriptor is
// shared, so the new name applies to everything generated during the scope, and the descriptor
// must outlive it.
TableNameScope::TableNameScope(kz::JzClass *descriptor, const QString &name)
    : m_descriptor(descriptor), m_saved(descriptor->getName())
{
    descriptor->setName(name);
}

TableNameScope::~TableNameScope()
{
    m_descriptor->setName(m_saved);
}

} // namespace statement_test
