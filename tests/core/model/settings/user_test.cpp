// Users and user groups: passwords as salted slow hashes checked in constant
// time and never logged, the group relation both ways in a temporary file,
// equality and the release of the group-user cycle.

#include "core/model/model_test_fixture.h"

#include "core/model/settings/user.h"
#include "core/model/settings/user_group.h"
#include "core/tools/password_helper.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using model_test::model_database;

namespace {

const QString secret = QStringLiteral("Tr0ub4dor&3");

// A stored hash with its round count replaced.
QString withRounds(const QString &stored, const QString &rounds)
{
    QStringList parts = stored.split(QLatin1Char('$'));
    parts[1] = rounds;
    return parts.join(QLatin1Char('$'));
}

} // namespace

class UserTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void passwordCheck_data();
    void passwordCheck();
    void storedHashIsSaltedAndSlow();
    void userWithoutPasswordMatchesNothing();
    void storedFormsThatAreRefused_data();
    void storedFormsThatAreRefused();
    void passwordsNeverReachTheLog();
    void groupAndUsersSurviveSaveAndFetch();
    void equalityIgnoresGroupsAndLists();
    void groupTerminateReleasesTheCycle();
    void groupTerminateWithoutListOrWithNullUser();

private:
    // One slow hash made once: the checks below each cost one more.
    std::shared_ptr<model::user> m_user;
};

TVL_TEST_CLASS(UserTest);

void UserTest::initTestCase()
{
    m_user = std::make_shared<model::user>();
    QVERIFY(m_user->setPassword(secret));
}

void UserTest::passwordCheck_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("valid");

    QTest::newRow("the password that was set matches") << secret << true;
    QTest::newRow("another letter case does not match") << secret.toLower() << false;
    QTest::newRow("a prefix does not match") << secret.left(5) << false;
    QTest::newRow("an empty text does not match") << QString() << false;
    QTest::newRow("non-ASCII text does not match") << QStringLiteral("Zoé\u2603") << false;
}

void UserTest::passwordCheck()
{
    QFETCH(QString, candidate);
    QFETCH(bool, valid);

    QCOMPARE(m_user->isValidPassword(candidate), valid);
}

void UserTest::storedHashIsSaltedAndSlow()
{
    const model::user &first = *m_user;
    model::user second;
    QVERIFY(second.setPassword(secret));

    const QStringList parts = first.getPasswordEncrypted().split(QLatin1Char('$'));
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts.at(0), QStringLiteral("pbkdf2_sha256"));
    QVERIFY(parts.at(1).toInt() >= 100000);
    QVERIFY(!first.getPasswordEncrypted().contains(secret));
    // The same password under two salts gives two stored texts.
    QVERIFY(first.getPasswordEncrypted() != second.getPasswordEncrypted());
    QVERIFY(second.isValidPassword(secret));

    // A new password replaces the old one.
    QVERIFY(second.setPassword(QStringLiteral("other")));
    QVERIFY(!second.isValidPassword(secret));
    QVERIFY(second.isValidPassword(QStringLiteral("other")));
}

void UserTest::userWithoutPasswordMatchesNothing()
{
    model::user person;
    QVERIFY(person.getPasswordEncrypted().isEmpty());
    QVERIFY(!person.isValidPassword(QString()));
    QVERIFY(!person.isValidPassword(secret));
}

void UserTest::storedFormsThatAreRefused_data()
{
    QTest::addColumn<QString>("stored");

    const QString good = tools::password_helper::hash(secret);
    QTest::newRow("empty text") << QString();
    QTest::newRow("the clear password itself") << secret;
    QTest::newRow("another scheme") << QString(good).replace(QStringLiteral("pbkdf2_sha256"),
                                                              QStringLiteral("md5"));
    QTest::newRow("too few rounds") << withRounds(good, QStringLiteral("1000"));
    QTest::newRow("rounds beyond the bound") << withRounds(good, QStringLiteral("2147483647"));
    QTest::newRow("rounds that are no number") << withRounds(good, QStringLiteral("many"));
    QTest::newRow("a damaged salt") << good.section(QLatin1Char('$'), 0, 1) + "$!!$"
                                           + good.section(QLatin1Char('$'), 3);
    QTest::newRow("a missing part") << good.section(QLatin1Char('$'), 0, 2);
}

void UserTest::storedFormsThatAreRefused()
{
    QFETCH(QString, stored);
    QVERIFY(!tools::password_helper::verify(secret, stored));
}

void UserTest::passwordsNeverReachTheLog()
{
    model_database database;
    tvltest::DebugCapture capture;
    auto person = std::make_shared<model::user>();
    person->setCode(QStringLiteral("jdoe"));
    QVERIFY(person->setPassword(secret));
    QVERIFY(!person->kzInsert({}, nullptr, false).isValid());
    model::user read(person->getId());
    QVERIFY(!read.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    QVERIFY(read.isValidPassword(secret));
    QVERIFY(!read.isValidPassword(QStringLiteral("wrong")));

    for (const QString &line : capture.lines())
        QVERIFY2(!line.contains(secret), qPrintable(line));
    const QString column =
        database.value(QStringLiteral("SELECT password_encrypted FROM t_user")).toString();
    QVERIFY(!column.contains(secret));
    QCOMPARE(column, person->getPasswordEncrypted());
}

void UserTest::groupAndUsersSurviveSaveAndFetch()
{
    model_database database;
    auto group = std::make_shared<model::user_group>();
    group->setName(QStringLiteral("admins"));
    group->setDescription(QStringLiteral("they may"));
    QVERIFY(!group->kzInsert({}, nullptr, false).isValid());
    for (const char *code : {"ann", "bob"}) {
        auto person = std::make_shared<model::user>();
        person->setCode(QString::fromLatin1(code));
        person->setUserGroup(group);
        QVERIFY(!person->kzInsert({}, nullptr, false).isValid());
    }
    QCOMPARE(database.column(QStringLiteral("SELECT user_group_id FROM t_user ORDER BY id")),
             (QVariantList{qlonglong(group->getId()), qlonglong(group->getId())}));

    auto readGroup = std::make_shared<model::user_group>(group->getId());
    QVERIFY(!readGroup->kzFetchById(QVariant(), {}, {QStringLiteral("list_users")}, nullptr)
                 .isValid());
    QCOMPARE(readGroup->getName(), QStringLiteral("admins"));
    QVERIFY(readGroup->getListOfUsers());
    QCOMPARE(readGroup->getListOfUsers()->count(), 2L);
    QCOMPARE(readGroup->getListOfUsers()->getByPosition(0)->getCode(), QStringLiteral("ann"));

    auto readUser = std::make_shared<model::user>(readGroup->getListOfUsers()->getKeyByPosition(1));
    QVERIFY(!readUser->kzFetchById(QVariant(), {}, {QStringLiteral("user_group_id")}, nullptr)
                 .isValid());
    QCOMPARE(readUser->getCode(), QStringLiteral("bob"));
    QVERIFY(readUser->getUserGroup());
    QCOMPARE(readUser->getUserGroup()->getName(), QStringLiteral("admins"));
    readGroup->terminate();
    readUser->terminate();
}

void UserTest::equalityIgnoresGroupsAndLists()
{
    model::user first(5);
    model::user second(5);
    first.setCode(QStringLiteral("c"));
    second.setCode(QStringLiteral("c"));
    first.setUserGroup(std::make_shared<model::user_group>(1));
    QVERIFY(first == second);
    second.setLastName(QStringLiteral("x"));
    QVERIFY(!(first == second));

    model::user_group left(2);
    model::user_group right(2);
    left.setListOfUsers(std::make_shared<model::user_group::type_lst_users>());
    QVERIFY(left == right);
    right.setName(QStringLiteral("n"));
    QVERIFY(!(left == right));
}

void UserTest::groupTerminateReleasesTheCycle()
{
    std::weak_ptr<model::user_group> watchedGroup;
    std::weak_ptr<model::user> watchedUser;
    auto users = std::make_shared<model::user_group::type_lst_users>();
    {
        auto group = std::make_shared<model::user_group>(1);
        auto person = std::make_shared<model::user>(7);
        person->setUserGroup(group);
        users->insert(7, person);
        group->setListOfUsers(users);
        watchedGroup = group;
        watchedUser = person;
        group->terminate();
        QVERIFY(!group->getListOfUsers());
        QVERIFY(!person->getUserGroup());
    }
    QVERIFY(watchedGroup.expired());
    // The collection still holds its users for the others that hold it.
    QCOMPARE(users->count(), 1L);
    QVERIFY(!watchedUser.expired());
}

void UserTest::groupTerminateWithoutListOrWithNullUser()
{
    model::user_group bare;
    bare.terminate();
    QVERIFY(!bare.getListOfUsers());

    auto users = std::make_shared<model::user_group::type_lst_users>();
    users->insert(1, nullptr);
    auto group = std::make_shared<model::user_group>();
    group->setListOfUsers(users);
    group->terminate();
    QVERIFY(!group->getListOfUsers());
}

#include "user_test.moc"
