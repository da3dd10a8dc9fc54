/*
 * Checks that member declarations made through a class descriptor end up in its data member
 * registry, and how repeated or impossible declarations are answered. The tests work on the shared
 * descriptors filled by the fixture registrations, so they compare counts before and after instead
 * of fixed totals. DebugCapture is created just before the calls under test, so that its lines can
 * be compared in full.
 */
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include "core/mapping/registration/class_access.h"
#include "core/mapping/registration/declaration_fixtures.h"

#include <QTest>

using namespace declaration_test;
using tvltest::DebugCapture;
using registration_test::descriptorOf;

class KzClassDeclarationTest : public QObject
{
    Q_OBJECT

private slots:
    // What the registration declared is in the class's registry.
    void registrationDeclaresThroughTheDescriptor()
    {
        kz::KzClass<account> *descriptor = descriptorOf<account>();
        kz::JzDataMember *id = descriptor->dataMemberX()->getId_WithDaoStrategy();
        QVERIFY(id != nullptr);
        QCOMPARE(id->getKey(), QStringLiteral("id"));
        QVERIFY(descriptor->dataMemberX()->exist_WithDaoStrategy(QStringLiteral("owner")));
        QCOMPARE(descriptorOf<plain_setting>()->dataMemberX()->getId_WithDaoStrategy()->getKey(),
                 QStringLiteral("key"));
    }

    void declarationsAnswerAsTheRegistry()
    {
        kz::KzClass<account> *descriptor = descriptorOf<account>();
        kz::JzDataMember *id = descriptor->dataMemberX()->getId_WithDaoStrategy();
        const long countBefore = descriptor->dataMemberX()->count_WithDaoStrategy();
        DebugCapture capture;

        // The registration left bank out, so this first declaration succeeds. It stays in the
        // shared registry, because nothing here removes it; declaring bank earlier in the same
        // process would make this call return null.
        kz::JzDataMember *bank = descriptor->data(QStringLiteral("bank"));
        QVERIFY(bank != nullptr);
        QCOMPARE(bank->getKey(), QStringLiteral("bank"));
        // A key already present yields null, whether it was added a moment ago (bank) or by the
        // registration (owner).
        QVERIFY(descriptor->data(QStringLiteral("bank")) == nullptr);
        QVERIFY(descriptor->data(QStringLiteral("owner")) == nullptr);
        // A class keeps a single id: a second declaration, by member pointer or by key, returns
        // the existing one and logs a line.
        QCOMPARE(descriptor->id(&account::m_id, QStringLiteral("other_id")), id);
        QCOMPARE(descriptor->id(QStringLiteral("owner")), id);
        // Of the five declarations above, bank alone adds an entry.
        QCOMPARE(descriptor->dataMemberX()->count_WithDaoStrategy(), countBefore + 1);
        const QString alreadyDefined =
            QStringLiteral("[Kzeron] kz::KzDataMemberX<T> id (primary key) already defined 'id'");
        // The two lines come from the two id calls, so the refused data calls logged nothing.
        QCOMPARE(capture.lines(), QStringList({alreadyDefined, alreadyDefined}));
    }

    // A class without Qt meta-object refuses declarations by key.
    void declarationsByKeyNeedAQtMetaObject_data()
    {
        QTest::addColumn<bool>("identifier");
        QTest::addColumn<QString>("line");
        QTest::newRow("data")
            << false
            << "[Kzeron] kz::KzDataMemberX<T>::add() : 'Qt introspection engine works only with "
               "QObject class'";
        QTest::newRow("id")
            << true
            << "[Kzeron] kz::KzDataMemberX<T>::id() : 'Qt introspection engine works only with "
               "QObject class'";
    }

    void declarationsByKeyNeedAQtMetaObject()
    {
        QFETCH(bool, identifier);
        QFETCH(QString, line);
        kz::KzClass<plain_setting> *descriptor = descriptorOf<plain_setting>();
        const long countBefore = descriptor->dataMemberX()->count_WithDaoStrategy();
        DebugCapture capture;

        // The two ways of declaring differ in the log line: data reports as add(), id reports as
        // id().
        kz::JzDataMember *answer = identifier ? descriptor->id(QStringLiteral("label"))
                                              : descriptor->data(QStringLiteral("label"));

        QVERIFY(answer == nullptr);
        QCOMPARE(capture.lines(), QStringList({line}));
        // The refusal must leave the registry as it was.
        QCOMPARE(descriptor->dataMemberX()->count_WithDaoStrategy(), countBefore);
    }
};

TVL_TEST_CLASS(KzClassDeclarationTest);

#include "kz_class_declaration_test.moc"
