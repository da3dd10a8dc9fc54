/*
 * Builds the item models behind the editors' combo boxes on first request and hands out the same
 * objects afterwards. The fixed lists are filled once from pairs of text and code, while the
 * property types and the entities also depend on the open project and follow it when the caller
 * passes reset. These two refresh differently: the property types are cleared and refilled, the
 * entities are matched row by row by id. The models sit in static pointers that are set without
 * locking, so calls must stay on one thread.
 */
#include "core/tools/common_model.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property_type.h"
#include "core/tools/scoped_in_event.h"

#include <QHash>
#include <QIcon>
#include <QStandardItemModel>

#include <utility>
#include <vector>

namespace tools {

namespace {

// The role holding a row's value (enumeration value or model object), and the
// role holding an entity's id.
constexpr int comboValueRole = common_model::valueRole;
// Kept apart from the value role so that a row can be matched to an entity by id alone, without
// reading the entity it holds.
constexpr int comboIdRole = Qt::UserRole + 2;

using combo_rows = std::vector<std::pair<const char *, long>>;

// The text is what the box shows, the code is what the value role returns. The empty first row
// stands for no collection.
const combo_rows simpleCollectionRows{
    {"", model::property_type::collection_none},
    {"QList", model::property_type::collection_qt_list},
    {"QLinkedList", model::property_type::collection_qt_linked_list},
    {"QSet", model::property_type::collection_qt_set},
    {"QVector", model::property_type::collection_qt_vector},
    {"std::vector", model::property_type::collection_std_vector},
    {"std::list", model::property_type::collection_std_list},
    {"std::set", model::property_type::collection_std_set},
    {"boost::unordered_set", model::property_type::collection_boost_unordered_set},
    {"std::unordered_set", model::property_type::collection_std_unordered_set}};

// Starts with its own empty row so that it can be offered alone; getModelAllCollection skips that
// row when it joins both tables.
const combo_rows keyValueCollectionRows{
    {"", model::property_type::collection_none},
    {"kz::KzCollection", model::property_type::collection_kz_collection},
    {"QHash", model::property_type::collection_qt_hash},
    {"QMap", model::property_type::collection_qt_map},
    {"QMultiHash", model::property_type::collection_qt_multi_hash},
    {"QMultiMap", model::property_type::collection_qt_multi_map},
    {"std::map", model::property_type::collection_std_map},
    {"boost::unordered_map", model::property_type::collection_boost_unordered_map},
    {"std::unordered_map", model::property_type::collection_std_unordered_map}};

// These rows carry text only. In the finished list a value under the value role is found on
// enumeration rows alone, which tells the two kinds apart.
const char *const primitiveTypeRows[] = {
    "QString", "QUuid", "QDate", "QTime", "QDateTime", "QByteArray", "QVariant", "kz_bool", "bool",
    "char", "short", "int", "long", "qint64", "quint64", "qlonglong", "float", "double",
    "unsigned short", "unsigned int", "unsigned long", "kz::KzDateNeutral", "kz::KzTimeNeutral",
    "kz::KzDateTimeNeutral", "std::string", "std::wstring"};

void appendTextRow(QStandardItemModel *model, const char *text)
{
    // The model takes ownership of the appended item, so it is not deleted here.
    model->appendRow(new QStandardItem(QString::fromLatin1(text)));
}

void appendValueRows(QStandardItemModel *model, const combo_rows &rows, std::size_t first = 0)
{
    // Starting at first lets a caller leave out leading rows; a value of 1 drops the empty one. A
    // first beyond the end adds nothing.
    for (std::size_t i = first; i < rows.size(); ++i) {
        auto *item = new QStandardItem(QString::fromLatin1(rows[i].first));
        // Stored as qlonglong because the size of long differs between platforms.
        item->setData(QVariant::fromValue(qlonglong(rows[i].second)), comboValueRole);
        model->appendRow(item);
    }
}

// Returns the stored model, made with its rows on first use.
template <class Fill>
QStandardItemModel *fixedComboModel(QStandardItemModel *&stored, Fill fill)
{
    // The pointer is taken by reference, so the new model lands in the caller's static member and
    // fill does not run again on later calls.
    if (!stored) {
        stored = new QStandardItemModel();
        fill(stored);
    }
    return stored;
}

// One row of the entity list: the entity, its id, its key as text.
void setEntityRow(QStandardItem &item, const model::entity_ptr &entity)
{
    // Each part is written only when it differs, so that a sync over unchanged rows does not
    // disturb the views. A null entity gives the empty row: no text, id 0.
    const QString key = entity ? entity->getKey() : QString();
    if (item.text() != key)
        item.setText(key);
    if (item.data(comboValueRole).value<model::entity_ptr>() != entity)
        item.setData(QVariant::fromValue(entity), comboValueRole);
    const qlonglong id = entity ? entity->getId() : 0;
    // An unset id also reads as 0, so the isValid test is what makes a fresh empty row store its
    // 0.
    if (item.data(comboIdRole).toLongLong() != id || !item.data(comboIdRole).isValid())
        item.setData(QVariant::fromValue(id), comboIdRole);
}

long rowEntityId(const QStandardItemModel &model, int row)
{
    // A missing item and a row without an id both give 0, the id that marks the empty row.
    const QStandardItem *item = model.item(row);
    return item ? item->data(comboIdRole).toLongLong() : 0;
}

// Brings the rows in line with the empty row followed by the entities in
// their order, keeping each row whose entity stays: a combo box that shows
// the list keeps its selection through inserts, deletes and reloads.
void syncEntityRows(QStandardItemModel &model, const model::list_of_entity_ptr &entities)
{
    if (model.columnCount() > 1)
        model.setColumnCount(1);
    // Row 0 must be the empty row, since the steps below treat entity rows as starting at 1. A
    // first row with a real id is pushed down, not overwritten.
    if (model.rowCount() == 0 || rowEntityId(model, 0) != 0)
        model.insertRow(0, new QStandardItem());
    setEntityRow(*model.item(0), model::entity_ptr());
    // Used as a set of ids; the stored 0 has no meaning. With a null list it stays empty, and
    // every row below the empty one is removed.
    QHash<long, int> wanted;
    for (long i = 0; entities && i < entities->count(); ++i)
        if (const model::entity_ptr entity = entities->getByPosition(i))
            wanted.insert(entity->getId(), 0);
    // Rows of entities that left go first, so that the rest only moves in.
    for (int row = model.rowCount() - 1; row >= 1; --row)
        if (!wanted.contains(rowEntityId(model, row)))
            model.removeRow(row);
    // Gathered only after the removals, because removeRow deletes its items and would leave
    // dangling pointers here.
    QHash<long, QStandardItem *> held;
    for (int row = 1; row < model.rowCount(); ++row)
        held.insert(rowEntityId(model, row), model.item(row));
    // Rows above this index are already final. With rows 1, 2, 3 and a project order of 3, 1, 4,
    // entity 2 is removed first, then 3 moves to the top, 1 is already in place, and 4 gets a new
    // item.
    int row = 1;
    for (long i = 0; entities && i < entities->count(); ++i) {
        const model::entity_ptr entity = entities->getByPosition(i);
        if (!entity)
            continue;
        QStandardItem *item = held.value(entity->getId());
        if (!item) {
            item = new QStandardItem();
            model.insertRow(row, item);
        } else if (item->row() != row) {
            // takeRow hands the items back without deleting them, so the same item returns at its
            // new place and the pointers in held stay valid.
            model.insertRow(row, model.takeRow(item->row()));
        }
        setEntityRow(*item, entity);
        ++row;
    }
    // Removes what is left below the last entity, for instance the extra row when two old rows
    // carried the same id.
    if (model.rowCount() > row)
        model.removeRows(row, model.rowCount() - row);
}

// The model to fill, or null when the existing one is to be kept as it is.
QStandardItemModel *projectComboModelToFill(QStandardItemModel *&stored, bool reset)
{
    if (stored && !reset)
        return nullptr;
    // Cleared rather than replaced, so boxes that already point to this model stay connected to
    // it.
    if (stored)
        stored->clear();
    else
        stored = new QStandardItemModel();
    return stored;
}

} // namespace

// Null until the matching getter is first called; refreshEntityRow relies on this to see that no
// entity list exists yet.
QStandardItemModel *common_model::m_pModelEmpty = nullptr;
QStandardItemModel *common_model::m_pModelIdType = nullptr;
QStandardItemModel *common_model::m_pModelPrimitiveType = nullptr;
QStandardItemModel *common_model::m_pModelDecoration = nullptr;
QStandardItemModel *common_model::m_pModelSimpleCollection = nullptr;
QStandardItemModel *common_model::m_pModelKeyValueCollection = nullptr;
QStandardItemModel *common_model::m_pModelAllCollection = nullptr;
QStandardItemModel *common_model::m_pModelAllEntities = nullptr;
QStandardItemModel *common_model::m_pModelDecorationRelation = nullptr;

QStandardItemModel *common_model::getModelEmpty()
{
    return fixedComboModel(m_pModelEmpty, [](QStandardItemModel *) {});
}

QStandardItemModel *common_model::getModelIdType()
{
    return fixedComboModel(m_pModelIdType, [](QStandardItemModel *model) {
        for (const char *text : {"long", "QString", "quint64", "QUuid", "qlonglong"})
            appendTextRow(model, text);
    });
}

QStandardItemModel *common_model::getModelDecoration()
{
    return fixedComboModel(m_pModelDecoration, [](QStandardItemModel *model) {
        // The relationship list has another order and no boost::optional, so a row number means
        // different things in the two models. Look a decoration up by its value role, not by its
        // row.
        appendValueRows(model, {{"", model::property_type::decoration_none},
                                {"boost::optional", model::property_type::decoration_boost_optional},
                                {"boost::shared_ptr", model::property_type::decoration_boost_shared_ptr},
                                {"QSharedPointer", model::property_type::decoration_qt_shared_pointer},
                                {"std::shared_ptr", model::property_type::decoration_std_shared_ptr}});
    });
}

QStandardItemModel *common_model::getModelDecorationForRelationship()
{
    return fixedComboModel(m_pModelDecorationRelation, [](QStandardItemModel *model) {
        appendValueRows(model, {{"", model::property_type::decoration_none},
                                {"std::shared_ptr", model::property_type::decoration_std_shared_ptr},
                                {"QSharedPointer", model::property_type::decoration_qt_shared_pointer},
                                {"boost::shared_ptr", model::property_type::decoration_boost_shared_ptr}});
    });
}

QStandardItemModel *common_model::getModelSimpleCollection()
{
    return fixedComboModel(m_pModelSimpleCollection, [](QStandardItemModel *model) {
        appendValueRows(model, simpleCollectionRows);
    });
}

QStandardItemModel *common_model::getModelKeyValueCollection()
{
    return fixedComboModel(m_pModelKeyValueCollection, [](QStandardItemModel *model) {
        appendValueRows(model, keyValueCollectionRows);
    });
}

QStandardItemModel *common_model::getModelAllCollection()
{
    return fixedComboModel(m_pModelAllCollection, [](QStandardItemModel *model) {
        appendValueRows(model, simpleCollectionRows);
        // Begins at the second row, since the simple rows have already supplied the empty one.
        appendValueRows(model, keyValueCollectionRows, 1);
    });
}

QStandardItemModel *common_model::getModelPrimitiveType(bool reset)
{
    static bool buildingPrimitiveTypes = false;
    // Clearing and filling emit model signals, and a slot may ask for this list again. Such a
    // nested call gets the model as it stands, perhaps half filled, instead of starting a second
    // fill.
    if (buildingPrimitiveTypes)
        return m_pModelPrimitiveType;
    const scoped_in_event building(buildingPrimitiveTypes, true, -1);
    QStandardItemModel *model = projectComboModelToFill(m_pModelPrimitiveType, reset);
    // Null here means that the model exists and no reset was asked, so its rows are kept.
    if (!model)
        return m_pModelPrimitiveType;

    for (const char *text : primitiveTypeRows)
        appendTextRow(model, text);
    const model::project_ptr project = context::ctx_project::getProject();
    // Without an open project the list ends after the primitive types.
    const model::list_of_enumeration_ptr enumerations = project ? project->getListOfAllEnums() : nullptr;
    if (!enumerations)
        return model;
    for (long i = 0; i < enumerations->count(); ++i) {
        const model::enumeration_ptr enumeration = enumerations->getByPosition(i);
        // An enumeration without a key is left out, as the row text begins with it: key "Shape"
        // and name "color" show as "Shape::color".
        if (!enumeration || enumeration->getKey().isEmpty())
            continue;
        auto *item = new QStandardItem(QIcon(QStringLiteral(":/images/enum.png")),
                                       enumeration->getKey() + QStringLiteral("::")
                                           + enumeration->getEnumName());
        item->setData(QVariant::fromValue(enumeration), comboValueRole);
        model->appendRow(item);
    }
    return model;
}

QStandardItemModel *common_model::getModelAllEntities(bool reset)
{
    static bool buildingAllEntities = false;
    // Covers both a nested call during a sync and a plain request for a list that is already
    // there.
    if (buildingAllEntities || (m_pModelAllEntities && !reset))
        return m_pModelAllEntities;
    const scoped_in_event building(buildingAllEntities, true, -1);
    if (!m_pModelAllEntities)
        m_pModelAllEntities = new QStandardItemModel();
    const model::project_ptr project = context::ctx_project::getProject();
    // Without a project the list is passed as null, which leaves just the empty row.
    syncEntityRows(*m_pModelAllEntities, project ? project->getListOfAllEntities() : nullptr);
    return m_pModelAllEntities;
}

void common_model::refreshEntityRow(const model::entity_ptr &entity)
{
    // Nothing to refresh while no box has asked for the list; the first request will read the
    // current keys anyway.
    if (!m_pModelAllEntities)
        return;
    const model::project_ptr project = context::ctx_project::getProject();
    const model::list_of_entity_ptr entities = project ? project->getListOfAllEntities() : nullptr;
    const long id = entity ? entity->getId() : 0;
    // The quick path needs rows and list to line up, with one extra row for the empty one: three
    // entities make four rows, and row 2 belongs to position 1. Null entries in the list get no
    // row, so they break this count and lead to the full sync.
    if (entities && id != 0 && m_pModelAllEntities->rowCount() == entities->count() + 1) {
        for (int row = 1; row < m_pModelAllEntities->rowCount(); ++row) {
            if (rowEntityId(*m_pModelAllEntities, row) != id)
                continue;
            const model::entity_ptr listed = entities->getByPosition(row - 1);
            if (listed && listed->getId() == id) {
                // Stores the object from the project's list, not the one passed in, which may be
                // another object with the same id.
                setEntityRow(*m_pModelAllEntities->item(row), listed);
                return;
            }
            // The id was found, but the list has another entity at that position, so the order has
            // changed and the full sync below must sort it out.
            break;
        }
    }
    // Also reached for a null entity, for id 0 and for an id that has no row yet.
    getModelAllEntities(true);
}

} // namespace tools
