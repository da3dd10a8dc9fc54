// A generated project whose entities take the names of the parameters that
// the persistable registration's member functions once had (a user's
// "groups", "query", "list", "stream", ...), without a namespace, exported
// at the template kinds that derive from the persistable bases (1, and 3
// with QObject and PIMPL), builds with the system's compiler against the
// mapping library's SDK, and each round-trip program stores, reads back and
// deletes their rows on a fresh SQLite file, a one-to-many "groups" ->
// "query" included.

#include "cpp_generated_projects.h"
#include "cpp_generated_runs.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "support/test_registry.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const char *const userNames[] = {"asList", "columns", "count", "database", "format", "groups", "id",
                                 "json",   "list",    "query", "relation", "saveMode", "stream", "object"};

void addUserNamedModel(cpp_test::export_setup &setup)
{
    QHash<QString, model::entity_ptr> entities;
    long id = 0;
    for (const char *name : userNames) {
        ++id;
        const model::entity_ptr made = setup.addEntity(id, QString::fromLatin1(name));
        cpp_test::addIdentifiedProperty(made, id * 10, QStringLiteral("key_no"), QStringLiteral("long"), true);
        cpp_test::addIdentifiedProperty(made, id * 10 + 1, QStringLiteral("label"), QStringLiteral("QString"));
        entities.insert(QString::fromLatin1(name), made);
    }
    const model::property_ptr owner = cpp_test::addRelation(entities.value(QStringLiteral("query")), 1001,
                                                            QStringLiteral("owner"), entities.value(QStringLiteral("groups")),
                                                            model::relationship::many_to_one);
    owner->setColumnName(QStringLiteral("owner_id"));
    const model::property_ptr queries = cpp_test::addRelation(entities.value(QStringLiteral("groups")), 1002,
                                                              QStringLiteral("queries"), entities.value(QStringLiteral("query")),
                                                              model::relationship::one_to_many);
    queries->getRelation()->setForeignKey(QStringLiteral("owner"));
    queries->getRelation()->setInverse(owner);
}

} // namespace

class CppGeneratedNamesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    std::map<QString, cpp_test::generated_project> m_projects;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_projects = cpp_test::buildModelProjects(addUserNamedModel, m_root.path(),
                                                  {{plugin::cpp_template::jz_persistable, false},
                                                   {plugin::cpp_template::jz_persistable_and_q_object, true}});
    }

    void buildsAndRoundTrips_data() { cpp_test::addProjectRows(m_projects); }

    void buildsAndRoundTrips()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString failure = cpp_test::builtAndRun(m_projects.at(name), dir.filePath(QStringLiteral("names.db")));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

TVL_TEST_CLASS(CppGeneratedNamesTest);

#include "cpp_generated_names_test.moc"
