#include "kzeron/jz_sql_relation.h"

namespace kz {

JzSqlRelation::JzSqlRelation(JzDataMember *member) : m_pDataMember(member) {}

JzSqlRelation::~JzSqlRelation() = default;

void JzSqlRelation::setClass(JzClass *related, JzClass *owner)
{
    m_pClass = related;
    m_pClassOwner = owner;
}

void JzSqlRelation::init() {}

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
    return nullptr;
}

void JzSqlRelation::lazyInsert(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyInsert_Values(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyUpdate(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyInsert_ResolveInput(KzSqlRelationParams &) const {}
void JzSqlRelation::lazyUpdate_ResolveInput(KzSqlRelationParams &) const {}

QSqlError JzSqlRelation::onBeforeSave(KzSqlRelationParams &) const
{
    return QSqlError();
}

QSqlError JzSqlRelation::onAfterSave(KzSqlRelationParams &) const
{
    return QSqlError();
}

} // namespace kz
