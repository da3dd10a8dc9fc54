#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace kz {

// One statement prepared once on the SQLite handle of a Qt connection and run
// many times, its values bound by position straight into SQLite: what a run of
// many rows of the same form needs, without Qt's per-row work. A value is
// stored as Qt's SQLite driver stores it (see bind), but an unsigned 64-bit
// value above the signed range as the integer of the same bits (as the
// mapping's statements bind it, kz_sqlite_unsigned.h). Not valid on another
// driver, or when the statement does not prepare: error() says why.
class KZERON_EXPORT KzSqliteStatement
{
public:
    KzSqliteStatement(const QSqlDatabase &database, const QString &sql);
    ~KzSqliteStatement();

    KzSqliteStatement(const KzSqliteStatement &) = delete;
    KzSqliteStatement &operator=(const KzSqliteStatement &) = delete;

    // Whether the connection is an open SQLite one.
    static bool isSqlite(const QSqlDatabase &database);

    bool isValid() const { return m_statement != nullptr; }
    [[nodiscard]] QSqlError error() const { return m_error; }
    QString sql() const { return m_sql; }
    int parameterCount() const;
    // The position (from 1) of a named parameter, 0 when the text has none.
    int parameterIndex(const QString &name) const;
    // The name of the parameter at the position (from 1), empty for "?".
    QString parameterName(int position) const;

    // The text of an insert of `rows` rows made from a one-row insert whose
    // values are one list of parameters, each named once ("... VALUES (:a,
    // :b)"): the list repeated with numbered parameters, row after row, in
    // the order of the named ones. Empty when the text is of another form.
    static QString manyRowsInsert(const KzSqliteStatement &oneRow, int rows);

    // Binds a value to the position (from 1), as Qt's SQLite driver does: a
    // null value, or a null string, byte array, date or time, gives NULL; a
    // byte array a BLOB; int, bool, uint and qlonglong an INTEGER; a double
    // a REAL; a date and time its ISO text with milliseconds; a time
    // "hh:mm:ss.zzz"; anything else (other integers too) its text.
    bool bind(int position, const QVariant &value);
    // Runs the statement once with the values bound, then makes it ready for
    // the next row. An invalid error means success.
    [[nodiscard]] QSqlError run();

private:
    // Keeps the failure for error() and returns it.
    QSqlError failure(const QString &what);
    int bindNull(int position);
    int bindOther(int position, const QVariant &value, bool &null);
    int bindText(int position, const QString &text);
    // Room for `size` bytes that stay where they are until the run ends.
    char *textRoom(qsizetype size);

    void *m_handle = nullptr;
    QSqlDatabase m_database;
    void *m_statement = nullptr;
    QString m_sql;
    // Whether each position holds a value since the bindings were cleared:
    // a null needs no call on a position that holds none.
    std::vector<char> m_bound;
    // The UTF-8 texts bound for the next run, in blocks kept from run to run.
    struct TextBlock
    {
        std::unique_ptr<char[]> bytes;
        qsizetype size = 0;
    };
    std::vector<TextBlock> m_textBlocks;
    std::size_t m_textBlock = 0;
    qsizetype m_textUsed = 0;
    // The byte arrays, and texts bound as UTF-16, for the next run.
    QList<QByteArray> m_heldBytes;
    QList<QString> m_heldTexts;
    QSqlError m_error;
};

} // namespace kz
