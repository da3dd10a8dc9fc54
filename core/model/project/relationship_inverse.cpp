/*
 * Finds the inverse of a relationship, or builds and stores one on the target entity. After an
 * insert, kzOnAfterInsert either accepts the inverse already held or has a new property, type and
 * relationship built, saved and then named in this relationship's row. A writer that wants the
 * inverse id in the row from the start calls makeInverseBeforeInsert first. A null inverse without
 * an error means that none is due, so callers have to look at both. The ownership flag records
 * whether terminate must also release the inverse.
 */
#include "core/model/project/relationship.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/entity.h"
#include "core/model/project/inverse_answers.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "kzeron/dao/jz_dao_helper.h"

namespace model {

namespace {

const int defaultInverseDecoration = property_type::decoration_std_shared_ptr;
const int defaultInverseCollection = property_type::collection_kz_collection;
// The relationship grid of the entity editor numbers relationship rows from
// here on.
const long firstRelationshipOrder = 1001;

// The name, or the name followed by "_1", "_2", ... that no stored property
// of the target entity has yet.
QString freeNameInEntity(const QString &name, long targetId, QSqlError &error)
{
    // Known answers spare a query; an empty optional means not known, and the stored properties
    // are then asked. If "list_of_book" and "list_of_book_1" are taken, the result is
    // "list_of_book_2".
    const inverse_answers *answers = inverse_answers::current();
    QString candidate = name;
    for (long counter = 1;; ++counter) {
        const std::optional<bool> taken = answers ? answers->isNameTaken(targetId, candidate) : std::nullopt;
        if (taken.has_value()) {
            if (!*taken)
                return candidate;
            candidate = name + QLatin1Char('_') + QString::number(counter);
            continue;
        }
        list_of_property found;
        kz::KzSqlQuery query;
        query.where(QStringLiteral("t_property.entity_id"))
            .isEqualTo(QVariant::fromValue<qlonglong>(targetId))
            .and_(QStringLiteral("t_property.name"))
            .isEqualTo(candidate);
        error = kz::dao::fetch_by_query(query, found, nullptr,
                                        {QStringLiteral("id"), QStringLiteral("key")});
        // A failed query also ends the loop, so the returned name counts only when error is not
        // set.
        if (error.isValid() || found.count() == 0)
            return candidate;
        candidate = name + QLatin1Char('_') + QString::number(counter);
    }
}

// The number of stored properties of the target entity that carry a
// relationship.
[[nodiscard]] QSqlError countRelationshipProperties(long targetId, long &count)
{
    const inverse_answers *answers = inverse_answers::current();
    if (const std::optional<long> known = answers ? answers->relationshipCount(targetId) : std::nullopt) {
        count = *known;
        return QSqlError();
    }
    // A property without a relationship may have NULL, 0 or an empty text in relation_id, hence
    // the three conditions.
    kz::KzSqlQuery query(QStringLiteral(
        "WHERE t_property.entity_id = :entity_id AND t_property.relation_id IS NOT NULL"
        " AND t_property.relation_id <> :no_relation AND t_property.relation_id <> :empty_relation"));
    query.bind(QStringLiteral(":entity_id"), QVariant::fromValue<qlonglong>(targetId));
    query.bind(QStringLiteral(":no_relation"), 0);
    query.bind(QStringLiteral(":empty_relation"), QString(QLatin1String("")));
    return kz::dao::count<property>(count, query, nullptr);
}

int dynamicKind(const QVariant &value, int fallback)
{
    // An unset dynamic property gives an invalid QVariant and so the fallback. A value that is set
    // wins even when it is 0, which stands for no decoration or no collection.
    return value.isValid() ? value.toInt() : fallback;
}

// The property of that id that the current project holds on the entity of
// that id; null when it holds none.
property_ptr heldProperty(const entity_ptr &owner, long id)
{
    const project_ptr current = context::ctx_project::getProject();
    const entity_ptr live = current && owner && id != 0 ? current->getEntityById(owner->getId()) : nullptr;
    const list_of_property_ptr properties = live ? live->getListOfPropertyHelper(true) : nullptr;
    return properties && properties->contains(id) ? properties->getByKey(id) : nullptr;
}

} // namespace

property_ptr relationship::getInverse()
{
    // A name shows that the inverse is more than an id. An inverse without one is treated as a
    // stub and looked up below.
    if (m_pInverse && !m_pInverse->getName().isEmpty())
        return m_pInverse;
    // An unsaved relationship has no row to read, so whatever is held is the answer.
    if (getId() == 0)
        return m_pInverse;
    // The project read its relationships with their inverse column: one it
    // carries has no inverse when it read none, and its inverse is the
    // target's property of that id.
    if (m_pInverse) {
        if (const property_ptr held = heldProperty(getEntityTarget(), m_pInverse->getId()))
            return held;
    } else if (m_pProperty && heldProperty(m_pProperty->getEntity(), m_pProperty->getId()) == m_pProperty) {
        return nullptr;
    }
    // A failed read leaves no inverse id, which the lines below treat as none stored.
    (void)kz::dao::fetch_by_id(*this, nullptr, {QStringLiteral("inverse_property_id")});
    m_bInverseOwnedHere = false;
    if (!m_pInverse || m_pInverse->getId() == 0) {
        m_pInverse.reset();
        return nullptr;
    }
    // A getter: an inverse that fails to read stays as its id alone.
    (void)m_pInverse->kzFetchById(static_cast<QSqlDatabase *>(nullptr));
    // This copy was read for this relationship alone, so terminate has to release it too.
    m_bInverseOwnedHere = true;
    return m_pInverse;
}

QSqlError relationship::createInverseRelationship()
{
    if (m_bDisableCreateInverseRelation || getInverse())
        return QSqlError();
    return makeInverseRelationship();
}

QSqlError relationship::makeInverseRelationship()
{
    QSqlError error;
    const property_ptr inverseProperty = makeInverseProperty(error);
    // Either a read failed, or no inverse is due and error is still empty, which callers see as
    // success.
    if (!inverseProperty)
        return error;
    // The inverse is saved first because it needs an id before this row can name it. If the save
    // fails, terminate breaks the shared-pointer circle between the new property, its type and its
    // relationship.
    error = inverseProperty->kzSave(static_cast<QSqlDatabase *>(nullptr));
    if (error.isValid()) {
        inverseProperty->terminate();
        setInverse(nullptr);
        return error;
    }
    return kz::dao::update(*this, nullptr, {QStringLiteral("inverse_property_id")});
}

property_ptr relationship::makeInverseBeforeInsert(QSqlError &error)
{
    if (m_bDisableTriggers || m_bDisableCreateInverseRelation || m_pInverse)
        return nullptr;
    const property_ptr made = makeInverseProperty(error);
    // makeInverseProperty links a bare property before it knows whether an inverse is due.
    // Dropping it lets kzOnAfterInsert, which branches on m_pInverse, reach the same finding
    // again.
    if (!made && !error.isValid())
        setInverse(nullptr);
    return made;
}

property_ptr relationship::makeInverseProperty(QSqlError &error)
{
    const project_params_ptr params = context::ctx_project::getProjectParams();
    const auto inverseRelation = std::make_shared<relationship>();
    const auto inverseType = std::make_shared<property_type>();
    // Inside this class the plain name property means QObject::property(), so the type needs its
    // namespace.
    const auto inverseProperty = std::make_shared<model::property>();
    setInverse(inverseProperty);

    const entity_ptr target = getEntityTarget();
    const entity_ptr owner = m_pProperty ? m_pProperty->getEntity() : entity_ptr();
    // Both ends must be saved, and an entity linked to itself gets no inverse.
    if (!target || target->getId() == 0 || !owner || owner->getId() == 0
        || target->getId() == owner->getId())
        return nullptr;
    // The inverse refers to the owner by its primary key, so an owner without a usable one gets
    // none.
    const property_ptr ownerKey = owner->getPropertyId(true);
    if (!ownerKey || ownerKey->isTransient() || ownerKey->getMetaData(QStringLiteral("TVL_NO_ID")).toBool())
        return nullptr;
    const QVariant decoration = QObject::property("RELATIONSHIP_INVERSE_DECORATION");
    const QVariant collection = QObject::property("RELATIONSHIP_INVERSE_COLLECTION");

    // With its inverse already set, the new relationship does not create a further inverse when it
    // is inserted in turn.
    inverseRelation->setInverse(m_pProperty);
    inverseRelation->setProperty(inverseProperty);
    inverseProperty->setType(inverseType);
    inverseProperty->setRelation(inverseRelation);
    inverseProperty->setEntity(target);
    inverseProperty->setName(params ? params->getPrimaryKeyPrefix() + owner->getName()
                                          + params->getPrimaryKeySuffix()
                                    : owner->getName() + QStringLiteral("_id"));
    inverseType->setProperty(inverseProperty);
    inverseType->setEntity(owner);
    // Replaces the default "QString", since the entity link names the type here.
    inverseType->setPrimitiveType(QString());
    inverseType->setDecoration(static_cast<property_type::enum_decoration>(
        dynamicKind(decoration, defaultInverseDecoration)));
    // Set for each kind, although the type text uses it just for 1-n and n-n links.
    inverseType->setCollection(static_cast<property_type::enum_collection>(
        dynamicKind(collection, defaultInverseCollection)));

    const QString listName = QStringLiteral("list_of_") + owner->getName();
    // The inverse mirrors the kind. Towards a list, the foreign key is the name of this
    // relationship's property. For n-n the two keys swap places: "a_id" and "b_id" here become
    // "b_id" and "a_id" there, over the same extra table.
    switch (m_eType) {
    case one_to_one:
        inverseRelation->setType(one_to_one);
        break;
    case one_to_many:
        inverseRelation->setType(many_to_one);
        break;
    case many_to_one:
        inverseRelation->setType(one_to_many);
        inverseRelation->setForeignKey(getName());
        inverseProperty->setName(listName);
        break;
    case many_to_many:
        inverseRelation->setType(many_to_many);
        inverseRelation->setForeignKey(m_sForeignKeyOwner);
        inverseRelation->setForeignKeyOwner(m_sForeignKey);
        inverseRelation->setExtraTable(m_sExtraTable);
        inverseProperty->setName(listName);
        break;
    }

    inverseProperty->setName(freeNameInEntity(inverseProperty->getName(), target->getId(), error));
    if (error.isValid())
        return nullptr;
    long relationshipProperties = 0;
    error = countRelationshipProperties(target->getId(), relationshipProperties);
    if (error.isValid())
        return nullptr;
    // With three relationship properties on the target the new one gets 1004, after the existing
    // rows.
    inverseProperty->setOrder(static_cast<int>(relationshipProperties + firstRelationshipOrder));
    m_bInverseOwnedHere = true;
    return inverseProperty;
}


void relationship::kzOnAfterInsert(kz::dao::detail::JzDao_Helper *dao)
{
    if (!dao || m_bDisableTriggers || m_bDisableCreateInverseRelation)
        return;
    // The row just written names the inverse held here, and none when none
    // is held: there is nothing to read.
    const QSqlError error = m_pInverse ? createInverseRelationship() : makeInverseRelationship();
    // Handing the error to the helper makes it part of the insert's own result.
    if (error.isValid())
        dao->updateError(error);
}

} // namespace model
