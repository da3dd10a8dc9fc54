// The progress of a project's load: the bar moves through the load and the
// window answers events a few times a second, not once per box.
#include "main_wnd_fixture.h"

#include "core/context/ctx_project.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/tools/progress_pace.h"
#include "core/view/diagram/scene.h"
#include "tests/support/main_wnd_internals.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QProgressBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using view::main_wnd_test_access;

namespace {

constexpr int kLoadedEntities = 60;

// A project file of that many entities in one namespace.
QString makeProjectOfEntities(const QString &location, int count)
{
    const model::project_ptr project = context_test::newProject(location, QStringLiteral("paced"));
    context::ctx_project::setProject(project);
    for (int i = 0; i < count; ++i) {
        const model::entity_ptr made = entity_test::makeEntity(0, QStringLiteral("shop"), QStringLiteral("E%1").arg(i));
        made->setProject(project);
        entity_test::addProperty(made, entity_test::keyProperty(QStringLiteral("id")));
        entity_test::addProperty(made, entity_test::plainProperty(QStringLiteral("label"), 0, 1));
        const QSqlError saved = made->kzSave(model::list_of_property_ptr(), nullptr);
        if (saved.isValid())
            qWarning("saving the entity: %s", qPrintable(saved.text()));
    }
    project->terminate();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    return project->getKey();
}

// Counts the passes of the event loop while it lives (a zero timer fires
// once in each) and what the progress bar shows at each.
class event_pass_probe
{
public:
    explicit event_pass_probe(const QProgressBar &bar)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, &bar] {
            ++passes;
            if (!bar.isHidden())
                shown.insert(bar.value());
        });
        m_timer.start(0);
    }

    int passes = 0;
    QSet<int> shown;

private:
    QTimer m_timer;
};

} // namespace

class MainWndLoadProgressTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_installation = std::make_unique<main_wnd_test::installation>(); }
    void cleanup()
    {
        tools::progress_pace::setClock(tools::progress_pace::clock());
        m_installation.reset();
    }
    void fewEventPassesWhileTheClockStands();
    void barMovesWhenTheClockRuns();

private:
    std::unique_ptr<main_wnd_test::installation> m_installation;
};

TVL_TEST_CLASS(MainWndLoadProgressTest);

void MainWndLoadProgressTest::fewEventPassesWhileTheClockStands()
{
    const QTemporaryDir dir;
    const QString file = makeProjectOfEntities(dir.path(), kLoadedEntities);
    const auto window = main_wnd_test::newWindow();
    tools::progress_pace::setClock([] { return qint64(1000); });
    QProgressBar *bar = main_wnd_test_access::progressBar(*window);
    int passes = 0;
    {
        const event_pass_probe probe(*bar);
        window->doLoadProject(file);
        passes = probe.passes;
    }

    QVERIFY(main_wnd_test_access::project(*window));
    QCOMPARE(view::main_wnd_internals::of(*window)->m_pScene->getListOfEntityItems().count(), long(kLoadedEntities));
    // The status messages and the first step of each progress sequence.
    QVERIFY2(passes <= 6, qPrintable(QStringLiteral("%1 passes").arg(passes)));
    QVERIFY(bar->isHidden());
}

void MainWndLoadProgressTest::barMovesWhenTheClockRuns()
{
    const QTemporaryDir dir;
    const QString file = makeProjectOfEntities(dir.path(), kLoadedEntities);
    const auto window = main_wnd_test::newWindow();
    qint64 now = 0;
    tools::progress_pace::setClock([&now] { return now += 1000; });
    QProgressBar *bar = main_wnd_test_access::progressBar(*window);
    QSet<int> shown;
    {
        const event_pass_probe probe(*bar);
        window->doLoadProject(file);
        shown = probe.shown;
    }

    QVERIFY(main_wnd_test_access::project(*window));
    // The tree's steps and the diagram's, each shown.
    QVERIFY2(shown.count() >= kLoadedEntities, qPrintable(QStringLiteral("%1 values").arg(shown.count())));
    QVERIFY(bar->isHidden());
}

#include "main_wnd_load_progress_test.moc"
