// Cloning an enumeration: a new stored row copied from the stored source, or,
// on any failure, no row and no copy.

#include "core/model/model_test_fixture.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/enumeration.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace model_test;

namespace {

// A failed save ends in a warning, not a test failure: QVERIFY and QCOMPARE expand to a bare
// return, which does not compile in a function that returns a value.
model::enumeration_ptr storedColor()
{
    const auto source = std::make_shared<model::enumeration>();
    source->setNamespace(QStringLiteral("app"));
    source->setName(QStringLiteral("Color"));
    source->setDescription(QStringLiteral("colours"));
    source->setUseQtEnum(true);
    source->addOrModifyKeyValue(QStringLiteral("RED"), QStringLiteral("0"));
    // The value 2 at list position 1 keeps stored values and positions apart, so a copy that
    // renumbered the keys would not match.
    source->addOrModifyKeyValue(QStringLiteral("BLUE"), QStringLiteral("2"));
    const QSqlError error = source->kzSave(nullptr);
    if (error.isValid())
        qWarning("%s", qPrintable(error.text()));
    return source;
}

} // namespace

class EnumerationCloneTest : public QObject
{
    Q_OBJECT

private slots:
    void theCloneCopiesTheStoredRow();
    void failures_data();
    void failures();
};

TVL_TEST_CLASS(EnumerationCloneTest);

void EnumerationCloneTest::theCloneCopiesTheStoredRow()
{
    // Has to exist before storedColor(), which saves into the current database that the fixture
    // sets up.
    const model_database database;
    const model::enumeration_ptr source = storedColor();
    // Not saved: the copy is made from the stored row.
    source->setDescription(QStringLiteral("changed in memory"));

    model::enumeration_ptr clone;
    QCOMPARE(source->kzClone(clone, nullptr).text(), QString());
    QVERIFY(clone);
    QVERIFY(clone->getId() != 0);
    QVERIFY(clone->getId() != source->getId());

    // A new object that knows nothing but the id, so the values compared below come from the
    // database and not from the clone in memory.
    const auto reread = std::make_shared<model::enumeration>(clone->getId());
    QCOMPARE(reread->kzFetchById(nullptr).text(), QString());
    QCOMPARE(reread->getName(), QStringLiteral("Color_copy_1"));
    QCOMPARE(reread->getNamespace(), QStringLiteral("app"));
    QCOMPARE(reread->getDescription(), QStringLiteral("colours"));
    QCOMPARE(reread->getUseQtEnum(), true);
    QCOMPARE(reread->getKeyValueCount(), 2L);
    QCOMPARE(reread->getKeyValue(0), std::make_pair(QStringLiteral("RED"), QStringLiteral("0")));
    QCOMPARE(reread->getKeyValue(1), std::make_pair(QStringLiteral("BLUE"), QStringLiteral("2")));
    // Shows that exactly one row was added and that the source row kept its name.
    QCOMPARE(textsOf(database.column("SELECT name FROM t_enumeration ORDER BY id")),
             (QStringList{"Color", "Color_copy_1"}));
}

void EnumerationCloneTest::failures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("error");

    QTest::newRow("an enumeration never stored: no error, the pointer stays") << "unsaved" << false;
    QTest::newRow("the source row is gone") << "missing row" << true;
    QTest::newRow("an entity holds the free name: the insert is refused") << "entity" << true;
    QTest::newRow("the insert fails in the database") << "database" << true;
}

void EnumerationCloneTest::failures()
{
    QFETCH(QString, failure);
    QFETCH(bool, error);
    const model_database database;
    model::enumeration_ptr source = storedColor();
    // The setups run after storedColor() has saved, so the trigger meets the clone's insert and
    // not the source's. In the unsaved case the stored Color row stays in the table while a new
    // object takes the place of the source.
    if (failure == QLatin1String("unsaved"))
        source = std::make_shared<model::enumeration>();
    else if (failure == QLatin1String("missing row"))
        QVERIFY(database.exec("DELETE FROM t_enumeration"));
    else if (failure == QLatin1String("entity"))
        QVERIFY(database.exec("INSERT INTO t_entity (namespace, name) VALUES ('app', 'Color_copy_1')"));
    else if (failure == QLatin1String("database"))
        QVERIFY(database.exec("CREATE TRIGGER no_copies BEFORE INSERT ON t_enumeration "
                              "BEGIN SELECT RAISE(ABORT, 'no copies'); END"));
    // Read after the setup, so the deleted row is not counted as a change: that case compares an
    // empty list with an empty list.
    const QStringList rowsBefore = textsOf(database.column("SELECT id FROM t_enumeration"));

    // A non-null start value makes both outcomes visible: on an error the pointer must have been
    // cleared, while the unsaved case must leave this very object in it. QCOMPARE on shared
    // pointers compares addresses, so an equal copy would not pass.
    const model::enumeration_ptr previous = std::make_shared<model::enumeration>(99);
    model::enumeration_ptr clone = previous;
    QCOMPARE(source->kzClone(clone, nullptr).isValid(), error);
    QCOMPARE(clone, error ? model::enumeration_ptr() : previous);
    QCOMPARE(textsOf(database.column("SELECT id FROM t_enumeration")), rowsBefore);
}

#include "enumeration_clone_test.moc"
