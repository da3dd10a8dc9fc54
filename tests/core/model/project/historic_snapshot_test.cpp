// History records that hold a live project or entity: the archive text and
// id taken when one is handed over, the object rebuilt from a stored text,
// and what a null, repeated or unreadable hand-over leaves.

#include "core/model/model_test_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/entity_historic.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using model_test::model_database;

namespace {

model::project_ptr namedProject(long id, const QString &name)
{
    auto held = std::make_shared<model::project>(id);
    held->setName(name);
    return held;
}

} // namespace

// A history record holds an object, the text made from it, or both. The tests hand an object over
// with a setter, store and fetch the record to get one with text only, and then check which of the
// two is left.
class HistoricSnapshotTest : public QObject
{
    Q_OBJECT

private slots:
    void handingOverTakesIdAndText();
    void sameObjectAgainKeepsTheOldText();
    void nullOnATextOnlyRecordChangesNothing();
    void storedTextIsRebuiltOnce();
    void recordsThatGiveNoProject_data();
    void recordsThatGiveNoProject();
    void terminateReleasesTheHeldObject();
    void entitySnapshotFollowsTheSameRules();
};

TVL_TEST_CLASS(HistoricSnapshotTest);

void HistoricSnapshotTest::handingOverTakesIdAndText()
{
    model::project_historic state;
    const model::project_ptr held = namedProject(5, QStringLiteral("library"));
    state.setProject(held);
    QCOMPARE(state.getProject(), held);
    // The text is made inside setProject, without a separate call. It holds the project's name but
    // no XML declaration at its start.
    QVERIFY(state.getSerialized().contains(QStringLiteral("library")));
    QVERIFY(!state.getSerialized().startsWith(QStringLiteral("<?xml")));

    // This record holds a live object, so null clears the object and its text together. A record
    // that has only text treats null differently, as nullOnATextOnlyRecordChangesNothing shows.
    state.setProject(nullptr);
    QVERIFY(!state.getProject());
    QVERIFY(state.getSerialized().isEmpty());
}

void HistoricSnapshotTest::sameObjectAgainKeepsTheOldText()
{
    model::project_historic state;
    const model::project_ptr held = namedProject(5, QStringLiteral("before"));
    state.setProject(held);
    held->setName(QStringLiteral("after"));
    // Handing over the object already held is no change, so the text is not made anew and keeps
    // "before". A project that was edited after the first call is therefore not captured again by
    // repeating the call with the same pointer.
    state.setProject(held);
    QVERIFY(state.getSerialized().contains(QStringLiteral("before")));
    QVERIFY(!state.getSerialized().contains(QStringLiteral("after")));
}

void HistoricSnapshotTest::nullOnATextOnlyRecordChangesNothing()
{
    model_database database;
    model::project_historic state;
    state.setProject(namedProject(5, QStringLiteral("library")));
    QVERIFY(!state.kzInsert({}, nullptr, false).isValid());
    QCOMPARE(database.value(QStringLiteral("SELECT id_ref FROM t_project_historic")).toInt(), 5);

    // A record fetched by id has the stored text but no live object yet. That is the state in
    // which null must leave the text alone.
    model::project_historic read(state.getId());
    QVERIFY(!read.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    const QString text = read.getSerialized();
    read.setProject(nullptr);
    QCOMPARE(read.getSerialized(), text);
    // Equality holds although one record has a live project and the other has none.
    QVERIFY(read == state);
}

void HistoricSnapshotTest::storedTextIsRebuiltOnce()
{
    model::project_historic source;
    source.setProject(namedProject(5, QStringLiteral("library")));
    model_database database;
    QVERIFY(!source.kzInsert({}, nullptr, false).isValid());

    model::project_historic read(source.getId());
    QVERIFY(!read.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    // The first getProject builds the object from the stored text, including its name and its id
    // 5.
    const model::project_ptr rebuilt = read.getProject();
    QVERIFY(rebuilt);
    QCOMPARE(rebuilt->getName(), QStringLiteral("library"));
    QCOMPARE(rebuilt->getId(), 5L);
    // The second call must return the same pointer. The rebuilt object is kept, so callers share
    // one instance and a change made through one pointer is seen through the other.
    QCOMPARE(read.getProject(), rebuilt);
}

void HistoricSnapshotTest::recordsThatGiveNoProject_data()
{
    QTest::addColumn<int>("idRef");
    QTest::addColumn<QString>("text");

    // A project is rebuilt only if there is both an id and a readable text. Each row breaks one of
    // these conditions, and the id 0 counts as none.
    QTest::newRow("no id with a readable text") << 0 << "readable";
    QTest::newRow("an id without text") << 5 << "";
    QTest::newRow("an id with an unreadable text") << 5 << "<not an archive";
}

void HistoricSnapshotTest::recordsThatGiveNoProject()
{
    QFETCH(int, idRef);
    QFETCH(QString, text);

    model::project_historic source;
    source.setProject(namedProject(5, QStringLiteral("library")));
    // The word "readable" stands for a real archive text, made by handing over a project. The
    // other rows store their text as it is.
    const QString stored = text == QLatin1String("readable") ? source.getSerialized() : text;

    model_database database;
    model::project_historic state;
    QVERIFY(!state.kzInsert({}, nullptr, false).isValid());
    // The statement needs no WHERE, since the temporary file holds just the one row inserted
    // above.
    QVERIFY(database.exec(QStringLiteral("UPDATE t_project_historic SET id_ref = ?, "
                                         "serialized_project = ?"),
                          {idRef, stored}));
    QVERIFY(!state.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    tvltest::DebugCapture capture;
    // Asking twice checks that a failed rebuild leaves nothing behind that a second call could
    // return. The text is compared afterwards, as a failure must not clear it either.
    QVERIFY(!state.getProject());
    QVERIFY(!state.getProject());
    QCOMPARE(state.getSerialized(), stored);
}

void HistoricSnapshotTest::terminateReleasesTheHeldObject()
{
    // A weak pointer does not keep the project alive, so it tells whether the record is still an
    // owner.
    std::weak_ptr<model::project> watched;
    model::project_historic state;
    {
        const model::project_ptr held = namedProject(5, QStringLiteral("library"));
        watched = held;
        state.setProject(held);
    }
    // The test's own pointer ended with the block, so only the record keeps the project alive at
    // this point.
    QVERIFY(!watched.expired());
    state.terminate();
    QVERIFY(watched.expired());
    // terminate gives up the object but keeps the text, so the record still carries its snapshot.
    QVERIFY(!state.getSerialized().isEmpty());
}

void HistoricSnapshotTest::entitySnapshotFollowsTheSameRules()
{
    model::entity_historic snapshot;
    auto held = std::make_shared<model::entity>(9);
    held->setName(QStringLiteral("Book"));
    snapshot.setEntity(held);
    QCOMPARE(snapshot.getEntity(), held);

    model_database database;
    QVERIFY(!snapshot.kzInsert({}, nullptr, false).isValid());
    // The entity's id 9 went into id_ref when it was handed over, as it does for projects.
    QCOMPARE(database.value(QStringLiteral("SELECT id_ref FROM t_entity_historic")).toInt(), 9);
    model::entity_historic read(snapshot.getId());
    QVERIFY(!read.kzFetchById(QVariant(), {}, {}, nullptr).isValid());
    QVERIFY(read.getEntity());
    QCOMPARE(read.getEntity()->getName(), QStringLiteral("Book"));
    snapshot.terminate();
    read.terminate();
}

#include "historic_snapshot_test.moc"
