#include "core/undo_redo/locked_background_copy.h"

#include "core/undo_redo/copy_buffers.h"
#include "core/undo_redo/shared_read.h"

#include <QAtomicInteger>
#include <QFile>
#include <QSqlDatabase>

#include <memory>

namespace undo_redo {

namespace {

// Each copy's connection has a name of its own.
QString newConnectionName()
{
    static QAtomicInteger<quint64> copies;
    return QStringLiteral("tvl_locked_copy_%1").arg(copies.fetchAndAddRelaxed(1));
}

QByteArray readWhole(const QString &projectPath)
{
    QFile file(projectPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray content = copy_buffers::take(static_cast<qsizetype>(file.size()));
    if (file.read(content.data(), content.size()) != content.size())
        content.clear();
    return content;
}

// The bytes and the mark of the file, read under the shared lock; `locked`
// tells whether the lock was taken, before anything is read.
QByteArray readLocked(const QString &projectPath, std::promise<bool> &locked, std::promise<project_file_mark> &mark)
{
    const QString connection = newConnectionName();
    QByteArray content;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(projectPath);
        // A lock that this process holds itself would never be given up
        // while the window waits: the copy is then read the other way.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=0"));
        const bool reading = database.open() && beginSharedRead(database);
        locked.set_value(reading);
        if (reading) {
            content = readWhole(projectPath);
            mark.set_value(content.isEmpty() ? project_file_mark() : project_file_mark::through(database, projectPath));
            database.commit();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return content;
}

} // namespace

locked_background_copy locked_background_copy::start(const QString &projectPath)
{
    std::promise<bool> locked;
    std::future<bool> lockTaken = locked.get_future();
    auto mark = std::make_shared<std::promise<project_file_mark>>();
    locked_background_copy copy;
    copy.mark = mark->get_future().share();
    std::shared_future<QByteArray> compressed =
        std::async(std::launch::async, [projectPath, locked = std::move(locked), mark]() mutable {
            QByteArray content = readLocked(projectPath, locked, *mark);
            if (content.isEmpty())
                return QByteArray();
            const QByteArray bytes = qCompress(content, -1);
            copy_buffers::giveBack(std::move(content));
            return bytes;
        }).share();
    if (!lockTaken.get()) {
        compressed.wait();
        return locked_background_copy();
    }
    copy.compressed = std::move(compressed);
    return copy;
}

} // namespace undo_redo
