// The persistable interface that every model class carries, reached through
// kz::JzPersistable on comments and functions in a temporary project file.

#include "core/model/model_test_fixture.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/persistable/kz_persistable_collection.h"
#include "core/mapping/persistable/kz_persistable_list.h"
#include "core/model/project/comment.h"
#include "core/model/project/function.h"
#include "kzeron/persistable/jz_persistable_collection.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using model_test::model_database;

namespace {

using comment_collection =
    kz::KzPersistableCollection<long, std::shared_ptr<model::comment>, model::comment>;

// Stores comments of these titles with ids 1, 2, ...
void storeComments(const model_database &database, const QStringList &titles)
{
    long id = 0;
    // The id is widened to qlonglong because QVariant has no constructor that takes a long.
    for (const QString &title : titles)
        database.exec("INSERT INTO t_comment (id, comment_title) VALUES (?, ?)",
                      {qlonglong(++id), title});
}

// Renders a collection as "id:title" strings in its own order, so a whole result compares against
// one QStringList. A row with id 1 and title "first" becomes "1:first"; an element that is null or
// no comment becomes "-".
QStringList titlesOf(const kz::JzPersistableCollection &collection)
{
    QStringList titles;
    for (long i = 0; i < collection.__count(); ++i) {
        // Casting a null pointer gives null again, so a null element needs no check of its own
        // before the cast.
        const auto note = std::dynamic_pointer_cast<model::comment>(collection.__at(i));
        titles.append(note ? QString::number(note->getId()) + QLatin1Char(':') + note->getTitle()
                           : QStringLiteral("-"));
    }
    return titles;
}

// The tail that the three refused operations share. It opens with the closing quote of the method
// name: the data rows put "[Kzeron] problem with 'kzFetchAll()" or the like in front of it.
const QString castError = QStringLiteral(
    "' method : 'dynamic_cast failed using collection kz::KzCollection< type_primary_key, "
    "std::shared_ptr<type> >'");

} // namespace

// Tests that store rows open their own model_database as a local, so the ids 1, 2, ... from
// storeComments can be counted on in each of them. A slot with a _data partner runs once per row
// of that partner, and QFETCH reads the columns by name.
class PersistableInterfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void fetchById_data();
    void fetchById();
    void collectionOperations_data();
    void collectionOperations();
    void count_data();
    void count();
    void save_data();
    void save();
    void deleteAndDestroyRemoveTheRow_data();
    void deleteAndDestroyRemoveTheRow();
    void existTakesTheIdGiven();
    void validateOncePerGroup();
    void newPersistableCollections();
    void jsonRoundTrip();
    void fromJsonOfATextThatDoesNotParse();
    void functionsDifferingInKeyAreUnequal();
    void dataStreamRoundTrip();
    void getThis();
    void classDescriptor();
};

TVL_TEST_CLASS(PersistableInterfaceTest);

void PersistableInterfaceTest::fetchById_data()
{
    QTest::addColumn<long>("heldId");
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<long>("idAfter");

    // An invalid QVariant stands for "no id given", so the id 2 from the constructor selects the
    // row.
    QTest::newRow("no id fetches the row of the id the object holds")
        << 2L << QVariant() << "second" << 2L;
    QTest::newRow("an id given replaces the one held") << 2L << QVariant(1) << "first" << 1L;
    // The object holds 0 here, so "second" can only come from the text "2" having become the key
    // 2.
    QTest::newRow("an id given as text is converted") << 0L << QVariant("2") << "second" << 2L;
}

void PersistableInterfaceTest::fetchById()
{
    QFETCH(long, heldId);
    QFETCH(QVariant, id);
    QFETCH(QString, title);
    QFETCH(long, idAfter);

    model_database database;
    storeComments(database, {"first", "second"});
    model::comment note(heldId);
    // The call goes through the interface reference, while the results are read from the comment
    // itself; both are the same object.
    kz::JzPersistable &persistable = note;
    const QSqlError error = persistable.kzFetchById(id, {}, {}, nullptr);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    QCOMPARE(note.getTitle(), title);
    QCOMPARE(note.getId(), idAfter);
}

void PersistableInterfaceTest::collectionOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("titles");

    // The element put in beforehand is null, and titlesOf shows it as "-". Finding exactly that
    // afterwards means the refused call neither emptied nor filled the list.
    const QStringList untouched{"-"};
    // Three operations with three targets each give nine rows. The row name is a temporary string,
    // which is fine because newRow copies it.
    for (const char *operation : {"kzFetchAll", "kzFetchByQuery", "kzExecuteQuery"}) {
        const QString name = QLatin1String(operation);
        QTest::newRow(qPrintable(name + ": a null collection is no error"))
            << name << "null" << QString() << QStringList();
        // For kzFetchAll the expected text begins "[Kzeron] problem with 'kzFetchAll()' method :
        // ", since castError supplies everything from the closing quote on.
        QTest::newRow(qPrintable(name + ": a persistable list is refused"))
            << name << "list" << QStringLiteral("[Kzeron] problem with '") + name + "()" + castError
            << untouched;
        QTest::newRow(qPrintable(name + ": a persistable collection is emptied and filled"))
            << name << "collection" << QString() << QStringList{"1:first", "2:second"};
    }
}

// A list or collection holding one element first ("-": untouched).
void PersistableInterfaceTest::collectionOperations()
{
    QFETCH(QString, operation);
    QFETCH(QString, collection);
    QFETCH(QString, error);
    QFETCH(QStringList, titles);

    model_database database;
    storeComments(database, {"first", "second"});
    model::comment note;
    kz::JzPersistable &persistable = note;
    std::shared_ptr<kz::JzPersistableCollection> target;
    // For "null" the target stays empty, and target.get() then hands a null pointer to the
    // operation.
    if (collection != QLatin1String("null")) {
        // The flag chooses the kind: true makes a list, false a collection keyed by id.
        target = persistable.kzNewPersistableCollection(collection == QLatin1String("list"));
        // A list takes a plain array of elements, a keyed collection an array of key/value
        // objects. Key 9 matches neither stored row, so a collection that was filled without being
        // emptied would show three elements instead of two.
        QVERIFY(target->fromJson_(collection == QLatin1String("list")
                                      ? QJsonValue(QJsonArray{QJsonValue()})
                                      : QJsonValue(QJsonArray{QJsonObject{{"key", 9}, {"value", QJsonValue()}}}),
                                  QString()));
        // Without this element, "untouched" and "emptied" would look the same for the checks at
        // the end.
        QCOMPARE(target->__count(), 1L);
    }

    // The capture has to exist before the operation runs, or the message counted below would be
    // missed.
    tvltest::DebugCapture capture;
    QSqlError result;
    // The order is fixed because titlesOf keeps the collection's order and the expected titles are
    // compared position by position.
    kz::KzSqlQuery query(QStringLiteral("SELECT * FROM t_comment ORDER BY id"));
    if (operation == QLatin1String("kzFetchAll"))
        result = persistable.kzFetchAll(target.get(), {}, {}, nullptr);
    else if (operation == QLatin1String("kzFetchByQuery"))
        result = persistable.kzFetchByQuery(kz::KzSqlQuery(), target.get(), {}, {}, nullptr);
    else
        result = persistable.kzExecuteQuery(query, target.get(), nullptr);

    // A valid QSqlError means failure, so it has to be valid exactly when the row expects a
    // message.
    QCOMPARE(result.isValid(), !error.isEmpty());
    QCOMPARE(result.text().trimmed(), error);
    // A refusal is reported twice over: in the returned error and as one debug message with the
    // same text.
    if (!error.isEmpty())
        QCOMPARE(capture.count(error), 1);
    // A null target leaves nothing to read; for that row the missing error is the whole result.
    if (target)
        QCOMPARE(titlesOf(*target), titles);
}

void PersistableInterfaceTest::count_data()
{
    QTest::addColumn<QList<QString>>("relations");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<long>("count");
    QTest::addColumn<bool>("error");

    QTest::newRow("every row") << QList<QString>() << QString() << 3L << false;
    QTest::newRow("the rows that the query selects")
        << QList<QString>() << "WHERE comment_title = 'b'" << 1L << false;
    // Both forms of kzCount must give 0 here, although the table holds three rows.
    QTest::newRow("a relation the class does not have counts 0 with an error")
        << QList<QString>{"no_such_relation"} << QString() << 0L << true;
}

void PersistableInterfaceTest::count()
{
    QFETCH(QList<QString>, relations);
    QFETCH(QString, condition);
    QFETCH(long, count);
    QFETCH(bool, error);

    model_database database;
    storeComments(database, {"a", "b", "c"});
    model::comment note;
    kz::JzPersistable &persistable = note;
    const kz::KzSqlQuery query(condition);
    // This form returns the number alone, so a count of 0 cannot be told from a failure. The form
    // below returns the error and hands the number back through its first argument.
    QCOMPARE(persistable.kzCount(query, nullptr, relations), count);
    // Starting at -1 shows that the call writes the count even when it fails: the unknown relation
    // must leave 0 here, not -1.
    long counted = -1;
    QCOMPARE(persistable.kzCount(counted, query, nullptr, relations).isValid(), error);
    QCOMPARE(counted, count);
}

void PersistableInterfaceTest::save_data()
{
    QTest::addColumn<long>("id");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QString>>("relations");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QStringList>("rows");

    // The mode travels as an int, a type that QFETCH handles without a metatype declaration, and
    // is cast back to the enum at the call.
    const int none = kz::dao::save_mode::e_save_none;
    const int insertOrUpdate = kz::dao::save_mode::e_save_insert_or_update;
    // One row with id 1 exists already, so the new row gets id 2, and the stored one must keep its
    // title.
    QTest::newRow("id 0 is inserted") << 0L << none << QList<QString>() << false
                                      << QStringList{"1:stored", "2:saved"};
    // The id 9 is kept for the new row; it is not replaced by the next free id, which would be 2.
    QTest::newRow("an id without a row is inserted")
        << 9L << none << QList<QString>() << false << QStringList{"1:stored", "9:saved"};
    QTest::newRow("an id with a row is updated")
        << 1L << none << QList<QString>() << false << QStringList{"1:saved"};
    // The same unknown relation fails in the next row, where no save mode is given. Here the
    // update goes through without an error.
    QTest::newRow("a save mode ignores the relation list")
        << 1L << insertOrUpdate << QList<QString>{"no_such_relation"} << false
        << QStringList{"1:saved"};
    // The title must still be "stored": the refusal comes without the row having been written.
    QTest::newRow("without a save mode an unknown relation is refused")
        << 1L << none << QList<QString>{"no_such_relation"} << true << QStringList{"1:stored"};
}

void PersistableInterfaceTest::save()
{
    QFETCH(long, id);
    QFETCH(int, mode);
    QFETCH(QList<QString>, relations);
    QFETCH(bool, error);
    QFETCH(QStringList, rows);

    model_database database;
    storeComments(database, {"stored"});
    model::comment note(id);
    // The title differs from the stored one, so the table shows whether the save wrote anything.
    note.setTitle(QStringLiteral("saved"));
    kz::JzPersistable &persistable = note;
    const QSqlError result =
        persistable.kzSave(relations, nullptr, kz::dao::save_mode::e_save_mode(mode));
    QCOMPARE(result.isValid(), error);
    QStringList stored;
    // The id and title are joined in SQL because database.column reads a single column.
    for (const QVariant &row :
         database.column("SELECT id || ':' || comment_title FROM t_comment ORDER BY id"))
        stored.append(row.toString());
    QCOMPARE(stored, rows);
}

void PersistableInterfaceTest::deleteAndDestroyRemoveTheRow_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::addColumn<QVariant>("id");

    // Each of the two calls runs once with the id as an argument and once with the id in the
    // object; all four must leave the same rows behind.
    QTest::newRow("delete by the id given") << false << QVariant(2);
    QTest::newRow("destroy by the id given") << true << QVariant(2);
    QTest::newRow("delete by the id held") << false << QVariant();
    QTest::newRow("destroy by the id held") << true << QVariant();
}

void PersistableInterfaceTest::deleteAndDestroyRemoveTheRow()
{
    QFETCH(bool, destroy);
    QFETCH(QVariant, id);

    model_database database;
    storeComments(database, {"a", "b", "c"});
    // The function holds id 2 in every row of the data, also when the id is given as an argument.
    model::function function(2);
    database.exec("INSERT INTO t_function (id, key, name) VALUES (2, 'k', 'n')");
    kz::JzPersistable &functions = function;
    // When an id is given, the comment holds 0, so only the argument can lead to row 2. Otherwise
    // the comment holds 2 and the argument is invalid.
    model::comment note(id.isValid() ? 0 : 2);
    kz::JzPersistable &comments = note;

    const QSqlError commentError = destroy ? comments.kzDestroyById(id, nullptr, false)
                                           : comments.kzDeleteById(id, nullptr, false);
    const QSqlError functionError = destroy ? functions.kzDestroyById(id, nullptr, false)
                                            : functions.kzDeleteById(id, nullptr, false);
    QVERIFY2(!commentError.isValid(), qPrintable(commentError.text()));
    QVERIFY2(!functionError.isValid(), qPrintable(functionError.text()));
    // Deleting the middle one of three rows shows that the neighbours on both sides stay. The
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(database.column("SELECT id FROM t_comment ORDER BY id"), (QVariantList{1, 3}));
    QCOMPARE(database.value("SELECT COUNT(*) FROM t_function").toInt(), 0);
}

void PersistableInterfaceTest::existTakesTheIdGiven()
{
    model_database database;
    storeComments(database, {"a"});
    model::comment note;
    kz::JzPersistable &persistable = note;
    // With no id given and a fresh comment there is no row to find, although the table is not
    // empty.
    QVERIFY(!persistable.kzExist(QVariant(), nullptr));
    QVERIFY(persistable.kzExist(QVariant(1), nullptr));
    // The check is not free of side effects: the id that was asked for is now the one the object
    // holds.
    QCOMPARE(note.getId(), 1L);
    QVERIFY(!persistable.kzExist(QVariant(5), nullptr));
}

void PersistableInterfaceTest::validateOncePerGroup()
{
    model_database database;
    model::comment note;
    kz::JzPersistable &persistable = note;
    // The comment has no title, so each pass over the rule yields one failure. Two entries in the
    // list mean two passes and two failures, even though both name the same group.
    const kz::KzInvalidValueX twice = persistable.kzValidate({QString(), QString()});
    QCOMPARE(twice.count(), 2L);
    for (const kz::KzInvalidValue &failure : twice.getList()) {
        QCOMPARE(failure.getMessage(), QStringLiteral("Comment title cannot be empty"));
        QCOMPARE(failure.getPath(), QStringLiteral("t_comment"));
    }
    // The title rule does not belong to this group, so the missing title goes unreported.
    QCOMPARE(persistable.kzValidate({QStringLiteral("other group")}).count(), 0L);
    // An empty list still validates once; it does not mean "no groups, no checks".
    QCOMPARE(persistable.kzValidate({}).count(), 1L);
}

void PersistableInterfaceTest::newPersistableCollections()
{
    model::comment note;
    const auto list = note.kzNewPersistableCollection(true);
    const auto keyed = note.kzNewPersistableCollection(false);
    // The interface pointer does not tell which kind was made, so each result is cast to its
    // concrete type; a wrong kind gives null.
    QVERIFY(std::dynamic_pointer_cast<kz::KzPersistableList<model::comment>>(list));
    QVERIFY(std::dynamic_pointer_cast<comment_collection>(keyed));
    QCOMPARE(list->__count(), 0L);
    QCOMPARE(keyed->__count(), 0L);
}

void PersistableInterfaceTest::jsonRoundTrip()
{
    model::comment note(4);
    note.setTitle(QStringLiteral("Title"));
    note.setText(QStringLiteral("Text"));
    note.setTextHtml(true);
    note.setDateCreation(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    // The keys go in as "z" then "a", against alphabetical order, so a round trip that sorted them
    // would fail the key check below.
    note.setMetaData(QStringLiteral("z"), QStringLiteral("1"));
    note.setMetaData(QStringLiteral("a"), QStringLiteral("2"));

    const QString json = note.toJson(QString());
    // A line break followed by four spaces shows that the text is indented, not compact.
    QVERIFY(json.contains(QStringLiteral("\n    ")));
    model::comment read;
    const kz::KzBool result = read.fromJson(json, QString());
    QVERIFY2(result, qPrintable(result.getDescription()));
    QVERIFY(read == note);
    QCOMPARE(read.getAllMetaDataKeys(), (QList<QString>{"z", "a"}));
    // toJson_ gives a JSON value instead of text, with the members named after the columns.
    QCOMPARE(note.toJson_(QString()).toObject().value("comment_title").toString(),
             QStringLiteral("Title"));
}

void PersistableInterfaceTest::fromJsonOfATextThatDoesNotParse()
{
    model::comment note(3);
    note.setTitle(QStringLiteral("kept"));
    QJsonParseError expected;
    // Qt's own parser reads the same broken text, which lacks its closing brace, to supply the
    // expected code and message. The test thus follows the Qt version in use.
    QJsonDocument::fromJson("{\"comment_title\": \"x\"", &expected);
    const kz::KzBool result = note.fromJson(QStringLiteral("{\"comment_title\": \"x\""), QString());
    QVERIFY(!result);
    QCOMPARE(result.getCode(), qint64(expected.error));
    QCOMPARE(result.getDescription(), expected.errorString());
    // The text contains a title "x", but none of it may reach the object once parsing has failed.
    QCOMPARE(note.getTitle(), QStringLiteral("kept"));
    QCOMPARE(note.getId(), 3L);
}

// Key and name are reached through the mapping alone.
void PersistableInterfaceTest::functionsDifferingInKeyAreUnequal()
{
    // Both functions have id 1, so equality cannot be decided by the id alone.
    model::function one(1);
    model::function other(1);
    QVERIFY(one.fromJson_(QJsonObject{{"key", "k"}, {"name", "n"}}, QString()));
    QVERIFY(other.fromJson_(QJsonObject{{"key", "k"}, {"name", "n"}}, QString()));
    // Two separate objects with the same content are equal; this must hold first for the
    // inequality below to say something about the key.
    QVERIFY(one == other);
    QVERIFY(other.fromJson_(QJsonObject{{"key", "other"}}, QString()));
    QVERIFY(!(one == other));
}

void PersistableInterfaceTest::dataStreamRoundTrip()
{
    model::comment note(6);
    note.setTitle(QStringLiteral("Streamed"));
    note.setMetaData(QStringLiteral("k"), 3);
    // The writing stream lives in its own block and is gone before the bytes are read.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << note;
        QCOMPARE(out.status(), QDataStream::Ok);
    }
    model::comment read;
    QDataStream in(bytes);
    in >> read;
    // The status would be ReadPastEnd if reading asked for more bytes than writing produced.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read == note);
}

void PersistableInterfaceTest::getThis()
{
    model::comment alone;
    // An object on the stack has no shared owner, and getThis answers with null instead of
    // throwing.
    QVERIFY(!alone.getThis());
    const auto owned = std::make_shared<model::comment>();
    const std::shared_ptr<model::comment> self = owned->getThis();
    QCOMPARE(self.get(), owned.get());
    // Two owners, owned and self, share one count. A pointer made afresh from the raw address
    // would show 1 here and delete the object a second time.
    QCOMPARE(owned.use_count(), 2L);
}

void PersistableInterfaceTest::classDescriptor()
{
    model::comment note;
    kz::JzClass *descriptor = note.kzClass();
    // The name is that of the table, while the key is the C++ class name.
    QCOMPARE(descriptor->getName(), QStringLiteral("t_comment"));
    QCOMPARE(descriptor->getKey(), QStringLiteral("model::comment"));
    QVERIFY(descriptor->isKindOf(QStringLiteral("model::persistable")));
    QVERIFY(!descriptor->isAbstract());
    // The base class has a descriptor of its own, marked abstract, whereas the one for comments is
    // not.
    kz::JzClass *base = kz::KzSingleton<kz::KzClass<model::persistable>>::getSingleton();
    QVERIFY(base->isAbstract());
    QVERIFY(base->implementJzPersistable());
    // The property is held as text, so it is compared with "1" and not with a number or a bool.
    QCOMPARE(base->getPropertyBag(QStringLiteral("KZ_DO_NOT_CREATE_TABLE")).toString(),
             QStringLiteral("1"));
}

#include "persistable_interface_test.moc"
