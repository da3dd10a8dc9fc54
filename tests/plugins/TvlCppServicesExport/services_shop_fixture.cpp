/*
 * Builds a small project in memory, makes it the current one and runs single placeholders of the
 * services export against it. The constructor prepares the contexts and settings first and fills
 * the project last, because addEntity looks up the current project and inserts into its list.
 * placeholderText works through builder(), which creates a builder on first use and keeps it until
 * saveAndReload or the destructor drops it. The current project lives in the shared context and
 * not in the fixture, so the contexts are restarted at both ends of a fixture's life.
 */
#include "services_shop_fixture.h"

#include "cpp_services_builder_helper.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/settings/global_params.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/plugin_settings_rows.h"
#include "core/tools/model_helper.h"
#include "support/end_of_class.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlError>
#include <QTest>

namespace services_test {

namespace {

// mkpath succeeds on a folder that already exists, so the folder getters can be called repeatedly
// and their folder is created on first use.
QString servicesTestFolder(const QString &root, const QString &name)
{
    const QString path = QDir(root).filePath(name);
    QDir().mkpath(path);
    return path;
}

// Creates the entities before their properties, since a relation needs its target: sales::Order
// and Customer point at each other.
void servicesTestShopModel(shop_fixture &shop)
{
    const model::entity_ptr order = shop.addEntity(1, QStringLiteral("sales::Order"));
    const model::entity_ptr customer = shop.addEntity(2, QStringLiteral("Customer"));
    const model::entity_ptr vip = shop.addEntity(3, QStringLiteral("VipCustomer"));
    const model::entity_ptr country = shop.addEntity(4, QStringLiteral("ref::Country"));
    const model::entity_ptr auditable = shop.addEntity(5, QStringLiteral("Auditable"));
    const model::entity_ptr draft = shop.addEntity(6, QStringLiteral("Draft"));

    order->setTableName(QStringLiteral("t_order"));
    // Has to come before the addProperty calls below, which copy the entity's version at that
    // moment.
    order->setVersion(3);
    order->setDescription(QStringLiteral("Orders */ placed\nby customers"));
    order->setTriggerBeforeInsert(true);
    order->setTriggerAfterUpdate(true);
    shop.addProperty(order, 11, QStringLiteral("id"), QStringLiteral("long"), true);
    shop.addProperty(order, 12, QStringLiteral("note"), QStringLiteral("QString"))
        ->getType()
        ->setDefaultValue(QStringLiteral("a \"b\" \\c"));
    const model::property_ptr quantity = shop.addProperty(order, 13, QStringLiteral("quantity"), QStringLiteral("int"));
    quantity->getType()->setDecoration(model::property_type::decoration_boost_optional);
    quantity->setDescription(QStringLiteral("How many */ ordered\nin units\\"));
    const model::property_ptr buyer =
        shop.addRelation(order, 14, QStringLiteral("customer"), customer, model::relationship::many_to_one);
    buyer->setColumnName(QStringLiteral("customer_code"));

    shop.addProperty(customer, 21, QStringLiteral("code"), QStringLiteral("QString"), true);
    const model::property_ptr orders =
        shop.addRelation(customer, 22, QStringLiteral("orders"), order, model::relationship::one_to_many);
    // Names the property on the other side, customer, and not its column customer_code.
    orders->getRelation()->setForeignKey(QStringLiteral("customer"));
    // addRelation knows one side only, so the two relations are tied to each other here, once both
    // exist.
    orders->getRelation()->setInverse(buyer);
    buyer->getRelation()->setInverse(orders);

    vip->setParent(customer);
    shop.addProperty(vip, 31, QStringLiteral("level"), QStringLiteral("int"));

    country->setIsReadOnly(true);
    shop.addProperty(country, 41, QStringLiteral("id"), QStringLiteral("long"), true);
    shop.addProperty(country, 42, QStringLiteral("name"), QStringLiteral("QString"));

    auditable->setIsAbstract(true);
    shop.addProperty(auditable, 51, QStringLiteral("id"), QStringLiteral("long"), true);
    shop.addProperty(auditable, 52, QStringLiteral("createdBy"), QStringLiteral("QString"));

    draft->setMetaData(QStringLiteral("CPP_SERVICES_EXPORT"), QStringLiteral("False"));
    shop.addProperty(draft, 61, QStringLiteral("id"), QStringLiteral("long"), true);
    shop.addProperty(draft, 62, QStringLiteral("text"), QStringLiteral("QString"));
}

} // namespace

shop_fixture::shop_fixture() : m_data(std::make_unique<context_test::app_data_dir>())
{
    context_test::restartContexts();
    context::ctx_global::loadContext();
    (void)context::ctx_global::getGlobalParams()->setKzeronPath(kzeronDir());
    const model::project_ptr made = context_test::newProject(root(), QStringLiteral("shop"));
    made->setId(1);
    made->setListOfAllEntities(std::make_shared<model::list_of_entity>());
    context::ctx_project::setProject(made);
    // The returned QSqlError is valid when something went wrong, hence the negated check below.
    // Calling qVerify directly records a failure without leaving the constructor.
    const QSqlError stored = plugin::settings_rows::save(QString::fromLatin1(plugin::guid::cpp_export),
        {{QStringLiteral("CPP_EXPORT_PATH"), entitiesDir()},
         {QStringLiteral("RELATIVE_PATH_KZERON"), false}});
    QTest::qVerify(!stored.isValid(), "save", "", __FILE__, __LINE__);
    plugin.setCppExportPath(servicesDir());
    plugin.setUseRelativePath(true);
    servicesTestShopModel(*this);
}

shop_fixture::~shop_fixture()
{
    // The builder holds a pointer to the plug-in and has worked on this project, so it goes before
    // the project is terminated. The contexts are restarted last, as project() still needs them.
    m_builder.reset();
    if (const model::project_ptr current = project())
        current->terminate();
    context_test::restartContexts();
}

QString shop_fixture::entitiesDir() const
{
    return servicesTestFolder(root(), QStringLiteral("entities"));
}

QString shop_fixture::servicesDir() const
{
    return servicesTestFolder(root(), QStringLiteral("services"));
}

QString shop_fixture::serverDir() const
{
    return servicesTestFolder(root(), QStringLiteral("server"));
}

QString shop_fixture::kzeronDir() const
{
    return servicesTestFolder(root(), QStringLiteral("kz"));
}

// Asks the context on each call, so after saveAndReload it returns the new project, while entity
// pointers taken earlier still belong to the terminated one.
model::project_ptr shop_fixture::project() const
{
    return context::ctx_project::getProject();
}

model::entity_ptr shop_fixture::addEntity(long id, const QString &key)
{
    auto made = std::make_shared<model::entity>(id);
    tvltest::terminateAtEndOfClass(made);
    // Splits at the last separator, so nested namespaces stay together: sales::Order gives index
    // 5, namespace sales and name Order; a::b::C gives a::b and C. Without a separator the index
    // is -1 and the whole key is the name.
    const qsizetype last = key.lastIndexOf(QStringLiteral("::"));
    made->setNamespace(last < 0 ? QString() : key.left(last));
    made->setName(last < 0 ? key : key.mid(last + 2));
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    made->setProject(project());
    project()->getListOfAllEntities()->insert(id, made);
    return made;
}

model::property_ptr shop_fixture::addProperty(const model::entity_ptr &owner, long id, const QString &name,
                                              const QString &cppType, bool primaryKey)
{
    auto made = std::make_shared<model::property>(id, primaryKey);
    tvltest::terminateAtEndOfClass(made);
    made->setName(name);
    made->setOrder(static_cast<int>(id));
    made->setVersion(owner->getVersion());
    made->getType()->setPrimitiveType(cppType);
    made->setEntity(owner);
    // A key property goes into this list as well as into setPropertyId, which is why it takes up a
    // position when tests count through the list.
    owner->getListOfPropertyHelper(true)->insert(id, made);
    if (primaryKey)
        owner->setPropertyId(made);
    return made;
}

model::property_ptr shop_fixture::addRelation(const model::entity_ptr &owner, long id, const QString &name,
                                              const model::entity_ptr &target, model::relationship::type_relation kind)
{
    // The C++ type is the target's key, so the target must already have its namespace and name.
    const model::property_ptr carrier = addProperty(owner, id, name, target->getKey());
    carrier->getType()->setEntity(target);
    carrier->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
    if (kind == model::relationship::one_to_many || kind == model::relationship::many_to_many)
        carrier->getType()->setCollection(model::property_type::collection_std_vector);
    auto link = std::make_shared<model::relationship>(id * 10);
    link->setType(kind);
    link->setProperty(carrier);
    carrier->setRelation(link);
    return carrier;
}

void shop_fixture::saveAndReload()
{
    const model::project_ptr current = project();
    for (const auto &pair : *current->getListOfAllEntities()) {
        // Clears the entity's own id only; the list entry keeps its old key, so the loop is not
        // disturbed.
        pair.second->setId(0);
        model::list_of_property_ptr none;
        const QSqlError error = tools::model_helper::saveEntity(pair.second.get(), &none, nullptr);
        if (error.isValid())
            qWarning("saving %s: %s", qPrintable(pair.second->getName()), qPrintable(error.text()));
    }
    // Dropped before its project is terminated; the next builder() call makes a new one over the
    // project read back. Root, name and id below repeat the constructor's, so the fetch addresses
    // the same project.
    m_builder.reset();
    current->terminate();
    const model::project_ptr fresh = context_test::newProject(root(), QStringLiteral("shop"));
    fresh->setId(1);
    context::ctx_project::setProject(fresh);
    const QSqlError error = fresh->kzFetchById(nullptr);
    if (error.isValid())
        qWarning("reading the project: %s", qPrintable(error.text()));
}

// Compares the full key, so Order alone does not find sales::Order. An unknown key gives a null
// pointer, which tests that dereference the result at once must avoid.
model::entity_ptr shop_fixture::entity(const QString &key) const
{
    for (const auto &pair : *project()->getListOfAllEntities()) {
        if (pair.second && pair.second->getKey() == key)
            return pair.second;
    }
    return nullptr;
}

QString placeholderText(shop_fixture &shop, model::entity &entity, const QString &name, const QString &before)
{
    // The template consists of the placeholder alone; entry 1 of the parser's two lists is its
    // text and its action, which are handed to the dispatch as a run would do.
    const tools::cpp_services_template_parser parser(QStringLiteral("@@") + name + QStringLiteral("@@"));
    QString text = before;
    tools::cpp_services_builder_invoker<model::entity>::invoke(shop.builder(), text, *shop.project(), entity,
                                                               parser.getListOfText().at(1),
                                                               parser.getListOfAction().at(1));
    return text;
}

QString maskedDates(QString text)
{
    // Compiled once and reused. It goes by digit count, not by valid dates, and stops at the
    // minutes, so seconds after them would stay in the text.
    static const QRegularExpression date(QStringLiteral("\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}"));
    return text.replace(date, QStringLiteral("<date>"));
}

plugin::cpp_services_builder &shop_fixture::builder()
{
    // init runs once per builder, so repeated placeholderText calls in a test share one prepared
    // builder.
    if (!m_builder) {
        m_builder = std::make_unique<plugin::cpp_services_builder>(&plugin);
        m_builder->init();
    }
    return *m_builder;
}

} // namespace services_test
