// The entities keyed by several columns, exported with PIMPL and at the
// template kinds that derive from the persistable bases (1, and 3 with
// QObject), build against the mapping library's SDK, and each round-trip
// program stores, reads back and deletes them on a fresh SQLite file.

#include "cpp_composite_key_model.h"
#include "cpp_generated_projects.h"
#include "cpp_generated_runs.h"

#include "support/test_registry.h"

#include <QTemporaryDir>
#include <QtTest>

class CppGeneratedCompositeKindsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    std::map<QString, cpp_test::generated_project> m_projects;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_projects = cpp_test::buildModelProjects(cpp_test::addCompositeKeyModel, m_root.path(),
                                                  {{plugin::cpp_template::no_inheritance, true},
                                                   {plugin::cpp_template::jz_persistable, false},
                                                   {plugin::cpp_template::jz_persistable_and_q_object, false}});
    }

    void buildsAndRoundTrips_data() { cpp_test::addProjectRows(m_projects); }

    void buildsAndRoundTrips()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString failure = cpp_test::builtAndRun(m_projects.at(name), dir.filePath(QStringLiteral("keys.db")));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

TVL_TEST_CLASS(CppGeneratedCompositeKindsTest);

#include "cpp_generated_composite_kinds_test.moc"
