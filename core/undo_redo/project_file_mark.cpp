#include "core/undo_redo/project_file_mark.h"

#include "kzeron/database/kz_sql_database.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <sys/stat.h>

namespace undo_redo {

project_file_mark project_file_mark::of(const QString &projectPath)
{
    project_file_mark mark;
    struct stat status = {};
    if (::stat(QFile::encodeName(projectPath).constData(), &status) != 0)
        return mark;
    mark.device = static_cast<quint64>(status.st_dev);
    mark.inode = static_cast<quint64>(status.st_ino);

    // The program's own table names, never outside input.
    static const QStringList tables = {QStringLiteral("t_entity"),        QStringLiteral("t_property"),
                                       QStringLiteral("t_property_type"), QStringLiteral("t_relationship"),
                                       QStringLiteral("t_enumeration"),   QStringLiteral("t_comment")};
    QSqlError error;
    const QSqlDatabase database = kz::KzSqlDatabase::getDatabase(error);
    if (error.isValid() || database.databaseName() != projectPath)
        return mark;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &table : tables) {
        QSqlQuery rows(database);
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table)))
            return mark;
        hash.addData(table.toUtf8());
        while (rows.next()) {
            const QSqlRecord record = rows.record();
            for (int column = 0; column < record.count(); ++column) {
                const QVariant value = record.value(column);
                const QByteArray text = value.isNull() ? QByteArray("\x01null")
                                        : value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                                                  : value.toString().toUtf8();
                hash.addData(QByteArray::number(text.size()) + ':' + text);
            }
            hash.addData(QByteArray("\n"));
        }
    }
    mark.digest = hash.result();
    return mark;
}

} // namespace undo_redo
