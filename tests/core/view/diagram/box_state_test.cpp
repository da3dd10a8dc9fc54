// The stored state of the boxes: the tables of a new project file, one row
// per box and kind written by the boxes' saves, and the boxes' records
// through a data stream.

#include "box_fixture.h"
#include "context_fixtures.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"

#include <QBuffer>
#include <QDataStream>
#include <QSqlQuery>
#include <QtTest>

namespace {

// "name type notnull pk" of every column of the table, in order.
QStringList boxTableInfo(const QString &file, const QString &table)
{
    // The list stays empty when the file cannot be opened or the table does not exist, so a
    // comparison with the expected columns fails instead of passing unnoticed.
    QStringList columns;
    {
        // A connection name of its own keeps the probe apart from the default connection and from
        // others the application has open.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("box_state_probe"));
        database.setDatabaseName(file);
        if (database.open()) {
            QSqlQuery query(database);
            // SQLite answers with one row per column: index 1 is the name, 2 the type, 3 the
            // not-null flag and 5 the place in the primary key. Index 4, the default value, is
            // left out. A key column thus reads "key TEXT 1 1".
            query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
            while (query.next())
                columns << QStringLiteral("%1 %2 %3 %4")
                               .arg(query.value(1).toString(), query.value(2).toString(),
                                    query.value(3).toString(), query.value(5).toString());
        }
    }
    // The connection may only be removed once no QSqlDatabase or QSqlQuery uses it any more. The
    // inner block above ends their lifetime first; otherwise Qt warns that the connection is still
    // in use.
    QSqlDatabase::removeDatabase(QStringLiteral("box_state_probe"));
    return columns;
}

} // namespace

class BoxStateTest : public QObject
{
    Q_OBJECT

private slots:
    void tablesOfANewProjectFile_data();
    void tablesOfANewProjectFile();
    void oneRowPerBoxAndKind();
    void closedSectionsStoreZero();
    void recordsThroughADataStream();
};

TVL_TEST_CLASS(BoxStateTest);

void BoxStateTest::tablesOfANewProjectFile_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");

    // The mapping layer's order: the identifier, the class's own members,
    // then the base item's position.
    const QStringList position{"pos_x DOUBLE 0 0", "pos_y DOUBLE 0 0"};
    // Joined with the position, this row expects five columns: the key, the two flags, pos_x and
    // pos_y. Lists are compared element by element, so the order counts as much as the names.
    QTest::newRow("entity boxes") << "t_view_entity_item"
                                  << QStringList{"key TEXT 1 1", "expand_all_properties SMALLINT 0 0",
                                                 "expand_all_relations SMALLINT 0 0"}
                                         + position;
    QTest::newRow("enumeration boxes")
        << "t_view_enumeration_item" << QStringList{"key TEXT 1 1", "expand_all_values SMALLINT 0 0"} + position;
    QTest::newRow("comment boxes")
        << "t_view_comment_item" << QStringList{"key TEXT 1 1", "expand_comment_text SMALLINT 0 0"} + position;
    // A frame has no section to open or close, so only the key and the position are expected.
    QTest::newRow("namespace frames") << "t_view_namespace_item" << QStringList{"key TEXT 1 1"} + position;
}

void BoxStateTest::tablesOfANewProjectFile()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);

    // The installation is built before the project file is made and outlives the directory
    // declared after it.
    main_wnd_test::installation installation;
    QTemporaryDir dir;
    const QString file = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("tables"));
    // Comparing the whole list also catches a column that is additional, missing or of another
    // type.
    QCOMPARE(boxTableInfo(file, table), columns);
}

// Saves boxes of two kinds whose elements share the number 7, and saves one of them twice. The
// keys are equal, so only the separate tables keep the two boxes apart.
void BoxStateTest::oneRowPerBoxAndKind()
{
    box_test::diagram diagram;
    view::entity_item *entityBox = diagram.addBox(box_test::customer());
    view::enumeration_item *enumerationBox =
        diagram.addBox(box_test::makeEnumeration(7, QStringLiteral("Colour"), {}));
    QCOMPARE(entityBox->getKey(), QStringLiteral("ITEM_7"));
    QCOMPARE(enumerationBox->getKey(), QStringLiteral("ITEM_7"));

    // The first save creates the row and the second, under the same key, has to replace its
    // values. The two positions differ in both coordinates, so the one found later tells which
    // save it came from.
    entityBox->setPos(10.5, 20.25);
    // saveState returns an error object whose isValid() means that an error occurred, hence the
    // negation.
    QVERIFY(!entityBox->saveState(false).isValid());
    entityBox->setPos(-30.0, 40.0);
    QVERIFY(!entityBox->saveState(false).isValid());
    enumerationBox->setPos(300.0, 5.0);
    QVERIFY(!enumerationBox->saveState(false).isValid());

    // The rows are read from the project file with plain SQL, so the checks rest on what was
    // stored and not on what the boxes hold in memory.
    const context_test::file_probe probe(diagram.projectFile());
    QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM t_view_entity_item")).toInt(), 1);
    // SQLite writes a floating-point value with its decimal part when it turns it into text, so
    // -30 and 40 come out as "-30.0,40.0". The first save would have given "10.5,20.25".
    QCOMPARE(probe.value(QStringLiteral("SELECT pos_x || ',' || pos_y FROM t_view_entity_item WHERE key = 'ITEM_7'"))
                 .toString(),
             QStringLiteral("-30.0,40.0"));
    QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM t_view_enumeration_item WHERE key = 'ITEM_7'")).toInt(),
             1);
    QCOMPARE(probe.value(QStringLiteral("SELECT pos_x FROM t_view_enumeration_item")).toDouble(), 300.0);
    // No call reached the prompter, so the saves went through without any message or question to
    // the user.
    QVERIFY(diagram.installation.prompter.calls.isEmpty());
}

void BoxStateTest::closedSectionsStoreZero()
{
    box_test::diagram diagram;
    view::entity_item *entityBox = diagram.addBox(box_test::customer());
    view::comment_item *commentBox =
        diagram.addBox(box_test::makeComment(4, QStringLiteral("Note"), QStringLiteral("text"), false));
    // The sections are closed through the setters before saving, so the rows below must come from
    // these values.
    entityBox->setExpandHeaderAllProperties(false);
    entityBox->setExpandHeaderAllRelations(false);
    commentBox->setExpandHeaderComment(false);
    QVERIFY(!entityBox->saveState(false).isValid());
    QVERIFY(!commentBox->saveState(false).isValid());

    const context_test::file_probe probe(diagram.projectFile());
    // The || operator joins the two flags as text, giving "00" only when both are stored as zero.
    // A NULL in either column would make the whole result NULL and fail the comparison.
    QCOMPARE(probe.value(QStringLiteral("SELECT expand_all_properties || expand_all_relations FROM "
                                        "t_view_entity_item WHERE key = 'ITEM_7'"))
                 .toString(),
             QStringLiteral("00"));
    QCOMPARE(probe.value(QStringLiteral("SELECT expand_comment_text FROM t_view_comment_item WHERE key = 'ITEM_4'"))
                 .toInt(),
             0);

    // Read back into a record, the flags come back closed.
    view::entity_item record;
    // The key is all the record needs: kzFetchById looks up the row by it and fills in the other
    // members. No model element is attached to this box.
    record.setKey(QStringLiteral("ITEM_7"));
    QVERIFY(!record.kzFetchById().isValid());
    QVERIFY(!record.getExpandHeaderAllProperties());
    QVERIFY(!record.getExpandHeaderAllRelations());
}

// Writes one box of each kind to a stream and reads them into empty records. The boxes stand on
// the stack and belong to no scene.
void BoxStateTest::recordsThroughADataStream()
{
    box_test::elements project({box_test::customer()}, {box_test::makeEnumeration(3, QStringLiteral("Colour"), {})},
                               {box_test::makeComment(4, QStringLiteral("Note"), QStringLiteral("text"), false)});
    // The elements are looked up in the project by their numbers, 7, 3 and 4, which return in the
    // keys ITEM_7, ITEM_3 and ITEM_4.
    view::entity_item entityBox(project.project->getEntityById(7));
    view::enumeration_item enumerationBox(project.project->getEnumerationById(3));
    view::comment_item commentBox(project.project->getListOfAllComments()->getByKey(4));
    entityBox.setPos(12.5, -7.0);
    // Only one of the entity's two flags is closed, so a stream that mixed up the flags would be
    // noticed.
    entityBox.setExpandHeaderAllRelations(false);
    enumerationBox.setPos(1.0, 2.0);
    enumerationBox.setExpandHeaderAllValues(false);
    commentBox.setPos(3.0, 4.0);
    commentBox.setExpandHeaderComment(false);
    // refreshState runs after the last change and before writing, so that the records carry the
    // positions set above. The casts give the list one element type; three different pointer types
    // could not form it.
    for (view::base_item *box : {static_cast<view::base_item *>(&entityBox),
                                 static_cast<view::base_item *>(&enumerationBox),
                                 static_cast<view::base_item *>(&commentBox)})
        box->refreshState();

    QByteArray bytes;
    {
        // The writer lives only in this block, so it is gone before the bytes are read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << entityBox << enumerationBox << commentBox;
    }
    view::entity_item entityRecord;
    view::enumeration_item enumerationRecord;
    view::comment_item commentRecord;
    // A data stream carries no names, only values in sequence, so the records must be read in the
    // order in which they were written: entity, enumeration, comment.
    QDataStream in(bytes);
    in >> entityRecord >> enumerationRecord >> commentRecord;
    // A reader that runs past the end of the bytes leaves another status here, and the values
    // below would mean nothing.
    QCOMPARE(in.status(), QDataStream::Ok);

    QCOMPARE(entityRecord.getKey(), QStringLiteral("ITEM_7"));
    QCOMPARE(entityRecord.getPosX(), 12.5);
    QCOMPARE(entityRecord.getPosY(), -7.0);
    // This flag was never touched on the written box and must arrive open, next to the closed one
    // for the relations.
    QVERIFY(entityRecord.getExpandHeaderAllProperties());
    QVERIFY(!entityRecord.getExpandHeaderAllRelations());
    QCOMPARE(enumerationRecord.getKey(), QStringLiteral("ITEM_3"));
    QCOMPARE(enumerationRecord.getPosY(), 2.0);
    QVERIFY(!enumerationRecord.getExpandHeaderAllValues());
    QCOMPARE(commentRecord.getKey(), QStringLiteral("ITEM_4"));
    QCOMPARE(commentRecord.getPosX(), 3.0);
    QVERIFY(!commentRecord.getExpandHeaderComment());
}

#include "box_state_test.moc"
