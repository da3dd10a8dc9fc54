// The enumeration in the project file: its values keep their positions
// through every operation, its hooks stamp versions and namespaces, and its
// deletion detaches the property types that used it, or changes nothing.

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/model_test_fixture.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace model_test;

namespace {

// The order is neither that of the keys nor that of the numbers: sorting by either gives ALPHA,
// MIKE, ZULU. Any step that sorts the pairs therefore fails the comparison. 0x1 is there to show
// that values are kept as text and not rewritten as 1.
const QStringList kValues{"ZULU=3", "ALPHA=0x1", "MIKE=2"};

// A new enumeration named Color in the namespace with these "KEY=value" pairs.
model::enumeration_ptr newEnumeration(const QStringList &pairs,
                                      const QString &nameSpace = QStringLiteral("app"))
{
    const auto enumeration = std::make_shared<model::enumeration>();
    enumeration->setName(QStringLiteral("Color"));
    enumeration->setNamespace(nameSpace);
    addKeyValuePairs(*enumeration, pairs);
    return enumeration;
}

// The stored enumeration of that id, read anew.
model::enumeration_ptr reread(long id)
{
    // The new object knows only its id, so whatever it holds after the fetch came from the file
    // and not from the object that was saved.
    const auto stored = std::make_shared<model::enumeration>(id);
    // A failed read is printed and the object is returned all the same. Callers never get a null
    // pointer, and their own comparison decides whether the test fails.
    const QSqlError error = stored->kzFetchById(nullptr);
    if (error.isValid())
        qWarning("%s", qPrintable(error.text()));
    return stored;
}

// Sets the current project, with a version, for the length of a test.
struct CurrentProject
{
    explicit CurrentProject(long version)
    {
        const auto project = std::make_shared<model::project>(1);
        project->setVersion(version);
        context::ctx_project::setProject(project);
    }
    // The project is cleared in the destructor because a failed QCOMPARE or QVERIFY returns from
    // the test at once, and a project left behind would stamp the saves of later tests.
    ~CurrentProject() { context::ctx_project::setProject(nullptr); }
};

// Sets one of the process-wide switches for the length of a test.
struct Switch
{
    // The setter is called for false too, so a data row that leaves the switch off still starts
    // from a known state.
    Switch(void (*setter)(bool), bool on) : m_setter(setter) { m_setter(on); }
    // The switch goes back to false and not to its earlier value, so two guards for the same
    // switch must not be nested.
    ~Switch() { m_setter(false); }
    void (*m_setter)(bool);
};

} // namespace

// There is no cleanup slot here. Global state is held by CurrentProject and Switch objects local
// to a test, whose destructors undo it on every way out, and each test or data row has its own
// model_database.
class EnumerationPersistenceTest : public QObject
{
    Q_OBJECT

private slots:
    void valuesKeepTheirPositions_data();
    void valuesKeepTheirPositions();
    void insertStampsTheProjectVersion();
    void updateRaisesTheVersionOncePerProjectVersion_data();
    void updateRaisesTheVersionOncePerProjectVersion();
    void anAbsentNamespaceIsStoredAsEmptyText();
    void deletionDetachesThePropertyTypes_data();
    void deletionDetachesThePropertyTypes();
    void aFailedDeletionChangesNothing();
    void aDamagedValueListFailsTheRead_data();
    void aDamagedValueListFailsTheRead();
};

TVL_TEST_CLASS(EnumerationPersistenceTest);

void EnumerationPersistenceTest::valuesKeepTheirPositions_data()
{
    // The text picks the branch in the test. "insert" has no branch of its own: it is the save and
    // fetch that the stored cases share, compared directly.
    QTest::addColumn<QString>("operation");
    QTest::newRow("insert, then fetch") << "insert";
    QTest::newRow("update of a changed list, then fetch") << "update";
    QTest::newRow("clone, then fetch of the clone") << "clone";
    QTest::newRow("JSON written and read back") << "json";
    QTest::newRow("JSON of a fetched enumeration") << "fetched json";
}

void EnumerationPersistenceTest::valuesKeepTheirPositions()
{
    QFETCH(QString, operation);
    const model_database database;
    const model::enumeration_ptr enumeration = newEnumeration(kValues);
    QStringList expected = kValues;

    // This case never saves, so it checks the JSON form alone, without the file having a part in
    // the order.
    if (operation == QLatin1String("json")) {
        const auto read = std::make_shared<model::enumeration>();
        QVERIFY(read->fromJson(enumeration->toJson(QString()), QString()).getValue());
        QCOMPARE(keyValuePairs(*read), expected);
        return;
    }

    // Comparing the error text with an empty string, instead of testing isValid(), puts the
    // database message into the test log when the save fails.
    QCOMPARE(enumeration->kzSave(nullptr).text(), QString());
    model::enumeration_ptr result = reread(enumeration->getId());
    if (operation == QLatin1String("update")) {
        // Changing ALPHA must leave it second, with 7 in place of 0x1, and the unknown key BRAVO
        // is added at the end. ZULU and MIKE keep positions 0 and 2.
        enumeration->addOrModifyKeyValue(QStringLiteral("ALPHA"), QStringLiteral("7"));
        enumeration->addOrModifyKeyValue(QStringLiteral("BRAVO"), QStringLiteral("5"));
        expected = QStringList{"ZULU=3", "ALPHA=7", "MIKE=2", "BRAVO=5"};
        QCOMPARE(enumeration->kzSave(nullptr).text(), QString());
        result = reread(enumeration->getId());
    } else if (operation == QLatin1String("clone")) {
        model::enumeration_ptr clone;
        // The clone comes back through the first argument. It is compared in memory first and then
        // read by its own id, so both the copying and the stored row are covered.
        QCOMPARE(enumeration->kzClone(clone, nullptr).text(), QString());
        QVERIFY(clone);
        QCOMPARE(keyValuePairs(*clone), expected);
        result = reread(clone->getId());
    } else if (operation == QLatin1String("fetched json")) {
        const auto read = std::make_shared<model::enumeration>();
        QVERIFY(read->fromJson(result->toJson(QString()), QString()).getValue());
        result = read;
    }
    QCOMPARE(keyValuePairs(*result), expected);
}

void EnumerationPersistenceTest::insertStampsTheProjectVersion()
{
    const model_database database;
    const CurrentProject current(4);
    const model::enumeration_ptr enumeration = newEnumeration(kValues);
    QCOMPARE(enumeration->kzSave(nullptr).text(), QString());
    QCOMPARE(enumeration->getProjectVersion(), 4L);
    // An insert stamps the project version but does not raise the version, which starts at 0.
    QCOMPARE(enumeration->getVersion(), 0L);
    QCOMPARE(reread(enumeration->getId())->getProjectVersion(), 4L);
}

void EnumerationPersistenceTest::updateRaisesTheVersionOncePerProjectVersion_data()
{
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<bool>("checkDisabled");
    QTest::addColumn<bool>("triggersDisabled");
    QTest::addColumn<long>("version");
    QTest::addColumn<long>("projectVersion");

    // The enumeration starts at version 5 and project version 2. With the project at 3 the first
    // save gives 6 and 3; the second finds 3 on both sides and leaves 6.
    QTest::newRow("a new project version raises the version once") << true << false << false << 6L
                                                                    << 3L;
    QTest::newRow("no current project: nothing changes") << false << false << false << 5L << 2L;
    QTest::newRow("version check switched off: nothing changes") << true << true << false << 5L
                                                                 << 2L;
    QTest::newRow("triggers switched off: nothing changes") << true << false << true << 5L << 2L;
}

void EnumerationPersistenceTest::updateRaisesTheVersionOncePerProjectVersion()
{
    QFETCH(bool, withProject);
    QFETCH(bool, checkDisabled);
    QFETCH(bool, triggersDisabled);
    const model_database database;
    const model::enumeration_ptr enumeration = newEnumeration(kValues);
    QCOMPARE(enumeration->kzSave(nullptr).text(), QString());
    // The starting numbers are set after the insert, which could otherwise overwrite them. They
    // are in memory only until the next save writes them.
    enumeration->setProjectVersion(2);
    enumeration->setVersion(5);

    // The project becomes current only now, so the insert above ran without one. A null pointer
    // stands for the case with no current project.
    std::unique_ptr<CurrentProject> current(withProject ? new CurrentProject(3) : nullptr);
    const Switch check(&model::persistable::setDisableCheckProjectVersion, checkDisabled);
    const Switch triggers(&model::persistable::setDisableTriggers, triggersDisabled);
    // The second round repeats the save in the same project version, and the version must not rise
    // again.
    for (int update = 0; update < 2; ++update) {
        QCOMPARE(enumeration->kzSave(nullptr).text(), QString());
        QTEST(enumeration->getVersion(), "version");
        QTEST(enumeration->getProjectVersion(), "projectVersion");
    }
    QTEST(reread(enumeration->getId())->getVersion(), "version");
}

void EnumerationPersistenceTest::anAbsentNamespaceIsStoredAsEmptyText()
{
    const model_database database;
    // A null QString would be bound by Qt as SQL NULL, so the empty text has to be put in its
    // place on the way to the file.
    const model::enumeration_ptr enumeration = newEnumeration(kValues, QString());
    QCOMPARE(enumeration->kzSave(nullptr).text(), QString());
    // In SQL, NULL never equals '', so the row is counted once in each form: one with empty text,
    // none with NULL.
    QCOMPARE(textsOf(database.column("SELECT count(*) FROM t_enumeration WHERE namespace = ''")),
             QStringList{"1"});
    QCOMPARE(textsOf(database.column("SELECT count(*) FROM t_enumeration WHERE namespace IS NULL")),
             QStringList{"0"});

    // Updates and re-reads keep it text.
    const model::enumeration_ptr stored = reread(enumeration->getId());
    // Null is set again on the stored object, so the update has to replace it just as the insert
    // did.
    stored->setNamespace(QString());
    QCOMPARE(stored->kzSave(nullptr).text(), QString());
    QCOMPARE(textsOf(database.column("SELECT count(*) FROM t_enumeration WHERE namespace IS NULL")),
             QStringList{"0"});
}

void EnumerationPersistenceTest::deletionDetachesThePropertyTypes_data()
{
    QTest::addColumn<bool>("triggersDisabled");
    // A row reads enumeration_id|primitive_type|default_value, in the order of the type ids.
    QTest::addColumn<QStringList>("types");

    // Types 1 and 2 point to enumeration 7 and lose the id, the enum type and the default, since
    // RED or GREEN means nothing to an int. Type 3 points to 9 and must stay as it is.
    QTest::newRow("every type that targets it becomes a plain int")
        << false << QStringList{"NULL|int|NULL", "NULL|int|NULL", "9|enum_Other|B"};
    QTest::newRow("with triggers switched off the types stay")
        << true << QStringList{"7|enum_Color|RED", "7|enum_Color|GREEN", "9|enum_Other|B"};
}

void EnumerationPersistenceTest::deletionDetachesThePropertyTypes()
{
    QFETCH(bool, triggersDisabled);
    const model_database database;
    const model::enumeration_ptr enumeration = newEnumeration(kValues);
    // The id is fixed so that the rows written in plain SQL below can refer to it as 7.
    enumeration->setId(7);
    QCOMPARE(kz::dao::insert(*enumeration).text(), QString());
    QVERIFY(database.exec("INSERT INTO t_property_type (id, enumeration_id, primitive_type, "
                          "default_value) VALUES (1, 7, 'enum_Color', 'RED'), "
                          "(2, 7, 'enum_Color', 'GREEN'), (3, 9, 'enum_Other', 'B')"));

    // The switch is set after the insert, so it affects the deletion only.
    const Switch triggers(&model::persistable::setDisableTriggers, triggersDisabled);
    QCOMPARE(enumeration->kzDeleteById(nullptr).text(), QString());

    // Joining text with NULL gives NULL in SQL, so without coalesce a detached type would lose its
    // whole line instead of showing NULL in two places.
    QTEST(textsOf(database.column("SELECT coalesce(enumeration_id, 'NULL') || '|' || primitive_type || '|' "
                          "|| coalesce(default_value, 'NULL') FROM t_property_type ORDER BY id")),
          "types");
    // The enumeration itself is gone in both cases; the switch decides only what happens to the
    // types.
    QCOMPARE(textsOf(database.column("SELECT count(*) FROM t_enumeration")), QStringList{"0"});
}

void EnumerationPersistenceTest::aFailedDeletionChangesNothing()
{
    const model_database database;
    const model::enumeration_ptr enumeration = newEnumeration(kValues);
    QCOMPARE(enumeration->kzSave(nullptr).text(), QString());
    QVERIFY(database.exec("INSERT INTO t_property_type (id, enumeration_id, primitive_type) "
                          "VALUES (1, ?, 'enum_Color')",
                          {QVariant::fromValue(enumeration->getId())}));
    // ABORT undoes the refused DELETE but not the statements that ran before it in the same
    // transaction. If the types are detached first, the deletion has to roll that back itself.
    QVERIFY(database.exec("CREATE TRIGGER keep_enumerations BEFORE DELETE ON t_enumeration "
                          "BEGIN SELECT RAISE(ABORT, 'enumerations are kept'); END"));

    QVERIFY(enumeration->kzDeleteById(nullptr).isValid());

    // The type still has its enumeration id and its enum_Color type, so no half of the deletion
    // has stayed in the file.
    QCOMPARE(textsOf(database.column("SELECT coalesce(enumeration_id, 'NULL') || '|' || primitive_type "
                             "FROM t_property_type")),
             QStringList{QString::number(enumeration->getId()) + "|enum_Color"});
    QCOMPARE(textsOf(database.column("SELECT count(*) FROM t_enumeration")), QStringList{"1"});
}

#include "enumeration_persistence_test.moc"

void EnumerationPersistenceTest::aDamagedValueListFailsTheRead_data()
{
    // Reading one object by id and reading the whole table are separate calls, and both have to
    // report the damage instead of returning an enumeration with values missing.
    QTest::addColumn<bool>("all");
    QTest::newRow("fetch by id") << false;
    QTest::newRow("fetch of all enumerations") << true;
}

void EnumerationPersistenceTest::aDamagedValueListFailsTheRead()
{
    QFETCH(bool, all);
    const model_database database;
    const model::enumeration_ptr enumeration = newEnumeration(kValues);
    QCOMPARE(enumeration->kzSave(nullptr).text(), QString());
    const QString id = QString::number(enumeration->getId());
    // One byte of the stored list's closing tag flipped.
    QByteArray stored =
        database.value(QStringLiteral("SELECT list_of_key_value FROM t_enumeration")).toByteArray();
    // The next line counts back from the end, so a list that is too short must stop the test here.
    QVERIFY(stored.size() > 4);
    // Flipping the lowest bit turns a character into its neighbour, as 'u' (0x75) into 't' (0x74).
    // The length stays the same, so only reading the content can reveal the change.
    stored[stored.size() - 3] = char(stored.at(stored.size() - 3) ^ 0x01);
    // The text is written with plain SQL, since a save through the model would write a well-formed
    // list again. fromLatin1 maps each byte to one character.
    QVERIFY(database.exec(QStringLiteral("UPDATE t_enumeration SET list_of_key_value = ?"),
                          {QString::fromLatin1(stored)}));

    QSqlError error;
    if (all) {
        model::list_of_enumeration read;
        error = kz::dao::fetch_all(read, nullptr);
    } else {
        model::enumeration read(enumeration->getId());
        error = read.kzFetchById(nullptr);
    }

    QVERIFY(error.isValid());
    const QString text = error.text();
    // The message has to name the member, the class, the row and the file, so that the damaged
    // place can be found. When all rows are fetched the caller passes no id, so the row id has to
    // come from the row being read.
    for (const QString &part : {QStringLiteral("member 'list_of_key_value'"),
                                QStringLiteral("class 'model::enumeration'"),
                                QStringLiteral("row id ") + id,
                                QStringLiteral("file '") + database.path() + QLatin1Char('\'')})
        QVERIFY2(text.contains(part), qPrintable(text));
}
