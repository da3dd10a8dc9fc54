// Makes the sample project "shop" through the model: shop::Customer and
// shop::Order related one-to-many with the inverse many-to-one, the
// enumeration shop::Status and one comment. Usage: make_shop_sample <dir>;
// writes <dir>/shop.tvl, replacing an older one. A fixture of the build,
// not installed.

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/comment.h"
#include "core/model/entity.h"
#include "core/model/enumeration.h"
#include "core/model/project.h"
#include "core/model/property.h"
#include "core/model/property_type.h"
#include "core/model/relationship.h"
#include "core/tools/model_helper.h"
#include "kzeron/kz_class_x.h"
#include "kzeron/kz_sql_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>

#include <cstdio>

namespace {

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

model::entity_ptr newEntity(const QString &name)
{
    auto made = std::make_shared<model::entity>();
    made->setNamespace(QStringLiteral("shop"));
    made->setName(name);
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    auto identifier = std::make_shared<model::property>(0, true);
    identifier->setName(QStringLiteral("id"));
    identifier->getType()->setPrimitiveType(QStringLiteral("long"));
    identifier->setEntity(made);
    made->getListOfPropertyHelper(true)->insert(-1, identifier);
    made->setPropertyId(identifier);
    return made;
}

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

bool makeShop(const model::project_ptr &project)
{
    const model::entity_ptr customer = newEntity(QStringLiteral("Customer"));
    addProperty(customer, QStringLiteral("name"), QStringLiteral("QString"));
    if (!saveEntity(customer, project))
        return false;

    // Saving the many-to-one side adds the one-to-many inverse to Customer.
    const model::entity_ptr order = newEntity(QStringLiteral("Order"));
    order->setTableName(QStringLiteral("t_order"));
    addProperty(order, QStringLiteral("reference"), QStringLiteral("QString"));
    const model::property_ptr buyer = addProperty(order, QStringLiteral("customer"), QStringLiteral("long"));
    buyer->getType()->setEntity(customer);
    buyer->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
    auto link = std::make_shared<model::relationship>();
    link->setType(model::relationship::many_to_one);
    link->setProperty(buyer);
    buyer->setRelation(link);
    if (!saveEntity(order, project))
        return false;

    model::enumeration status;
    status.setNamespace(QStringLiteral("shop"));
    status.setName(QStringLiteral("Status"));
    status.addOrModifyKeyValue(QStringLiteral("open"), QStringLiteral("0"));
    status.addOrModifyKeyValue(QStringLiteral("paid"), QStringLiteral("1"));
    status.addOrModifyKeyValue(QStringLiteral("shipped"), QStringLiteral("2"));
    status.setProject(project);
    if (!check(status.kzSave(nullptr), "saving the enumeration"))
        return false;

    model::comment note;
    note.setTitle(QStringLiteral("Sample"));
    note.setText(QStringLiteral("A customer places orders; each order has a status."));
    return check(note.kzInsert(QList<QString>(), nullptr, false), "saving the comment");
}

} // namespace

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
    if (!QDir().mkpath(dir))
        return 1;

    kz::KzClassX::registerAllClasses(true, true);
    context::ctx_global::loadContext();
    auto project = std::make_shared<model::project>();
    project->setLocation(dir);
    project->setName(QStringLiteral("shop"));
    project->setId(1);
    QFile::remove(project->getKey());
    context::ctx_project::setProject(project);
    context::ctx_project::loadContext();
    const bool made = makeShop(project);
    project->terminate();
    kz::KzSqlDatabase::clearAllDatabases();
    if (!made)
        QFile::remove(project->getKey());
    return made ? 0 : 1;
}
