/*
 * Checks the column plan of a class, which tells a statement which members it binds, under which
 * placeholders and with which format. A plan is asked for, a member is changed in the registry,
 * and the plan asked for next must show the change. A registry that counts the walks over its
 * members then shows that an unchanged class is not planned again. The tests change the note
 * class's own shared registry, so cleanup() has to undo each change.
 */
#include "support/test_registry.h"
#include "kzeron/dao/dao_fixtures.h"

#include "kzeron/dao/kz_sql_column_plan.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"

#include <QTest>

#include <functional>

namespace {

using ColumnPlanChange = std::function<void(kz::JzDataMember *text)>;

// The registry belongs to a singleton, so it is the one that the rest of the program uses for note
// as well.
kz::JzDataMemberX *noteRegistry()
{
    return kz::KzSingleton<kz::KzClass<dao_test::note>>::getSingleton()->getDataMemberX();
}

// The lookup goes by the member's key, which setName() leaves alone: the member is still found
// under "text" after its column was renamed to "body", and cleanup() depends on that.
kz::JzDataMember *noteText()
{
    return noteRegistry()->get(QStringLiteral("text"));
}

// The registry of "t_note" as the plans see it, counting how often they walk
// its members: the members stay note's own.
class counted_registry : public kz::JzDataMemberX
{
public:
    long count_WithDaoStrategy() const override
    {
        // Only this method counts, as the number of members is needed to go through them by
        // position; the lookups below are passed on uncounted.
        ++walks;
        return noteRegistry()->count_WithDaoStrategy();
    }
    kz::JzDataMember *get_WithDaoStrategy(long position) const override
    {
        return noteRegistry()->get_WithDaoStrategy(position);
    }
    kz::JzDataMember *get_WithDaoStrategy(const QString &key) const override
    {
        return noteRegistry()->get_WithDaoStrategy(key);
    }
    kz::JzDataMember *getId_WithDaoStrategy() const override { return noteRegistry()->getId_WithDaoStrategy(); }

    // Mutable because the overridden methods are const and the tests hold the registry as a const
    // object.
    mutable int walks = 0;
};

} // namespace

// The plan of a whole class is kept between statements: it must still follow
// a member that changes after an earlier statement planned it.
class KzSqlColumnPlanTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this after each data row, even a failed one. Without it the name "body" or the
    // format "F" would stay in the shared registry and change what the next row, or another test
    // class, sees.
    void cleanup()
    {
        noteText()->setName(QStringLiteral("text"));
        noteText()->setFormat(QString());
    }

    void aPlanFollowsTheMembersAsTheyAreNow_data()
    {
        QTest::addColumn<ColumnPlanChange>("change");
        QTest::addColumn<QStringList>("placeholders");
        QTest::addColumn<QString>("format");

        QTest::newRow("nothing changed: the same columns")
            << ColumnPlanChange([](kz::JzDataMember *) {}) << QStringList{QStringLiteral(":text")}
            << QString();
        QTest::newRow("a renamed column is bound under its new name")
            << ColumnPlanChange([](kz::JzDataMember *text) { text->setName(QStringLiteral("body")); })
            << QStringList{QStringLiteral(":body")} << QString();
        // One member still makes one planned entry: "a|b" is split at the bar into :a and :b, so
        // its columnCount is 2.
        QTest::newRow("a member spanning two columns binds both")
            << ColumnPlanChange([](kz::JzDataMember *text) { text->setName(QStringLiteral("a|b")); })
            << QStringList{QStringLiteral(":a"), QStringLiteral(":b")} << QString();
        QTest::newRow("a new format is read and written with")
            << ColumnPlanChange([](kz::JzDataMember *text) { text->setFormat(QStringLiteral("F")); })
            << QStringList{QStringLiteral(":text")} << QStringLiteral("F");
    }

    void aPlanFollowsTheMembersAsTheyAreNow()
    {
        QFETCH(ColumnPlanChange, change);
        QFETCH(QStringList, placeholders);
        QFETCH(QString, format);

        // This first plan has to exist before the change, or there would be no earlier plan that
        // could be handed out stale. Its size is 1 because the id is kept apart from the other
        // members, in id().
        const kz::detail::KzSqlColumnPlan before = kz::detail::KzSqlColumnPlan::all(noteRegistry());
        QCOMPARE(before.plannedMembers().size(), 1);
        change(noteText());

        const kz::detail::KzSqlColumnPlan after = kz::detail::KzSqlColumnPlan::all(noteRegistry());
        QVERIFY(after.isValid());
        QCOMPARE(after.id(), noteRegistry()->getId());
        QCOMPARE(after.plannedMembers().size(), 1);
        const kz::detail::KzSqlPlannedMember &planned = after.plannedMembers().constFirst();
        QCOMPARE(planned.member, noteText());
        QCOMPARE(planned.placeholders, placeholders);
        QCOMPARE(planned.columnCount, placeholders.size());
        QCOMPARE(planned.format, format);
    }

    // Every statement asks for the plan of its class: while no member or
    // registry changed since the plan was last checked, the plan is handed
    // out without walking the members again; a change is still seen.
    void aPlanIsCheckedAgainOnlyAfterAChange()
    {
        const counted_registry registry;
        const kz::detail::KzSqlColumnPlan first = kz::detail::KzSqlColumnPlan::all(&registry);
        QVERIFY(first.isValid());
        // The number of walks needed for the first plan is left open; only the growth after this
        // point matters. Ten more requests must leave the number where it is.
        const int walked = registry.walks;
        for (int statement = 0; statement < 10; ++statement)
            QCOMPARE(kz::detail::KzSqlColumnPlan::all(&registry).plannedMembers().size(), 1);
        QCOMPARE(registry.walks, walked);

        // The change is made on the member itself and not through the counting registry, and must
        // still be noticed at the next request. The check is for more walks, not for an exact
        // number.
        noteText()->setFormat(QStringLiteral("F"));
        const kz::detail::KzSqlColumnPlan changed = kz::detail::KzSqlColumnPlan::all(&registry);
        QVERIFY(registry.walks > walked);
        QCOMPARE(changed.plannedMembers().constFirst().format, QStringLiteral("F"));
    }
};

TVL_TEST_CLASS(KzSqlColumnPlanTest);

#include "kz_sql_column_plan_test.moc"
