// The project in memory: its key, its lookups of live objects, the release
// of the model graph and its validation.

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/model_test_helpers.h"
#include "support/test_registry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace model_test;

namespace {

// Builds a list in which each element is constructed from its id and stored under that same id:
// listOf<model::entity>({0, 2}) holds the entity with id 0 under key 0 and the one with id 2 under
// key 2. The element type needs a constructor that takes the id.
template <class T>
std::shared_ptr<kz::KzCollection<long, std::shared_ptr<T>>> listOf(const QList<long> &ids)
{
    auto list = std::make_shared<kz::KzCollection<long, std::shared_ptr<T>>>();
    for (long id : ids)
        list->insert(id, std::make_shared<T>(id));
    return list;
}

// Restores the validation switch when a test ends.
struct ValidationSwitch
{
    explicit ValidationSwitch(bool disabled) { model::persistable::setDisableValidation(disabled); }
    // The switch is static state shared by all persistable objects. Resetting it in the destructor
    // also covers the early return that a failed QCOMPARE makes.
    ~ValidationSwitch() { model::persistable::setDisableValidation(false); }
};

} // namespace

class ProjectTest : public QObject
{
    Q_OBJECT

private slots:
    void key_data();
    void key();
    void freshProjectHasDefaultParametersAndNoLists();
    void lookups_data();
    void lookups();
    void terminateReleasesTheWholeGraph();
    void validation_data();
    void validation();
    void locationThatCannotBeWritten();
    void validationSwitchedOff();
};

TVL_TEST_CLASS(ProjectTest);

// The key is the absolute location, a slash, the name and ".tvl". No file is created for these
// rows, so the key has to come from the two strings and the current directory alone.
void ProjectTest::key_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    QTest::newRow("location and name, whether the file exists or not")
        << "/home/u/models" << "demo" << "/home/u/models/demo.tvl";
    // The expected text is computed at run time, because the current directory depends on where
    // the test is started.
    QTest::newRow("a relative location resolves against the current directory")
        << "models" << "demo" << QDir::current().absoluteFilePath("models/demo.tvl");
    QTest::newRow("an empty location is the current directory")
        << "" << "demo" << QDir::current().absoluteFilePath("demo.tvl");
}

void ProjectTest::key()
{
    QFETCH(QString, location);
    QFETCH(QString, name);
    model::project project;
    project.setLocation(location);
    project.setName(name);
    QTEST(project.getKey(), "key");
}

// A new project has null lists, not empty ones, so code that adds elements has to set a list
// first.
void ProjectTest::freshProjectHasDefaultParametersAndNoLists()
{
    const model::project project;
    QCOMPARE(project.getId(), 0L);
    QCOMPARE(model::project(5).getId(), 5L);
    QCOMPARE(project.getVersion(), 0L);
    QVERIFY(!project.getListOfAllEntities());
    QVERIFY(!project.getListOfNamespaces());
    QVERIFY(!project.getListOfGroups());
    QVERIFY(!project.getListOfAllEnums());
    QVERIFY(!project.getListOfAllComments());
    // Without lists the lookups have to answer null instead of reaching into a missing list.
    QVERIFY(!project.getEntityById(1));
    QVERIFY(!project.getEnumerationById(1));
    QVERIFY(!project.getCommentById(1));
    QCOMPARE(project.checkSchema().count(), 0L);

    const model::project_params_ptr params = project.getParams();
    QVERIFY(params);
    QVERIFY(params->getThis());
    QVERIFY(params->getDefaultEntityNamespace().isEmpty());
    QCOMPARE(params->getTableNamePrefix(), QStringLiteral("t_"));
    QVERIFY(params->getTableNameSuffix().isEmpty());
    QVERIFY(params->getPrimaryKeyPrefix().isEmpty());
    QCOMPARE(params->getPrimaryKeySuffix(), QStringLiteral("_id"));
    QCOMPARE(params->getDefaultPrimaryKeyType(), QStringLiteral("long"));
    QCOMPARE(params->getDefaultPropertyType(), QStringLiteral("QString"));
    QCOMPARE(params->getListOfPluginScript().count(), 0L);
    // The parameters belong to the project but do not point back to it until setProject is called
    // on them.
    QVERIFY(!params->getProject());
}

void ProjectTest::lookups_data()
{
    QTest::addColumn<long>("id");
    QTest::addColumn<bool>("found");

    QTest::newRow("an id the lists hold") << 2L << true;
    QTest::newRow("an id the lists do not hold") << 9L << false;
    // The lists in lookups() do hold an element under key 0, so a plain search by key would find
    // it. The lookup has to treat 0 as no id and answer null.
    QTest::newRow("id 0, even with an element under key 0") << 0L << false;
}

void ProjectTest::lookups()
{
    QFETCH(long, id);
    QFETCH(bool, found);
    model::project project;
    // Ids 0 and 2 are in all three lists and 9 is in none, so one "found" column fits the three
    // lookups.
    project.setListOfAllEntities(listOf<model::entity>({0, 1, 2}));
    project.setListOfAllEnums(listOf<model::enumeration>({0, 2}));
    project.setListOfAllComments(listOf<model::comment>({0, 2, 3}));

    // The raw pointers outlive the temporary shared pointers because the project's lists keep
    // owning the elements.
    const QList<model::persistable *> answers{project.getEntityById(id).get(),
                                              project.getEnumerationById(id).get(),
                                              project.getCommentById(id).get()};
    for (model::persistable *answer : answers) {
        QCOMPARE(answer != nullptr, found);
        if (answer)
            QCOMPARE(answer->getId(), id);
    }
    // Comparing shared pointers checks identity: the lookup has to hand out the very object in the
    // list, not an equal copy.
    if (found)
        QCOMPARE(project.getEntityById(id), project.getListOfAllEntities()->getByKey(id));
}

// Children link back to the project with owning pointers, so the graph holds cycles that reference
// counting alone would not free. terminate() has to cut them; the test keeps its own references to
// the children to look at their links afterwards.
void ProjectTest::terminateReleasesTheWholeGraph()
{
    const auto project = std::make_shared<model::project>(1);
    project->setName(QStringLiteral("demo"));
    project->setLocation(QStringLiteral("/tmp/models"));
    project->getParams()->setProject(project);
    const auto entities = listOf<model::entity>({4});
    entities->getByKey(4)->setProject(project);
    project->setListOfAllEntities(entities);
    const auto enumerations = listOf<model::enumeration>({5});
    enumerations->getByKey(5)->setProject(project);
    project->setListOfAllEnums(enumerations);
    project->setListOfAllComments(listOf<model::comment>({6}));
    project->setListOfGroups(std::make_shared<model::list_of_group>());
    project->setListOfNamespaces(std::make_shared<model::list_of_group>());
    // Taken before terminate(), since the project gives up its parameters there and getParams()
    // then returns null.
    const model::project_params_ptr params = project->getParams();

    project->terminate();

    QVERIFY(!project->getParams());
    QVERIFY(!params->getProject());
    QVERIFY(!entities->getByKey(4)->getProject());
    QVERIFY(!project->getListOfAllEntities());
    QVERIFY(!project->getListOfNamespaces());
    QVERIFY(!project->getListOfGroups());
    QVERIFY(!project->getListOfAllEnums());
    QVERIFY(!project->getListOfAllComments());
    // Name and location are plain values and survive, so the key can still be computed after the
    // release.
    QCOMPARE(project->getName(), QStringLiteral("demo"));
    QCOMPARE(project->getLocation(), QStringLiteral("/tmp/models"));
    QCOMPARE(project->getKey(), QStringLiteral("/tmp/models/demo.tvl"));
    // The enumeration keeps its project link: the project's list let go of
    // the enumeration, so no cycle is left.
    QCOMPARE(project.use_count(), 2L);
    // Emptying the list drops the last owner of the enumeration, and its link to the project goes
    // with it: 2 becomes 1.
    enumerations->clear();
    QCOMPARE(project.use_count(), 1L);
}

// "existing" and "missing" are markers that validation() turns into directories. The messages are
// compared as a list, so their order counts too.
void ProjectTest::validation_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("an existing writable location and a plain name pass")
        << "existing" << "demo_1" << QStringList();
    // Both failures are expected, location first: validation goes on after the first failure and
    // collects the rest.
    QTest::newRow("an empty location and a name with a blank")
        << "" << "my demo"
        << QStringList{"Project location cannot be empty", "Project name 'my demo' is not valid"};
    QTest::newRow("a missing location")
        << "missing" << "demo"
        << QStringList{"Project location '" + QDir::toNativeSeparators("missing/here")
                       + "' doesn't exist"};
    QTest::newRow("an empty name") << "existing" << "" << QStringList{"Project name cannot be empty"};
    // The dot alone makes this name invalid, while the underscore and digit in "demo_1" pass.
    QTest::newRow("a name with a dot") << "existing" << "demo.tvl"
                                       << QStringList{"Project name 'demo.tvl' is not valid"};
}

void ProjectTest::validation()
{
    QFETCH(QString, location);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The rows use relative locations, so the test moves into the temporary directory and
    // remembers where it was.
    const QDir previous = QDir::current();
    QVERIFY(QDir::setCurrent(dir.path()));
    // "existing" is created under that very name. "missing" becomes a path whose parent does not
    // exist either. Other values, such as the empty one, are used as they are.
    if (location == QLatin1String("existing"))
        QVERIFY(QDir().mkdir(location));
    else if (location == QLatin1String("missing"))
        location = QStringLiteral("missing/here");

    model::project project;
    project.setLocation(location);
    project.setName(name);
    kz::KzInvalidValueX invalid;
    project.kzIsValid(invalid);
    // Restored before the comparison, because a failing QTEST returns at once and later tests
    // would run in a directory that is about to be removed.
    QDir::setCurrent(previous.path());
    QTEST(failureMessages(invalid), "messages");
}

void ProjectTest::locationThatCannotBeWritten()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString location = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(location));
    QVERIFY(QFile::setPermissions(location, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Permission bits do not bind every user, root for one. The directory then counts as writable
    // and the expected message could not appear.
    if (QFileInfo(location).isWritable())
        QSKIP("this user may write into read-only directories");

    model::project project;
    project.setLocation(location);
    project.setName(QStringLiteral("demo"));
    kz::KzInvalidValueX invalid;
    project.kzIsValid(invalid);
    // Write permission comes back before the comparison can return, so the directory is an
    // ordinary one again when the temporary directory is cleaned up.
    QFile::setPermissions(location, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                        | QFileDevice::ExeOwner);
    QCOMPARE(failureMessages(invalid),
             QStringList{"Project location '" + QDir::toNativeSeparators(location)
                         + "' is not writable"});
}

// The project gets neither name nor location, and still no failure may be recorded while the
// switch is on.
void ProjectTest::validationSwitchedOff()
{
    const ValidationSwitch disabled(true);
    model::project project;
    kz::KzInvalidValueX invalid;
    project.kzIsValid(invalid);
    QCOMPARE(invalid.count(), 0L);
}

#include "project_test.moc"
