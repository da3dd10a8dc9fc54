// The stored states of the views in a temporary file: a box row keyed by its
// box, saved twice into one row; the colour record's columns and copies. The
// project tree's state is tested with its widget, the editor layouts with
// their panels.

#include "core/model/model_test_fixture.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_singleton.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/entity_item.h"
#include "kzeron/registry/jz_data_member.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using model_test::model_database;

// Each test opens a model_database of its own, so the row counts of 1 and 2 are those of its own
// saves.
class ViewStateRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void boxRowIsKeyedAndSavedOnce_data();
    void boxRowIsKeyedAndSavedOnce();
    void colourRecordSurvivesSaveAndFetch();
    void colourCopyIsANewRow();
};

TVL_TEST_CLASS(ViewStateRecordsTest);

void ViewStateRecordsTest::boxRowIsKeyedAndSavedOnce_data()
{
    QTest::addColumn<bool>("properties");
    QTest::addColumn<bool>("relations");

    QTest::newRow("both sections open") << true << true;
    QTest::newRow("both sections closed store 0") << false << false;
    // The two flags differ only in this row, so only here would a mix-up of the two columns show.
    QTest::newRow("only relations open") << false << true;
}

// The box is saved at x 10.5 and again at x 42.0 under the same key. One row with 42.0 in it shows
// that the second save replaced the first.
void ViewStateRecordsTest::boxRowIsKeyedAndSavedOnce()
{
    QFETCH(bool, properties);
    QFETCH(bool, relations);

    model_database database;
    view::entity_item box;
    box.setKey(QStringLiteral("ITEM_7"));
    box.setPosX(10.5);
    box.setPosY(-3.25);
    // The dao calls return a database error, and isValid() is true when there is one; the negation
    // therefore asks for success.
    QVERIFY(!kz::dao::save(box).isValid());
    box.setPosX(42.0);
    // A record has no sections to open: its flags are set by member, as the
    // plug-ins that write box rows do.
    kz::KzDataMemberX<view::entity_item> *members =
        kz::KzSingleton<kz::KzClass<view::entity_item>>::getSingleton()->dataMemberX();
    // The member is looked up by its registered name, the same as the column name in the query
    // below. The getter used at the end has a different name, getExpandHeaderAllProperties.
    QVERIFY(members->get(QStringLiteral("expand_all_properties"))->fromVariant(&box, properties).getValue());
    QVERIFY(members->get(QStringLiteral("expand_all_relations"))->fromVariant(&box, relations).getValue());
    QVERIFY(!kz::dao::save(box).isValid());

    QCOMPARE(database.value(QStringLiteral("SELECT count(*) FROM t_view_entity_item")).toInt(), 1);
    // Plain SQL reads the column past the mapping, so the stored number itself is checked and not
    // only what the record makes of it.
    QCOMPARE(database.value(QStringLiteral("SELECT expand_all_properties FROM t_view_entity_item "
                                           "WHERE key = 'ITEM_7'"))
                 .toInt(),
             properties ? 1 : 0);

    // Only the key is set on this second object; every other value compared below has to come from
    // the row.
    view::entity_item read;
    read.setKey(QStringLiteral("ITEM_7"));
    QVERIFY(!kz::dao::fetch_by_id(read).isValid());
    QCOMPARE(read.getPosX(), 42.0);
    QCOMPARE(read.getPosY(), -3.25);
    QCOMPARE(read.getExpandHeaderAllProperties(), properties);
    QCOMPARE(read.getExpandHeaderAllRelations(), relations);
}

void ViewStateRecordsTest::colourRecordSurvivesSaveAndFetch()
{
    model_database database;
    view::color_settings record;
    // A new record has a black font colour, but its box colours are invalid QColors, that is, not
    // set.
    QCOMPARE(record.getFontColor(), QColor(0, 0, 0));
    QVERIFY(!record.getColor1().isValid());
    record.setColorLevel(QStringLiteral("ENTITY"));
    record.setColorKey(QStringLiteral("ENTITY_DEFAULT|12"));
    record.setColor1(QColor(120, 120, 235));
    record.setColor2(QColor(200, 200, 255));
    record.setColor3(Qt::white);
    record.setFontColor(QColor(1, 2, 3));
    QVERIFY(!kz::dao::insert(record).isValid());
    // The insert writes the generated id back into the record, which the key comparison below
    // relies on.
    QVERIFY(record.getId() > 0);

    kz::KzCollection<long, std::shared_ptr<view::color_settings>> rows;
    QVERIFY(!kz::dao::fetch_all(rows).isValid());
    // QCOMPARE wants both sides of one type, hence the long literal for a long count, and
    // QColor(Qt::white) further down.
    QCOMPARE(rows.count(), 1L);
    // The collection is keyed by the record's id.
    QCOMPARE(rows.getKeyByPosition(0), record.getId());
    const view::color_settings &read = *rows.getByPosition(0);
    QCOMPARE(read.getColorLevel(), QStringLiteral("ENTITY"));
    QCOMPARE(read.getColorKey(), QStringLiteral("ENTITY_DEFAULT|12"));
    QCOMPARE(read.getColor1(), QColor(120, 120, 235));
    QCOMPARE(read.getColor3(), QColor(Qt::white));
    QCOMPARE(read.getFontColor(), QColor(1, 2, 3));
}

void ViewStateRecordsTest::colourCopyIsANewRow()
{
    model_database database;
    view::color_settings record;
    record.setColorLevel(QStringLiteral("PROJECT"));
    record.setColorKey(QStringLiteral("ENUM_DEFAULT"));
    record.setColor2(QColor(255, 210, 255));
    QVERIFY(!kz::dao::insert(record).isValid());

    // The copy takes the level, key, colours and font but not the id. With id 0 it counts as a
    // record without a row, so its insert adds a second one beside the original.
    view::color_settings copy(record);
    QCOMPARE(copy.getId(), 0L);
    QCOMPARE(copy.getColorLevel(), record.getColorLevel());
    QCOMPARE(copy.getColorKey(), record.getColorKey());
    QCOMPARE(copy.getColor2(), record.getColor2());
    QCOMPARE(copy.getFont(), record.getFont());
    QVERIFY(!kz::dao::insert(copy).isValid());
    QCOMPARE(database.value(QStringLiteral("SELECT count(*) FROM t_view_color_settings")).toInt(),
             2);
}

#include "view_state_records_test.moc"
