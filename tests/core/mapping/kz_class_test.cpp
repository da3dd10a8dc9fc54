/*
 * Checks the class descriptors, KzClass<T>, which are built as singletons on first request and can
 * be found by a text key. The tests share these process-wide singletons and the registration log
 * of the fixtures, so their order matters: the first needs an untouched hierarchy, the last clears
 * the log and deletes a descriptor. The tests between them read what has been built.
 */
#include "support/test_registry.h"

#include "core/mapping/descriptor_fixtures.h"
#include "kzeron/registry/kz_class_x.h"

#include <QTest>

using namespace descriptor_test;

Q_DECLARE_METATYPE(kz::JzClass *)

namespace {

// The first call for a type builds and registers its descriptor, mapped bases included; later
// calls return the same object.
template <class T>
kz::KzClass<T> *descriptorOf()
{
    return kz::KzSingleton<kz::KzClass<T>>::getSingleton();
}

} // namespace

// Qt Test runs slots in the order they are declared. A new test that touches base_object,
// derived_object or leaf_object must therefore come after the first slot.
class KzClassTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing of the hierarchy exists before it.
    void firstUseBuildsTheBaseChainRootFirst()
    {
        QVERIFY(kz::KzSingleton<kz::KzClass<base_object>>::isSingletonNull());
        QVERIFY(kz::KzSingleton<kz::KzDataMemberX<base_object>>::isSingletonNull());

        kz::KzClass<leaf_object> *leaf = descriptorOf<leaf_object>();
        QCOMPARE(registrationLog(),
                 QStringList({"base_object", "derived_object", "leaf_object"}));
        QVERIFY(!kz::KzSingleton<kz::KzDataMemberX<base_object>>::isSingletonNull());
        QVERIFY(!kz::KzSingleton<kz::KzDataMemberX<derived_object>>::isSingletonNull());

        // A repeated request returns the same object, and calling beforeRegisterClass() again must
        // not register a second time, so the log stays at 3 entries.
        QCOMPARE(descriptorOf<leaf_object>(), leaf);
        descriptorOf<derived_object>()->beforeRegisterClass();
        QCOMPARE(registrationLog().size(), 3);
    }

    void describesTheClass_data()
    {
        // The column type is JzClass *, and QTest wants a row's value to have exactly the column's
        // type, hence the casts of the KzClass<T> pointers below.
        QTest::addColumn<kz::JzClass *>("descriptor");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<long>("version");
        QTest::addColumn<bool>("abstract");
        QTest::addColumn<bool>("persistable");
        QTest::addColumn<kz::JzClass *>("baseClass");

        kz::JzClass *qobjectRoot = kz::KzSingleton<kz::KzClass<QObject>>::getSingleton();
        QTest::newRow("abstract base keeps its tag")
            << static_cast<kz::JzClass *>(descriptorOf<base_object>())
            << "descriptor_test::base_object" << "descriptor_test.base_object" << 0L << true << true
            << qobjectRoot;
        QTest::newRow("derived takes its table name")
            << static_cast<kz::JzClass *>(descriptorOf<derived_object>())
            << "descriptor_test::derived_object" << "t_derived_object" << 4L << false << true
            << static_cast<kz::JzClass *>(descriptorOf<base_object>());
        QTest::newRow("class without mapped base")
            << static_cast<kz::JzClass *>(descriptorOf<standalone>())
            << "descriptor_test::standalone" << "t_standalone" << 0L << false << false
            << static_cast<kz::JzClass *>(nullptr);
    }

    void describesTheClass()
    {
        QFETCH(kz::JzClass *, descriptor);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(long, version);
        QFETCH(bool, abstract);
        QFETCH(bool, persistable);
        QFETCH(kz::JzClass *, baseClass);

        QCOMPARE(descriptor->getKey(), key);
        QCOMPARE(descriptor->getName(), name);
        QCOMPARE(descriptor->getVersion(), version);
        QCOMPARE(descriptor->isAbstract(), abstract);
        QCOMPARE(descriptor->implementJzPersistable(), persistable);
        QCOMPARE(descriptor->getBaseClass(), baseClass);
        // From here on the checks are the same for each row: the key finds this very descriptor in
        // the registry, and its data member object points back to it.
        QVERIFY(descriptor->isRegistered());
        QCOMPARE(descriptor->getDaoStrategy(), kz::dao::strategy::concrete_table_inheritance);
        QCOMPARE(kz::KzClassX::getClass(key), descriptor);
        QCOMPARE(descriptor->getDataMemberX()->getClass(), descriptor);
    }

    void rootsAreReadyAndDeclareNothing()
    {
        kz::JzClass *qobjectRoot = kz::KzSingleton<kz::KzClass<QObject>>::getSingleton();
        kz::JzClass *markerRoot =
            kz::KzSingleton<kz::KzClass<kz::trait::no_base_class_defined>>::getSingleton();
        for (kz::JzClass *root : {qobjectRoot, markerRoot}) {
            // Both roots end a base chain, so a walk up through getBaseClass() stops at null here,
            // and they add no id or members to the classes below.
            QVERIFY(root->isRegistered());
            QVERIFY(root->getBaseClass() == nullptr);
            QCOMPARE(root->getDataMemberX()->count_WithDaoStrategy(), 0L);
            QVERIFY(root->getDataMemberX()->getId_WithDaoStrategy() == nullptr);
        }
        QCOMPARE(qobjectRoot->getKey(), QStringLiteral("QObject"));
        QCOMPARE(descriptorOf<standalone>()->getPropertyBag(QStringLiteral("KZ_GLOBAL_DATABASE")),
                 QVariant(QStringLiteral("1")));
    }

    void singletonKeysCarryTheXmlTag()
    {
        QCOMPARE(descriptorOf<derived_object>()->getKey(), QStringLiteral("descriptor_test::derived_object"));
        // The key keeps its ::, while the singleton key is a prefix, itself with ::, followed by
        // the tag with a dot.
        QCOMPARE(descriptorOf<derived_object>()->getSingletonKey(),
                 QStringLiteral("kz::KzClass_descriptor_test.derived_object"));
        QCOMPARE(kz::KzSingleton<kz::KzDataMemberX<derived_object>>::getSingleton()->getSingletonKey(),
                 QStringLiteral("kz::KzDataMemberX_descriptor_test.derived_object"));
    }

    void functionTablesAreDistinctAndEmpty()
    {
        kz::KzClass<standalone> *descriptor = descriptorOf<standalone>();
        QVERIFY(descriptor->fctMemberX() != nullptr);
        QVERIFY(descriptor->fctMemberX() != descriptor->fctStaticX());
        QCOMPARE(descriptor->fctMemberX()->count(), 0L);
        QCOMPARE(descriptor->fctStaticX(), descriptor->getFctStaticX());
    }

    void deletedDescriptorIsRebuiltAndRegisteredAgain()
    {
        registrationLog().clear();
        // Pointers to this descriptor taken earlier, such as those in the rows of
        // describesTheClass, dangle from here on.
        kz::KzSingleton<kz::KzClass<standalone>>::deleteSingleton();
        QVERIFY(kz::KzClassX::getClass(QStringLiteral("descriptor_test::standalone")) == nullptr);
        // Deleting the descriptor removes its key from the registry but leaves the data member
        // singleton alive, so the rebuild has to work with one that already exists.
        QVERIFY(!kz::KzSingleton<kz::KzDataMemberX<standalone>>::isSingletonNull());

        kz::KzClass<standalone> *rebuilt = descriptorOf<standalone>();
        QCOMPARE(registrationLog(), QStringList({"standalone"}));
        QCOMPARE(kz::KzClassX::getClass(QStringLiteral("descriptor_test::standalone")),
                 static_cast<kz::JzClass *>(rebuilt));
    }
};

TVL_TEST_CLASS(KzClassTest);

#include "kz_class_test.moc"
