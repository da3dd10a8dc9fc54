#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace kz {

class JzDataMember;
class JzDataMemberX;
class JzSqlRelation;

namespace detail {

// What reading and binding one planned member needs on every row, worked out
// once with the plan: its relation (null for a plain member), its format, its
// number of columns and, for a plain member, the placeholder of each column.
struct KzSqlPlannedMember
{
    JzDataMember *member = nullptr;
    JzSqlRelation *relation = nullptr;
    QString format;
    int columnCount = 0;
    QList<QString> placeholders;
};

// The columns of one statement on a class's table, in the order in which the
// generators write them and the row readers read them: the id member first,
// then the persisted members (relation members stand for the columns that
// their relation's slots write). Statement and reader both take their order
// from here, so they agree column for column.
class KzSqlColumnPlan
{
public:
    // Every persisted member, in the registry's order. Made once per registry
    // and handed out again while the registry still answers the same.
    static KzSqlColumnPlan all(const JzDataMemberX *registry);
    // The id member and the listed members (by key, first occurrence, in list
    // order); not valid when an entry names no persisted member of the class.
    static KzSqlColumnPlan listed(const JzDataMemberX *registry, const QList<QString> &columns);

    bool isValid() const { return m_valid; }
    JzDataMember *id() const { return m_id; }
    const QList<JzDataMember *> &members() const { return m_members; }
    // The same members as the readers and binders use them.
    const KzSqlPlannedMember &plannedId() const { return m_plannedId; }
    const QList<KzSqlPlannedMember> &plannedMembers() const { return m_plannedMembers; }

private:
    static KzSqlColumnPlan planAll(const JzDataMemberX *registry);
    void plan();
    // Whether the registry still lists these members, with the relations,
    // formats and column names they were planned with.
    bool describes(const JzDataMemberX *registry) const;

    bool m_valid = false;
    // The registries' count of layout changes when the plan was last seen to
    // describe its registry.
    quint64 m_checkedAt = 0;
    JzDataMember *m_id = nullptr;
    QList<JzDataMember *> m_members;
    KzSqlPlannedMember m_plannedId;
    QList<KzSqlPlannedMember> m_plannedMembers;
};

// The plan of the statement that one builder runs, kept for all its rows: made
// at the first row and made again only when another column list, or another
// member registry, is asked for.
class KzSqlColumnPlanCache
{
public:
    const KzSqlColumnPlan &all(const JzDataMemberX *registry);
    const KzSqlColumnPlan &listed(const JzDataMemberX *registry, const QList<QString> &columns);

private:
    enum class Form { none, all, listed };

    Form m_form = Form::none;
    const JzDataMemberX *m_registry = nullptr;
    QList<QString> m_columns;
    KzSqlColumnPlan m_plan;
};

} // namespace detail
} // namespace kz
