/*
 * Runs the fdp executable on a generated diagram written as a DOT file and turns its plain output
 * back into rectangles in points. runFdp measures the start-up cost on an empty graph first, then
 * writes the diagram, warms up once, times the runs and reads the positions. The intermediate
 * files have fixed names in the caller's directory, so two calls at the same time need separate
 * directories. The steps report failure as a negative time, false or an empty list, and the result
 * then keeps its negative milliseconds.
 */
#include "fdp_timer.h"

#include "bench_median.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace {

// fdp takes node sizes and gives positions in inches, while the diagram is in points.
constexpr double pointsPerInch = 72.0;
constexpr int startUpRuns = 3;
// Timed runs after the warm-up; fdp's result varies from run to run, so its median time
// is taken, with the positions of the last run.
constexpr int timedRuns = 3;

QString nodeLine(std::size_t box, double width, double height)
{
    // A box 144 points wide is written as width=2. The name is the letter n and the box's index,
    // which readBoxes parses back.
    return QStringLiteral("  n%1 [width=%2, height=%3];")
        .arg(box)
        .arg(width / pointsPerInch, 0, 'g', 10)
        .arg(height / pointsPerInch, 0, 'g', 10);
}

bool writeGraph(const layouttest::GeneratedDiagram &diagram, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "graph diagram {\n  graph [overlap=false];\n  node [shape=box, fixedsize=true];\n";
    std::map<int, QStringList> members;
    const double grown = 2 * layouttest::rectangleMargin;
    for (std::size_t box = 0; box < diagram.sizes.size(); ++box)
        members[diagram.namespaceOf[box]]
            << nodeLine(box, diagram.sizes[box].width + grown, diagram.sizes[box].height + grown);
    for (const auto &[space, nodes] : members) {
        // Boxes with a negative namespace stay at the top level; the others go into a subgraph
        // whose "cluster" prefix makes Graphviz keep them together.
        if (space < 0) {
            out << nodes.join('\n') << '\n';
            continue;
        }
        out << "  subgraph cluster_" << space << " {\n  " << nodes.join("\n  ") << "\n  }\n";
    }
    for (const auto &[from, to] : diagram.edges)
        out << "  n" << from << " -- n" << to << ";\n";
    out << "}\n";
    return out.status() == QTextStream::Ok;
}

// Wall time of one fdp run in milliseconds, negative when it failed.
double timeRun(const QString &graphPath, const QString &outputPath)
{
    QProcess fdp;
    QElapsedTimer timer;
    timer.start();
    fdp.start(QStringLiteral("fdp"), {QStringLiteral("-Tplain"), QStringLiteral("-o"), outputPath, graphPath});
    // Gives up after 30 minutes; a program that cannot be started also ends here.
    if (!fdp.waitForFinished(1800000) || fdp.exitStatus() != QProcess::NormalExit || fdp.exitCode() != 0)
        return -1.0;
    return double(timer.nsecsElapsed()) / 1e6;
}

// The fastest of a few runs on an empty graph: what starting fdp costs.
double startUpTime(const QString &directory)
{
    const QString path = directory + QStringLiteral("/empty.dot");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1.0;
    file.write("graph empty { graph [overlap=false]; }\n");
    file.close();
    double fastest = -1.0;
    for (int run = 0; run < startUpRuns; ++run) {
        const double time = timeRun(path, directory + QStringLiteral("/empty.plain"));
        if (time >= 0 && (fastest < 0 || time < fastest))
            fastest = time;
    }
    return fastest;
}

// The box centres from fdp's plain output, in points with y downwards.
BoxRectangles readBoxes(const layouttest::GeneratedDiagram &diagram, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    BoxRectangles boxes(diagram.sizes.size());
    QTextStream in(&file);
    while (!in.atEnd()) {
        // Node lines hold the word node, the name, then x and y; graph, edge and stop lines are
        // skipped.
        const QStringList fields = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (fields.size() < 4 || fields[0] != QLatin1String("node"))
            continue;
        bool ok = false;
        const std::size_t box = fields[1].mid(1).toULongLong(&ok);
        if (!ok || box >= boxes.size())
            continue;
        const double x = fields[2].toDouble() * pointsPerInch;
        // Graphviz counts y upwards, hence the sign: y = 2 inches becomes -144, and a box 36 high
        // spans -162 to -126.
        const double y = -fields[3].toDouble() * pointsPerInch;
        const layouttest::BoxSize &size = diagram.sizes[box];
        boxes[box] = {x - size.width / 2, y - size.height / 2, x + size.width / 2, y + size.height / 2};
    }
    // A box without a node line is still an empty vector, and one such box discards the whole
    // result.
    const bool complete = std::all_of(boxes.begin(), boxes.end(),
                                      [](const std::vector<double> &box) { return box.size() == 4; });
    return complete ? boxes : BoxRectangles{};
}

} // namespace

FdpRun runFdp(const layouttest::GeneratedDiagram &diagram, const QString &directory)
{
    FdpRun run;
    const QString graphPath = directory + QStringLiteral("/diagram.dot");
    const QString outputPath = directory + QStringLiteral("/diagram.plain");
    const double startUp = startUpTime(directory);
    if (startUp < 0 || !writeGraph(diagram, graphPath) || timeRun(graphPath, outputPath) < 0)
        return run;
    std::vector<double> times;
    for (int timed = 0; timed < timedRuns; ++timed) {
        const double time = timeRun(graphPath, outputPath);
        if (time < 0)
            return run;
        times.push_back(time);
    }
    run.boxes = readBoxes(diagram, outputPath);
    // The fastest empty run can exceed the median on a tiny diagram, so the difference is held at
    // zero.
    if (!run.boxes.empty())
        run.milliseconds = std::max(0.0, benchMedian(times) - startUp);
    return run;
}
