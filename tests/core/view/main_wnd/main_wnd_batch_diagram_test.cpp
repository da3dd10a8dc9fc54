// A batch run builds the diagram only when a step needs it: the load of the
// start-up project makes no scene, no box and no router; a picture of the
// diagram builds it then, and draws what a window without display draws
// when it builds its diagram as it loads. A layout that a plug-in asks for
// builds no scene either, and writes the places that the window's layout
// writes. Nor does a batch run make the rows of widgets that the editors
// keep ready for a user.
#include "main_wnd_fixture.h"

#include "core/model/project/project.h"
#include "core/view/diagram/scene.h"
#include "core/view/editors/entity_params.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QFile>
#include <QGraphicsScene>
#include <QComboBox>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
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

// The combo boxes of the entity editor, those kept ready for its rows too.
qsizetype entityEditorComboCount(const view::main_wnd &window)
{
    const QWidget *editor = view::main_wnd_internals::of(window)->m_pEntityParams;
    return editor ? editor->findChildren<QComboBox *>().count() : -1;
}

int entityBoxCount(const view::main_wnd &window)
{
    const view::scene *diagram = view::main_wnd_internals::of(window)->m_pScene;
    return diagram ? int(diagram->getListOfEntityItems().count()) : -1;
}

// Runs each statement of `script` on the project file.
QString changeProject(const QString &path, const QStringList &script)
{
    const QString connection = QStringLiteral("batch_diagram_change");
    QString failed;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (!database.open())
            failed = database.lastError().text();
        QSqlQuery query(database);
        for (const QString &statement : script)
            if (failed.isEmpty() && !query.exec(statement))
                failed = statement + QStringLiteral(": ") + query.lastError().text();
    }
    QSqlDatabase::removeDatabase(connection);
    return failed;
}

// "table key x y sections" of every stored box row, sorted; places exact.
QStringList storedBoxRows(const QString &path)
{
    const QString connection = QStringLiteral("batch_diagram_rows");
    QStringList rows;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        if (!database.open())
            return {database.lastError().text()};
        const QStringList statements{
            QStringLiteral("SELECT 'entity', key, pos_x, pos_y, expand_all_properties || expand_all_relations "
                           "FROM t_view_entity_item"),
            QStringLiteral("SELECT 'enumeration', key, pos_x, pos_y, expand_all_values FROM t_view_enumeration_item"),
            QStringLiteral("SELECT 'comment', key, pos_x, pos_y, expand_comment_text FROM t_view_comment_item")};
        for (const QString &statement : statements) {
            QSqlQuery query(database);
            if (!query.exec(statement))
                return {query.lastError().text()};
            while (query.next())
                rows << QStringList{query.value(0).toString(), query.value(1).toString(),
                                    QString::number(query.value(2).toDouble(), 'g', 17),
                                    QString::number(query.value(3).toDouble(), 'g', 17), query.value(4).toString()}
                            .join(QLatin1Char(' '));
        }
    }
    QSqlDatabase::removeDatabase(connection);
    rows.sort();
    return rows;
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
    void aBatchLayoutWritesTheWindowsPlaces_data();
    void aBatchLayoutWritesTheWindowsPlaces();
    void aBatchRunMakesNoEditorRows();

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

void MainWndBatchDiagramTest::aBatchLayoutWritesTheWindowsPlaces_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::newRow("the rows as stored") << QStringList();
    QTest::newRow("closed sections keep their boxes small")
        << QStringList{QStringLiteral("UPDATE t_view_entity_item SET expand_all_properties = 0 WHERE key = 'ITEM_1'"),
                       QStringLiteral("UPDATE t_view_entity_item SET expand_all_relations = 0 WHERE key = 'ITEM_6'"),
                       QStringLiteral("UPDATE t_view_enumeration_item SET expand_all_values = 0"),
                       QStringLiteral("UPDATE t_view_comment_item SET expand_comment_text = 0")};
    QTest::newRow("boxes without rows, as an import leaves them")
        << QStringList{QStringLiteral("DELETE FROM t_view_entity_item"),
                       QStringLiteral("DELETE FROM t_view_enumeration_item"),
                       QStringLiteral("DELETE FROM t_view_comment_item")};
}

void MainWndBatchDiagramTest::aBatchLayoutWritesTheWindowsPlaces()
{
    QFETCH(QStringList, script);
    const QString failed = changeProject(m_path, script);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString windowFile = m_dir->filePath(QStringLiteral("window.tvl"));
    QVERIFY(QFile::copy(m_path, windowFile));
    const QStringList before = storedBoxRows(m_path);
    {
        const auto window = main_wnd_test::newWindow();
        window->doLoadProject(windowFile);
        QVERIFY(main_wnd_test_access::project(*window));
        window->doOrganizeLayoutFromPlugin();
    }
    const QStringList laidOut = storedBoxRows(windowFile);
    QCOMPARE(laidOut.count(), 10);
    QVERIFY(laidOut != before);

    const auto window = batchWindowOn(m_path);
    QVERIFY(main_wnd_test_access::project(*window));
    window->doOrganizeLayoutFromPlugin();
    QVERIFY(window->findChildren<QGraphicsScene *>().isEmpty());
    QVERIFY(!view::main_wnd_internals::of(*window)->m_pScene);
    QCOMPARE(storedBoxRows(m_path), laidOut);
}

void MainWndBatchDiagramTest::aBatchRunMakesNoEditorRows()
{
    qsizetype shown = 0;
    {
        const auto window = main_wnd_test::newWindow();
        QTest::qWait(200);
        shown = entityEditorComboCount(*window);
    }
    const auto window = batchWindowOn(m_path);
    QTest::qWait(200);
    // A window keeps three combo boxes ready for each of its 151 rows.
    QVERIFY2(shown > 3 * 151, qPrintable(QString::number(shown)));
    QVERIFY2(entityEditorComboCount(*window) < shown - 3 * 151, qPrintable(QString::number(entityEditorComboCount(*window))));
}

TVL_TEST_CLASS(MainWndBatchDiagramTest);

#include "main_wnd_batch_diagram_test.moc"
