/*
 * Checks that registering all classes at once builds a descriptor for each class that has a
 * factory, without creating an object of the fixture classes and without debug output. The checks
 * read two kinds of shared state: the descriptor singletons, and the event log with the
 * constructor counters in the fixtures. Both outlive a single test, so the log is cleared right
 * before the call under test, and the tests either use a class still without a descriptor or
 * delete descriptors first.
 */
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include "core/mapping/registration/kz_factory.h"
#include "core/mapping/registration/registration_fixtures.h"
#include "kzeron/registry/jz_validator_x.h"
#include "kzeron/registry/kz_class_x.h"

#include <QTest>

#include <memory>

using namespace registration_test;
using tvltest::DebugCapture;

namespace {

template <class T>
bool descriptorExists()
{
    return !kz::KzSingleton<kz::KzClass<T>>::isSingletonNull();
}

template <class T>
bool hasValidatorSet()
{
    return kz::KzSingleton<kz::KzClass<T>>::getSingleton()->getAllValidatorRef() != nullptr;
}

} // namespace

class KzClassXRegistrationTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row adds the factory of a class that nothing has used yet.
    void registersEveryClassThatHasAFactory_data()
    {
        QTest::addColumn<bool>("initValidator");
        QTest::newRow("with validator sets") << true;
        QTest::newRow("without validator sets") << false;
    }

    // The two rows use different classes because a descriptor stays once it is made: a second row
    // on the same class would fail its first check.
    void registersEveryClassThatHasAFactory()
    {
        QFETCH(bool, initValidator);
        // Declared outside the branches so that the factory is still alive when registerAllClasses
        // runs and when its key is looked up in the loop.
        std::unique_ptr<kz::JzFactory> freshFactory;
        if (initValidator) {
            QVERIFY(!descriptorExists<unused_with_validators>());
            freshFactory = std::make_unique<kz::KzFactory<unused_with_validators>>(
                QStringLiteral("registration_test::unused_with_validators"));
        } else {
            QVERIFY(!descriptorExists<unused_without_validators>());
            freshFactory = std::make_unique<kz::KzFactory<unused_without_validators>>(
                QStringLiteral("registration_test::unused_without_validators"));
        }
        // A circle is counted here too, since its construction runs the shape constructor. The
        // classes without a counter are covered by the search for "construct" in the log.
        const int objectsBefore = shape::constructed + note::constructed;
        eventLog().clear();
        DebugCapture capture;

        kz::KzClassX::registerAllClasses(true, initValidator);

        for (const QString &key : kz::JzFactory::getAllFactoryKeys()) {
            const kz::JzClass *descriptor = kz::KzClassX::getClass(key);
            QVERIFY2(descriptor != nullptr, qPrintable(key));
            QVERIFY(descriptor->isRegistered());
        }
        QCOMPARE(shape::constructed + note::constructed, objectsBefore);
        QVERIFY(eventLog().filter(QStringLiteral("construct")).isEmpty());
        QVERIFY(capture.lines().isEmpty());
        if (initValidator) {
            QVERIFY(eventLog().contains(QStringLiteral("register unused_with_validators")));
            QVERIFY(hasValidatorSet<unused_with_validators>());
            QVERIFY(hasValidatorSet<circle>());
        } else {
            QVERIFY(eventLog().contains(QStringLiteral("register unused_without_validators")));
            QVERIFY(!hasValidatorSet<unused_without_validators>());
        }
    }

    // The base chain of a class reached through its factory is registered
    // root first, each class once.
    void registersBasesFirstAndOnce()
    {
        // This first pass registers everything, so after the two deletions only shape and circle
        // are left for the second pass, and the log can be compared as a whole.
        kz::KzClassX::registerAllClasses(true, true);
        kz::KzSingleton<kz::KzClass<circle>>::deleteSingleton();
        kz::KzSingleton<kz::KzClass<shape>>::deleteSingleton();
        eventLog().clear();

        kz::KzClassX::registerAllClasses(true, true);

        // shape has a factory of its own and is also the base of circle, yet it is logged once.
        QCOMPARE(eventLog(), QStringList({"register shape", "register circle"}));
        const kz::JzClass *circleClass = kz::KzClassX::getClass(QStringLiteral("registration_test::circle"));
        QVERIFY(circleClass != nullptr);
        QCOMPARE(circleClass->getBaseClass(),
                 kz::KzClassX::getClass(QStringLiteral("registration_test::shape")));
        // The name is set by the registration function of circle, the version is the last argument
        // of its KZ_DECLARE_MAPPED_CLASS line.
        QCOMPARE(circleClass->getName(), QStringLiteral("t_circle"));
        QCOMPARE(circleClass->getVersion(), 2L);
    }
};

TVL_TEST_CLASS(KzClassXRegistrationTest);

#include "kz_class_x_registration_test.moc"
