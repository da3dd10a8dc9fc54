// A batch run builds the diagram only when a step needs it: the load of the
// start-up project makes no scene, no box and no router; a picture of the
// diagram builds it then, and draws what a window without display draws
// when it builds its diagram as it loads.
#include "main_wnd_fixture.h"

#include "core/model/project/project.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using view::main_wnd_test_access;

namespace {

// A window of a batch run on `path`, its project loaded. The start-up load
// that the command line schedules is due before the load begins, and finds
// the window loading.
std::unique_ptr<view::main_wnd> batchWindowOn(const QString &path)
{
    auto window = main_wnd_test::newWindow();
    main_wnd_test_access::checkAppArguments(*window, {QStringLiteral("/opt/tavrelo/Tavrelo"),
                                                      QStringLiteral("--no_gui"), path});
    QThread::msleep(100);
    window->doLoadProject(path);
    return window;
}

int entityBoxCount(const view::main_wnd &window)
{
    const view::scene *diagram = view::main_wnd_internals::of(window)->m_pScene;
    return diagram ? int(diagram->getListOfEntityItems().count()) : -1;
}

} // namespace

class MainWndBatchDiagramTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aBatchLoadBuildsNoDiagram();
    void aBatchPictureBuildsTheDiagramALoadBuilds();

private:
    std::unique_ptr<main_wnd_test::installation> m_installation;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void MainWndBatchDiagramTest::init()
{
    m_installation = std::make_unique<main_wnd_test::installation>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("shop.tvl"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_SAMPLE_FILE), m_path));
    QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner));
}

void MainWndBatchDiagramTest::cleanup()
{
    m_dir.reset();
    m_installation.reset();
}

void MainWndBatchDiagramTest::aBatchLoadBuildsNoDiagram()
{
    const auto window = batchWindowOn(m_path);
    QVERIFY(window->isNoGui());
    const model::project_ptr project = main_wnd_test_access::project(*window);
    QVERIFY(project);
    QVERIFY(project->getListOfAllEntities()->count() > 0);
    // No scene at all: no box, no connector, no router.
    QVERIFY(window->findChildren<QGraphicsScene *>().isEmpty());
    QVERIFY(!view::main_wnd_internals::of(*window)->m_pScene);
    QVERIFY(!view::main_wnd_internals::of(*window)->m_pGraphicsScene);
}

void MainWndBatchDiagramTest::aBatchPictureBuildsTheDiagramALoadBuilds()
{
    const QString loadedPicture = m_dir->filePath(QStringLiteral("loaded.png"));
    int loadedBoxes = 0;
    {
        // A window without display that builds its diagram as it loads.
        const auto window = main_wnd_test::newWindow();
        main_wnd_test_access::setNoGui(*window, true);
        window->doLoadProject(m_path);
        const model::project_ptr project = main_wnd_test_access::project(*window);
        QVERIFY(project);
        loadedBoxes = entityBoxCount(*window);
        // Box bodies drawn once before are copied from the process's cache,
        // which leaves a few edge pixels otherwise: the pictures compared
        // are both drawn after a first one.
        QVERIFY(window->printAsPng(*project, loadedPicture));
        QVERIFY(QFile::remove(loadedPicture));
        QVERIFY(window->printAsPng(*project, loadedPicture));
    }
    QVERIFY(loadedBoxes > 0);

    const QString batchPicture = m_dir->filePath(QStringLiteral("batch.png"));
    const auto window = batchWindowOn(m_path);
    const model::project_ptr project = main_wnd_test_access::project(*window);
    QVERIFY(project);
    QVERIFY(window->printAsPng(*project, batchPicture));
    QCOMPARE(entityBoxCount(*window), loadedBoxes);
    const QImage loaded(loadedPicture);
    QVERIFY(!loaded.isNull());
    QCOMPARE(QImage(batchPicture), loaded);
}

TVL_TEST_CLASS(MainWndBatchDiagramTest);

#include "main_wnd_batch_diagram_test.moc"
