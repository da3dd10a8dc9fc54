#include "fdp_timer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <map>

namespace {

constexpr double pointsPerInch = 72.0;

bool writeGraph(const layouttest::GeneratedDiagram &diagram, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    out << "graph diagram {\n  node [shape=box, fixedsize=true];\n";
    std::map<int, QStringList> members;
    for (std::size_t box = 0; box < diagram.sizes.size(); ++box) {
        const QString node = QStringLiteral("  n%1 [width=%2, height=%3];")
                                 .arg(box)
                                 .arg(diagram.sizes[box].width / pointsPerInch)
                                 .arg(diagram.sizes[box].height / pointsPerInch);
        members[diagram.namespaceOf[box]] << node;
    }
    for (const auto &[space, nodes] : members) {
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

} // namespace

double timeFdp(const layouttest::GeneratedDiagram &diagram, const QString &directory)
{
    const QString graphPath = directory + QStringLiteral("/diagram.dot");
    if (!writeGraph(diagram, graphPath))
        return -1.0;
    QProcess fdp;
    QElapsedTimer timer;
    timer.start();
    fdp.start(QStringLiteral("fdp"), {QStringLiteral("-Tplain"), QStringLiteral("-o"),
                                      directory + QStringLiteral("/diagram.plain"), graphPath});
    if (!fdp.waitForFinished(600000) || fdp.exitStatus() != QProcess::NormalExit
        || fdp.exitCode() != 0)
        return -1.0;
    return double(timer.nsecsElapsed()) / 1e6;
}
