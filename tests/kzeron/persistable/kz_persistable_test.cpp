// The persistable base class that generated classes may derive from: a
// QObject carrying the persistable interface, reached through the Qt
// meta-object system by its own name and by the interface's.

#include "kzeron/persistable/kz_persistable.h"
#include "support/test_registry.h"

#include <QtTest>

namespace {

class derived : public kz::KzPersistable
{
    Q_OBJECT
};

} // namespace

class KzPersistableTest : public QObject
{
    Q_OBJECT

private slots:
    void derivedObjectsAreQObjectsWithTheInterface();
    void operationsNotOverriddenSaySo();
};

TVL_TEST_CLASS(KzPersistableTest);

void KzPersistableTest::derivedObjectsAreQObjectsWithTheInterface()
{
    derived object;
    QObject *asObject = &object;
    QCOMPARE(qobject_cast<kz::KzPersistable *>(asObject), static_cast<kz::KzPersistable *>(&object));
    QCOMPARE(qobject_cast<kz::JzPersistable *>(asObject), static_cast<kz::JzPersistable *>(&object));
    QCOMPARE(QString::fromLatin1(object.metaObject()->superClass()->className()), QStringLiteral("kz::KzPersistable"));
    QVERIFY(object.inherits("kz::KzPersistable"));
}

void KzPersistableTest::operationsNotOverriddenSaySo()
{
    derived object;
    kz::JzPersistable &persistable = object;
    long count = 7;
    const QSqlError error = persistable.kzCount(count, kz::KzSqlQuery(), nullptr, {});
    QCOMPARE(count, 0L);
    QCOMPARE(error.text(), kz::JzPersistable::unsupportedOperation("kzCount").text());
    QVERIFY(!persistable.kzClass());
}

#include "kz_persistable_test.moc"
