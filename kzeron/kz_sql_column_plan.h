#pragma once

#include <QList>
#include <QString>

namespace kz {

class JzDataMember;
class JzDataMemberX;

namespace detail {

// The columns of one statement on a class's table, in the order in which the
// generators write them and the row readers read them: the id member first,
// then the persisted members (relation members stand for the columns that
// their relation's slots write). Statement and reader both take their order
// from here, so they agree column for column.
class KzSqlColumnPlan
{
public:
    // Every persisted member, in the registry's order.
    static KzSqlColumnPlan all(const JzDataMemberX *registry);
    // The id member and the listed members (by key, first occurrence, in list
    // order); not valid when an entry names no persisted member of the class.
    static KzSqlColumnPlan listed(const JzDataMemberX *registry, const QList<QString> &columns);

    bool isValid() const { return m_valid; }
    JzDataMember *id() const { return m_id; }
    const QList<JzDataMember *> &members() const { return m_members; }

private:
    bool m_valid = false;
    JzDataMember *m_id = nullptr;
    QList<JzDataMember *> m_members;
};

} // namespace detail
} // namespace kz
