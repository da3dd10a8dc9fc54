#include "core/model/support/persistable.h"

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "kzeron/archives/kz_qt_serialization.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sql_query.h"
#include "kzeron/registry/jz_class.h"

#include <QSqlRecord>
#include <QtDebug>

#include <algorithm>

namespace model {

namespace {

// The old form is a hash: its entries are taken in key order, so that the
// result does not depend on the hash's iteration order.
void appendInKeyOrder(persistable::type_meta_data &target,
                      const persistable::type_meta_data_old &source)
{
    QList<QString> keys = source.keys();
    std::sort(keys.begin(), keys.end());
    for (const QString &key : keys)
        target.insert(key, source.value(key));
}

} // namespace

QVariant persistable::getMetaData(const QString &key) const
{
    if (!m_lstMetaData || !m_lstMetaData->contains(key))
        return QVariant();
    return m_lstMetaData->getByKey(key);
}

// Every pair of a key takes the new value, so that no earlier value of the
// key survives to be read again once the later pair is gone.
void persistable::setMetaData(const QString &key, const QVariant &value)
{
    initMetaData();
    bool present = false;
    for (long position = 0; position < m_lstMetaData->count(); ++position) {
        if (m_lstMetaData->getKeyByPosition(position) == key) {
            m_lstMetaData->getByPosition(position) = value;
            present = true;
        }
    }
    if (!present)
        m_lstMetaData->insert(key, value);
}

void persistable::removeMetaData(const QString &key)
{
    if (!m_lstMetaData)
        return;
    for (long position = m_lstMetaData->count() - 1; position >= 0; --position) {
        if (m_lstMetaData->getKeyByPosition(position) == key)
            m_lstMetaData->removeByIndex(position);
    }
}

long persistable::countMetaData() const
{
    return m_lstMetaData ? m_lstMetaData->count() : 0;
}

QList<QString> persistable::getAllMetaDataKeys() const
{
    QList<QString> keys;
    if (!m_lstMetaData)
        return keys;
    const type_meta_data pairs(*m_lstMetaData);
    for (const type_meta_data::type_pair &pair : pairs)
        keys.append(pair.first);
    return keys;
}

void persistable::clearMetaData()
{
    m_lstMetaData.reset();
}

void persistable::initMetaData()
{
    if (!m_lstMetaData)
        m_lstMetaData = std::make_shared<type_meta_data>();
}

void persistable::checkMetaData()
{
    if (!m_lstMetaDataOld || m_lstMetaDataOld->isEmpty()) {
        m_lstMetaDataOld.reset();
        return;
    }
    if (!m_lstMetaData || m_lstMetaData->count() == 0) {
        m_lstMetaData = std::make_shared<type_meta_data>();
        appendInKeyOrder(*m_lstMetaData, *m_lstMetaDataOld);
    }
    m_lstMetaDataOld.reset();
}

namespace {

constexpr unsigned int archiveTextWithoutHeader = 1;

QString tableError(const QString &table, const QSqlError &error)
{
    return QStringLiteral("\nError with table '") + table + QStringLiteral("' : ") + error.text();
}

// The new column text of one row's old meta data; empty when the old text
// holds no entry or does not read.
QString convertedMetaData(const QString &oldText)
{
    persistable::type_meta_data_old oldForm;
    if (!kz::KzArchive_FromString<persistable::type_meta_data_old>::fromString(oldForm, oldText,
                                                                             archiveTextWithoutHeader)
        || oldForm.isEmpty())
        return QString();
    persistable::type_meta_data newForm;
    appendInKeyOrder(newForm, oldForm);
    return kz::KzArchive_ToString<persistable::type_meta_data>::toString(newForm,
                                                                        archiveTextWithoutHeader);
}

} // namespace

// The table name comes from the class descriptor, never from outside input.
QString persistable::migrateMetaData(kz::JzClass *descriptor)
{
    const QString table = descriptor ? descriptor->getName() : QString();
    if (table.isEmpty())
        return QStringLiteral("\nNo table name or empty class");
    if (!descriptor->isKindOf(QStringLiteral("model::persistable")))
        return QString();
    qDebug("[Tavrelo] persistable::migrateMetaData : start meta-data migration for table '%s'",
           qPrintable(table));

    // A table made in its current form, or by an earlier run, has the new
    // column already: only its rows are converted.
    QSqlError error;
    if (kz::KzSqlDatabase::getDatabase().record(table).indexOf(QStringLiteral("list_meta_data_new")) < 0) {
        kz::KzSqlQuery alter(QStringLiteral("ALTER TABLE ") + table
                             + QStringLiteral(" ADD COLUMN list_meta_data_new TEXT"));
        error = kz::dao::call_query(alter);
        if (error.isValid())
            return tableError(table, error);
    }

    kz::KzSqlQuery rows(QStringLiteral("SELECT id, list_meta_data FROM ") + table);
    error = kz::dao::call_query(rows);
    if (error.isValid())
        return tableError(table, error);

    for (long row = 0; row < rows.getSqlResultRowCount(); ++row) {
        const QString id = rows.getSqlResultAt(row, QStringLiteral("id")).toString();
        const QString oldText = rows.getSqlResultAt(row, QStringLiteral("list_meta_data")).toString();
        if (id.isEmpty() || oldText.isEmpty())
            continue;
        const QString newText = convertedMetaData(oldText);
        if (newText.isEmpty())
            continue;
        kz::KzSqlQuery update(QStringLiteral("UPDATE ") + table
                              + QStringLiteral(" SET list_meta_data_new = :list_meta_data_new "
                                               "WHERE id = :id"));
        update.bind(QStringLiteral(":id"), id);
        update.bind(QStringLiteral(":list_meta_data_new"), newText);
        error = kz::dao::call_query(update);
        if (error.isValid())
            return tableError(table, error);
    }
    return QString();
}

} // namespace model
