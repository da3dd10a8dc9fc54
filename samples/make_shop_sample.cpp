// Makes the sample project "shop" through the model: a small shop in two
// namespaces (shop: Customer, Address, Order, OrderLine; catalog: Product,
// Book derived from it, Tag), every relationship kind, the enumerations
// shop::Status and catalog::Format used by properties, one comment, and a
// stored place for every box, laid out without overlaps. Usage:
// make_shop_sample <dir>; writes <dir>/shop.tvl, replacing an older one. A
// fixture of the build, not installed.

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/model_helper.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/registry/kz_class_x.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointF>
#include <QSqlError>

#include <cstdio>
#include <vector>

namespace {

using model::relationship;

// What the sample made, terminated at the end so that nothing it holds
// outlives the program.
struct made_elements
{
    // newEntity and newEnumeration append here as soon as the object exists, before any save, so
    // the destructor also covers what was made when makeShop returns early.
    std::vector<model::entity_ptr> entities;
    std::vector<model::enumeration_ptr> enumerations;
    std::vector<model::comment_ptr> comments;

    // An inverse is reached only through an entity's property and its relationship, so the
    // inverses are terminated while the entities are still intact. Properties without a
    // relationship, and relationships without an inverse, are skipped.
    ~made_elements()
    {
        // The inverses that the saves made hang on the relationships only.
        for (const model::entity_ptr &entity : entities)
            for (const auto &each : *entity->getListOfPropertyHelper(true))
                if (const model::relationship_ptr relation = each.second->getRelation())
                    if (const model::property_ptr inverse = relation->getInverse())
                        inverse->terminate();
        for (const model::entity_ptr &entity : entities)
            entity->terminate();
        for (const model::enumeration_ptr &enumeration : enumerations)
            enumeration->terminate();
    }
};

// Adds a property to the owner's list under a negative key, one below minus the current count:
// with only the identifier in the list the count is 1 and the key is -2, and the next property
// gets -3. Keys stay distinct as long as entries are only added. The owner must already have a
// list, which newEntity gives it.
model::property_ptr addProperty(const model::entity_ptr &owner, const QString &name, const QString &cppType)
{
    auto made = std::make_shared<model::property>(0, false);
    made->setName(name);
    made->getType()->setPrimitiveType(cppType);
    made->setEntity(owner);
    const model::list_of_property_ptr list = owner->getListOfPropertyHelper(true);
    list->insert(-(list->count() + 1), made);
    return made;
}

// A property of `owner` whose value is one of the enumeration's values.
void addEnumProperty(const model::entity_ptr &owner, const QString &name,
                     const model::enumeration_ptr &enumeration)
{
    const model::property_ptr made = addProperty(owner, name, enumeration->getKey());
    made->getType()->setEnumeration(enumeration);
}

// A property of `owner` carrying a relationship of that kind to `target`:
// a pointer for the "to one" kinds, a list of pointers for the "to many".
model::property_ptr addRelation(const model::entity_ptr &owner, const QString &name,
                                const model::entity_ptr &target, relationship::type_relation kind)
{
    // The type name is long, the same as that of the identifier newEntity makes; the target
    // entity, the shared pointer and, where needed, the vector are set on top of it.
    const model::property_ptr made = addProperty(owner, name, QStringLiteral("long"));
    made->getType()->setEntity(target);
    made->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
    // The other kinds stay a single pointer: Customer's address is one pointer, while Product's
    // tags are a vector of them.
    if (kind == relationship::one_to_many || kind == relationship::many_to_many)
        made->getType()->setCollection(model::property_type::collection_std_vector);
    // Property and relationship refer to each other, so both directions are set. The property is
    // returned so that the caller can still complete the relationship before the save, as makeShop
    // does for the tags.
    auto link = std::make_shared<relationship>();
    link->setType(kind);
    link->setProperty(made);
    made->setRelation(link);
    return made;
}

// Makes an entity with an empty property list and records it in `made`. With a base it returns
// before the identifier is made, so a derived entity has no id property of its own.
model::entity_ptr newEntity(made_elements &made, const QString &nameSpace, const QString &name,
                            const model::entity_ptr &base = nullptr)
{
    auto entity = std::make_shared<model::entity>();
    entity->setNamespace(nameSpace);
    entity->setName(name);
    entity->setTableName(QStringLiteral("t_") + name.toLower());
    entity->setListOfProperty(std::make_shared<model::list_of_property>());
    made.entities.push_back(entity);
    if (base) {
        entity->setParent(base);
        return entity;
    }
    auto identifier = std::make_shared<model::property>(0, true);
    identifier->setName(QStringLiteral("id"));
    identifier->getType()->setPrimitiveType(QStringLiteral("long"));
    identifier->setEntity(entity);
    // The identifier takes -1, the key addProperty would compute for an empty list, so the
    // properties that follow start at -2.
    entity->getListOfPropertyHelper(true)->insert(-1, identifier);
    entity->setPropertyId(identifier);
    return entity;
}

// Each value is stored with its position as text: for Status, open gets 0, paid 1 and shipped 2.
// Reordering the list changes these numbers.
model::enumeration_ptr newEnumeration(made_elements &made, const QString &nameSpace, const QString &name,
                                      const QStringList &values)
{
    auto enumeration = std::make_shared<model::enumeration>();
    enumeration->setNamespace(nameSpace);
    enumeration->setName(name);
    for (int i = 0; i < values.size(); ++i)
        enumeration->addOrModifyKeyValue(values.at(i), QString::number(i));
    made.enumerations.push_back(enumeration);
    return enumeration;
}

// Turns a step's error into a flag: true when there was none, otherwise false after a line on
// stderr that names the step, so callers can chain steps or return at once.
bool check(const QSqlError &error, const char *step)
{
    if (error.isValid())
        std::fprintf(stderr, "make_shop_sample: %s: %s\n", step, qPrintable(error.text()));
    return !error.isValid();
}

bool saveEntity(const model::entity_ptr &entity, const model::project_ptr &project)
{
    entity->setProject(project);
    model::list_of_property_ptr none;
    return check(tools::model_helper::saveEntity(entity.get(), &none, nullptr), "saving an entity");
}

bool saveEnumeration(const model::enumeration_ptr &enumeration, const model::project_ptr &project)
{
    enumeration->setProject(project);
    return check(enumeration->kzSave(nullptr), "saving an enumeration");
}

// The stored place of a box; a new row has its sections open.
template <class Box>
bool placeBox(long id, const QPointF &at)
{
    // Only the key and the position are set here. The key joins the prefix and the element's id,
    // so id 7 gives ITEM_7; the element must be saved first, so that its id is the one in the
    // project.
    Box row;
    row.setKey(QStringLiteral("ITEM_") + QString::number(id));
    row.setPosX(at.x());
    row.setPosY(at.y());
    return check(kz::dao::save(row), "saving a box place");
}

bool placeEntity(const model::entity_ptr &entity, const QPointF &at)
{
    return placeBox<view::entity_item>(entity->getId(), at);
}

// Creates and saves the elements in dependency order: the enumerations first, then each entity
// after those it points to or derives from, so Address precedes Customer, Tag precedes Product,
// and Order and Product precede OrderLine. The boxes come last, since their keys need the saved
// ids. It returns false at the first failed step and leaves the cleanup to main.
bool makeShop(made_elements &made, const model::project_ptr &project)
{
    const auto status = newEnumeration(made, QStringLiteral("shop"), QStringLiteral("Status"),
                                       {QStringLiteral("open"), QStringLiteral("paid"), QStringLiteral("shipped")});
    const auto format = newEnumeration(made, QStringLiteral("catalog"), QStringLiteral("Format"),
                                       {QStringLiteral("paperback"), QStringLiteral("hardcover"),
                                        QStringLiteral("ebook")});
    if (!saveEnumeration(status, project) || !saveEnumeration(format, project))
        return false;

    const auto address = newEntity(made, QStringLiteral("shop"), QStringLiteral("Address"));
    addProperty(address, QStringLiteral("street"), QStringLiteral("QString"));
    addProperty(address, QStringLiteral("city"), QStringLiteral("QString"));
    if (!saveEntity(address, project))
        return false;

    const auto customer = newEntity(made, QStringLiteral("shop"), QStringLiteral("Customer"));
    addProperty(customer, QStringLiteral("name"), QStringLiteral("QString"));
    addProperty(customer, QStringLiteral("birthday"), QStringLiteral("QDate"));
    addProperty(customer, QStringLiteral("vip"), QStringLiteral("bool"));
    addRelation(customer, QStringLiteral("address"), address, relationship::one_to_one);
    if (!saveEntity(customer, project))
        return false;

    const auto tag = newEntity(made, QStringLiteral("catalog"), QStringLiteral("Tag"));
    addProperty(tag, QStringLiteral("label"), QStringLiteral("QString"));
    if (!saveEntity(tag, project))
        return false;

    const auto product = newEntity(made, QStringLiteral("catalog"), QStringLiteral("Product"));
    addProperty(product, QStringLiteral("title"), QStringLiteral("QString"));
    addProperty(product, QStringLiteral("price"), QStringLiteral("double"));
    addProperty(product, QStringLiteral("weight"), QStringLiteral("float"));
    addProperty(product, QStringLiteral("picture"), QStringLiteral("QByteArray"));
    const model::relationship_ptr tagging =
        addRelation(product, QStringLiteral("tags"), tag, relationship::many_to_many)->getRelation();
    // The link table and its two columns are named between addRelation and saveEntity, so that the
    // save already sees them.
    tagging->setExtraTable(QStringLiteral("t_product_tag"));
    // The "foreign key" names the owner's link column.
    tagging->setForeignKey(QStringLiteral("product_id"));
    tagging->setForeignKeyOwner(QStringLiteral("tag_id"));
    if (!saveEntity(product, project))
        return false;

    // With a base given the list starts empty, so isbn, pages and format get the keys -1, -2 and
    // -3.
    const auto book = newEntity(made, QStringLiteral("catalog"), QStringLiteral("Book"), product);
    addProperty(book, QStringLiteral("isbn"), QStringLiteral("QString"));
    addProperty(book, QStringLiteral("pages"), QStringLiteral("int"));
    addEnumProperty(book, QStringLiteral("format"), format);
    if (!saveEntity(book, project))
        return false;

    // Saving the many-to-one side adds the one-to-many inverse to Customer.
    const auto order = newEntity(made, QStringLiteral("shop"), QStringLiteral("Order"));
    addProperty(order, QStringLiteral("reference"), QStringLiteral("QString"));
    addProperty(order, QStringLiteral("placed"), QStringLiteral("QDateTime"));
    addEnumProperty(order, QStringLiteral("status"), status);
    addRelation(order, QStringLiteral("customer"), customer, relationship::many_to_one);
    if (!saveEntity(order, project))
        return false;

    const auto line = newEntity(made, QStringLiteral("shop"), QStringLiteral("OrderLine"));
    addProperty(line, QStringLiteral("quantity"), QStringLiteral("long long"));
    addProperty(line, QStringLiteral("discount"), QStringLiteral("qint16"));
    addRelation(line, QStringLiteral("order"), order, relationship::many_to_one);
    addRelation(line, QStringLiteral("product"), product, relationship::many_to_one);
    if (!saveEntity(line, project))
        return false;

    auto note = std::make_shared<model::comment>();
    note->setTitle(QStringLiteral("The shop"));
    note->setText(QStringLiteral("A customer places orders; each order line sells a product of the catalog. "
                                 "A book is a product with an ISBN."));
    made.comments.push_back(note);
    if (!check(note->kzInsert(QList<QString>(), nullptr, false), "saving the comment"))
        return false;

    // Columns 300 apart, rows where the tallest box of the row above ends.
    const bool placed =
        placeEntity(customer, QPointF(0.0, 0.0)) && placeEntity(address, QPointF(0.0, 380.0))
        && placeEntity(order, QPointF(300.0, 0.0)) && placeEntity(line, QPointF(300.0, 380.0))
        && placeEntity(product, QPointF(600.0, 0.0)) && placeEntity(tag, QPointF(900.0, 0.0))
        && placeEntity(book, QPointF(600.0, 380.0))
        && placeBox<view::enumeration_item>(status->getId(), QPointF(0.0, 680.0))
        && placeBox<view::enumeration_item>(format->getId(), QPointF(900.0, 380.0))
        && placeBox<view::comment_item>(note->getId(), QPointF(300.0, 680.0));
    // The chain stops at the first place that cannot be saved, so true means that all ten boxes
    // have one.
    return placed;
}

} // namespace

// Exit status: 0 when the whole project was made, 1 when the directory could not be made or a step
// of makeShop failed, 2 for a wrong argument count.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrelo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavrelo"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_shop_sample <directory>\n");
        return 2;
    }
    const QString dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // mkpath also succeeds when the directory exists, so the program can run again on the same
    // one.
    if (!QDir().mkpath(dir))
        return 1;

    kz::KzClassX::registerAllClasses(true, true);
    context::ctx_global::loadContext();
    auto project = std::make_shared<model::project>();
    project->setLocation(dir);
    project->setName(QStringLiteral("shop"));
    project->setId(1);
    // getKey() serves as the path of the project file, so the location and the name are set first.
    // The older file goes before the context is loaded, so that the sample does not add to old
    // rows. When there is none, remove returns false, which is ignored.
    QFile::remove(project->getKey());
    context::ctx_project::setProject(project);
    context::ctx_project::loadContext();
    bool made = false;
    {
        // The inner scope makes the destructor of the elements run here, before the project is
        // terminated and the databases are cleared.
        made_elements elements;
        made = makeShop(elements, project);
    }
    project->terminate();
    // The databases are cleared before a failed run deletes its file below, because some platforms
    // refuse to remove a file that is still open.
    kz::KzSqlDatabase::clearAllDatabases();
    if (!made)
        QFile::remove(project->getKey());
    return made ? 0 : 1;
}
