#pragma once

#include "core/mapping/support/kz_exact_key.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

class QSqlQuery;

namespace kz {

class JzDataMember;
class JzSqlQueryBuilder;
class JzSqlRelation;
class KzSqlRelationLinked;
class KzSqlRelationParams;

namespace detail {

// Reads the rows of one statement with joined relations into objects, for
// the length of one operation. The rows of one object repeat whenever a
// collection is joined below it (one row per child, per grandchild...): the
// reader records every object by its id under its owner, reads an object's
// columns on its first row only, and on a later row passes over the columns
// of an object it has built, so that no object is built, or its hooks run,
// twice. Its column layout is the statement's: the fetched class's own
// columns (id first), then each requested relation's eager group in the
// tree's depth-first order.
class KzSqlRelationReader
{
public:
    KzSqlRelationReader(JzSqlQueryBuilder &builder, const KzSqlRelationLinked *tree);

    const KzSqlRelationLinked *tree() const { return m_tree; }

    // The current row into `object` (of the builder's class) and along the
    // tree into its related objects.
    void readRow(void *object, QSqlQuery &query);
    // The object of the fetched class that an earlier row with this id filled.
    void *findObject(const QVariant &id) const;

    // An id as a hash key: its exact value (of several columns: the list of
    // their values); not valid when the value is no valid key.
    struct IdKey
    {
        KzExactKey exact;
        bool valid = false;

        bool operator==(const IdKey &other) const
        {
            return valid == other.valid && exact == other.exact;
        }
    };

    // An object at a node, by the node, its owner's slot and its id.
    struct ChildKey
    {
        qsizetype node;
        int ownerSlot;
        IdKey id;

        bool operator==(const ChildKey &other) const
        {
            return node == other.node && ownerSlot == other.ownerSlot && id == other.id;
        }
    };

private:
    // One requested relation, in depth-first order; `end` is the position
    // after its subtree. Its objects repeat over rows only when a relation
    // that can repeat rows is joined elsewhere than on its path from the
    // fetched class: only then are they recorded and looked up. `columns`
    // is the width of its eager group, as its offset step moves.
    struct Node
    {
        JzSqlRelation *relation = nullptr;
        const KzSqlRelationLinked *requested = nullptr;
        long index = 0;
        long ownerIndex = 0;
        QString alias;
        QString ownerAlias;
        int idColumn = 0;
        int idCount = 0;
        bool single = false;
        bool repeats = false;
        long columns = 0;
        qsizetype end = 0;
    };

    // A column group of the fetched class: a member, or the foreign key that
    // a relation not requested reads lazily.
    struct OwnColumn
    {
        JzDataMember *member = nullptr;
        JzSqlRelation *lazy = nullptr;
        int count = 1;
    };

    // An object built at a node: its address and the number that stands for
    // it in the keys of the objects below it.
    struct Built
    {
        void *object = nullptr;
        int slot = -1;
        IdKey id;
    };

    void addLevel(const KzSqlRelationLinked *level, long &index, long ownerIndex,
                  const QString &ownerAlias);
    void markRepeatingNodes();
    void readOwnColumns(void *object, KzSqlRelationParams &params);
    void readNodes(qsizetype first, qsizetype end, void *owner, int ownerSlot, bool ownerFirst,
                   KzSqlRelationParams &params);
    void skipNodes(qsizetype first, qsizetype end, KzSqlRelationParams &params);
    void enterNode(const Node &node, void *owner, bool ownerFirst,
                   KzSqlRelationParams &params) const;
    IdKey readId(const Node &node, KzSqlRelationParams &params) const;
    Built find(qsizetype node, int ownerSlot, const IdKey &id) const;
    int record(qsizetype node, int ownerSlot, const IdKey &id, void *object);

    JzSqlQueryBuilder &m_builder;
    const KzSqlRelationLinked *m_tree;
    QList<Node> m_nodes;
    JzDataMember *m_id = nullptr;
    int m_idCount = 0;
    QList<OwnColumn> m_ownColumns;
    long m_ownColumnCount = 0;
    // A fetched object: the number that stands for it in the keys of the
    // objects below it, and the id its own columns were read for.
    struct Root
    {
        int slot = -1;
        IdKey ownId;
    };

    QHash<IdKey, void *> m_objectsById;
    // The entry of m_objectsById made last: the rows that name an object
    // (the foreign keys of its children) mostly follow its own.
    IdKey m_lastById;
    void *m_lastObjectById = nullptr;
    QHash<const void *, Root> m_roots;
    QHash<ChildKey, Built> m_children;
    // A many-to-one node holds one object per owner: the last one read.
    QHash<ChildKey, Built> m_single;
    // The object each node found or built last, under its owner's slot.
    struct Last
    {
        int ownerSlot = -1;
        Built built;
    };
    QList<Last> m_last;
    Built m_lastRoot;
    int m_nextSlot = 0;
};

inline size_t qHash(const KzSqlRelationReader::IdKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.exact, key.valid);
}

inline size_t qHash(const KzSqlRelationReader::ChildKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.node, key.ownerSlot, key.id);
}

} // namespace detail
} // namespace kz
