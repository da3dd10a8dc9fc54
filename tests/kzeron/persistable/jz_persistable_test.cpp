// An object whose class does not carry the persistable operations answers
// each of them with a result that says so, and is reached by its interface
// name through the Qt meta-object system.

#include "kzeron/persistable/jz_persistable.h"
#include "kzeron/persistable/jz_persistable_collection.h"
#include "support/test_registry.h"

#include <QtTest>

namespace {

// Overrides nothing, so calls on it end in the default bodies of the interface. QObject has to be
// the first base for moc, and Q_INTERFACES is what lets a lookup by interface name find the second
// base.
class bare : public QObject, public kz::JzPersistable
{
    Q_OBJECT
    Q_INTERFACES(kz::JzPersistable)
};

} // namespace

class JzPersistableTest : public QObject
{
    Q_OBJECT

private slots:
    void operationsOfAClassWithoutThemSaySo_data();
    void operationsOfAClassWithoutThemSaySo();
    void otherResultsAreEmpty();
    void interfaceByName();
};

TVL_TEST_CLASS(JzPersistableTest);

// A row is named after its method, and the test uses that text both to choose the call and to
// build the expected message. A misspelt name would therefore fail.
void JzPersistableTest::operationsOfAClassWithoutThemSaySo_data()
{
    QTest::addColumn<QString>("operation");
    for (const char *operation : {"kzCount", "kzFetchById", "kzFetchAll", "kzInsert", "kzUpdate",
                                  "kzSave", "kzDeleteById", "kzDestroyAll", "kzExecuteQuery"})
        QTest::newRow(operation) << QString::fromLatin1(operation);
}

void JzPersistableTest::operationsOfAClassWithoutThemSaySo()
{
    QFETCH(QString, operation);

    bare object;
    kz::JzPersistable &persistable = object;
    kz::KzSqlQuery query;
    // Starts at a value other than 0, so the check at the end proves that the failing kzCount
    // resets it.
    long count = 7;
    QSqlError error;
    // The final else runs kzExecuteQuery for whatever name is left over. A new row needs its own
    // branch, or the message would name the wrong method.
    if (operation == QLatin1String("kzCount"))
        error = persistable.kzCount(count, query, nullptr, {});
    else if (operation == QLatin1String("kzFetchById"))
        error = persistable.kzFetchById(QVariant(1), {}, {}, nullptr);
    else if (operation == QLatin1String("kzFetchAll"))
        error = persistable.kzFetchAll(nullptr, {}, {}, nullptr);
    else if (operation == QLatin1String("kzInsert"))
        error = persistable.kzInsert({}, nullptr, false);
    else if (operation == QLatin1String("kzUpdate"))
        error = persistable.kzUpdate(query, {}, {}, nullptr, false);
    else if (operation == QLatin1String("kzSave"))
        error = persistable.kzSave({}, nullptr, kz::dao::save_mode::e_save_none);
    else if (operation == QLatin1String("kzDeleteById"))
        error = persistable.kzDeleteById(QVariant(1), nullptr, false);
    else if (operation == QLatin1String("kzDestroyAll"))
        error = persistable.kzDestroyAll(nullptr);
    else
        error = persistable.kzExecuteQuery(query, nullptr);
    QVERIFY(error.isValid());
    // For the row "kzSave" the text has to contain 'kzSave()', so a default body that reports
    // another method's name is caught.
    QCOMPARE(error.text(), QStringLiteral("[Kzeron] '") + operation
                               + QStringLiteral("()' is not implemented by the class of this object"));
    if (operation == QLatin1String("kzCount"))
        QCOMPARE(count, 0L);
}

// These methods return no QSqlError, so an empty or false result is their only sign that the class
// lacks the operation.
void JzPersistableTest::otherResultsAreEmpty()
{
    bare object;
    kz::JzPersistable &persistable = object;
    // This overload returns the count itself, and its 0 looks the same as that of an empty table;
    // the overload with an output argument also returns an error.
    QCOMPARE(persistable.kzCount(kz::KzSqlQuery(), nullptr, {}), 0L);
    QVERIFY(!persistable.kzExist(QVariant(1), nullptr));
    QCOMPARE(persistable.kzValidate({}).count(), 0L);
    QVERIFY(!persistable.kzNewPersistableCollection(false));
    QVERIFY(!persistable.kzClass());
    QVERIFY(persistable.toJson(QString()).isEmpty());
    // The method with the underscore returns a JSON value and the one above a text, so "nothing"
    // is null here and an empty string there.
    QVERIFY(persistable.toJson_(QString()).isNull());
    // The text is valid JSON, so the refusal comes from the missing operation and not from
    // parsing.
    QVERIFY(!persistable.fromJson(QStringLiteral("{}"), QString()));
    QVERIFY(!persistable.fromJson_(QJsonValue(), QString()));
}

void JzPersistableTest::interfaceByName()
{
    bare object;
    // The interface is the second base and so lies at another address than the object's start. The
    // inner cast moves the pointer there before it becomes a void pointer; converting &object
    // directly would give a different address.
    QCOMPARE(object.qt_metacast("kz::JzPersistable"),
             static_cast<void *>(static_cast<kz::JzPersistable *>(&object)));
}

#include "jz_persistable_test.moc"
