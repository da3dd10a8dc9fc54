// The base class of the model, seen through comments: meta data in memory,
// the move of old-form meta data, the date-time setters and the migration
// of old-form meta data stored in a table.

#include "core/model/model_test_fixture.h"

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_convert_json_collection.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "kzeron/archives/kz_qt_serialization.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QJsonObject>
#include <QtTest>

#include <memory>

using model_test::model_database;

namespace {

// "key=value" of each pair in collection order.
QStringList metaDataOf(const model::persistable &object)
{
    QStringList pairs;
    // Values are turned into text, so a number 1 and a string "1" both read as "b=1" and the
    // expected pairs can be plain strings.
    for (const QString &key : object.getAllMetaDataKeys())
        pairs.append(key + QLatin1Char('=') + object.getMetaData(key).toString());
    return pairs;
}

// Splits each pair at its first "=": section 0 is the key and everything from section 1 on is the
// value, so "a=b=c" would give the key "a" with the value "b=c".
model::persistable::type_meta_data_old oldForm(const QStringList &pairs)
{
    model::persistable::type_meta_data_old hash;
    for (const QString &pair : pairs)
        hash.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return hash;
}

// The stored column text of old-form meta data.
QString oldFormText(const QStringList &pairs)
{
    return kz::KzArchive_ToString<model::persistable::type_meta_data_old>::toString(oldForm(pairs),
                                                                                   1);
}

// Gives the comment old-form meta data in memory, as reading a JSON text
// that carries it does.
void readOldForm(model::comment &note, const QStringList &pairs)
{
    // The library's own conversion writes the hash, so the JSON has the shape that fromJson_
    // expects for this member.
    const QJsonValue hash =
        kz::cvt::detail::KzConvert_ToJson<model::persistable::type_meta_data_old>::toJson(
            oldForm(pairs), QString());
    // Only the old member is named in the object.
    const kz::KzBool read = note.fromJson_(QJsonObject{{"list_meta_data", hash}}, QString());
    if (!read)
        qWarning("%s", qPrintable(read.getDescription()));
}

// The table as it was before the new form: it has list_meta_data but no list_meta_data_new, the
// column that the migration adds.
const char *oldCommentTable =
    "CREATE TABLE t_comment (id INTEGER PRIMARY KEY AUTOINCREMENT, dt_creation TEXT, "
    "dt_modification TEXT, user_id_creation INTEGER, user_id_modification INTEGER, "
    "app_version INTEGER, list_meta_data TEXT, comment_title TEXT, comment_text TEXT, "
    "comment_text_html SMALLINT)";

} // namespace

// The trigger switch is static and shared by all model objects, so it outlives the test that sets
// it. A test that needs hooks on or off sets the switch itself and does not rely on what ran
// before.
class PersistableTest : public QObject
{
    Q_OBJECT

private slots:
    void metaDataInMemory_data();
    void metaDataInMemory();
    void clearedAndEmptyMetaDataDiffer();
    void oldFormMetaDataMoves_data();
    void oldFormMetaDataMoves();
    void oldFormReadFromARowMovesOnFetch_data();
    void oldFormReadFromARowMovesOnFetch();
    void dateSetters_data();
    void dateSetters();
    void stampsAreThePresentLocalTime_data();
    void stampsAreThePresentLocalTime();
    void migrateMetaData_data();
    void migrateMetaData();
    void migrationConvertsEachRowOnce();
    void interfaceByMetaObjectName();
};

TVL_TEST_CLASS(PersistableTest);

void PersistableTest::metaDataInMemory_data()
{
    // Each step is a small command: "set key number", "remove key" or "clear".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<bool>("hasCollection");

    QTest::newRow("a fresh object has no meta data") << QStringList() << QStringList() << false;
    QTest::newRow("keys keep their insertion order")
        << QStringList{"set b 1", "set a 2"} << QStringList{"b=1", "a=2"} << true;
    // The key "k" keeps its first place with the new value 2; it is neither appended again nor
    // moved behind "j".
    QTest::newRow("setting a key again replaces its value in place")
        << QStringList{"set k 1", "set j 5", "set k 2"} << QStringList{"k=2", "j=5"} << true;
    // Had the second set added another entry, one removal would leave the other behind. The
    // collection itself stays, now empty.
    QTest::newRow("removing a key set twice leaves no value of it")
        << QStringList{"set k 1", "set k 2", "remove k"} << QStringList() << true;
    QTest::newRow("removing an absent key changes nothing")
        << QStringList{"set k 1", "remove x"} << QStringList{"k=1"} << true;
    // Removing must not create the collection as a by-product, since an object with an empty one
    // is unequal to an object with none.
    QTest::newRow("removing without a collection creates none")
        << QStringList{"remove k"} << QStringList() << false;
    QTest::newRow("keys are case-sensitive")
        << QStringList{"set k 1", "set K 2", "remove K"} << QStringList{"k=1"} << true;
    // Clearing differs from removing the last key: here the collection itself is gone.
    QTest::newRow("clearing drops the collection")
        << QStringList{"set k 1", "clear"} << QStringList() << false;
}

void PersistableTest::metaDataInMemory()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, pairs);
    QFETCH(bool, hasCollection);

    model::comment note;
    for (const QString &step : steps) {
        // "set b 1" splits into three words; the last is stored as an int.
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.at(0) == QLatin1String("set"))
            note.setMetaData(words.at(1), words.at(2).toInt());
        else if (words.at(0) == QLatin1String("remove"))
            note.removeMetaData(words.at(1));
        else
            note.clearMetaData();
    }
    QCOMPARE(metaDataOf(note), pairs);
    QCOMPARE(note.countMetaData(), long(pairs.count()));
    // The count is 0 both for no collection and for an empty one, so the pointer is tested to tell
    // the two apart.
    QCOMPARE(bool(note.getAllMetaData()), hasCollection);
    // An unknown key gives an invalid QVariant, also when there is no collection at all.
    QVERIFY(!note.getMetaData(QStringLiteral("absent")).isValid());
}

void PersistableTest::clearedAndEmptyMetaDataDiffer()
{
    model::comment cleared;
    model::comment emptied;
    // Creates the collection without any pair in it.
    emptied.initMetaData();
    QCOMPARE(cleared.countMetaData(), 0L);
    QCOMPARE(emptied.countMetaData(), 0L);
    // Equality is checked from both sides because the object without a collection is on the left
    // once and on the right once.
    QVERIFY(!(cleared == emptied));
    QVERIFY(!(emptied == cleared));
}

void PersistableTest::oldFormMetaDataMoves_data()
{
    QTest::addColumn<QStringList>("newForm");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("pairs");

    // The pairs are listed against key order, so "a=1" before "b=2" in the results shows that the
    // move sorts by key.
    const QStringList old{"b=2", "a=1"};
    QTest::newRow("validation moves the old form, in key order")
        << QStringList() << "validate" << QStringList{"a=1", "b=2"};
    // "empty" is a marker and not a pair: the collection is created and nothing is put in it.
    QTest::newRow("an empty collection takes the old form")
        << QStringList{"empty"} << "validate" << QStringList{"a=1", "b=2"};
    // The two forms are not merged: a=1 and b=2 are lost, and only k=9 remains.
    QTest::newRow("a collection with pairs keeps them and the old form goes")
        << QStringList{"k=9"} << "validate" << QStringList{"k=9"};
    QTest::newRow("an insert moves the old form") << QStringList() << "insert"
                                                  << QStringList{"a=1", "b=2"};
    // The move may not depend on the hooks that the switch turns off, or old data would stay
    // behind in such an insert.
    QTest::newRow("an insert with triggers off still moves the old form")
        << QStringList() << "insert without triggers" << QStringList{"a=1", "b=2"};
}

void PersistableTest::oldFormMetaDataMoves()
{
    QFETCH(QStringList, newForm);
    QFETCH(QString, step);
    QFETCH(QStringList, pairs);

    model_database database;
    auto note = std::make_shared<model::comment>();
    // A comment without a title fails validation.
    note->setTitle(QStringLiteral("Note"));
    // With no entries the loop does not run and the comment has no collection at all, which is a
    // case apart from the empty one.
    for (const QString &pair : newForm) {
        note->initMetaData();
        if (pair != QLatin1String("empty"))
            note->setMetaData(pair.section(QLatin1Char('='), 0, 0),
                              pair.section(QLatin1Char('='), 1));
    }
    // The old form arrives after the new one, so the comment holds both at once until the step
    // below.
    readOldForm(*note, {"b=2", "a=1"});

    if (step == QLatin1String("validate")) {
        (void)note->kzValidate(QList<QString>()); // the rows below check what the step wrote
    } else {
        // The switch is set for both insert steps, so "insert" turns the triggers on again even if
        // an earlier row turned them off.
        model::persistable::setDisableTriggers(step.endsWith(QLatin1String("without triggers")));
        QVERIFY(!kz::dao::insert(*note).isValid());
        // The old column is written as NULL, so the data does not come back from it at the next
        // fetch.
        QVERIFY(database.value("SELECT list_meta_data FROM t_comment").isNull());
    }
    QCOMPARE(metaDataOf(*note), pairs);
    // A hash left in memory would be written as an object under this name, the same one that
    // readOldForm fills.
    QVERIFY(!note->toJson_(QString()).toObject().value("list_meta_data").isObject());
}

void PersistableTest::oldFormReadFromARowMovesOnFetch_data()
{
    QTest::addColumn<bool>("withNewForm");
    QTest::addColumn<QStringList>("pairs");

    QTest::newRow("a row with the old form only gives its entries") << false
                                                                    << QStringList{"a=1", "b=2"};
    QTest::newRow("a row with both forms keeps the new one") << true << QStringList{"n=7"};
}

void PersistableTest::oldFormReadFromARowMovesOnFetch()
{
    QFETCH(bool, withNewForm);
    QFETCH(QStringList, pairs);

    model_database database;
    auto stored = std::make_shared<model::comment>();
    stored->setTitle(QStringLiteral("Note"));
    // With a new-form pair in place, the row later carries n=7 in one column and the old pairs in
    // the other.
    if (withNewForm)
        stored->setMetaData(QStringLiteral("n"), 7);
    QVERIFY(!kz::dao::insert(*stored).isValid());
    // The old text goes in by plain SQL, because saving through the model leaves this column NULL.
    QVERIFY(database.exec("UPDATE t_comment SET list_meta_data = ?", {oldFormText({"b=2", "a=1"})}));

    auto read = std::make_shared<model::comment>(stored->getId());
    // A fresh object is fetched, so its pairs can only come from the row and not from the memory
    // of the stored comment.
    QVERIFY(!kz::dao::fetch_by_id(*read).isValid());
    QCOMPARE(metaDataOf(*read), pairs);

    // Fetching moves the pairs in memory; the update must then clear the old column in the row as
    // well.
    QVERIFY(!kz::dao::update(*read).isValid());
    QVERIFY(database.value("SELECT list_meta_data FROM t_comment").isNull());
}

void PersistableTest::stampsAreThePresentLocalTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("stamps in UTC") << QByteArray("UTC");
    // Tokyo is nine hours ahead of UTC, so a UTC clock time passed off as local time shows up
    // here, while in the UTC row the two are alike.
    QTest::newRow("stamps in a zone ahead of UTC") << QByteArray("Asia/Tokyo");
}

// Each hook stamps the moment it runs, in local time with its stored text,
// also when several stamps follow within moments.
void PersistableTest::stampsAreThePresentLocalTime()
{
    QFETCH(QByteArray, zone);
    const QByteArray previousZone = qgetenv("TZ");
    qputenv("TZ", zone);
    // A changed TZ takes effect in the C library when tzset reads it again.
    tzset();
    model::persistable::setDisableTriggers(false);
    model::comment note;
    QDateTime stamped;
    // The same comment goes through all three rounds, so a stamp kept from an earlier round would
    // be found out. The creation date is set in the first round and must afterwards stay behind
    // the modification date.
    for (int round = 0; round < 3; ++round) {
        const QDateTime before = QDateTime::currentDateTime();
        // The comparisons below are strict and stamps count in milliseconds, so a pause before and
        // after the hooks keeps the stamps clear of both limits.
        QTest::qSleep(2);
        kz::dao::detail::JzDao_Helper *const noHelper = nullptr;
        // The hooks are called directly and with a null helper, so no database takes part.
        note.kzOnBeforeInsert(noHelper);
        // Kept now because the update hook on the next line overwrites the modification date.
        const QDateTime inserted = note.getDateModification();
        note.kzOnBeforeUpdate(noHelper);
        note.kzOnAfterFetch(noHelper);
        QTest::qSleep(2);
        const QDateTime after = QDateTime::currentDateTime();
        for (const QDateTime &stamp : {note.getDateModification(), note.getDateFetched()}) {
            QVERIFY(stamp > before && stamp < after);
            QCOMPARE(stamp.timeSpec(), Qt::LocalTime);
            // The fields have a fixed width and run from year to millisecond, so comparing the
            // texts compares the times.
            const QString wallClock = QStringLiteral("yyyyMMddhhmmsszzz");
            // QDateTime compares moments whatever the zone, so the displayed clock time is checked
            // separately.
            QVERIFY(stamp.toString(wallClock) > before.toString(wallClock));
            QVERIFY(stamp.toString(wallClock) < after.toString(wallClock));
        }
        // In the first round stamped is still null; the check gains its force from the second
        // round on, when it holds the previous stamp.
        QVERIFY(note.getDateModification() > stamped);
        stamped = note.getDateModification();
        // The first insert stamps its modification with its creation; the
        // update after it may fall in a later millisecond.
        if (round == 0)
            QCOMPARE(note.getDateCreation(), inserted);
        else
            QVERIFY(note.getDateCreation() < stamped);
    }
    qputenv("TZ", previousZone);
    // Makes the C library take up the restored zone for the tests that follow.
    tzset();
}

void PersistableTest::dateSetters_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QString>("stored");

    // The text runs from year to second without separators: 2021-03-04 05:06:07 becomes
    // 20210304050607.
    QTest::newRow("a valid date-time is stored as its text")
        << QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)) << "20210304050607";
    QTest::newRow("an invalid date-time leaves an empty text") << QDateTime() << QString();
}

void PersistableTest::dateSetters()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(QString, stored);

    model_database database;
    auto note = std::make_shared<model::comment>();
    note->setTitle(QStringLiteral("Note"));
    // Both dates hold a value first, so an invalid date-time has to clear the old text and not
    // merely leave it alone.
    note->setDateCreation(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    note->setDateModification(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    note->setDateCreation(dateTime);
    note->setDateModification(dateTime);
    // With triggers on, the insert would stamp the present time over the dates under test.
    model::persistable::setDisableTriggers(true);
    QVERIFY(!kz::dao::insert(*note).isValid());

    QCOMPARE(database.value("SELECT dt_creation FROM t_comment").toString(), stored);
    QCOMPARE(database.value("SELECT dt_modification FROM t_comment").toString(), stored);
    QCOMPARE(note->getDateCreation(), dateTime);
}

void PersistableTest::migrateMetaData_data()
{
    QTest::addColumn<QString>("descriptor");
    QTest::addColumn<bool>("oldTable");
    QTest::addColumn<QString>("result");

    QTest::newRow("no class") << "none" << false << "\nNo table name or empty class";
    // QObject has a descriptor but is no model class; the answer is empty, the same as for
    // success.
    QTest::newRow("a class that is no model class gives nothing to do")
        << "QObject" << false << QString();
    QTest::newRow("an old table without rows converts nothing") << "comment" << true << QString();
    QTest::newRow("a table made in its current form is passed over without error")
        << "comment" << false << QString();
}

void PersistableTest::migrateMetaData()
{
    QFETCH(QString, descriptor);
    QFETCH(bool, oldTable);
    QFETCH(QString, result);

    model_database database;
    // The database comes with t_comment in its current form, so the old table has to replace it.
    if (oldTable) {
        QVERIFY(database.exec("DROP TABLE t_comment"));
        QVERIFY(database.exec(oldCommentTable));
    }
    // The null pointer is kept for "none", the case that has to answer with a message.
    kz::JzClass *described = nullptr;
    if (descriptor == QLatin1String("QObject"))
        described = kz::KzSingleton<kz::KzClass<QObject>>::getSingleton();
    else if (descriptor == QLatin1String("comment"))
        described = kz::KzSingleton<kz::KzClass<model::comment>>::getSingleton();

    tvltest::DebugCapture capture;
    const QString answer = model::persistable::migrateMetaData(described);
    // Every text starts with the empty string, so the rows that expect no message need an exact
    // comparison. For the others only the start is fixed, and more text may follow.
    if (result.isEmpty())
        QCOMPARE(answer, result);
    else
        QVERIFY2(answer.startsWith(result) && answer.size() >= result.size(), qPrintable(answer));
}

// Rows with old-form meta data get the new column, and a second run changes
// nothing; rows without any,
// with an empty hash or with an unreadable text are left alone.
void PersistableTest::migrationConvertsEachRowOnce()
{
    model_database database;
    QVERIFY(database.exec("DROP TABLE t_comment"));
    QVERIFY(database.exec(oldCommentTable));
    const QString insert =
        QStringLiteral("INSERT INTO t_comment (id, comment_title, list_meta_data) VALUES (?, ?, ?)");
    // Of the four rows only this one has something to convert; the ids are fixed so that the
    // results can be checked by position.
    QVERIFY(database.exec(insert, {1, "with entries", oldFormText({"b=2", "a=1"})}));
    QVERIFY(database.exec(insert, {2, "without", QVariant()}));
    QVERIFY(database.exec(insert, {3, "empty hash", oldFormText({})}));
    QVERIFY(database.exec(insert, {4, "unreadable", "not an archive"}));

    kz::JzClass *comments = kz::KzSingleton<kz::KzClass<model::comment>>::getSingleton();
    tvltest::DebugCapture capture;
    // The empty answer means success: the unreadable text in row 4 does not make the migration
    // fail.
    QCOMPARE(model::persistable::migrateMetaData(comments), QString());
    QCOMPARE(capture.count("[Tavrelo] persistable::migrateMetaData : start meta-data migration "
                           "for table 't_comment'"),
             1);
    const QVariantList converted =
        database.column("SELECT list_meta_data_new FROM t_comment ORDER BY id");
    QCOMPARE(converted.count(), 4);
    QVERIFY(!converted.at(0).toString().isEmpty());
    // Rows that were passed over keep NULL in the new column; they do not get the text of an empty
    // collection.
    QVERIFY(converted.at(1).isNull() && converted.at(2).isNull() && converted.at(3).isNull());

    // Reading through the model shows that the converted text is valid for it, and not just
    // present in the column.
    auto read = std::make_shared<model::comment>(1);
    QVERIFY(!kz::dao::fetch_by_id(*read).isValid());
    QCOMPARE(metaDataOf(*read), (QStringList{"a=1", "b=2"}));

    // A retried upgrade finds the new column in place: no failure, and the
    // rows keep the same converted text.
    QCOMPARE(model::persistable::migrateMetaData(comments), QString());
    QCOMPARE(database.column("SELECT list_meta_data_new FROM t_comment ORDER BY id"), converted);
}

void PersistableTest::interfaceByMetaObjectName()
{
    model::comment note;
    QObject *object = &note;
    // Looks the interface up by its name as a string, which works only if the class declares it to
    // the meta-object system.
    void *found = object->qt_metacast("kz::JzPersistable");
    // With several base classes the interface part can lie at another address than the QObject
    // part. Comparing with the static_cast shows that the returned pointer was adjusted to it.
    QCOMPARE(found, static_cast<void *>(static_cast<kz::JzPersistable *>(&note)));
    QCOMPARE(qobject_cast<kz::JzPersistable *>(object), static_cast<kz::JzPersistable *>(&note));
}

#include "persistable_test.moc"
