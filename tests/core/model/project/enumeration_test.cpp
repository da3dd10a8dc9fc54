// The enumeration in memory: its keys and its ordered list of key-value pairs.

#include "core/model/model_test_helpers.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace model_test;

namespace {

// Applies "+KEY=value" (addOrModifyKeyValue), "-KEY" (removeKeyValue) and
// "clear" (removeAllKeyValue) in order.
void applySteps(model::enumeration &enumeration, const QStringList &steps)
{
    // The steps run strictly one after another on the same object, so a later step meets the list
    // as the earlier ones left it. Unlike the other two kinds, "clear" carries no sign and is
    // compared as a whole word, which is why it is tested first.
    for (const QString &step : steps) {
        if (step == QLatin1String("clear")) {
            enumeration.removeAllKeyValue();
        } else if (step.startsWith(QLatin1Char('-'))) {
            // Everything after the sign is the key, so "-GREEN" removes "GREEN".
            enumeration.removeKeyValue(step.mid(1));
        } else {
            // The key lies between the sign and the first '=', hence the length equals - 1. For
            // "+RED=0" the '=' is at 4, so mid(1, 3) gives "RED" and mid(5) gives "0". For "+=3"
            // it is at 1, so the key has length 0 and is passed on as an empty string. An add step
            // must contain an '=': without one indexOf gives -1 and the whole step would become
            // the value.
            const qsizetype equals = step.indexOf(QLatin1Char('='));
            enumeration.addOrModifyKeyValue(step.mid(1, equals - 1), step.mid(equals + 1));
        }
    }
}

} // namespace

// Qt Test calls a slot named X_data before X and then runs X once for each row it added, so the
// pairs declared here must keep matching names. Each test builds its own enumeration, so no state
// passes from one row or slot to the next.
class EnumerationTest : public QObject
{
    Q_OBJECT

private slots:
    void newEnumerationIsEmpty();
    void keys_data();
    void keys();
    void keyValueList_data();
    void keyValueList();
    void positionsOutsideTheListGiveEmptyPairs_data();
    void positionsOutsideTheListGiveEmptyPairs();
    void copiesOfTheListAreIndependent();
    void equality_data();
    void equality();
};

TVL_TEST_CLASS(EnumerationTest);

void EnumerationTest::newEnumerationIsEmpty()
{
    const model::enumeration enumeration;
    QCOMPARE(enumeration.getId(), 0L);
    QVERIFY(enumeration.getName().isEmpty());
    QVERIFY(enumeration.getNamespace().isEmpty());
    QVERIFY(enumeration.getDescription().isEmpty());
    QCOMPARE(enumeration.getVersion(), 0L);
    QCOMPARE(enumeration.getProjectVersion(), 0L);
    QCOMPARE(enumeration.getUseQtEnum(), false);
    QCOMPARE(enumeration.getKeyValueCount(), 0L);
    QVERIFY(!enumeration.getProject());
    QVERIFY(enumeration.getKey().isEmpty());
    // With an empty name only the fixed prefix "enum_" is left, so an unnamed enumeration still
    // gives a non-empty enum name.
    QCOMPARE(enumeration.getEnumName(), QStringLiteral("enum_"));
    QCOMPARE(model::enumeration(7).getId(), 7L);
}

void EnumerationTest::keys_data()
{
    QTest::addColumn<QString>("nameSpace");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("enumName");

    QTest::newRow("without namespace the key is the name") << "" << "Color" << "Color"
                                                           << "enum_Color";
    // Only the key takes the namespace. The enum name stays "enum_Color" in both rows, so two
    // enumerations that differ only by namespace share one enum name.
    QTest::newRow("a namespace is put in front with ::") << "app::gfx" << "Color"
                                                         << "app::gfx::Color" << "enum_Color";
}

void EnumerationTest::keys()
{
    QFETCH(QString, nameSpace);
    QFETCH(QString, name);
    model::enumeration enumeration;
    enumeration.setNamespace(nameSpace);
    enumeration.setName(name);
    // QTEST compares with the named column of the current row, so "key" and "enumName" need no
    // QFETCH. The names must match those given to addColumn exactly.
    QTEST(enumeration.getKey(), "key");
    QTEST(enumeration.getEnumName(), "enumName");
}

void EnumerationTest::keyValueList_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("pairs");

    // This is the common start for the rows below. Operator + makes a new list each time, so the
    // steps a row adds do not leak into the next one.
    const QStringList rgb{"+RED=0", "+GREEN=1", "+BLUE=2"};
    QTest::newRow("new keys are appended in order") << rgb << QStringList{"RED=0", "GREEN=1", "BLUE=2"};
    // Changing a value must not move the pair: GREEN keeps position 1 and only its value goes from
    // 1 to 7. A remove followed by an append would give RED, BLUE, GREEN and fail here.
    QTest::newRow("a present key gets its new value where it stands")
        << rgb + QStringList{"+GREEN=7"} << QStringList{"RED=0", "GREEN=7", "BLUE=2"};
    QTest::newRow("the first key keeps the first place")
        << rgb + QStringList{"+RED=5"} << QStringList{"RED=5", "GREEN=1", "BLUE=2"};
    QTest::newRow("the last key stays last") << rgb + QStringList{"+BLUE=9"}
                                             << QStringList{"RED=0", "GREEN=1", "BLUE=9"};
    // The step parses into an empty key with the value "3". The expected list still has three
    // pairs, so such a call is ignored and does not add a nameless pair.
    QTest::newRow("an empty key changes nothing") << rgb + QStringList{"+=3"}
                                                  << QStringList{"RED=0", "GREEN=1", "BLUE=2"};
    // In "+WHITE=" nothing follows the '=', so the value is empty while the key is not. Only an
    // empty key is refused.
    QTest::newRow("an empty value is stored like any other")
        << rgb + QStringList{"+WHITE="} << QStringList{"RED=0", "GREEN=1", "BLUE=2", "WHITE="};
    QTest::newRow("keys differing in case are different keys")
        << rgb + QStringList{"+red=3"} << QStringList{"RED=0", "GREEN=1", "BLUE=2", "red=3"};
    QTest::newRow("removing a key closes the gap") << rgb + QStringList{"-GREEN"}
                                                   << QStringList{"RED=0", "BLUE=2"};
    QTest::newRow("removing an absent key changes nothing")
        << rgb + QStringList{"-BLACK"} << QStringList{"RED=0", "GREEN=1", "BLUE=2"};
    // After "-RED" the list is GREEN, BLUE, so BLUE has moved from position 2 to 1 and "+BLUE=4"
    // must find it there. RED is no longer present, so "+RED=8" counts as a new key and goes to
    // the end instead of back to its old first place.
    QTest::newRow("after a removal, changes keep the new positions")
        << rgb + QStringList{"-RED", "+BLUE=4", "+RED=8"}
        << QStringList{"GREEN=1", "BLUE=4", "RED=8"};
    QTest::newRow("removing every pair empties the list") << rgb + QStringList{"clear"}
                                                          << QStringList();
}

void EnumerationTest::keyValueList()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, pairs);
    model::enumeration enumeration;
    applySteps(enumeration, steps);
    // The lists are compared as a whole, so wrong order, a missing pair and a surplus pair all
    // fail here, before the count and the single accessors are looked at.
    QCOMPARE(keyValuePairs(enumeration), pairs);
    QCOMPARE(enumeration.getKeyValueCount(), long(pairs.count()));

    // The list handed out is checked through all its ways in: by position, by membership and by
    // key. They must agree for every pair, so a key index that is not updated after a removal or a
    // change in place shows up even when the order is right.
    const model::enumeration::type_list_of_key_value all = enumeration.getAllKeyValue();
    QCOMPARE(all.count(), long(pairs.count()));
    for (long i = 0; i < all.count(); ++i) {
        QCOMPARE(all.getKeyByPosition(i) + QLatin1Char('=') + all.getByPosition(i), pairs.at(i));
        QVERIFY(all.contains(all.getKeyByPosition(i)));
        QCOMPARE(all.getByKey(all.getKeyByPosition(i)), all.getByPosition(i));
    }
}

void EnumerationTest::positionsOutsideTheListGiveEmptyPairs_data()
{
    QTest::addColumn<long>("index");
    // The test stores two pairs, so positions 0 and 1 are valid, and -1 and 2 are the nearest
    // values outside on either side.
    QTest::newRow("before the first") << -1L;
    QTest::newRow("at the count") << 2L;
}

void EnumerationTest::positionsOutsideTheListGiveEmptyPairs()
{
    QFETCH(long, index);
    model::enumeration enumeration;
    applySteps(enumeration, {"+A=1", "+B=2"});
    // A position outside the list gives a pair of empty strings. Since an empty value may also be
    // stored, only the empty key tells a caller that there was no pair.
    const std::pair<QString, QString> pair = enumeration.getKeyValue(index);
    QVERIFY(pair.first.isEmpty());
    QVERIFY(pair.second.isEmpty());
}

void EnumerationTest::copiesOfTheListAreIndependent()
{
    model::enumeration enumeration;
    applySteps(enumeration, {"+A=1"});
    model::enumeration::type_list_of_key_value copy = enumeration.getAllKeyValue();
    // The insert goes into the local list only. The enumeration must still hold just "A=1", so
    // changes have to be made through its own methods to have an effect.
    copy.insert(QStringLiteral("B"), QStringLiteral("2"));
    QCOMPARE(keyValuePairs(enumeration), QStringList{"A=1"});
}

void EnumerationTest::equality_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("equal");

    // The rows with true name the two things that may differ between equal enumerations. A caller
    // that needs to notice changed values must compare the lists itself.
    QTest::newRow("the value list takes no part") << "values" << true;
    QTest::newRow("the project takes no part") << "project" << true;
    QTest::newRow("the name counts") << "name" << false;
    QTest::newRow("the namespace counts") << "namespace" << false;
    QTest::newRow("the description counts") << "description" << false;
    QTest::newRow("the version counts") << "version" << false;
    QTest::newRow("the project version counts") << "project version" << false;
    QTest::newRow("the Qt flag counts") << "qt" << false;
    QTest::newRow("the id counts") << "id" << false;
}

void EnumerationTest::equality()
{
    QFETCH(QString, change);
    // Each call builds a separate object with the same fields, none of them left at its default,
    // so a field skipped by the comparison cannot hide behind two default values. The Qt flag, for
    // instance, starts as true so that its row can turn it to false.
    const auto filled = [] {
        const auto enumeration = std::make_shared<model::enumeration>(3);
        enumeration->setName(QStringLiteral("Color"));
        enumeration->setNamespace(QStringLiteral("app"));
        enumeration->setDescription(QStringLiteral("colours"));
        enumeration->setVersion(2);
        enumeration->setProjectVersion(4);
        enumeration->setUseQtEnum(true);
        applySteps(*enumeration, {"+RED=0"});
        return enumeration;
    };
    // The shared pointers own the two objects for the whole test. The references below are only
    // valid while these stay in scope.
    const model::enumeration_ptr firstObject = filled();
    const model::enumeration &first = *firstObject;
    const model::enumeration_ptr secondObject = filled();
    model::enumeration &second = *secondObject;
    // At most one branch runs, so the row's result can be traced to a single field. The texts must
    // match the rows of equality_data, as a change that fits no branch would leave both objects
    // the same.
    if (change == QLatin1String("values"))
        applySteps(second, {"+GREEN=1"});
    else if (change == QLatin1String("project"))
        second.setProject(std::make_shared<model::project>());
    else if (change == QLatin1String("name"))
        second.setName(QStringLiteral("Colour"));
    else if (change == QLatin1String("namespace"))
        second.setNamespace(QStringLiteral("gfx"));
    else if (change == QLatin1String("description"))
        second.setDescription(QStringLiteral("hues"));
    else if (change == QLatin1String("version"))
        second.setVersion(3);
    else if (change == QLatin1String("project version"))
        second.setProjectVersion(5);
    else if (change == QLatin1String("qt"))
        second.setUseQtEnum(false);
    else if (change == QLatin1String("id"))
        second.setId(4);
    QTEST(first == second, "equal");
    QVERIFY(first == first);
}

#include "enumeration_test.moc"
