/*
 * Exercises the factories that create mapped objects from a class name: raw, shared and untyped
 * creation, refusal for an abstract class, and registration on first use. It also checks that the
 * same class names serve as export keys for Boost archives, so an object saved through its base
 * pointer is restored as its real class. Most tests use the factories set up at load time by the
 * fixtures, while the first-use test builds its own. Results are judged by the type held in the
 * returned kz::any, by ownership counts, and by the fixtures' counters and event log.
 */
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include "core/mapping/registration/kz_factory.h"
#include "core/mapping/registration/class_access.h"
#include "core/mapping/registration/registration_fixtures.h"
#include "kzeron/registry/kz_class_x.h"

#include <QTest>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>

#include <memory>
#include <sstream>

using namespace registration_test;
using tvltest::DebugCapture;

namespace {

const kz::JzFactory *factoryOf(const char *key)
{
    return kz::JzFactory::getFactory(QString::fromLatin1(key));
}

// Creates through the factory registered under the key and checks what the
// holder keeps; the object is released again.
template <class T>
void checkCreation(const char *key, bool rawPointer)
{
    const kz::JzFactory *factory = factoryOf(key);
    QVERIFY(factory != nullptr);
    QVERIFY(factory->typeInfo() == typeid(T));

    const kz::any created = factory->createObject(rawPointer);
    if (rawPointer) {
        QVERIFY(created.type() == typeid(T *));
        // The holder keeps a bare pointer and does not delete the object, so the unique_ptr takes
        // over ownership.
        std::unique_ptr<T> object(kz::any_cast<T *>(created));
        QVERIFY(object != nullptr);
        return;
    }
    QVERIFY(created.type() == typeid(std::shared_ptr<T>));
    const std::shared_ptr<T> object = kz::any_cast<std::shared_ptr<T>>(created);
    QCOMPARE(object.use_count(), 2L);
    // Holds for circle and not for note. shared_from_this() works only if a shared_ptr that knows
    // the type took ownership, so this shows that the factory's pointer set up the link inside the
    // object.
    if constexpr (std::is_base_of_v<std::enable_shared_from_this<T>, T>)
        QVERIFY(object->shared_from_this() == object);
}

// The archive is local so that its destructor runs before the caller reads the stream; an XML
// archive writes its closing tags there.
template <class Archive, class Stream>
void saveThroughBase(Stream &stream, shape *const &saved)
{
    Archive archive(stream);
    archive << boost::serialization::make_nvp("shape", saved);
}

// Loading through a pointer makes the archive allocate the object, and the caller becomes its
// owner.
template <class Archive, class Stream>
shape *loadThroughBase(Stream &stream)
{
    shape *loaded = nullptr;
    Archive archive(stream);
    archive >> boost::serialization::make_nvp("shape", loaded);
    return loaded;
}

} // namespace

class KzFactoryTest : public QObject
{
    Q_OBJECT

private slots:
    void createsByClassName_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("rawPointer");
        QTest::newRow("persistable, raw") << "registration_test::circle" << true;
        QTest::newRow("persistable, shared") << "registration_test::circle" << false;
        QTest::newRow("plain class, raw") << "registration_test::note" << true;
        QTest::newRow("plain class, shared") << "registration_test::note" << false;
    }

    // A shared result is the object's only owner (the count of 2 includes the
    // copy taken out of the holder, which still holds its own share).
    void createsByClassName()
    {
        QFETCH(QString, key);
        QFETCH(bool, rawPointer);
        const int circlesBefore = circle::constructed;
        const int notesBefore = note::constructed;
        const QByteArray latinKey = key.toLatin1();
        if (key.endsWith(QLatin1String("circle")))
            checkCreation<circle>(latinKey.constData(), rawPointer);
        else
            checkCreation<note>(latinKey.constData(), rawPointer);
        if (QTest::currentTestFailed())
            return;
        // Adding up circle and note gives exactly one more per creation. The shape counter is left
        // out because a circle raises it as well and would count twice.
        QCOMPARE(circle::constructed + note::constructed, circlesBefore + notesBefore + 1);
        QCOMPARE(kz::KzClassX::getClass(key)->getKey(), key);
    }

    void sharedResultIsTheOnlyOwner()
    {
        kz::any created = factoryOf("registration_test::circle")->createObject(false);
        // The shared_ptr taken out by the cast is a temporary that ends with this statement. What
        // remains is the share in the holder, hence a count of 1, and emptying the holder destroys
        // the object.
        std::weak_ptr<circle> watcher = kz::any_cast<std::shared_ptr<circle>>(created);
        QCOMPARE(watcher.use_count(), 1L);
        created = kz::any();
        QVERIFY(watcher.expired());
    }

    void nudePointer_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("persistable: its persistable part") << "registration_test::circle";
        QTest::newRow("plain class: the object itself") << "registration_test::note";
    }

    // A void pointer may only be cast back to the type it was made from, and that type depends on
    // the class: JzPersistable for circle, the class itself for note. Casting the circle result
    // straight to circle would give a wrong address.
    void nudePointer()
    {
        QFETCH(QString, key);
        void *nude = kz::JzFactory::getFactory(key)->createObjectNudePtr();
        QVERIFY(nude != nullptr);
        if (key.endsWith(QLatin1String("circle"))) {
            std::unique_ptr<kz::JzPersistable> part(static_cast<kz::JzPersistable *>(nude));
            auto *object = dynamic_cast<circle *>(part.get());
            QVERIFY(object != nullptr);
            // circle inherits QObject ahead of JzPersistable, so its persistable part does not lie
            // at the start of the object and the two addresses differ.
            QVERIFY(static_cast<void *>(object) != nude);
        } else {
            std::unique_ptr<note> object(static_cast<note *>(nude));
            // note has a virtual destructor, so typeid looks at the real object and not just at
            // the pointer's declared type.
            QVERIFY(typeid(*object) == typeid(note));
        }
    }

    void abstractClassIsRefused_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("raw object") << "raw";
        QTest::newRow("shared object") << "shared";
        QTest::newRow("nude pointer") << "nude";
    }

    // All three ways of creating give an empty result and exactly one debug line, with no shape
    // constructor run. The factory can still tell its type and the class still has a descriptor,
    // so being abstract blocks creation alone.
    void abstractClassIsRefused()
    {
        QFETCH(QString, operation);
        const kz::JzFactory *factory = factoryOf("registration_test::shape");
        QVERIFY(factory != nullptr);
        const int shapesBefore = shape::constructed;
        DebugCapture capture;

        if (operation == "nude") {
            QVERIFY(factory->createObjectNudePtr() == nullptr);
        } else {
            // The row "raw" passes true and the row "shared" passes false, so both modes of
            // createObject are covered.
            QVERIFY(factory->createObject(operation == "raw").empty());
        }

        QCOMPARE(capture.lines(),
                 QStringList({"[Kzeron] kz::KzFactory<T> ---> cannot instantiate abstract class "
                              "'registration_test::shape'"}));
        QCOMPARE(shape::constructed, shapesBefore);
        QVERIFY(factory->typeInfo() == typeid(shape));
        QVERIFY(kz::KzClassX::getClass(QStringLiteral("registration_test::shape")) != nullptr);
    }

    void firstCreationRegistersTheClassBeforeConstructing()
    {
        // The order seen below means something only if late_record has no descriptor yet, so no
        // other test should touch this class first.
        QVERIFY(kz::KzSingleton<kz::KzClass<late_record>>::isSingletonNull());
        kz::KzFactory<late_record> factory(QStringLiteral("registration_test::late_record"));
        eventLog().clear();

        std::unique_ptr<late_record> object(kz::any_cast<late_record *>(factory.createObject(true)));

        QCOMPARE(eventLog(), QStringList({"register late_record", "construct late_record"}));
        QVERIFY(descriptorOf<late_record>()->isRegistered());
        std::unique_ptr<late_record> second(kz::any_cast<late_record *>(factory.createObject(true)));
        // The second creation logs another "construct" but no further "register": the log then
        // holds register, construct, construct.
        QCOMPARE(eventLog().count(QStringLiteral("register late_record")), 1);
    }

    void factoryKeysAreTheQualifiedClassNames()
    {
        const QList<QString> keys = kz::JzFactory::getAllFactoryKeys();
        for (const char *key : {"registration_test::circle", "registration_test::note",
                                "registration_test::shape"})
            QVERIFY2(keys.contains(QString::fromLatin1(key)), key);
        QCOMPARE(QString::fromUtf8(boost::serialization::guid<circle>()),
                 QStringLiteral("registration_test::circle"));
        QCOMPARE(QString::fromUtf8(boost::serialization::guid<shape>()),
                 QStringLiteral("registration_test::shape"));
        // Finds a class by its export key alone, as an archive must when it meets a class name
        // while loading; null would mean that the key is unknown.
        QVERIFY(boost::serialization::extended_type_info::find("registration_test::circle") != nullptr);
        QVERIFY(boost::serialization::extended_type_info::find("registration_test::note") != nullptr);
    }

    // The archive library knows the class by its export key and its base:
    // saved through a pointer to the base, it comes back as the right class.
    void archivesRestoreTheClassThroughItsBase_data()
    {
        QTest::addColumn<bool>("xml");
        QTest::newRow("xml archive") << true;
        QTest::newRow("binary archive") << false;
    }

    // The id 12 is written by the serialize of shape and the radius 2.5 by that of circle. Both
    // have to come back, which shows that the derived part calls its base part in saving and in
    // loading.
    void archivesRestoreTheClassThroughItsBase()
    {
        QFETCH(bool, xml);
        circle original;
        original.m_id = 12;
        original.m_radius = 2.5;
        // The static type is the abstract base, so the archive has to find the real class at run
        // time and store its key with the data.
        shape *const saved = &original;
        std::stringstream stream;
        if (xml)
            saveThroughBase<boost::archive::xml_oarchive>(stream, saved);
        else
            saveThroughBase<boost::archive::binary_oarchive>(stream, saved);
        // Only the XML form is searched as text, where the class key is readable.
        if (xml)
            QVERIFY(QString::fromStdString(stream.str()).contains("registration_test::circle"));

        std::unique_ptr<shape> loaded(xml ? loadThroughBase<boost::archive::xml_iarchive>(stream)
                                          : loadThroughBase<boost::archive::binary_iarchive>(stream));
        // If the archive had restored another class derived from shape, this cast would give null.
        auto *restored = dynamic_cast<circle *>(loaded.get());
        QVERIFY(restored != nullptr);
        QCOMPARE(restored->m_id, 12L);
        QCOMPARE(restored->m_radius, 2.5);
    }
};

TVL_TEST_CLASS(KzFactoryTest);

#include "kz_factory_test.moc"
