// The name of a copy: the first free "<name>_copy_N" among the stored objects
// of the same class and namespace. One table for every class that clones.

#include "core/model/cloning/clone_name.h"
#include "core/model/model_test_fixture.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "support/test_registry.h"

#include <QtTest>

#include <functional>

using namespace model_test;

namespace {

// How the table reaches one class: store a row "namespace|name", and clone the
// stored row of a name in a namespace, giving the copy's name (or the error
// text).
struct CloneKind
{
    QString table;
    std::function<QString(const QString &nameSpace, const QString &name)> cloneName;
};

QString cloneEnumeration(const QString &nameSpace, const QString &name)
{
    const auto source = std::make_shared<model::enumeration>();
    source->setNamespace(nameSpace);
    source->setName(name);
    source->addOrModifyKeyValue(QStringLiteral("A"), QStringLiteral("1"));
    const QSqlError stored = source->kzSave(nullptr);
    if (stored.isValid())
        return stored.text();
    // Storing wrote an absent namespace as empty text; the search must find
    // names without namespace also for an object that holds a null text.
    source->setNamespace(nameSpace);
    model::enumeration_ptr clone;
    const QSqlError error = source->kzClone(clone, nullptr);
    return error.isValid() ? error.text() : clone->getName();
}

QString cloneEntity(const QString &nameSpace, const QString &name)
{
    const auto source = std::make_shared<model::entity>();
    source->setNamespace(nameSpace);
    source->setName(name);
    auto key = std::make_shared<model::property>(0, true);
    key->setName(QStringLiteral("id"));
    auto plain = std::make_shared<model::property>(0, false);
    plain->setName(QStringLiteral("label"));
    key->setEntity(source);
    plain->setEntity(source);
    auto properties = std::make_shared<model::list_of_property>();
    properties->insert(-1, key);
    properties->insert(-2, plain);
    source->setPropertyId(key);
    source->setListOfProperty(properties);
    const QSqlError stored = source->kzSave(model::list_of_property_ptr(), nullptr);
    if (stored.isValid())
        return stored.text();
    source->setNamespace(nameSpace);
    model::entity_ptr clone;
    const QSqlError error = source->kzClone(clone, nullptr);
    const QString result = error.isValid() ? error.text() : clone->getName();
    source->terminate();
    if (clone)
        clone->terminate();
    return result;
}

QHash<QString, CloneKind> cloneKinds()
{
    return {
        {QStringLiteral("enumeration"), {QStringLiteral("t_enumeration"), cloneEnumeration}},
        {QStringLiteral("entity"), {QStringLiteral("t_entity"), cloneEntity}},
    };
}

// Adds a row named by the kind and the behaviour; the source is in the
// namespace "app" unless one is given ("" for none).
void addRow(const QString &kind, const QString &behaviour, const QString &name,
            const QStringList &stored, const QString &clone,
            const QString &nameSpace = QStringLiteral("app"))
{
    QTest::newRow(qPrintable(kind + QStringLiteral(": ") + behaviour))
        << kind << nameSpace << name << stored << clone;
}

} // namespace

class CloneNameTest : public QObject
{
    Q_OBJECT

private slots:
    void cloneName_data();
    void cloneName();
};

TVL_TEST_CLASS(CloneNameTest);

void CloneNameTest::cloneName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("nameSpace");
    QTest::addColumn<QString>("name");
    // Rows stored beside the source, "namespace|name".
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("clone");

    const QString e = QStringLiteral("enumeration");
    addRow(e, "the first copy", "Color", {}, "Color_copy_1");
    addRow(e, "the next free number", "Color", {"app|Color_copy_1"}, "Color_copy_2");
    addRow(e, "taken numbers are passed over", "Color", {"app|Color_copy_1", "app|Color_copy_2"},
           "Color_copy_3");
    addRow(e, "names of another namespace do not count", "Color", {"gfx|Color_copy_1"},
           "Color_copy_1");
    addRow(e, "a copy continues after its number", "Color_copy_3", {}, "Color_copy_4");
    addRow(e, "a copy passes over taken numbers", "Color_copy_3", {"app|Color_copy_4"},
           "Color_copy_5");
    addRow(e, "underscores before the copy mark stay", "A_B_copy_2", {}, "A_B_copy_3");
    addRow(e, "number 0 is no copy number", "Color_copy_0", {}, "Color_copy_0_copy_1");
    addRow(e, "a text is no copy number", "Color_copy_x", {}, "Color_copy_x_copy_1");
    addRow(e, "the copy mark needs a name before it", "copy_2", {}, "copy_2_copy_1");
    addRow(e, "the copy mark is case-sensitive", "Color_Copy_2", {}, "Color_Copy_2_copy_1");
    addRow(e, "a number beyond 32 bits is no copy number", "Color_copy_4294967296", {},
           "Color_copy_4294967296_copy_1");
    addRow(e, "without namespace, names without namespace count", "Color",
           {"|Color_copy_1", "app|Color_copy_2"}, "Color_copy_2", "");

    const QString n = QStringLiteral("entity");
    addRow(n, "the first copy", "Order", {}, "Order_copy_1");
    addRow(n, "taken numbers are passed over", "Order", {"app|Order_copy_1", "app|Order_copy_2"},
           "Order_copy_3");
    addRow(n, "names of another namespace do not count", "Order", {"shop|Order_copy_1"},
           "Order_copy_1");
    addRow(n, "a copy continues after its number", "Order_copy_7", {}, "Order_copy_8");
    addRow(n, "number 0 is no copy number", "Order_copy_0", {}, "Order_copy_0_copy_1");
    addRow(n, "a text is no copy number", "Order_copy_x", {"app|Order_copy_x_copy_1"},
           "Order_copy_x_copy_2");
    addRow(n, "the copy mark is case-sensitive", "Item_Copy_2", {}, "Item_Copy_2_copy_1");
    addRow(n, "without namespace, names without namespace count", "Order",
           {"|Order_copy_1", "app|Order_copy_2"}, "Order_copy_2", "");
}

void CloneNameTest::cloneName()
{
    QFETCH(QString, kind);
    QFETCH(QString, nameSpace);
    QFETCH(QString, name);
    QFETCH(QStringList, stored);
    const model_database database;
    const CloneKind cloning = cloneKinds().value(kind);
    QVERIFY(storeQualifiedNames(database, cloning.table, stored));
    // An absent namespace is a null text, as a new object holds it.
    QTEST(cloning.cloneName(nameSpace.isEmpty() ? QString() : nameSpace, name), "clone");
}

#include "clone_name_test.moc"
