/*
 * Prepares one SQL text on the native SQLite handle and runs it row after row: bind() picks the
 * SQLite call by the variant's type, and run() steps once, then resets and clears. Texts and byte
 * arrays are bound without a copy, so their bytes stay in buffers of the object until the run
 * ends. m_bound mirrors which positions hold a value and must change together with the bindings. A
 * failed SQLite call leaves its message in m_error; with no prepared statement, bind() returns
 * false and run() returns m_error.
 */
#include "kzeron/database/kz_sqlite_statement.h"

#include "kzeron/database/kz_sqlite_handle.h"
#include "kzeron/database/kz_sqlite_unsigned.h"
#include "kzeron/database/kz_transaction_scope.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QStringEncoder>
#include <QTime>
#include <QUuid>

#include <algorithm>

#include <sqlite3.h>

namespace kz {

namespace {

// For a variant of a type that is not a pointer, isNull() is its own null
// flag: read here without a call for every number bound.
bool isNullNumber(const QVariant &value)
{
    return value.data_ptr().is_null;
}

} // namespace

KzSqliteStatement::KzSqliteStatement(const QSqlDatabase &database, const QString &sql)
    : m_sql(sql)
{
    sqlite3 *handle = sqliteHandleOf(database);
    if (!handle) {
        m_error = QSqlError(QStringLiteral("Unable to prepare the statement"),
                            QStringLiteral("the connection is not an open SQLite one"),
                            QSqlError::ConnectionError);
        return;
    }
    // Set before the prepare, since failure() reads SQLite's message through it.
    m_handle = handle;
    m_database = database;
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), static_cast<int>(text.size()), &statement,
                           nullptr)
        != SQLITE_OK) {
        // The message is read first, as later calls on the connection can replace it. m_statement
        // stays null, which marks the object invalid.
        failure(QStringLiteral("Unable to prepare the statement"));
        sqlite3_finalize(statement);
        return;
    }
    m_statement = statement;
    m_bound.assign(static_cast<std::size_t>(parameterCount()), 0);
}

KzSqliteStatement::~KzSqliteStatement()
{
    // Runs before the members are destroyed, so the buffers SQLite still points into outlive the
    // statement. Finalizing null does nothing.
    sqlite3_finalize(static_cast<sqlite3_stmt *>(m_statement));
}

bool KzSqliteStatement::isSqlite(const QSqlDatabase &database)
{
    return sqliteHandleOf(database) != nullptr;
}

int KzSqliteStatement::parameterCount() const
{
    return m_statement ? sqlite3_bind_parameter_count(static_cast<sqlite3_stmt *>(m_statement)) : 0;
}

int KzSqliteStatement::parameterIndex(const QString &name) const
{
    // An unknown name gives 0, a position SQLite refuses: bind() then fails with a range error
    // instead of losing the value.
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

// Splits the list after the last VALUES at its commas and checks it against SQLite's own
// parameters before repeating it. With :a and :b, two rows give "(?1, ?2), (?3, ?4)", so the value
// i (from 0) of a row binds at row * count + i + 1.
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
    // SQLite counts a repeated name once: "(:a, :a)" lists two entries but has one parameter, and
    // is refused here. Literals and expressions fail here or at the name test below.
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
    // The converted value is a qlonglong, so the second call takes the LongLong case and does not
    // come back here.
    if (isUnsignedAboveSignedRange(value))
        return bind(position, sqliteIntegerOfSameBits(value));
    // Null as Qt's drivers take it: a null variant, or a null string, byte
    // array, date, time or uuid, or an invalid date and time. A variant made
    // null of such a type holds that type's null value, so the value's own
    // test answers for both.
    bool null = false;
    int result = SQLITE_OK;
    const void *data = value.constData();
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        null = true;
        break;
    case QMetaType::Int:
        if (!(null = isNullNumber(value)))
            result = sqlite3_bind_int64(statement, position, *static_cast<const int *>(data));
        break;
    case QMetaType::Bool:
        if (!(null = isNullNumber(value)))
            result = sqlite3_bind_int64(statement, position, *static_cast<const bool *>(data) ? 1 : 0);
        break;
    case QMetaType::UInt:
        if (!(null = isNullNumber(value)))
            result = sqlite3_bind_int64(statement, position, *static_cast<const uint *>(data));
        break;
    case QMetaType::LongLong:
        if (!(null = isNullNumber(value)))
            result = sqlite3_bind_int64(statement, position, *static_cast<const qlonglong *>(data));
        break;
    case QMetaType::Double:
        if (!(null = isNullNumber(value)))
            result = sqlite3_bind_double(statement, position, *static_cast<const double *>(data));
        break;
    case QMetaType::QString: {
        const QString &text = *static_cast<const QString *>(data);
        if (!(null = text.isNull()))
            result = bindText(position, text);
        break;
    }
    default:
        result = bindOther(position, value, null);
        break;
    }
    // The cases above only set the flag and leave the result SQLITE_OK; the position is cleared
    // here for every type alike.
    if (null)
        result = bindNull(position);
    if (result != SQLITE_OK) {
        failure(QStringLiteral("Unable to bind a value"));
        return false;
    }
    // Changed only after SQLite accepted the value. After 5 and then a null at position 1, the
    // flag is still 1 when bindNull() looks, so the 5 is really replaced.
    if (position >= 1 && position <= static_cast<int>(m_bound.size()))
        m_bound[static_cast<std::size_t>(position - 1)] = null ? 0 : 1;
    return true;
}

// The values of the types that rows hold less often; `null` tells whether
// the value is taken for NULL (left unbound then).
int KzSqliteStatement::bindOther(int position, const QVariant &value, bool &null)
{
    const void *data = value.constData();
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray &bytes = *static_cast<const QByteArray *>(data);
        if ((null = bytes.isNull()))
            return SQLITE_OK;
        // The copy shares the caller's bytes and keeps them at the same address, even if the
        // caller changes or drops its own array before the run.
        m_heldBytes.append(bytes);
        return sqlite3_bind_blob(static_cast<sqlite3_stmt *>(m_statement), position,
                                 bytes.constData(), static_cast<int>(bytes.size()), SQLITE_STATIC);
    }
    case QMetaType::QDateTime: {
        const QDateTime &dateTime = *static_cast<const QDateTime *>(data);
        null = !dateTime.isValid();
        return null ? SQLITE_OK : bindText(position, dateTime.toString(Qt::ISODateWithMs));
    }
    case QMetaType::QTime: {
        const QTime &time = *static_cast<const QTime *>(data);
        null = time.isNull();
        return null ? SQLITE_OK : bindText(position, time.toString(QStringLiteral("hh:mm:ss.zzz")));
    }
    case QMetaType::QDate:
        null = static_cast<const QDate *>(data)->isNull();
        return null ? SQLITE_OK : bindText(position, value.toString());
    case QMetaType::QUuid:
        null = static_cast<const QUuid *>(data)->isNull();
        return null ? SQLITE_OK : bindText(position, value.toString());
    default:
        // Unsigned 64-bit values within the signed range end here too: 7 is bound as the text "7".
        null = value.isNull();
        return null ? SQLITE_OK : bindText(position, value.toString());
    }
}

// A position that holds no value is NULL already (a new statement, or the
// bindings cleared by a run): nothing to call then.
int KzSqliteStatement::bindNull(int position)
{
    // A position out of range is passed on to SQLite, so that its error reaches the caller.
    if (position >= 1 && position <= static_cast<int>(m_bound.size())
        && !m_bound[static_cast<std::size_t>(position - 1)])
        return SQLITE_OK;
    return sqlite3_bind_null(static_cast<sqlite3_stmt *>(m_statement), position);
}

// The text as UTF-8 where it stays until the run ends, so that SQLite reads
// it there. A text that is not valid UTF-16 (a lone surrogate) is bound as
// UTF-16, as the driver binds every text, for SQLite to make of it what it
// makes of the driver's.
int KzSqliteStatement::bindText(int position, const QString &text)
{
    auto *statement = static_cast<sqlite3_stmt *>(m_statement);
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // Asks for the encoder's worst case, but only the bytes really written are counted as used;
    // after a failed encoding none are, and the next text takes the same room.
    char *room = textRoom(encoder.requiredSpace(text.size()));
    char *end = encoder.appendToBuffer(room, text);
    if (!encoder.hasError()) {
        m_textUsed += end - room;
        return sqlite3_bind_text(statement, position, room, static_cast<int>(end - room),
                                 SQLITE_STATIC);
    }
    // SQLite gets the address of the held string's characters, which stays the same when the list
    // grows and moves its strings.
    m_heldTexts.append(text);
    const QString &held = m_heldTexts.constLast();
    return sqlite3_bind_text16(statement, position, held.utf16(),
                               static_cast<int>(held.size() * sizeof(QChar)), SQLITE_STATIC);
}

char *KzSqliteStatement::textRoom(qsizetype size)
{
    constexpr qsizetype blockSize = 64 * 1024;
    // A block without enough room is left for the rest of the run: with 65000 of 65536 bytes used,
    // a request for 900 moves on to the next block. Bytes already handed out never move, as the
    // vector holds only pointers to them.
    while (m_textBlock < m_textBlocks.size()) {
        TextBlock &block = m_textBlocks[m_textBlock];
        if (block.size - m_textUsed >= size)
            return block.bytes.get() + m_textUsed;
        ++m_textBlock;
        m_textUsed = 0;
    }
    // A text larger than a block gets one of its own size. m_textBlock already equals the index of
    // the block added here.
    const qsizetype made = std::max(size, blockSize);
    m_textBlocks.push_back(TextBlock{std::unique_ptr<char[]>(new char[made]), made});
    return m_textBlocks.back().bytes.get();
}

QSqlError KzSqliteStatement::run()
{
    auto *statement = static_cast<sqlite3_stmt *>(m_statement);
    if (!statement)
        return m_error;
    // Outside a transaction the statement would commit on its own. If the transaction scope
    // reports an ended transaction, nothing is run and the bindings stay as they are.
    if (sqlite3_get_autocommit(static_cast<sqlite3 *>(m_handle)) != 0) {
        const QSqlError ended = KzTransactionScope::endedTransactionError(m_database);
        if (ended.isValid())
            return ended;
    }
    const int result = sqlite3_step(statement);
    QSqlError error;
    // A returned row counts as success and is dropped by the reset. The error is taken before the
    // reset and clearing touch the connection again.
    if (result != SQLITE_DONE && result != SQLITE_ROW)
        error = failure(QStringLiteral("Unable to run the statement"));
    // The order matters: SQLite refuses new bindings until the statement is reset, and the
    // bindings must go before the buffers they point into are reused. This happens after a failed
    // step too, so the next row starts empty.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    std::fill(m_bound.begin(), m_bound.end(), 0);
    m_textBlock = 0;
    m_textUsed = 0;
    m_heldBytes.clear();
    m_heldTexts.clear();
    return error;
}

// Later successes do not clear m_error: error() tells the last failure, while the result of run()
// tells about that run.
QSqlError KzSqliteStatement::failure(const QString &what)
{
    auto *handle = static_cast<sqlite3 *>(m_handle);
    const int code = handle ? sqlite3_extended_errcode(handle) : SQLITE_ERROR;
    m_error = QSqlError(what, handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString(),
                        QSqlError::StatementError, QString::number(code));
    return m_error;
}

} // namespace kz
