/*
 * Gives each fixture its own project file, copied from a template that is made once per process.
 * The constructor copies the file, restarts the contexts, makes the project current and then opens
 * the probe; the destructor releases the probe first and the project after it. The readers look at
 * the result from outside the mapping layer, through the probe or as raw bytes.
 */
#include "core/tools/project_file_fixture.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace services_test {

namespace {

const QString &projectFileName()
{
    static const QString name = QStringLiteral("shop.tvl");
    return name;
}

// The project context makes a file once; every fixture starts from a copy,
// since making one waits for the disk many times.
const QString &projectFileTemplate()
{
    // Declared before `path`, whose initialiser writes into this folder.
    static QTemporaryDir directory;
    static const QString path = [] {
        context_test::restartContexts();
        const model::project_ptr maker =
            context_test::newProject(directory.path(), QStringLiteral("shop"));
        context::ctx_project::setProject(maker);
        maker->terminate();
        context_test::restartContexts();
        return QDir(directory.path()).filePath(projectFileName());
    }();
    return path;
}

} // namespace

project_file::project_file()
{
    m_path = QDir(m_dir.path()).filePath(projectFileName());
    if (!QFile::copy(projectFileTemplate(), m_path))
        qWarning("the project file '%s' was not made", qPrintable(m_path));
    context_test::restartContexts();
    m_project = context_test::newProject(m_dir.path(), QStringLiteral("shop"));
    // Row 1 of the file, which the entities saved here belong to.
    m_project->setId(1);
    context::ctx_project::setProject(m_project);
    m_probe = std::make_unique<context_test::file_probe>(m_path);
}

project_file::~project_file()
{
    m_probe.reset();
    m_project->terminate();
    context_test::restartContexts();
}

QStringList project_file::lines(const QString &sql) const
{
    // The inner statement must name its column `line`, and a value with a line break would be
    // split in two.
    const QVariant all = m_probe->value(QStringLiteral("SELECT group_concat(line, char(10)) FROM (")
                                        + sql + QStringLiteral(")"));
    // No rows give NULL and so an empty list, where splitting an empty text would give one empty
    // line.
    return all.isNull() ? QStringList() : all.toString().split(QLatin1Char('\n'));
}

QByteArray project_file::bytes() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 project_file::changeCounter() const
{
    const QByteArray content = bytes();
    const int offset = 24;
    if (content.size() < offset + 4)
        return 0;
    // The counter is stored big-endian: bytes 0, 0, 1, 2 read as 258.
    return qFromBigEndian<quint32>(content.constData() + offset);
}

} // namespace services_test
