#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QList>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <memory>

namespace kz {

class JzDataMemberX;
class JzSqlRelation;
class KzSqlRelationParams;

// The relations that one operation asks for, as a tree made from relation
// names: "name" (a relation member of the class), "name->name" (a relation
// of the related class, and so on down) and "*" (every relation of that
// level). Each name is looked up in the member registry; a name that is no
// relation of its class makes the whole request fail.
//
// The walks visit the relations depth first, each relation before the ones
// requested below it, and number them from 1 in that order (0 is the owner's
// own table); statements and row readers follow the same order.
class KZERON_EXPORT KzSqlRelationLinked
{
public:
    KzSqlRelationLinked();
    ~KzSqlRelationLinked();

    KzSqlRelationLinked(const KzSqlRelationLinked &) = delete;
    KzSqlRelationLinked &operator=(const KzSqlRelationLinked &) = delete;

    // The tree for the names on the class's registry; null, with ok false,
    // when a name does not resolve.
    static std::shared_ptr<KzSqlRelationLinked> getHierarchy(const JzDataMemberX *registry,
                                                             const QStringList &names, bool &ok);

    // Identifies the requested relations: equal requests give equal hashes.
    QString getHashRelation() const;
    // Whether a joined relation can repeat the owner's row.
    bool getCartesianProduct() const;
    long getRelationCount() const { return m_relations.count(); }
    // Whether the relation member of this level is requested.
    bool existRelation(const QString &key) const;
    JzSqlRelation *getRelation(long position) const;
    // The relations requested below relation `position`, or null.
    const KzSqlRelationLinked *getChildren(long position) const;
    // The same, an empty level when none are: the requested-relation list
    // that the relation's statement fragments and eager reader are given, so
    // that both read the related class's foreign keys alike.
    const KzSqlRelationLinked *getRequested(long position) const;

    // Statement fragments of every requested relation: the select walk gives
    // each relation its table alias (recorded in the builder), the join and
    // condition walks use the recorded aliases.
    void hierarchySelect(KzSqlRelationParams &params) const;
    void hierarchyJoin(KzSqlRelationParams &params) const;
    void hierarchyWhereSoftDelete(KzSqlRelationParams &params) const;

    // The save steps of this level's relations for the params' owner; the
    // first error ends the walk and is returned.
    [[nodiscard]] QSqlError hierarchyOnBeforeSave(KzSqlRelationParams &params) const;
    [[nodiscard]] QSqlError hierarchyOnAfterSave(KzSqlRelationParams &params) const;

private:
    struct Node
    {
        QString key;
        JzSqlRelation *relation = nullptr;
        std::shared_ptr<KzSqlRelationLinked> children;
    };

    enum class Walk { select, join, where_soft_delete };

    static const KzSqlRelationLinked &emptyLevel();

    bool addPath(const JzDataMemberX *registry, const QStringList &path);
    bool addRelation(const JzDataMemberX *registry, const QString &key, const QStringList &rest);
    Node *findNode(const QString &key);
    void walk(KzSqlRelationParams &params, Walk kind, long &index, long ownerIndex,
              const QString &ownerAlias) const;

    QList<Node> m_relations;
};

} // namespace kz
