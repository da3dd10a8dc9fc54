// Working in a large diagram, in an offscreen main window of 1600 x 1000 with
// the router on, and prints the medians and their ratios:
// - one wheel step of scrolling at 100 % and one zoom step (Control and the
//   wheel), each until the viewport has repainted, on the 1 000-entity
//   project of 20 properties with stored box places, against (a) the same on
//   a 50-entity project of the same kind and (b) a plain QGraphicsScene of
//   the same boxes in a plain view of the same viewport size: one
//   QGraphicsRectItem per box with one QGraphicsSimpleTextItem per line, one
//   QGraphicsPathItem per connector along the same route. Goals: 1 000 / 50
//   at most 1.5, ours / plain at most 2. Ours and the plain scene are
//   measured in alternating rounds and each ratio is the median of the
//   rounds' ratios, so that a machine busy for a while slows both alike;
// - the same wheel step with the pointer over a long connector, which
//   glows, against the step without the glow, in alternating rounds: at
//   most 2;
// - one box dragged by 200 px and released, until its connectors are drawn
//   at their new routes, against the window's doLoadProject of the project:
//   at most 0.05;
// - "Organize diagram layout" of 1 000 boxes that had no stored places
//   against the load of that project, at most 0.5, with the longest gap
//   between two events processed meanwhile (a 5 ms timer), at most 250 ms;
//   its undo against the load, at most 0.1.
// The projects are made untimed, through the model, before the first load;
// "--folder DIR" keeps them in DIR and reuses those found there. Offscreen,
// the screen is made large enough for the window: the platform's own
// 800 x 800 screen would shrink it.

#include "bench_gui_application.h"
#include "bench_median.h"
#include "bench_paired_figure.h"
#include "bench_plain_boxes.h"
#include "bench_project_window.h"
#include "bench_scale_project.h"

#include "core/undo_redo/undo_host.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd.h"
#include "kzeron/registry/kz_class_x.h"
#include "tests/support/main_wnd_internals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QUndoStack>
#include <QWheelEvent>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kSteps = 15;
// Rounds of ours against the plain scene, and of the glow against none.
constexpr int kRounds = 5;
constexpr int kGlowSteps = 7;
constexpr int kDrags = 6;
constexpr int kWheelStep = 120;
constexpr int kDragDistance = 200;
constexpr int kDragMoves = 10;
constexpr int kGapTimerMs = 5;
constexpr int kWindowWidth = 1600;
constexpr int kWindowHeight = 1000;

[[noreturn]] void viewBenchFail(const QString &what)
{
    stopBenchWithWindow("diagram_view_bench", what);
}

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Counts the paint events of a widget.
class paint_counter : public QObject
{
public:
    explicit paint_counter(QWidget *widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

// The time of `step` and of the events it leaves until `viewport` has painted.
double timeUntilPainted(QWidget *viewport, const std::function<void()> &step)
{
    QApplication::processEvents();
    const paint_counter paints(viewport);
    QElapsedTimer timer;
    timer.start();
    step();
    for (int round = 0; round < 1000 && paints.count() == 0; ++round)
        QApplication::processEvents();
    QApplication::processEvents();
    const double elapsed = elapsedMs(timer);
    if (paints.count() == 0)
        viewBenchFail(QStringLiteral("the viewport never repainted"));
    return elapsed;
}

void sendWheel(QGraphicsView &view, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(view.viewport()->width() / 2.0, view.viewport()->height() / 2.0);
    QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
}

// The median of `steps` wheel steps, down and up in turn.
double medianScroll(QGraphicsView &view, int steps = kSteps)
{
    std::vector<double> samples;
    for (int step = 0; step < steps; ++step) {
        const int delta = step % 2 ? kWheelStep : -kWheelStep;
        samples.push_back(timeUntilPainted(view.viewport(), [&] { sendWheel(view, delta, Qt::NoModifier); }));
    }
    return benchMedian(samples);
}

// The median of `kSteps` zoom steps, in and out in turn; `zoom` makes one.
double medianZoom(QGraphicsView &view, const std::function<void(bool in)> &zoom)
{
    std::vector<double> samples;
    for (int step = 0; step < kSteps; ++step)
        samples.push_back(timeUntilPainted(view.viewport(), [&] { zoom(step % 2 == 0); }));
    return benchMedian(samples);
}

double medianOurZoom(view::main_view &view)
{
    return medianZoom(view, [&](bool in) { sendWheel(view, in ? kWheelStep : -kWheelStep, Qt::ControlModifier); });
}

double medianPlainZoom(QGraphicsView &view)
{
    return medianZoom(view, [&](bool in) {
        const double factor = in ? 1.1 : 1.0 / 1.1;
        view.scale(factor, factor);
    });
}

// The plain scene of the diagram's entity boxes and connectors.
void fillPlainScene(QGraphicsScene &plain, const view::scene &diagram)
{
    for (const auto &each : diagram.getListOfEntityItems()) {
        view::entity_item *box = each.second;
        auto *rect = new QGraphicsRectItem(box->rect());
        rect->setPos(box->pos());
        plain.addItem(rect);
        double y = 0.0;
        for (const QString &line : benchBoxLines(*box)) {
            auto *text = new QGraphicsSimpleTextItem(QTextDocumentFragment::fromHtml(line).toPlainText(), rect);
            text->setPos(2.0, y);
            y += text->boundingRect().height();
        }
    }
    for (const auto &each : diagram.getListOfRelationshipItems()) {
        const view::relationship_item *connector = each.second;
        auto *path = new QGraphicsPathItem(connector->getPath());
        path->setPos(connector->pos());
        plain.addItem(path);
    }
}

// The load of `file` in the window, timed.
double timeLoad(view::main_wnd &window, const QString &emptyFile, const QString &file)
{
    window.doLoadProject(emptyFile);
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window.doLoadProject(file);
    const double elapsed = elapsedMs(timer);
    QApplication::processEvents();
    return elapsed;
}

struct scroll_figures
{
    double scrollMs = 0.0;
    double zoomMs = 0.0;
};

scroll_figures measureOurs(view::main_view &view, const QPointF &centre)
{
    view.setZoomPercent(100);
    view.centerOn(centre);
    return {medianScroll(view), medianOurZoom(view)};
}

scroll_figures measurePlain(QGraphicsView &view, const QPointF &centre)
{
    view.resetTransform();
    view.centerOn(centre);
    return {medianScroll(view), medianPlainZoom(view)};
}

// The connector with the longest route of those the view shows, or null.
view::relationship_item *longestShownConnector(const view::scene &diagram, const QGraphicsView &view)
{
    const QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect();
    view::relationship_item *longest = nullptr;
    qreal best = 0.0;
    for (const auto &each : diagram.getListOfRelationshipItems()) {
        view::relationship_item *connector = each.second;
        const QPainterPath path = connector->getPath();
        if (!connector->sceneBoundingRect().intersects(shown) || path.length() <= best)
            continue;
        longest = connector;
        best = path.length();
    }
    return longest;
}

void sendHover(QGraphicsScene &diagram, QGraphicsItem *item, QEvent::Type type)
{
    QGraphicsSceneHoverEvent hover(type);
    diagram.sendEvent(item, &hover);
}

// The entity box nearest to `near`, whose top left the drag grabs.
view::entity_item *boxNear(const view::scene &diagram, const QPointF &near)
{
    view::entity_item *found = nullptr;
    double best = 0.0;
    for (const auto &each : diagram.getListOfEntityItems()) {
        const double distance = QLineF(each.second->pos(), near).length();
        if (!found || distance < best) {
            found = each.second;
            best = distance;
        }
    }
    return found;
}

// Drags the box by `dx` with the left button in `kDragMoves` moves and
// releases it, until the viewport has painted the connectors' new routes.
double timeDrag(view::main_view &view, view::entity_item &box, int dx)
{
    const QPoint grab = view.mapFromScene(box.mapToScene(QPointF(40.0, 8.0)));
    QWidget *viewport = view.viewport();
    return timeUntilPainted(viewport, [&] {
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, grab);
        for (int move = 1; move <= kDragMoves; ++move) {
            QTest::mouseMove(viewport, grab + QPoint(dx * move / kDragMoves, 0));
            QApplication::processEvents();
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, grab + QPoint(dx, 0));
    });
}

// The time of `work`, run from the event loop, and the longest gap between
// two timer events meanwhile.
std::pair<double, double> timeInEventLoop(const std::function<void()> &work)
{
    QEventLoop loop;
    QTimer gaps;
    gaps.setInterval(kGapTimerMs);
    QElapsedTimer sinceLast;
    double longest = 0.0;
    QObject::connect(&gaps, &QTimer::timeout, [&] {
        longest = qMax(longest, elapsedMs(sinceLast));
        sinceLast.restart();
    });
    QElapsedTimer timer;
    QTimer::singleShot(0, &loop, [&] {
        timer.start();
        sinceLast.start();
        gaps.start();
        work();
        gaps.stop();
        longest = qMax(longest, elapsedMs(sinceLast));
        loop.quit();
    });
    loop.exec();
    return {elapsedMs(timer), longest};
}

// Sets the offscreen platform (unless another one is set) with a screen of
// 1920 x 1200 described in a file of `folder`.
void useLargeOffscreenScreen(const QTemporaryDir &folder)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    const QString config = folder.filePath(QStringLiteral("offscreen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1200,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
               < 0)
        viewBenchFail(QStringLiteral("cannot write %1").arg(config));
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
}

bool printRatio(const char *name, double ours, double reference, double goal)
{
    const double ratio = ours / reference;
    const bool met = ratio <= goal;
    std::printf("%-52s | %10.1f %10.1f | %6.3f (goal %.2f) %s\n", name, ours, reference, ratio, goal,
                met ? "ok" : "over");
    std::fflush(stdout);
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    const QTemporaryDir platformDir;
    useLargeOffscreenScreen(platformDir);
    const bench_gui_application application(argc, argv, QStringLiteral("diagram_view_bench"));
    kz::KzClassX::registerAllClasses(true, true);
    const QStringList &arguments = application.arguments();
    QTemporaryDir made;
    const bool kept = arguments.value(1) == QLatin1String("--folder") && !arguments.value(2).isEmpty();
    const QString folder = kept ? QDir(arguments.value(2)).absolutePath() : made.path();
    if (kept)
        QDir().mkpath(folder);
    context::ctx_global::loadContext();

    const auto make = [&](const char *name, int entities, bool positions) {
        const QString file = QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".tvl"));
        if (QFile::exists(file))
            return file;
        bench_scale_shape shape;
        shape.entities = entities;
        shape.positions = positions;
        return benchMakeScaleProject(folder, QString::fromLatin1(name), shape);
    };
    const QString large = make("view_1000", 1000, true);
    const QString small = make("view_50", 50, true);
    const QString unplaced = make("view_1000_unplaced", 1000, false);

    QTemporaryDir windowDir;
    // The drags, the layout and its undo write to the files they run on:
    // copies keep the made projects as they were for later runs.
    const auto copied = [&](const QString &file, const char *name) {
        const QString copy = QDir(windowDir.path()).filePath(QString::fromLatin1(name));
        if (!QFile::copy(file, copy))
            viewBenchFail(QStringLiteral("cannot copy %1").arg(file));
        return copy;
    };
    const QString largeCopy = copied(large, "large.tvl");
    const QString unplacedCopy = copied(unplaced, "unplaced.tvl");
    QString emptyFile;
    auto window = openBenchWindowBesideProjects(windowDir.path(), emptyFile);
    // A first start maximizes the window: the bench wants its own size.
    window->setWindowState(Qt::WindowNoState);
    window->resize(kWindowWidth, kWindowHeight);
    window->show();
    QApplication::processEvents();
    view::main_view *mainView = view::main_wnd_internals::of(*window)->m_pMainView;
    view::scene *diagram = view::main_wnd_internals::of(*window)->m_pScene;
    if (!mainView || !diagram)
        viewBenchFail(QStringLiteral("the window has no diagram view"));
    if (window->size() != QSize(kWindowWidth, kWindowHeight))
        viewBenchFail(QStringLiteral("the window is %1 x %2, not %3 x %4")
                          .arg(window->width())
                          .arg(window->height())
                          .arg(kWindowWidth)
                          .arg(kWindowHeight));
    std::printf("viewport of the diagram: %d x %d\n", mainView->viewport()->width(), mainView->viewport()->height());

    // The middle of the grid's second row and fourth column: boxes all round.
    const QPointF centre(benchGridX(3 * 40 + 5) + 75.0, benchGridY(3 * 40 + 5) + 400.0);
    const QPointF smallCentre(benchGridX(5) + 75.0, benchGridY(5) + 400.0);

    window->doLoadProject(small);
    QApplication::processEvents();
    const scroll_figures smallFigures = measureOurs(*mainView, smallCentre);

    const double loadMs = timeLoad(*window, emptyFile, largeCopy);

    QGraphicsScene plain;
    fillPlainScene(plain, *diagram);
    QGraphicsView plainView(&plain);
    plainView.setRenderHint(QPainter::Antialiasing);
    plainView.setRenderHint(QPainter::SmoothPixmapTransform);
    plainView.resize(mainView->size());
    plainView.show();
    QApplication::processEvents();
    if (plainView.viewport()->size() != mainView->viewport()->size())
        viewBenchFail(QStringLiteral("the plain view's viewport differs from the diagram's"));
    paired_figure scrollPairs;
    paired_figure zoomPairs;
    for (int round = 0; round < kRounds; ++round) {
        const scroll_figures ours = measureOurs(*mainView, centre);
        const scroll_figures theirs = measurePlain(plainView, centre);
        scrollPairs.add(ours.scrollMs, theirs.scrollMs);
        zoomPairs.add(ours.zoomMs, theirs.zoomMs);
    }
    plainView.hide();
    const scroll_figures largeFigures{scrollPairs.oursMs(), zoomPairs.oursMs()};

    // The pointer rests on a long connector while the wheel scrolls.
    mainView->setZoomPercent(100);
    mainView->centerOn(centre);
    QApplication::processEvents();
    view::relationship_item *glowing = longestShownConnector(*diagram, *mainView);
    if (!glowing)
        viewBenchFail(QStringLiteral("the view shows no connector"));
    paired_figure glowPairs;
    for (int round = 0; round < kRounds; ++round) {
        mainView->centerOn(centre);
        sendHover(*diagram, glowing, QEvent::GraphicsSceneHoverEnter);
        const double withGlow = medianScroll(*mainView, kGlowSteps);
        sendHover(*diagram, glowing, QEvent::GraphicsSceneHoverLeave);
        mainView->centerOn(centre);
        const double without = medianScroll(*mainView, kGlowSteps);
        glowPairs.add(withGlow, without);
    }
    std::printf("glowing connector: %.0f long, %zu points\n", glowing->getPath().length(),
                std::size_t(glowing->getPath().elementCount()));

    mainView->setZoomPercent(100);
    view::entity_item *dragged = boxNear(*diagram, QPointF(benchGridX(2 * 40 + 5), benchGridY(2 * 40 + 5)));
    mainView->centerOn(dragged->sceneBoundingRect().center());
    std::vector<double> drags;
    for (int drag = 0; drag < kDrags; ++drag)
        drags.push_back(timeDrag(*mainView, *dragged, drag % 2 ? -kDragDistance : kDragDistance));
    const double dragMs = benchMedian(drags);

    const double unplacedLoadMs = timeLoad(*window, emptyFile, unplacedCopy);
    // The pointer leaves the diagram for the menu, as the user's does who
    // chooses the command: no connector stays hovered.
    QTest::mouseMove(window->menuBar(), QPoint(10, 10));
    QApplication::processEvents();
    const auto [organizeMs, organizeGapMs] = timeInEventLoop([&] { window->doOrganizeLayout(); });
    QUndoStack *stack = undo_redo::undo_host::instance() ? undo_redo::undo_host::instance()->getUndoStack()
                                                         : nullptr;
    if (!stack || !stack->canUndo())
        viewBenchFail(QStringLiteral("the layout left no undo step"));
    const auto [undoMs, undoGapMs] = timeInEventLoop([&] { stack->undo(); });

    std::printf("%-52s | %10s %10s | %s\n", "figure (ms)", "ours", "reference", "ratio");
    bool met = true;
    met &= printRatio("scroll step, 1 000 / 50 entities", largeFigures.scrollMs, smallFigures.scrollMs, 1.5);
    met &= printRatio("zoom step, 1 000 / 50 entities", largeFigures.zoomMs, smallFigures.zoomMs, 1.5);
    const auto printPaired = [](const char *name, const paired_figure &figure, double goal) {
        const bool pairMet = figure.ratio() <= goal;
        std::printf("%-52s | %10.1f %10.1f | %6.3f (goal %.2f) %s\n", name, figure.oursMs(), figure.referenceMs(),
                    figure.ratio(), goal, pairMet ? "ok" : "over");
        std::fflush(stdout);
        return pairMet;
    };
    met &= printPaired("scroll step, ours / plain scene (1 000), pairs", scrollPairs, 2.0);
    met &= printPaired("zoom step, ours / plain scene (1 000), pairs", zoomPairs, 2.0);
    met &= printPaired("scroll step, long connector glowing / not, pairs", glowPairs, 2.0);
    met &= printRatio("drag of one box by 200 px / load (1 000)", dragMs, loadMs, 0.05);
    met &= printRatio("organize of 1 000 unplaced boxes / load", organizeMs, unplacedLoadMs, 0.5);
    met &= printRatio("longest event gap of the organize / 250 ms", organizeGapMs, 250.0, 1.0);
    met &= printRatio("undo of the organize / load", undoMs, unplacedLoadMs, 0.1);
    printRatio("longest event gap of the undo / 250 ms", undoGapMs, 250.0, 1.0);
    window.reset();
    return met ? 0 : 2;
}
