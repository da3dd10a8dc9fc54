/*
 * Backs an import of tables into the open project: it picks C++ types for columns, prepares
 * descriptions, sends or holds signals, and remembers what the run has stored. import() copies the
 * project before and after tools::model_helper::importGeneric(), which receives this object and,
 * as a friend, can use its private state; the two copies form one undo step. The hashes and the
 * name index live for one run: endRun() empties them, and forgetRun() first uses the list of added
 * ids to take those entities out of the project.
 */
#include "core/plugin/generic_importer.h"

#include "core/context/ctx_project.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/support/qualified_name.h"
#include "core/tools/model_helper.h"
#include "core/tools/scoped_in_event.h"
#include "core/undo_redo/undo_host.h"
#include "core/undo_redo/undo_project.h"

#include <QMetaType>
#include <QStringDecoder>
#include <QtDebug>

namespace plugin {

generic_importer::generic_importer() : QObject(nullptr) {}

void generic_importer::setListOfTypeMapping(const type_mapping &mapping)
{
    // Passing the importer's own mapping back changes nothing, so the copy onto itself is skipped.
    if (&mapping == &m_lstTypeMapping)
        return;
    m_lstTypeMapping = mapping;
}

void generic_importer::emitOnMessage(const QString &text, int type, int timeout)
{
    // The values are captured by copy, because a held signal is emitted after this call has
    // returned and its arguments may be gone.
    announce([this, text, type, timeout] { Q_EMIT onMessage(text, type, timeout); });
}

void generic_importer::emitOnLoading(int current, int total)
{
    announce([this, current, total] { Q_EMIT onLoading(current, total); });
}

void generic_importer::announce(std::function<void()> signal)
{
    // The queue belongs to whoever set the pointer; this code only appends to it, which keeps the
    // signals in the order they were announced.
    if (m_pHeldSignals)
        m_pHeldSignals->push_back(std::move(signal));
    else
        signal();
}

void generic_importer::emitOnDeleteListOfEntitiesByNamespace(const QString &name, bool recursive)
{
    // Emitted directly, without announce(), so it goes out at once even while other signals are
    // held.
    Q_EMIT onDeleteListOfEntitiesByNamespace(name, recursive);
}

// Drivers usually decode comments correctly; text that was encoded twice
// (UTF-8 bytes read as Latin-1) shows only Latin-1 characters whose bytes form
// valid UTF-8, and only such text is decoded once more.
static QString importerRepairDoubleEncoding(const QString &comment)
{
    // A character above U+00FF cannot come from a byte read as Latin-1, so such a comment was not
    // encoded twice; toLatin1() would also lose it.
    for (const QChar c : comment) {
        if (c.unicode() > 0xFF)
            return comment;
    }
    const QByteArray bytes = comment.toLatin1();
    // "Ã©" gives the bytes C3 A9, which decode to "é". A correct "é" gives the lone byte E9, which
    // is not valid UTF-8, so the comment is kept. Stateless makes a sequence cut off at the end
    // count as an error, and plain ASCII decodes to itself.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing the result in a QString is what runs the decoder, so hasError() has a meaning only
    // after this line.
    const QString decoded = decoder.decode(bytes);
    return decoder.hasError() ? comment : decoded;
}

QString generic_importer::cvtFromCommentToDesc(const QString &comment) const
{
    if (!m_bImportComment)
        return QString();
    QString desc = importerRepairDoubleEncoding(comment);
    // The pair must go before the single "\n": "a\r\nb" becomes "a b", while the other order would
    // leave the "\r" in the text.
    desc.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    desc.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return desc;
}

// The C++ type that holds every value of a column of that meta type: 32 and
// 64 bits, signed or not, as the reader found them.
static QString importerBuiltInType(const QVariant &type)
{
    // The variant holds the meta type's number, not a sample value; a column whose type the reader
    // left unset falls back to QVariant, like any type not listed below.
    if (!type.isValid())
        return QStringLiteral("QVariant");
    switch (type.toInt()) {
    case QMetaType::Bool: return QStringLiteral("bool");
    case QMetaType::Int: return QStringLiteral("int");
    case QMetaType::UInt: return QStringLiteral("unsigned int");
    case QMetaType::LongLong: return QStringLiteral("qint64");
    case QMetaType::ULongLong: return QStringLiteral("quint64");
    case QMetaType::Double: return QStringLiteral("double");
    case QMetaType::QString: return QStringLiteral("QString");
    case QMetaType::QStringList: return QStringLiteral("QStringList");
    case QMetaType::QByteArray: return QStringLiteral("QByteArray");
    case QMetaType::QDate: return QStringLiteral("QDate");
    case QMetaType::QTime: return QStringLiteral("QTime");
    case QMetaType::QDateTime: return QStringLiteral("QDateTime");
    case QMetaType::QPixmap: return QStringLiteral("QPixmap");
    case QMetaType::QImage: return QStringLiteral("QImage");
    default: return QStringLiteral("QVariant");
    }
}

QString generic_importer::getPropertyType(model::app_column_ptr column, const type_mapping &mapping)
{
    if (!column)
        return QStringLiteral("QVariant");
    const QString builtIn = importerBuiltInType(column->getType());
    if (mapping.count() == 0)
        return builtIn;
    const QString sqlType = column->getSqlType().toUpper().trimmed();
    if (sqlType.isEmpty())
        return builtIn;
    // The first entry whose key starts the SQL type wins, in the mapping's own order, ignoring
    // case and outer spaces. A key "int" matches "INTEGER" as well as "INT", so a longer key has
    // to come before its shorter prefix. A blank key matches every type.
    for (const auto &entry : mapping) {
        if (sqlType.startsWith(entry.first.toUpper().trimmed()))
            return entry.second;
    }
    return builtIn;
}

// The type for a key of several columns: an int and a QString give "QPair<int,QString>", and three
// or more columns give a std::tuple. A single column keeps its plain type, and no columns give
// QVariant.
QString generic_importer::getPropertyType(model::list_of_app_column_ptr columns, const type_mapping &mapping)
{
    const long count = columns ? columns->count() : 0;
    if (count == 0)
        return QStringLiteral("QVariant");
    if (count == 1)
        return getPropertyType(columns->getByPosition(0), mapping);
    QStringList types;
    for (const auto &entry : *columns) {
        if (entry.second)
            types.append(getPropertyType(entry.second, mapping));
    }
    const QString open = count == 2 ? QStringLiteral("QPair<") : QStringLiteral("std::tuple<");
    return open + types.join(QLatin1Char(',')) + QLatin1Char('>');
}

void generic_importer::indexStoredNames()
{
    m_storedNames.clear();
    if (const model::list_of_entity_ptr entities = m_pProject ? m_pProject->getListOfAllEntities() : nullptr) {
        for (const auto &entry : *entities) {
            // An id of 0 marks an entity that is not stored yet, so its name does not count as
            // taken.
            if (entry.second && entry.second->getId() != 0)
                m_storedNames.addEntity(entry.second->getNamespace(), entry.second->getName(), entry.second->getId());
        }
    }
    if (const model::list_of_enumeration_ptr enumerations = m_pProject ? m_pProject->getListOfAllEnums() : nullptr) {
        for (const auto &entry : *enumerations) {
            if (entry.second && entry.second->getId() != 0)
                m_storedNames.addEnumeration(entry.second->getNamespace(), entry.second->getName());
        }
    }
}

bool generic_importer::isNameTaken(const QString &nameSpace, const QString &name, long id) const
{
    return m_storedNames.isTaken(nameSpace, name, id);
}

std::optional<bool> generic_importer::isPropertyNameTaken(long entityId, const QString &name) const
{
    const auto names = m_hStoredPropertyNames.constFind(entityId);
    // No value means "not known here", which differs from false: the caller then has to find the
    // answer elsewhere.
    if (names == m_hStoredPropertyNames.constEnd())
        return std::nullopt;
    return names->contains(name);
}

std::optional<long> generic_importer::knownRelationCount(long entityId) const
{
    // Both hashes must hold the id, as a count alone does not show that this run saved the entity.
    if (!m_hStoredPropertyNames.contains(entityId) || !m_hRelationCount.contains(entityId))
        return std::nullopt;
    return m_hRelationCount.value(entityId);
}

void generic_importer::noteStoredProperty(long entityId, const QString &name)
{
    const auto names = m_hStoredPropertyNames.find(entityId);
    // An entity without a set gets none here: a new set holding just this name would make
    // isPropertyNameTaken() answer false for the entity's other stored names.
    if (names != m_hStoredPropertyNames.end())
        names->insert(name);
}

void generic_importer::forgetStoredProperty(long entityId, const QString &name)
{
    const auto names = m_hStoredPropertyNames.find(entityId);
    // The set stays even when its last name goes, so the entity remains a known one.
    if (names != m_hStoredPropertyNames.end())
        names->remove(name);
}

void generic_importer::endRun()
{
    // The import count and the warnings are not reset here, so they can still be read after the
    // run.
    m_storedNames.clear();
    m_hEntityIndex.clear();
    m_hRelationCount.clear();
    m_hStoredPropertyNames.clear();
    m_lstAddedEntityIds.clear();
}

void generic_importer::forgetRun()
{
    if (const model::list_of_entity_ptr entities = m_pProject ? m_pProject->getListOfAllEntities() : nullptr) {
        for (const long id : std::as_const(m_lstAddedEntityIds)) {
            // The entity is terminated while `added` still holds it, and only then leaves the
            // project's list.
            if (entities->contains(id))
                if (const model::entity_ptr added = entities->getByKey(id))
                    added->terminate();
            entities->removeByKey(id);
        }
    }
    // Must come last, since it clears the list of ids that the loop above walks through.
    endRun();
}

kz_bool generic_importer::import()
{
    auto step = std::make_unique<undo_redo::undo_project>();
    step->setText(QStringLiteral("import from generic importer ") + m_sProcessName);
    const kz_bool undoCopy = step->backupUndoProject(context::ctx_project::getProject());
    // A failed copy is only logged, here and after the import; it does not stop the import.
    if (!undoCopy)
        qDebug("[Tavrelo] plugin::generic_importer::import() - backupUndoProject() : %s",
               qPrintable(undoCopy.getDescription()));

    kz_bool result;
    {
        // The block ends this guard's life before the redo copy is taken and the step is offered
        // to the undo stack.
        const tools::scoped_in_event inEvent(undo_redo::undo_base::m_bCreateUndoRedoInEvent, true, -1);
        result = tools::model_helper::importGeneric(this);
    }
    // On failure the unique_ptr destroys the step, so the undo stack gets nothing from this
    // import.
    if (!result)
        return result;

    const kz_bool redoCopy = step->backupRedoProject(context::ctx_project::getProject());
    if (!redoCopy)
        qDebug("[Tavrelo] plugin::generic_importer::import() - backupRedoProject() : %s",
               qPrintable(redoCopy.getDescription()));
    undo_redo::undo_host *host = undo_redo::undo_host::instance();
    // A pushed step belongs to the undo stack; a refused one goes here.
    if (host && step->canBePushedToUndoStack() && host->addUndoRedoCommand(step.get()))
        step.release();
    // Success refers to the import alone: it is returned even when there is no host or the step
    // was refused.
    return kz_bool(true, 0, QString());
}

} // namespace plugin
