/*
 * Runs helpers typed by a mapped class, or by a container of its pointers, against a fresh note
 * table and checks keys, validation and batch runs. The order is the same throughout: a helper
 * gets its SQL from a FixedBuilder, is started with init(), then builds, prepares, binds and
 * executes. Results come back through the object passed in, the current row or the helper's error,
 * so several tests look at both the return value and the helper's state.
 */
#include "support/test_registry.h"
#include "kzeron/dao/dao_fixtures.h"

#include "core/mapping/data_access/kz_dao_helper.h"

#include <QSqlQuery>
#include <QTest>

using namespace dao_test;
using NoteList = QList<std::shared_ptr<note>>;

namespace {

std::shared_ptr<note> sharedNote(const QString &text)
{
    auto object = std::make_shared<note>();
    object->m_text = text;
    return object;
}

// Returns a helper already started on the default connection, whatever SQL it is given. The name
// "insert" passed to init() comes back in the driver text of its errors, which
// batchWithoutValueListsFails() relies on: "Unable to execute the statement (insert)".
template <class T>
std::unique_ptr<kz::dao::detail::KzDao_Helper<T>> newHelper(const QString &sql)
{
    auto helper = std::make_unique<kz::dao::detail::KzDao_Helper<T>>(new FixedBuilder<T>(sql), nullptr);
    helper->init(nullptr, QStringLiteral("insert"));
    return helper;
}

} // namespace

class KzDaoHelperTypedTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init() { useFreshNoteTable(m_dir); }

    void validPrimaryKey_data()
    {
        QTest::addColumn<long>("id");
        QTest::addColumn<bool>("valid");
        QTest::newRow("0 is no key") << 0L << false;
        QTest::newRow("positive") << 42L << true;
        // Only 0 means "no key yet"; the sign is not looked at, so a row stored under -1 can still
        // be addressed.
        QTest::newRow("-1 is a key") << -1L << true;
    }

    void validPrimaryKey()
    {
        QFETCH(long, id);
        QFETCH(bool, valid);
        note object;
        object.m_id = id;
        QCOMPARE(newHelper<note>(QStringLiteral("SELECT 1"))->isValidPrimaryKey(object), valid);
    }

    void classWithoutIdHasNoKeyAndNoIdReadBack()
    {
        // The insert does create a row, so the connection has a new id to offer. As tally maps no
        // id member, updateLastInsertId() must drop that id without an error: m_count stays 5
        // instead of becoming 1.
        auto helper = newHelper<tally>(QStringLiteral("INSERT INTO t_note (text) VALUES ('t')"));
        QVERIFY(!helper->getDataId());
        tally object;
        object.m_count = 5;
        QVERIFY(!helper->isValidPrimaryKey(object));
        QString sql = helper->builder().buildSql(QList<QString>(), nullptr).getSqlQuery();
        QVERIFY(helper->prepare(sql));
        QVERIFY(helper->exec(true));
        helper->updateLastInsertId(object);
        QCOMPARE(object.m_count, 5L);
        QVERIFY(helper->isValid());
    }

    void insertReadsBackTheNewId()
    {
        note first;
        first.m_text = QStringLiteral("first");
        note second;
        second.m_text = QStringLiteral("second");
        QVERIFY(!insertNote(first, nullptr).isValid());
        QVERIFY(!insertNote(second, nullptr).isValid());
        // The table is new for each test, so its ids start at 1; insertNote() writes them into the
        // objects it was given.
        QCOMPARE(first.m_id, 1L);
        QCOMPARE(second.m_id, 2L);
    }

    void idColumnsOfTheCurrentRow()
    {
        note object;
        object.m_text = QStringLiteral("row");
        QVERIFY(!insertNote(object, nullptr).isValid());
        auto helper = newHelper<note>(QStringLiteral("SELECT id, text FROM t_note"));
        // prepare() is not called here: exec(false) runs the SELECT that the builder holds once
        // buildSql() has returned, so this call is needed although its result is not used.
        helper->builder().buildSql(QList<QString>(), nullptr);
        QVERIFY(helper->exec(false));
        QVERIFY(helper->nextRecord());
        QCOMPARE(helper->getIdFromQuery(0).toLongLong(), qlonglong(object.m_id));
        // An offset of -1 reads the id just as 0 does. With 1 the column is the text "row", which
        // must come back as an invalid value and not pass for an id.
        QCOMPARE(helper->getIdFromQuery(-1).toLongLong(), qlonglong(object.m_id));
        QVERIFY(!helper->getIdFromQuery(1).isValid());
    }

    // Element failures carry their index; null elements use up theirs.
    void containerValidation_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("failures");
        QTest::newRow("empty container") << QStringList() << true << QString();
        QTest::newRow("all valid") << QStringList{"a", "b"} << true << QString();
        // Element 0 passes, element 1 is null and is skipped without a failure, and element 2 has
        // the empty text, so the message says [2]. Counting only the non-null elements would give
        // [1] and point at the wrong one.
        QTest::newRow("null element before an invalid one")
            << QStringList{"a", "<null>", ""} << false << "- text is empty ([2].t_note)";
    }

    void containerValidation()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, valid);
        QFETCH(QString, failures);
        // The text "<null>" stands for a null pointer in the list, while "" makes a real note
        // whose empty text the validation rejects.
        NoteList list;
        for (const QString &text : texts)
            list.append(text == QLatin1String("<null>") ? nullptr : sharedNote(text));
        kz::dao::detail::KzDao_Helper_Container<NoteList> helper(
            new FixedBuilder<note>(QStringLiteral("SELECT 1")), nullptr);
        helper.init(nullptr, QStringLiteral("insert"));
        QCOMPARE(helper.validateInstance(list), valid);
        // A failed validation must also stay in the helper as its error, since that is where the
        // caller reads which elements failed.
        QCOMPARE(helper.isValid(), valid);
        QCOMPARE(helper.error().databaseText(), failures);
    }

    void batchRunsOncePerBoundRow()
    {
        auto helper = newHelper<note>(QStringLiteral("INSERT INTO t_note (text) VALUES (?)"));
        helper->setUseExecBatch(true);
        QString sql = helper->builder().buildSql(QList<QString>(), nullptr).getSqlQuery();
        QVERIFY(helper->prepare(sql));
        // In a batch each placeholder takes one list holding a value per row: one "?" with three
        // values makes three rows from one exec().
        helper->query().addBindValue(QVariantList{"a", "b", "c"});
        QVERIFY(helper->exec(false));
        // The helper is destroyed first, so that the rows are counted after its operation is over.
        helper.reset();
        QCOMPARE(noteCount(), 3);
    }

    // A batch over single values would run nothing and still succeed.
    void batchWithoutValueListsFails()
    {
        auto helper = newHelper<note>(QStringLiteral("INSERT INTO t_note (text) VALUES (?)"));
        helper->setUseExecBatch(true);
        QString sql = helper->builder().buildSql(QList<QString>(), nullptr).getSqlQuery();
        QVERIFY(helper->prepare(sql));
        helper->query().addBindValue(QStringLiteral("single"));
        QVERIFY(!helper->exec(false));
        // The reason is split in two: the driver text names the failed step and the operation, the
        // database text says why.
        const QSqlError error = helper->errFailed(false);
        QCOMPARE(error.driverText(), QStringLiteral("Unable to execute the statement (insert)"));
        QVERIFY(error.databaseText().contains(QLatin1String("batch")));
    }
};

TVL_TEST_CLASS(KzDaoHelperTypedTest);

#include "kz_dao_helper_typed_test.moc"
