/*
 * Backs the reading tests with mapped classes, a journal of fetch hooks and a temporary database.
 * The register_class specializations tie struct members to tables and columns, which the seeding
 * functions then fill through plain SQL instead of the insert functions. The fetch hooks write
 * into one journal shared by the whole process, so a test resets it before the calls it wants to
 * observe. A SqliteFile must live as long as the queries do, since they run on the default
 * connection that it sets up.
 */
#include "core/mapping/data_access_read/read_fixtures.h"

#include "core/mapping/data_access_read/kz_dao_read.h"
#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/sqlite_fixture.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

using namespace read_test;

template <>
void kz::register_class(kz::KzClass<note> &descriptor)
{
    descriptor.setName(QStringLiteral("t_note"));
    kz::KzDataMemberX<note> *registry = descriptor.dataMemberX();
    registry->id(&note::m_id, QStringLiteral("id"));
    registry->add(&note::m_title, QStringLiteral("title"));
    registry->add(&note::m_rank, QStringLiteral("rank"));
}

template <>
void kz::register_class(kz::KzClass<tag> &descriptor)
{
    descriptor.setName(QStringLiteral("t_tag"));
    kz::KzDataMemberX<tag> *registry = descriptor.dataMemberX();
    registry->id(&tag::m_code, QStringLiteral("code"));
    registry->add(&tag::m_caption, QStringLiteral("caption"));
}

// Registers a plain column and no id, which gives the tests a class without a key.
template <>
void kz::register_class(kz::KzClass<scrap> &descriptor)
{
    descriptor.setName(QStringLiteral("t_scrap"));
    descriptor.dataMemberX()->add(&scrap::m_text, QStringLiteral("text"));
}

template <>
void kz::register_class(kz::KzClass<bundle> &descriptor)
{
    descriptor.setName(QStringLiteral("t_bundle"));
    kz::KzDataMemberX<bundle> *registry = descriptor.dataMemberX();
    registry->id(&bundle::m_id, QStringLiteral("id"));
    registry->add(&bundle::m_name, QStringLiteral("name"));
    // The relation is built on the member that add() returns and then attached to it, so the
    // member has to be registered first.
    kz::JzDataMember *links = registry->add(&bundle::m_links, QStringLiteral("list_notes"));
    auto *relation = new LinkTableRelation(links);
    relation->setExtraTable(QStringLiteral("t_bundle_note"));
    links->setSqlRelation(relation);
}

namespace read_test {

// The static local makes one journal for the process. It is handed out by reference, so hooks and
// tests see the same entries and counters.
HookJournal &hookJournal()
{
    static HookJournal journal;
    return journal;
}

void resetHookJournal(int failBeforeAt, int failAfterAt)
{
    // Assigning a new journal clears entries and call counters together; the failure positions are
    // set afterwards because the assignment puts them back to 0.
    hookJournal() = HookJournal();
    hookJournal().failBeforeAt = failBeforeAt;
    hookJournal().failAfterAt = failAfterAt;
}

namespace {

QSqlError hookError(const QString &hook)
{
    return QSqlError(hook + QStringLiteral(" refused"), QString(), QSqlError::UnknownError);
}

} // namespace

void note::kzOnBeforeFetch(kz::dao::detail::JzDao_Helper *helper)
{
    HookJournal &journal = hookJournal();
    journal.entries.append(QStringLiteral("before %1").arg(m_id));
    // The counter is raised before the comparison, so failBeforeAt = 2 fails the second call and 0
    // matches no call. The entry is appended first, so the failing call appears in the journal
    // too.
    if (++journal.beforeCalls == journal.failBeforeAt)
        helper->updateError(hookError(QStringLiteral("before-fetch")));
}

void note::kzOnAfterFetch(kz::dao::detail::JzDao_Helper *helper)
{
    HookJournal &journal = hookJournal();
    journal.entries.append(QStringLiteral("after %1").arg(m_id));
    if (++journal.afterCalls == journal.failAfterAt)
        helper->updateError(hookError(QStringLiteral("after-fetch")));
}

QString LinkTableRelation::createExtraTable() const
{
    return linkTableStatement();
}

// The statement is static and returned by reference, so a test can change it without reaching the
// relation object. createExtraTable() reads the text that is current when it is called.
QString &LinkTableRelation::linkTableStatement()
{
    static QString statement;
    return statement;
}

SqliteFile::SqliteFile()
{
    database_test::useFreshSqliteFile(m_dir, QStringLiteral("read.db"));
}

// The body runs before the member m_dir is destroyed, so the connections are closed before the
// temporary folder is deleted.
SqliteFile::~SqliteFile()
{
    kz::KzSqlDatabase::clearAllDatabases();
}

QSqlDatabase SqliteFile::database() const
{
    return kz::KzSqlDatabase::getDatabase();
}

bool SqliteFile::exec(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(database());
    bool done = query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    // The && keeps a statement that failed to prepare from being run, and lastError() below then
    // still tells why preparing failed.
    done = done && query.exec();
    if (!done)
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return done;
}

QStringList SqliteFile::tables() const
{
    QSqlQuery query(database());
    QStringList names;
    // The name filter drops SQLite's own tables, such as sqlite_sequence, which appears once a
    // table uses AUTOINCREMENT.
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite_%' ORDER BY name")))
        return names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

long SqliteFile::rowCount(const QString &table) const
{
    QSqlQuery query(database());
    // The -1 sets a failed count apart from the 0 of an empty table. The table name is joined into
    // the text because SQL cannot bind an identifier as a value.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

bool SqliteFile::seedNotes(const QList<QPair<QString, int>> &rows) const
{
    if (kz::dao::create_table<note>().isValid())
        return false;
    for (const auto &[title, rank] : rows) {
        // The id column is left out, so the database numbers the rows. The first refused row ends
        // the seeding, and the rows before it stay.
        if (!exec(QStringLiteral("INSERT INTO t_note (title, rank) VALUES (?, ?)"), {title, rank}))
            return false;
    }
    return true;
}

bool SqliteFile::seedTags(const QList<QPair<QString, QString>> &rows) const
{
    if (kz::dao::create_table<tag>().isValid())
        return false;
    for (const auto &[code, caption] : rows) {
        if (!exec(QStringLiteral("INSERT INTO t_tag (code, caption) VALUES (?, ?)"),
                  {code, caption}))
            return false;
    }
    return true;
}

void SqliteFile::makeUnreachable()
{
    // SQLite creates a missing file but not missing folders, so opening this path fails. path()
    // still names read.db.
    database_test::useFreshSqliteFile(m_dir, QStringLiteral("missing/folder/read.db"));
}

bool SqliteFile::damageLastPage() const
{
    // Connections go first, so that none keeps pages of the undamaged file in its cache.
    kz::KzSqlDatabase::clearAllDatabases();
    QFile file(path());
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = file.read(18);
    if (header.size() < 18)
        return false;
    // The page size is stored big-endian at offset 16; 1 stands for 65536.
    const int stored = (quint8(header.at(16)) << 8) | quint8(header.at(17));
    // Bytes 0x10 and 0x00 give 16 * 256 + 0 = 4096. A file of 20480 bytes then has 5 pages, and
    // the zero byte is written at offset 4 * 4096 = 16384. A file of one or two pages is left
    // unchanged and answers false.
    const qint64 pageSize = stored == 1 ? 65536 : stored;
    const qint64 pages = file.size() / pageSize;
    // The first byte of a b-tree page tells its kind; 0 is none.
    return pages > 2 && file.seek((pages - 1) * pageSize) && file.write(QByteArray(1, '\0')) == 1;
}

QList<QPair<QString, int>> threeNotes()
{
    return {{QStringLiteral("alpha"), 10}, {QStringLiteral("beta"), 20},
            {QStringLiteral("gamma"), 30}};
}

note_ptr noteWithId(long id)
{
    auto result = std::make_shared<note>();
    result->m_id = id;
    return result;
}

note_list valuesOf(const note_collection &collection)
{
    note_list values;
    for (long i = 0; i < collection.count(); ++i)
        values.append(collection.getByPosition(i));
    return values;
}

namespace {

QString describeOne(const note_ptr &element)
{
    if (!element)
        return QStringLiteral("null");
    return QStringLiteral("%1 %2 %3").arg(element->m_id).arg(element->m_title).arg(element->m_rank);
}

} // namespace

QStringList describe(const note_list &notes)
{
    QStringList lines;
    for (const note_ptr &element : notes)
        lines.append(describeOne(element));
    return lines;
}

QStringList describe(const note_collection &notes)
{
    QStringList lines;
    // The key stands before the element, so a note stored under a wrong key shows up. Note 1 of
    // threeNotes() under key 1 reads "1: 1 alpha 10".
    for (long i = 0; i < notes.count(); ++i)
        lines.append(QString::number(notes.getKeyByPosition(i)) + QStringLiteral(": ")
                     + describeOne(notes.getByPosition(i)));
    return lines;
}

} // namespace read_test
