/*
 * Holds what the relation kinds share: the members and column counts of the related class, and the
 * arithmetic that moves through a joined row by position. setClass stores the two classes and init
 * derives the cached lists and counts from them, so init has to run after both are registered and
 * before the column arithmetic is used. The offset methods then add up what a relation occupies in
 * the row, and the next relation starts reading where they stop. The slots at the end do nothing,
 * so a kind that supplies none of its own adds no SQL and reads nothing.
 */
#include "kzeron/registry/jz_sql_relation.h"

#include "kzeron/dao/kz_sql_relation_linked.h"
#include "kzeron/dao/kz_sql_relation_params.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"

#include <QSqlQuery>

namespace kz {
namespace {

const JzDataMemberX *registryOf(const JzClass *descriptor)
{
    return descriptor ? descriptor->getDataMemberX() : nullptr;
}

} // namespace

JzSqlRelation::JzSqlRelation(JzDataMember *member) : m_pDataMember(member) {}

JzSqlRelation::~JzSqlRelation() = default;

void JzSqlRelation::setClass(JzClass *related, JzClass *owner)
{
    // Only the pointers change here. The cached members and counts still describe the previous
    // classes until init runs again.
    m_pClass = related;
    m_pClassOwner = owner;
}

// Takes what the readers and generators use of the two classes, once both
// are registered: the id members, the foreign-key member, the related
// members and relations, and their column counts.
void JzSqlRelation::init()
{
    const JzDataMemberX *related = registryOf(m_pClass);
    const JzDataMemberX *owner = registryOf(m_pClassOwner);
    m_pDataId = related ? related->getId_WithDaoStrategy() : nullptr;
    m_pDataIdOwner = owner ? owner->getId_WithDaoStrategy() : nullptr;
    // The key is looked up in the related class, not the owner's, and gives null when it is empty
    // or unknown there.
    m_pForeignKeyMember = getDataByKey(m_foreignKey);
    // init may run many times, once per slot call of the generators, so the lists are emptied
    // first; otherwise the column total would grow with each run.
    m_dataMembers.clear();
    m_dataCounts.clear();
    m_relations.clear();
    m_relationCounts.clear();
    m_dataColumns = 0;
    const long count = related ? related->count_WithDaoStrategy() : 0;
    for (long position = 0; position < count; ++position) {
        JzDataMember *member = related->get_WithDaoStrategy(position);
        // The id is left out because its columns are counted apart as keys, and members without a
        // data-access strategy have no column in the row.
        if (!member || member == m_pDataId || !member->getDao())
            continue;
        if (JzSqlRelation *relation = member->getSqlRelation()) {
            if (!m_relations.contains(relation)) {
                m_relations.append(relation);
                // Each count is stored at the same index as its relation, and likewise for the
                // plain members below. Adding to one list without the other would break the sums.
                m_relationCounts.append(member->getNameCount());
            }
        } else if (!m_dataMembers.contains(member)) {
            m_dataMembers.append(member);
            m_dataCounts.append(member->getNameCount());
            m_dataColumns += m_dataCounts.last();
        }
    }
    m_memberColumns = m_pDataMember->getNameCount();
    m_idColumns = m_pDataId ? m_pDataId->getNameCount() : 0;
    m_ownerIdColumns = m_pDataIdOwner ? m_pDataIdOwner->getNameCount() : 0;
    m_foreignKeyColumns = m_pForeignKeyMember ? m_pForeignKeyMember->getNameCount() : 0;
    // When the foreign key is also one of the plain members, the ready-made total contains its
    // columns, and eagerColumns has to leave them out.
    m_foreignKeyInData = m_pForeignKeyMember && m_dataMembers.contains(m_pForeignKeyMember);
    m_initDone = true;
}

JzDataMember *JzSqlRelation::getDataByKey(const QString &key) const
{
    const JzDataMemberX *related = registryOf(m_pClass);
    return related && !key.isEmpty() ? related->get_WithDaoStrategy(key) : nullptr;
}

// The position is the caller's cursor: start at 0 and call until null comes back. It advances only
// when a member is returned, so calling again at the end stays at the end.
JzDataMember *JzSqlRelation::nextData(long &position) const
{
    return position >= 0 && position < m_dataMembers.count() ? m_dataMembers.at(position++)
                                                               : nullptr;
}

JzSqlRelation *JzSqlRelation::nextRelation(long &position) const
{
    return position >= 0 && position < m_relations.count() ? m_relations.at(position++) : nullptr;
}

bool JzSqlRelation::traceSqlQuery() const
{
    return KzSqlDatabase::getSingleton()->getTraceSqlQuery();
}

int JzSqlRelation::getMemberColumns() const
{
    // Before init the cached count is not set yet, so the member is asked directly.
    return m_initDone ? m_memberColumns : m_pDataMember->getNameCount();
}

bool JzSqlRelation::isReadable() const
{
    // Tells whether the keys needed to match related rows to their owner are known. The offset
    // methods skip an eager relation that fails this, so its columns must not be selected either.
    switch (m_relationType) {
    case many_to_one:
        return m_pDataId != nullptr;
    case one_to_many:
        // The foreign key must have as many columns as the owner's id it points to: an id of two
        // columns needs a foreign key of two.
        return m_pDataId && m_pDataIdOwner && m_pForeignKeyMember
               && m_foreignKeyColumns == m_ownerIdColumns;
    case one_to_one:
        // Both sides share the id value here, so the two ids must have the same number of columns
        // and no foreign key is involved.
        return m_pDataId && m_pDataIdOwner && m_idColumns == m_ownerIdColumns;
    case many_to_many:
        // The link lives in a separate table, so its name, the owner's key column and the key's
        // type must all be given.
        return m_pDataId && m_pDataIdOwner && !m_extraTable.isEmpty()
               && !m_foreignKeyOwner.isEmpty() && !m_foreignKeyDataType.isEmpty();
    default:
        return false;
    }
}

bool JzSqlRelation::verifyOffset(KzSqlRelationParams &params, bool) const
{
    // A query is valid only while it stands on a record, so this also refuses reading before the
    // first row or after the last.
    return params.hasQuery() && params.offset() >= 0 && params.query().isValid();
}

bool JzSqlRelation::addLazyRelation(KzSqlRelationParams &params,
                                    const JzSqlRelation *relation) const
{
    // Only a many-to-one relation of the related class keeps its key in that class's own table,
    // where it can be read without a further join.
    if (!relation || relation->getRelationType() != many_to_one)
        return false;
    // The member that leads back to the owner is already counted with the keys, so adding it here
    // would count its columns twice.
    if (m_pForeignKeyMember && relation->getDataMember() == m_pForeignKeyMember)
        return false;
    const KzSqlRelationLinked *requested = params.relationX();
    // A relation that the tree requests itself is read by its eager slot and not as a lazy column.
    return !requested || !requested->existRelation(relation->getDataMember()->getKey());
}

long JzSqlRelation::lazyColumns(KzSqlRelationParams &params) const
{
    // Without a tree no nested lazy keys are counted, so the row part ends with the plain members.
    if (!params.relationX())
        return 0;
    long columns = 0;
    for (qsizetype i = 0; i < m_relations.count(); ++i)
        if (addLazyRelation(params, m_relations.at(i)))
            columns += m_relationCounts.at(i);
    return columns;
}

// A key-less row carries no key columns for the relation.
long JzSqlRelation::keys(const KzSqlRelationParams &params, long columns)
{
    return params.isKeyless() ? 0 : columns;
}

// Adds the plain columns and the nested lazy keys to the keys the caller passes. With 1 key
// column, plain members of 1, 1 and 2 columns and no nested keys, the result is 1 + 4 = 5.
long JzSqlRelation::eagerColumns(KzSqlRelationParams &params, long ownKeys) const
{
    long columns = ownKeys;
    // The prepared total is right only if every plain member is selected and none is the foreign
    // key; otherwise each member is checked. In the example above, a filter that drops the
    // two-column member gives 3.
    if (!params.hasColumnFilter() && !m_foreignKeyInData) {
        columns += m_dataColumns;
    } else {
        for (qsizetype i = 0; i < m_dataMembers.count(); ++i) {
            const JzDataMember *member = m_dataMembers.at(i);
            if (member != m_pForeignKeyMember && params.checkColumns(member->getKey()))
                columns += m_dataCounts.at(i);
        }
    }
    return columns + lazyColumns(params);
}

void JzSqlRelation::updateOffset_ManyToOne(bool eager, KzSqlRelationParams &params) const
{
    // A lazy relation occupies just its own member's columns. An eager one adds the related id and
    // data: from offset 5, with 1 member column, 1 id column and 3 data columns, the next offset
    // is 10. In a key-less row the two key columns are absent and it is 8.
    long columns = getMemberColumns();
    if (eager)
        columns = isReadable() ? eagerColumns(params, keys(params, columns + m_idColumns)) : 0;
    params.setOffset(params.offset() + columns);
}

void JzSqlRelation::updateOffset_OneToMany(bool eager, KzSqlRelationParams &params) const
{
    // A lazy one-to-many relation has no column in the owner's row, so the offset stays where it
    // is.
    if (!eager || !isReadable())
        return;
    params.setOffset(params.offset()
                     + eagerColumns(params, keys(params, m_idColumns + m_foreignKeyColumns)));
}

void JzSqlRelation::updateOffset_ManyToMany(bool eager, KzSqlRelationParams &params) const
{
    if (!eager || !isReadable())
        return;
    // Only the related id counts as a key here; the columns of the linking table are not part of
    // the sum.
    params.setOffset(params.offset() + eagerColumns(params, keys(params, m_idColumns)));
}

QVariant JzSqlRelation::valueAt(KzSqlRelationParams &params, int column)
{
    // Without a query the answer is a null value, which callers can treat like an empty key.
    return params.hasQuery() ? params.query().value(column) : QVariant();
}

QVariant JzSqlRelation::getIdFromQuery_ManyToOne(bool, KzSqlRelationParams &params, int column,
                                                 int) const
{
    return valueAt(params, column);
}

QVariant JzSqlRelation::getIdFromQuery_OneToMany(bool, KzSqlRelationParams &params, int column,
                                                 int) const
{
    return valueAt(params, column);
}

QVariant JzSqlRelation::getIdFromQuery_ManyToMany(bool, KzSqlRelationParams &params, int column,
                                                  int) const
{
    return valueAt(params, column);
}

QString JzSqlRelation::getDescription() const
{
    return QString();
}

QString JzSqlRelation::createExtraTable() const
{
    return QString();
}

bool JzSqlRelation::getCartesianProduct() const
{
    return false;
}

QVariant JzSqlRelation::getIdFromQuery(bool, KzSqlRelationParams &, int, int) const
{
    return QVariant();
}

// The offset is left as it is, so a relation that does not replace this takes no room in the row.
void JzSqlRelation::updateOffset(bool, KzSqlRelationParams &) const {}
void JzSqlRelation::createTable(KzSqlRelationParams &) const {}
void JzSqlRelation::lazySelect(KzSqlRelationParams &) const {}
void JzSqlRelation::eagerSelect(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyFrom(KzSqlRelationParams &) const {}
void JzSqlRelation::eagerFrom(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyJoin(KzSqlRelationParams &) const {}
void JzSqlRelation::eagerJoin(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyWhere(KzSqlRelationParams &) const {}
void JzSqlRelation::eagerWhere(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyWhereSoftDelete(KzSqlRelationParams &) const {}
void JzSqlRelation::eagerWhereSoftDelete(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyFetch_ResolveInput(KzSqlRelationParams &) const {}
void JzSqlRelation::eagerFetch_ResolveInput(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyFetch_ResolveOutput(KzSqlRelationParams &) const {}

void *JzSqlRelation::eagerFetch_ResolveOutput(KzSqlRelationParams &) const
{
    // Null means that no related object was made from the row.
    return nullptr;
}

void JzSqlRelation::lazyInsert(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyInsert_Values(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyUpdate(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyInsert_ResolveInput(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyUpdate_ResolveInput(KzSqlRelationParams &) const {}

QSqlError JzSqlRelation::onBeforeSave(KzSqlRelationParams &) const
{
    // A default QSqlError has the type NoError, so a relation without work of its own does not
    // stop the save.
    return QSqlError();
}

QSqlError JzSqlRelation::onAfterSave(KzSqlRelationParams &) const
{
    return QSqlError();
}

} // namespace kz
