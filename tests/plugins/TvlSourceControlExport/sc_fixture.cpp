/*
 * Builds the model objects that the export tests work on and stores a complete shop project for
 * them. entity() and property() make unsaved objects in memory, and saveShop() joins them with
 * relations, an enumeration, comments, plug-in rows, colours and boxes. Referenced elements are
 * saved before those that point to them, because ids exist only after saving and later rows
 * contain them in their keys. Dates are fixed at the end, after the last write of a model object,
 * and the project is then loaded again. Small helpers list and read files and write scripts.
 */
#include "sc_fixture.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/settings/plugin_params.h"
#include "core/view/diagram/color_settings.h"
#include "support/end_of_class.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace sc_test {

const char generatedGuidMarker[] = "<generated GUID>";

// Makes an entity that is ready for properties, with a long named id as its identifier. The
// identifier is entered twice, in the property list and as the property id, and points back to the
// entity. Both objects are registered for termination at the end of the test class.
model::entity_ptr entity(const QString &nameSpace, const QString &name)
{
    auto made = std::make_shared<model::entity>();
    tvltest::terminateAtEndOfClass(made);
    made->setNamespace(nameSpace);
    made->setName(name);
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    auto identifier = std::make_shared<model::property>(0, true);
    tvltest::terminateAtEndOfClass(identifier);
    identifier->setName(QStringLiteral("id"));
    identifier->getType()->setPrimitiveType(QStringLiteral("long"));
    identifier->setEntity(made);
    // An unsaved property has no id to serve as its key, so a negative one is used; property()
    // continues from here with -2.
    made->getListOfPropertyHelper(true)->insert(-1, identifier);
    made->setPropertyId(identifier);
    return made;
}

model::property_ptr property(const model::entity_ptr &owner, const QString &name, const QString &cppType)
{
    auto made = std::make_shared<model::property>(0, false);
    tvltest::terminateAtEndOfClass(made);
    made->setName(name);
    made->getType()->setPrimitiveType(cppType);
    made->setEntity(owner);
    const model::list_of_property_ptr list = owner->getListOfPropertyHelper(true);
    // The key follows from the count: with the identifier in the list it is -(1 + 1) = -2, then -3
    // and so on, and in an emptied list it is -1. Keys stay distinct as long as properties are
    // only added.
    list->insert(-(list->count() + 1), made);
    return made;
}

namespace {

model::property_ptr scRelation(const model::entity_ptr &owner, const QString &name, const model::entity_ptr &target,
                               model::relationship::type_relation kind)
{
    const model::property_ptr made = property(owner, name, QStringLiteral("long"));
    // Setting the target turns the plain long property into one that refers to an entity.
    made->getType()->setEntity(target);
    made->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
    auto link = std::make_shared<model::relationship>();
    link->setType(kind);
    // Both directions are set, because the relationship has to know the property that carries it
    // and the property has to lead to the relationship.
    link->setProperty(made);
    made->setRelation(link);
    return made;
}

bool scInsert(model::persistable &object)
{
    // A failure is logged and returned, but does not stop the test. The callers here ignore the
    // result, so a failed insert shows as a warning and later as missing data.
    const QSqlError error = object.kzInsert(QList<QString>(), nullptr, false);
    if (error.isValid())
        qWarning("insert failed: %s", qPrintable(error.text()));
    return !error.isValid();
}

void scColor(const QString &level, const QString &key, const QColor &contour)
{
    view::color_settings record;
    record.setColorLevel(level);
    record.setColorKey(key);
    record.setColor1(contour);
    // The only one of the colours with an alpha value, so a reader that drops transparency gives a
    // different result.
    record.setColor2(QColor(10, 20, 30, 128));
    record.setColor3(QColor(Qt::white));
    QFont font(QStringLiteral("Sans Serif"), 9);
    font.setBold(true);
    record.setFont(font);
    record.setFontColor(QColor(1, 2, 3));
    const QSqlError error = kz::dao::insert(record);
    if (error.isValid())
        qWarning("colour insert failed: %s", qPrintable(error.text()));
}

void scPluginRow(const QString &guid, const QString &key, const QString &value)
{
    model::plugin_params row;
    row.setGuid(guid);
    row.setParamKey(key);
    row.setParamValue(value);
    scInsert(row);
}

} // namespace

shop_ids saveShop(project_on_disk &disk)
{
    shop_ids ids;
    // Customer and Tag are saved first because the relations of Order refer to them.
    const model::entity_ptr customer = entity(QStringLiteral("shop::sales"), QStringLiteral("Customer"));
    property(customer, QStringLiteral("name"), QStringLiteral("QString"));
    disk.save(customer);
    const model::entity_ptr tag = entity(QStringLiteral("shop"), QStringLiteral("Tag"));
    property(tag, QStringLiteral("label"), QStringLiteral("QString"));
    disk.save(tag);

    const model::entity_ptr order = entity(QStringLiteral("shop::sales"), QStringLiteral("Order"));
    order->setTableName(QStringLiteral("t_order"));
    // Holds what JSON has to escape: quotes, a backslash, a tab, a line break and the control
    // character U+0001. The last word adds a letter that takes two bytes in UTF-8.
    order->setDescription(QString::fromUtf8("An order: \"quoted\", back\\slash,\ttab,\nline, \x01 and caf\xC3\xA9"));
    order->setMetaData(QStringLiteral("owner"), QStringLiteral("sales"));
    const model::property_ptr reference = property(order, QStringLiteral("reference"), QStringLiteral("QString"));
    reference->setMetaData(QStringLiteral("ui_label"), QStringLiteral("Reference"));
    reference->setMetaData(QStringLiteral("ui_order"), QStringLiteral("1"));
    reference->setAccessibility(static_cast<model::property::enum_accessibility>(7));
    // Marked as primary key although the entity keeps id as its identifier, so the two notions can
    // be told apart.
    property(order, QStringLiteral("flagged"), QStringLiteral("QString"))->setIsPrimaryKey(true);
    // Stored with an ordinary type, which is taken away in memory at the end of this function.
    property(order, QStringLiteral("untyped"), QStringLiteral("QString"));
    scRelation(order, QStringLiteral("customer"), customer, model::relationship::many_to_one);
    const model::property_ptr tags =
        scRelation(order, QStringLiteral("tags"), tag, model::relationship::many_to_many);
    // The extra table and both foreign keys must be set before Order is saved, as nothing writes
    // the relationship again later.
    tags->getRelation()->setExtraTable(QStringLiteral("t_order_tag"));
    tags->getRelation()->setForeignKey(QStringLiteral("order_id"));
    tags->getRelation()->setForeignKeyOwner(QStringLiteral("tag_id"));
    tags->getType()->setCollection(model::property_type::collection_std_vector);
    disk.save(order);
    ids.order = order->getId();

    const model::entity_ptr special = entity(QStringLiteral("shop::sales"), QStringLiteral("RushOrder"));
    // A derived entity without an identifier of its own: the list made by entity() is emptied and
    // the property id is reset. Its parent has already been saved at this point.
    special->setParent(order);
    special->getListOfPropertyHelper(true)->clear();
    special->setPropertyId(model::property_ptr());
    property(special, QStringLiteral("discount"), QStringLiteral("double"));
    disk.save(special);

    const model::entity_ptr archive = entity(QStringLiteral("shop"), QStringLiteral("Archive"));
    archive->setIsReadOnly(true);
    property(archive, QStringLiteral("year"), QStringLiteral("int"));
    disk.save(archive);
    QList<long> sharedFileIds;
    // The keys a_b::C and a::b_C differ, but with an underscore in place of the colons both read
    // a_b_C. They test names that fall together in this way.
    for (const QString &nameSpace : {QStringLiteral("a_b"), QStringLiteral("a")}) {
        const model::entity_ptr made = entity(nameSpace, nameSpace == QLatin1String("a") ? QStringLiteral("b_C")
                                                                                          : QStringLiteral("C"));
        property(made, QStringLiteral("value"), QStringLiteral("int"));
        disk.save(made);
        sharedFileIds << made->getId();
    }

    model::enumeration status;
    status.setNamespace(QStringLiteral("shop"));
    status.setName(QStringLiteral("Status"));
    status.addOrModifyKeyValue(QStringLiteral("open"), QStringLiteral("0"));
    status.addOrModifyKeyValue(QStringLiteral("closed"), QStringLiteral("9"));
    status.setProject(disk.project());
    const QSqlError statusError = status.kzSave(nullptr);
    if (statusError.isValid())
        qWarning("saving Status: %s", qPrintable(statusError.text()));
    // The id exists only after saving, and the colour and box rows below build their keys from it.
    ids.status = status.getId();

    // One comment carries a GUID in its metadata and the next has none, so both situations occur
    // in the same project.
    model::comment withGuid;
    withGuid.setTitle(QStringLiteral("Read me"));
    withGuid.setText(QStringLiteral("<b>bold</b>"));
    withGuid.setTextHtml(true);
    withGuid.setMetaData(QStringLiteral("TVL_GUID"), QStringLiteral("5b0e2c1a-7d3f-4e8a-9c21-0f6a8b9d4e17"));
    scInsert(withGuid);
    ids.commentWithGuid = withGuid.getId();
    model::comment withoutGuid;
    withoutGuid.setTitle(QStringLiteral("No GUID yet"));
    scInsert(withoutGuid);
    ids.commentWithoutGuid = withoutGuid.getId();

    const QString exportGuid = QStringLiteral("98D4B731-3D4B-4672-AADD-7B0C2E1480E0");
    scPluginRow(exportGuid, QStringLiteral("SOURCE_CONTROL_EXPORT_PATH"), QStringLiteral("export"));
    scPluginRow(QStringLiteral("2F0D4C7E-5B1A-4C39-8E6F-1D2A3B4C5D6E_WND_SOURCE_CONTROL_IMPORT"),
                QStringLiteral("SOURCE_CONTROL_IMPORT_PATH"), QStringLiteral("../tree"));
    scPluginRow(QStringLiteral("3A1B2C3D-4E5F-4061-8273-9495A6B7C8D9"), QStringLiteral("DB_Password"),
                QStringLiteral("secret"));

    scColor(QStringLiteral("PROJECT"), QStringLiteral("ENTITY_DEFAULT"), QColor(120, 120, 235));
    // No entity above lies in the namespace a::b, so this colour belongs to a name without
    // elements.
    scColor(QStringLiteral("NAMESPACE"), QStringLiteral("NAMESPACE_BACKGROUND|a::b"), QColor(1, 1, 1));
    scColor(QStringLiteral("ENTITY"), QStringLiteral("ENTITY_DEFAULT|%1").arg(ids.order), QColor(2, 2, 2));
    // The number 99 is not taken from a saved entity, unlike the id of Order above, and makes a
    // colour row without its element. A box row below does the same.
    scColor(QStringLiteral("ENTITY"), QStringLiteral("ENTITY_DEFAULT|99"), QColor(3, 3, 3));
    scColor(QStringLiteral("ENUM"), QStringLiteral("ENUM_DEFAULT|%1").arg(ids.status), QColor(4, 4, 4));
    scColor(QStringLiteral("COMMENT"), QStringLiteral("COMMENT_DEFAULT|%1").arg(ids.commentWithGuid),
            QColor(5, 5, 5));

    // Columns and values must match in number: x, y and then one value per flag. For Order the
    // values are 120.0, -35.5, 0, 0 with two flags, for Status -10, 20.5, 1 with one.
    const auto box = [&disk](const char *table, const char *flags, const QString &key, const QString &values) {
        disk.exec(QStringLiteral("INSERT INTO %1 (key, pos_x, pos_y, %2) VALUES ('%3', %4)")
                      .arg(QLatin1String(table), QLatin1String(flags), key, values));
    };
    const char *entityFlags = "expand_all_properties, expand_all_relations";
    const QString itemKey = QStringLiteral("ITEM_%1");
    box("t_view_entity_item", entityFlags, itemKey.arg(ids.order), QStringLiteral("120.0, -35.5, 0, 0"));
    box("t_view_entity_item", entityFlags, QStringLiteral("ITEM_99"), QStringLiteral("1, 2, 1, 1"));
    // The id doubles as the x position, so the boxes of the two entities with similar names can be
    // told apart by their content.
    for (const long sharing : sharedFileIds)
        box("t_view_entity_item", entityFlags, itemKey.arg(sharing), QStringLiteral("%1, 7.25, 1, 1").arg(sharing));
    box("t_view_enumeration_item", "expand_all_values", itemKey.arg(ids.status), QStringLiteral("-10, 20.5, 1"));
    box("t_view_comment_item", "expand_comment_text", itemKey.arg(ids.commentWithGuid), QStringLiteral("300, 0, 0"));

    // The rows above were partly written by plain SQL, so the project is loaded again before its
    // parameters are changed.
    const model::project_ptr project = disk.reload();
    if (const model::project_params_ptr params = project->getParams()) {
        model::project_params::type_lst_plugin_script scripts;
        // One list has two scripts and the other only one, so a reader must not count on a second
        // entry.
        scripts.insert(exportGuid, QList<QString>({QStringLiteral("before.sh"), QStringLiteral("after.sh")}));
        scripts.insert(QStringLiteral("only-before"), QList<QString>({QStringLiteral("first.sh")}));
        (void)params->setListOfPluginScript(scripts);
        params->setMetaData(QStringLiteral("TVL_GUID"), QStringLiteral("c3d2e1f0-1234-4abc-8def-0123456789ab"));
        const QSqlError stored = params->kzUpdate(
            kz::KzSqlQuery(), QList<QString>({QStringLiteral("list_meta_data_new")}), QList<QString>(), nullptr, false);
        // qFail marks the running test as failed but does not return, so the steps below are still
        // carried out.
        if (stored.isValid())
            QTest::qFail(qPrintable(stored.text()), __FILE__, __LINE__);
    }
    // Comes after the last insert and update of model objects, since such a write could set dates
    // of its own. Every row then has the creation date 2 January 2024, 03:04:05, and the
    // modification date 3 February 2024, 04:05:06.
    for (const char *table : {"t_entity", "t_property", "t_property_type", "t_relationship", "t_enumeration",
                              "t_comment", "t_project_params", "t_plugin_params", "t_project"})
        disk.exec(QStringLiteral("UPDATE %1 SET dt_creation = '20240102030405', dt_modification = '20240203040506'")
                      .arg(QLatin1String(table)));
    // Loaded once more so that the objects in memory have the fixed dates.
    const model::project_ptr fixed = disk.reload();
    for (const auto &pair : *fixed->getListOfAllEntities()) {
        const model::list_of_property_ptr list = pair.second->getListOfPropertyHelper(true);
        for (long i = 0; list && i < list->count(); ++i) {
            // The type is removed in memory only and the file keeps it. Another reload would bring
            // it back, so a test that needs the untyped property must use the project as it is
            // now.
            if (list->getByPosition(i)->getName() == QLatin1String("untyped"))
                list->getByPosition(i)->setType(model::property_type_ptr());
        }
    }
    return ids;
}

QStringList treeFiles(const QString &dir)
{
    QStringList files;
    // Hidden and special files are included so that leftovers do not go unnoticed. A directory
    // that does not exist gives an empty list, just like an empty one.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    // The iterator promises no order, so sorting is what makes two lists comparable.
    files.sort();
    return files;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields the marker, so a comparison with expected content fails
    // visibly instead of matching an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeScript(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // An existing file is replaced, and a write that takes fewer bytes than given counts as a
    // failure. No execute permission is set here.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace sc_test
