// Classes keyed by several columns through data access on SQLite: fetch by
// id, fetch all into sequences and into hashes and collections keyed by the
// key, insert, update, save, exist, count and delete, and the relations to
// and from such a class (many-to-one and one-to-many by both key columns,
// many-to-many whose link table holds both).

#include "composite_fixtures.h"

#include "core/mapping/data_access/kz_dao.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace composite_test;

namespace {

// Makes a line with no product, notes or tags. Where a test dereferences the result directly in a
// call, the temporary pointer lives until that statement ends.
std::shared_ptr<line> newLine(long order, const QString &code, int quantity)
{
    auto made = std::make_shared<line>();
    made->m_id = {order, code};
    made->m_quantity = quantity;
    return made;
}

// Evaluates the call once and keeps its error for the message. On an error QVERIFY2 returns from
// the enclosing function, so the macro fits only functions returning void; the loop makes it a
// single statement.
#define CHECK_DAO(call)                                                                         \
    do {                                                                                        \
        const QSqlError error_ = (call);                                                        \
        QVERIFY2(!error_.isValid(), qPrintable(error_.text()));                                 \
    } while (false)

} // namespace

// Each test opens its own CompositeDatabase first, so it starts with empty tables and does not
// depend on the order in which the tests run.
class CompositeKeyDaoTest : public QObject
{
    Q_OBJECT

private slots:
    void createsOneColumnPerElementAndTheKeyOverBoth()
    {
        CompositeDatabase database;
        // SQLite's pk column is 0 outside the primary key and otherwise the position in it,
        // counted from 1. The rows thus prove the order of the key columns as well as their
        // number.
        QCOMPARE(database.rows(QStringLiteral("SELECT name, pk FROM pragma_table_info('t_line') WHERE pk > 0 ORDER BY pk")),
                 QStringList({QStringLiteral("order_no|1"), QStringLiteral("code|2")}));
        QCOMPARE(database.rows(QStringLiteral("SELECT name, pk FROM pragma_table_info('t_cell') WHERE pk > 0 ORDER BY pk")),
                 QStringList({QStringLiteral("x|1"), QStringLiteral("y|2"), QStringLiteral("sheet|3")}));
    }

    // Two lines share the order number: the key tells them apart.
    void writesReadsAndDeletesByTheWholeKey()
    {
        CompositeDatabase database;
        CHECK_DAO(kz::dao::insert(*newLine(1, QStringLiteral("a"), 10)));
        CHECK_DAO(kz::dao::insert(*newLine(1, QStringLiteral("b"), 20)));
        // A valid QSqlError means failure, and here it is wanted: key (1, "a") is taken. The rows
        // below show quantity 10, so the refused 30 replaced nothing.
        QVERIFY(kz::dao::insert(*newLine(1, QStringLiteral("a"), 30)).isValid());
        QCOMPARE(database.rows(QStringLiteral("SELECT order_no, code, quantity FROM t_line ORDER BY code")),
                 QStringList({QStringLiteral("1|a|10"), QStringLiteral("1|b|20")}));

        line read;
        // The object carries the key into the call, and the fetch fills in the other members.
        read.m_id = {1, QStringLiteral("b")};
        CHECK_DAO(kz::dao::fetch_by_id(read));
        QCOMPARE(read.m_quantity, 20);
        QVERIFY(kz::dao::exist(read).getValue());

        read.m_quantity = 21;
        CHECK_DAO(kz::dao::update(read));
        line saved = *newLine(2, QStringLiteral("a"), 5);
        // The first save finds no row for (2, "a") and inserts it with 5; the second finds it and
        // updates it to 6. One row with 6 remains.
        CHECK_DAO(kz::dao::save(saved));
        saved.m_quantity = 6;
        CHECK_DAO(kz::dao::save(saved));
        QCOMPARE(database.rows(QStringLiteral("SELECT order_no, code, quantity FROM t_line ORDER BY order_no, code")),
                 QStringList({QStringLiteral("1|a|10"), QStringLiteral("1|b|21"), QStringLiteral("2|a|6")}));
        QCOMPARE(kz::dao::count<line>(), 3L);

        // Deletes (1, "b") alone. Were only the order number compared, (1, "a") would go with it.
        CHECK_DAO(kz::dao::delete_by_id(read));
        QVERIFY(!kz::dao::exist(read).getValue());
        QCOMPARE(database.rows(QStringLiteral("SELECT order_no, code FROM t_line ORDER BY order_no, code")),
                 QStringList({QStringLiteral("1|a"), QStringLiteral("2|a")}));

        line missing;
        missing.m_id = {1, QStringLiteral("b")};
        // Looking for a key without a row is reported as an error, not as success with an
        // unchanged object.
        QVERIFY(kz::dao::fetch_by_id(missing).isValid());
    }

    void threeColumnKey()
    {
        CompositeDatabase database;
        cell first;
        first.m_id = {1, QStringLiteral("A"), 1};
        first.m_content = QStringLiteral("one");
        cell other = first;
        // The two cells differ in their third key column alone, so everything below depends on
        // that column being part of each statement.
        std::get<2>(other.m_id) = 2;
        other.m_content = QStringLiteral("two");
        CHECK_DAO(kz::dao::insert(first));
        CHECK_DAO(kz::dao::insert(other));
        cell read;
        read.m_id = other.m_id;
        CHECK_DAO(kz::dao::fetch_by_id(read));
        QCOMPARE(read.m_content, QStringLiteral("two"));
        CHECK_DAO(kz::dao::delete_by_id(first));
        QCOMPARE(database.rows(QStringLiteral("SELECT x, y, sheet, content FROM t_cell")),
                 QStringList{QStringLiteral("1|A|2|two")});

        CellCollection all;
        CHECK_DAO(kz::dao::fetch_all(all));
        QCOMPARE(all.count(), 1L);
        // The collection takes its key from the row's three columns, so the whole tuple finds the
        // cell.
        QVERIFY(all.contains(other.m_id));
    }

    // Fetch all files each line under its whole key, the text of a code
    // holding "|" included.
    void fetchAllKeysContainersByTheKey()
    {
        CompositeDatabase database;
        CHECK_DAO(kz::dao::insert(*newLine(1, QStringLiteral("a"), 10)));
        // The "|" in the code would give a wrong key if the columns were joined and split again
        // carelessly on the way into the container.
        CHECK_DAO(kz::dao::insert(*newLine(1, QStringLiteral("b|c"), 20)));
        CHECK_DAO(kz::dao::insert(*newLine(2, QStringLiteral("a"), 30)));

        LineHash hash;
        CHECK_DAO(kz::dao::fetch_all(hash));
        QCOMPARE(hash.size(), 3);
        // A missing key gives a null pointer, so this is checked before the quantity is read
        // through it.
        QVERIFY(hash.value(line_key(1, QStringLiteral("b|c"))));
        QCOMPARE(hash.value(line_key(1, QStringLiteral("b|c")))->m_quantity, 20);
        QCOMPARE(hash.value(line_key(2, QStringLiteral("a")))->m_quantity, 30);

        LineCollection collection;
        CHECK_DAO(kz::dao::fetch_all(collection));
        QCOMPARE(collection.count(), 3L);
        QCOMPARE(collection.getByKey(line_key(1, QStringLiteral("a")))->m_quantity, 10);
        QCOMPARE(collection.getByKey(line_key(1, QStringLiteral("b|c")))->m_quantity, 20);

        // Saving the hash writes each element under its own key.
        hash.value(line_key(1, QStringLiteral("a")))->m_quantity = 11;
        // The rows exist already, so saving updates them: 10 becomes 11, the others are written
        // unchanged, and there are still three rows.
        CHECK_DAO(kz::dao::save(hash));
        QCOMPARE(database.rows(QStringLiteral("SELECT quantity FROM t_line ORDER BY quantity")),
                 QStringList({QStringLiteral("11"), QStringLiteral("20"), QStringLiteral("30")}));
    }

    // A note points to its line by both columns; the line reads its notes,
    // its product and its tags back.
    void relationsToAndFromTheClass()
    {
        CompositeDatabase database;
        auto shoe = std::make_shared<product>();
        shoe->m_id = 5;
        shoe->m_name = QStringLiteral("shoe");
        // The product and the tag are stored before the line, so that its product column and its
        // link row refer to rows that exist.
        CHECK_DAO(kz::dao::insert(*shoe));
        auto red = std::make_shared<tag>();
        red->m_id = 8;
        red->m_label = QStringLiteral("red");
        CHECK_DAO(kz::dao::insert(*red));

        std::shared_ptr<line> first = newLine(3, QStringLiteral("x"), 1);
        std::shared_ptr<line> second = newLine(3, QStringLiteral("y"), 2);
        first->m_product = shoe;
        first->m_tags.append(red);
        // The relations to be written are chosen by their registered names. The second line is
        // inserted without any and has neither product nor tag.
        CHECK_DAO(kz::dao::insert_with_relation({QStringLiteral("product"), QStringLiteral("tags")}, *first));
        CHECK_DAO(kz::dao::insert(*second));
        // Note 1 belongs to line (3, "x") and note 2 to (3, "y"). The shared order number means
        // that only the code can tell their lines apart.
        for (const auto &[id, owner] : {std::pair{1L, first}, std::pair{2L, second}}) {
            note written;
            written.m_id = id;
            written.m_text = QStringLiteral("note %1").arg(id);
            written.m_line = owner;
            // A plain insert is enough to store the pointer, because the line's key columns are
            // columns of the note's own table.
            CHECK_DAO(kz::dao::insert(written));
        }
        QCOMPARE(database.rows(QStringLiteral("SELECT id, line_order_no, line_code FROM t_note ORDER BY id")),
                 QStringList({QStringLiteral("1|3|x"), QStringLiteral("2|3|y")}));
        // One row for the one tag of the first line; the second line leaves no trace in the link
        // table.
        QCOMPARE(database.rows(QStringLiteral("SELECT line_order_no, line_code, tag_id FROM t_line_tag")),
                 QStringList{QStringLiteral("3|x|8")});

        line read;
        read.m_id = {3, QStringLiteral("x")};
        // The "*" stands for all relations of the class, so product, notes and tags are loaded in
        // one call.
        CHECK_DAO(kz::dao::fetch_by_id_with_relation({QStringLiteral("*")}, read));
        QCOMPARE(read.m_quantity, 1);
        QVERIFY(read.m_product);
        QCOMPARE(read.m_product->m_name, QStringLiteral("shoe"));
        // Note 2 has the same order number, so finding two notes here would mean that the code was
        // left out of the condition.
        QCOMPARE(read.m_notes.size(), 1);
        QCOMPARE(read.m_notes.first()->m_text, QStringLiteral("note 1"));
        QCOMPARE(read.m_tags.size(), 1);
        QCOMPARE(read.m_tags.first()->m_label, QStringLiteral("red"));

        note back;
        back.m_id = 2;
        CHECK_DAO(kz::dao::fetch_by_id_with_relation({QStringLiteral("line")}, back));
        QVERIFY(back.m_line);
        QCOMPARE(back.m_line->m_id, line_key(3, QStringLiteral("y")));
        // The quantity is not stored with the note, so a value of 2 shows that the line's own row
        // was read.
        QCOMPARE(back.m_line->m_quantity, 2);

        // Without the relation, the pointer holds a line of both key columns.
        note plain;
        plain.m_id = 2;
        CHECK_DAO(kz::dao::fetch_by_id(plain));
        QVERIFY(plain.m_line);
        // Only the key is checked, since that is all a row of t_note knows about its line.
        QCOMPARE(plain.m_line->m_id, line_key(3, QStringLiteral("y")));

        tag tagRead;
        tagRead.m_id = 8;
        // The same link row read from the other side: tag 8 leads to the line's two key columns.
        CHECK_DAO(kz::dao::fetch_by_id_with_relation({QStringLiteral("lines")}, tagRead));
        QCOMPARE(tagRead.m_lines.size(), 1);
        QCOMPARE(tagRead.m_lines.first()->m_id, line_key(3, QStringLiteral("x")));

        product productRead;
        productRead.m_id = 5;
        CHECK_DAO(kz::dao::fetch_by_id_with_relation({QStringLiteral("lines")}, productRead));
        // Only the first line was given the product, so the second must not appear although it
        // shares the order number.
        QCOMPARE(productRead.m_lines.size(), 1);
        QCOMPARE(productRead.m_lines.first()->m_id, line_key(3, QStringLiteral("x")));

        QList<std::shared_ptr<note>> notes;
        // The relation is resolved for a whole list here, and each note has to get the line of its
        // own two columns.
        CHECK_DAO(kz::dao::fetch_all_with_relation({QStringLiteral("line")}, notes));
        QCOMPARE(notes.size(), 2);
        QCOMPARE(notes.at(1)->m_line->m_id, line_key(3, QStringLiteral("y")));
    }
};

TVL_TEST_CLASS(CompositeKeyDaoTest);

#include "composite_key_dao_test.moc"
