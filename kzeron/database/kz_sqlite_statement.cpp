#include "kzeron/database/kz_sqlite_statement.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QTime>
#include <QUuid>

#include <sqlite3.h>

namespace kz {

namespace {

sqlite3 *handleOf(const QSqlDatabase &database)
{
    if (!database.isValid() || !database.isOpen() || !database.driver())
        return nullptr;
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// What Qt's drivers take for SQL NULL.
bool isNullValue(const QVariant &value)
{
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString *>(value.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray *>(value.constData())->isNull();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime *>(value.constData())->isValid();
    case QMetaType::QDate:
        return static_cast<const QDate *>(value.constData())->isNull();
    case QMetaType::QTime:
        return static_cast<const QTime *>(value.constData())->isNull();
    case QMetaType::QUuid:
        return static_cast<const QUuid *>(value.constData())->isNull();
    default:
        return false;
    }
}

// The bytes stay with the statement until its run ends, so SQLite reads them
// where they are instead of copying them.
int bindText(sqlite3_stmt *statement, int position, const QString &text, QList<QByteArray> &held)
{
    held.append(text.toUtf8());
    const QByteArray &bytes = held.constLast();
    return sqlite3_bind_text(statement, position, bytes.constData(), static_cast<int>(bytes.size()),
                             SQLITE_STATIC);
}

} // namespace

KzSqliteStatement::KzSqliteStatement(const QSqlDatabase &database, const QString &sql)
    : m_sql(sql)
{
    sqlite3 *handle = handleOf(database);
    if (!handle) {
        m_error = QSqlError(QStringLiteral("Unable to prepare the statement"),
                            QStringLiteral("the connection is not an open SQLite one"),
                            QSqlError::ConnectionError);
        return;
    }
    m_handle = handle;
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &statement,
                           nullptr)
        != SQLITE_OK) {
        failure(QStringLiteral("Unable to prepare the statement"));
        sqlite3_finalize(statement);
        return;
    }
    m_statement = statement;
}

KzSqliteStatement::~KzSqliteStatement()
{
    sqlite3_finalize(static_cast<sqlite3_stmt *>(m_statement));
}

bool KzSqliteStatement::isSqlite(const QSqlDatabase &database)
{
    return handleOf(database) != nullptr;
}

int KzSqliteStatement::parameterCount() const
{
    return m_statement ? sqlite3_bind_parameter_count(static_cast<sqlite3_stmt *>(m_statement)) : 0;
}

int KzSqliteStatement::parameterIndex(const QString &name) const
{
    return m_statement ? sqlite3_bind_parameter_index(static_cast<sqlite3_stmt *>(m_statement),
                                                      name.toUtf8().constData())
                       : 0;
}

QString KzSqliteStatement::parameterName(int position) const
{
    const char *name = m_statement ? sqlite3_bind_parameter_name(
                                         static_cast<sqlite3_stmt *>(m_statement), position)
                                   : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

QString KzSqliteStatement::manyRowsInsert(const KzSqliteStatement &oneRow, int rows)
{
    const QString &sql = oneRow.m_sql;
    const int count = oneRow.parameterCount();
    const qsizetype values = sql.lastIndexOf(QLatin1String(" VALUES ("), -1, Qt::CaseInsensitive);
    if (!oneRow.isValid() || rows < 1 || count < 1 || values < 0
        || !sql.endsWith(QLatin1Char(')')))
        return QString();
    const qsizetype open = values + 8;
    const QStringList listed =
        sql.mid(open + 1, sql.size() - open - 2).split(QLatin1Char(','));
    if (listed.size() != count)
        return QString();
    for (int i = 0; i < count; ++i) {
        const QString name = oneRow.parameterName(i + 1);
        if (name.isEmpty() || listed.at(i).trimmed() != name)
            return QString();
    }
    QString many = sql.left(open);
    many.reserve(many.size() + rows * count * 8);
    for (int row = 0; row < rows; ++row) {
        many += row == 0 ? QStringLiteral("(") : QStringLiteral(", (");
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                many += QStringLiteral(", ");
            many += QLatin1Char('?') + QString::number(row * count + i + 1);
        }
        many += QLatin1Char(')');
    }
    return many;
}

bool KzSqliteStatement::bind(int position, const QVariant &value)
{
    auto *statement = static_cast<sqlite3_stmt *>(m_statement);
    if (!statement)
        return false;
    int result = SQLITE_OK;
    if (isNullValue(value)) {
        result = sqlite3_bind_null(statement, position);
    } else {
        switch (value.typeId()) {
        case QMetaType::QByteArray: {
            m_held.append(*static_cast<const QByteArray *>(value.constData()));
            const QByteArray &bytes = m_held.constLast();
            result = sqlite3_bind_blob(statement, position, bytes.constData(),
                                       static_cast<int>(bytes.size()), SQLITE_STATIC);
            break;
        }
        case QMetaType::Int:
        case QMetaType::Bool:
            result = sqlite3_bind_int(statement, position, value.toInt());
            break;
        case QMetaType::Double:
            result = sqlite3_bind_double(statement, position, value.toDouble());
            break;
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            result = sqlite3_bind_int64(statement, position, value.toLongLong());
            break;
        case QMetaType::QDateTime:
            result = bindText(statement, position, value.toDateTime().toString(Qt::ISODateWithMs), m_held);
            break;
        case QMetaType::QTime:
            result = bindText(statement, position, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")), m_held);
            break;
        case QMetaType::QString:
            result = bindText(statement, position, *static_cast<const QString *>(value.constData()), m_held);
            break;
        default:
            result = bindText(statement, position, value.toString(), m_held);
            break;
        }
    }
    if (result == SQLITE_OK)
        return true;
    failure(QStringLiteral("Unable to bind a value"));
    return false;
}

QSqlError KzSqliteStatement::run()
{
    auto *statement = static_cast<sqlite3_stmt *>(m_statement);
    if (!statement)
        return m_error;
    const int result = sqlite3_step(statement);
    QSqlError error;
    if (result != SQLITE_DONE && result != SQLITE_ROW)
        error = failure(QStringLiteral("Unable to run the statement"));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    m_held.clear();
    return error;
}

QSqlError KzSqliteStatement::failure(const QString &what)
{
    auto *handle = static_cast<sqlite3 *>(m_handle);
    const int code = handle ? sqlite3_extended_errcode(handle) : SQLITE_ERROR;
    m_error = QSqlError(what, handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString(),
                        QSqlError::StatementError, QString::number(code));
    return m_error;
}

} // namespace kz
