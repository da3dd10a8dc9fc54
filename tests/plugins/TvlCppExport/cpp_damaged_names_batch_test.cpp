// Project files damaged by plain SQL, each made from one good file: names
// that are no C++ identifiers (keywords and Qt's macros among them), type
// texts that are no type expression, defaults that are no literal of the
// member's type, bases in a cycle or missing, empty names. The
// real program without a window reports the damaged entities after the load,
// each C++ export refuses the project with a message naming the element,
// exits with 1 and writes nothing, and the file stays byte-identical.

#include "cpp_export_fixture.h"

#include "batch_program.h"
#include "context_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// A stored many-to-one "customer" of the order.
void cppAddCustomer(const model::entity_ptr &order, const model::entity_ptr &customer)
{
    // The property and the relationship are made apart and then point at each other: setProperty
    // gives the link its property, setRelation gives the property its link. The entity set on the
    // type is the target, Customer, while setEntity on the property names the owner, Order.
    auto carrier = std::make_shared<model::property>(0, false);
    carrier->setName(QStringLiteral("customer"));
    carrier->getType()->setEntity(customer);
    carrier->getType()->setDecoration(model::property_type::decoration_std_shared_ptr);
    carrier->setEntity(order);
    auto link = std::make_shared<model::relationship>(0);
    link->setType(model::relationship::many_to_one);
    link->setProperty(carrier);
    carrier->setRelation(link);
    // The list is shared by pointer, so inserting here changes the order itself.
    const model::list_of_property_ptr list = order->getListOfPropertyHelper(true);
    // The key is negative and comes from the present count, so a count of 2 gives -3. It cannot
    // meet a positive key, and a further call would get -4.
    list->insert(-(list->count() + 1), carrier);
}

// Customer (key "id", "name"), Order (key "id", "label", a many-to-one
// "customer") and the enumeration Status (open, paid), all in namespace
// "shop".
QByteArray cppGoodProjectFile()
{
    // Builds the project through the fixture, saves it and returns the bytes of the file on disk.
    // The damage rows address the result by table, column, name and id, so a change to the model
    // here has to be matched in their SQL.
    cpp_test::export_setup setup;
    // The ids 1 and 2 count: the cycle of two sets parent_id to 3 - id, which swaps just these
    // two, and other rows select id = 2 or expect that no entity has id 99.
    const model::entity_ptr customer = setup.addEntity(1, QStringLiteral("shop::Customer"));
    cpp_test::addProperty(customer, QStringLiteral("id"), QStringLiteral("long"), true);
    cpp_test::addProperty(customer, QStringLiteral("name"), QStringLiteral("QString"), false);
    const model::entity_ptr order = setup.addEntity(2, QStringLiteral("shop::Order"));
    cpp_test::addProperty(order, QStringLiteral("id"), QStringLiteral("long"), true);
    cpp_test::addProperty(order, QStringLiteral("label"), QStringLiteral("QString"), false);
    cppAddCustomer(order, customer);
    // Status is the one enumeration, which lets the damage rows update t_enumeration without a
    // WHERE clause.
    const model::enumeration_ptr status = setup.addEnumeration(3, QStringLiteral("shop::Status"));
    status->addOrModifyKeyValue(QStringLiteral("open"), QStringLiteral("0"));
    // Two rows search the stored text for "=paid<" and "=1<". Renaming or renumbering this value
    // would leave them nothing to replace.
    status->addOrModifyKeyValue(QStringLiteral("paid"), QStringLiteral("1"));
    // The order matters: the model is written first, then the project is ended and the database
    // connections are dropped, and the file is read as plain bytes only after that.
    setup.saveAll();
    setup.project()->terminate();
    kz::KzSqlDatabase::clearAllDatabases();
    QFile file(cpp_test::projectFile(setup));
    // A file that cannot be opened gives an empty array, which initTestCase() turns into a
    // failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes an SQL string literal by doubling the single quotes and adding one at each end, so it's
// becomes 'it''s'. Double quotes pass unchanged. The copy is needed because replace() works in
// place and the argument is const.
QString sqlText(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

// Each row starts from the same good bytes, damages its own copy with SQL and runs the installed
// program on it. The rows share the installation and the bytes, which no row changes, so their
// order does not matter.
class CppDamagedNamesBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refused_data();
    void refused();

private:
    tvltest::batch_program m_batch;
    // Filled once by initTestCase() and only read afterwards.
    QByteArray m_good;
    // Numbers the run folders, so that two rows never work in the same one.
    int m_runs = 0;
};

TVL_TEST_CLASS(CppDamagedNamesBatchTest);

// Installs the program with three plug-ins, since the rows on bases name each of them with
// --plugin. QtTest calls this before the rows and runs none of them if a check here fails.
void CppDamagedNamesBatchTest::initTestCase()
{
    QVERIFY(m_batch.install(QStringLiteral(TVL_PROGRAM_FILE), QStringLiteral(TVL_LIBRARY_DIR),
                            {QStringLiteral(TVL_CPP_PLUGIN_FILE), QStringLiteral(TVL_CPP_SERVICES_PLUGIN_FILE),
                             QStringLiteral(TVL_CPP_MODEL_VIEW_PLUGIN_FILE)}));
    m_good = cppGoodProjectFile();
    QVERIFY(!m_good.isEmpty());
}

// A row gives the plug-in to run, the SQL statements that damage the file, the warning expected at
// load and the refusal expected from the export. An empty loadWarning is a check too: the load
// must then report no invalid entity.
void CppDamagedNamesBatchTest::refused_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<QString>("loadWarning");
    QTest::addColumn<QString>("refusal");

    // Each text fails as an identifier in its own way: a space, a leading digit, a keyword, code
    // that closes a class and goes on, a quote, a qualified name. The position counts, because
    // hostile[3] is used again below next to an SQL text that repeats it.
    const QString hostile[] = {QStringLiteral("a b"), QStringLiteral("1x"), QStringLiteral("class"),
                               QStringLiteral("Inj{};int f(){return 1;}class Y"), QStringLiteral("x\"y"),
                               QStringLiteral("a::b")};
    const QString cpp = QStringLiteral("TvlCppExport");
    // Builds the expected message from the refused part and the full name of the element. For the
    // entity "1x" it gives: Invalid C++ identifier '1x' for entity 'shop::1x'.
    const auto identifier = [](const QString &name, const char *kind, const QString &element) {
        return QStringLiteral("Invalid C++ identifier '") + name + QStringLiteral("' for ") + QLatin1String(kind)
               + QStringLiteral(" '") + element + QLatin1Char('\'');
    };
    for (const QString &name : hostile) {
        const QString sql = sqlText(name);
        // Only a namespace may hold "::": there the part after it is the name.
        const QString part = name == QLatin1String("a::b") ? QStringLiteral(":b") : name;
        // With "a::b" the namespace becomes "shop:::b". Split at the first "::", it leaves "shop"
        // and ":b", and ":b" is the part that the message must quote.
        const QString nameSpace = QStringLiteral("shop::") + part;
        const QString space = name == QLatin1String("a::b") ? QStringLiteral("shop:::b") : nameSpace;
        // The element named is the whole namespace, not the entity that stands in it.
        QTest::addRow("namespace part %s", qPrintable(name))
            << cpp << QStringList{"UPDATE t_entity SET namespace = " + sqlText(space) + " WHERE name = 'Order'"}
            << QString() << identifier(part, "namespace", space);
        // An entity name is not split at "::", so "a::b" is refused as a whole, for the element
        // "shop::a::b".
        QTest::addRow("entity %s", qPrintable(name))
            << cpp << QStringList{"UPDATE t_entity SET name = " + sql + " WHERE name = 'Order'"} << QString()
            << identifier(name, "entity", QStringLiteral("shop::") + name);
        // Only Order has a property "label", so the statement hits one row. "id" would hit both
        // entities.
        QTest::addRow("property %s", qPrintable(name))
            << cpp << QStringList{"UPDATE t_property SET name = " + sql + " WHERE name = 'label'"} << QString()
            << identifier(name, "property", QStringLiteral("shop::Order::") + name);
        // The many-to-one lies in t_property like a plain member, yet the message has to call it a
        // relationship.
        QTest::addRow("relationship %s", qPrintable(name))
            << cpp << QStringList{"UPDATE t_property SET name = " + sql + " WHERE name = 'customer'"} << QString()
            << identifier(name, "relationship", QStringLiteral("shop::Order::") + name);
        QTest::addRow("enumeration %s", qPrintable(name))
            << cpp << QStringList{"UPDATE t_enumeration SET name = " + sql} << QString()
            << identifier(name, "enumeration", QStringLiteral("shop::") + name);
        // The values of an enumeration share one text column, so the key is exchanged inside it:
        // for "1x", "=paid<" becomes "=1x<". The delimiters on both sides keep the match to a
        // whole key. If the stored format changed, nothing would be replaced and the row would
        // fail for want of a refusal.
        QTest::addRow("enumeration value %s", qPrintable(name))
            << cpp
            << QStringList{"UPDATE t_enumeration SET list_of_key_value = replace(list_of_key_value, '=paid<', "
                           + sqlText(QLatin1Char('=') + name + QLatin1Char('<')) + ")"}
            << QString() << identifier(name, "enumeration value", QStringLiteral("shop::Status::") + name);
    }

    const QString self = QStringLiteral("Entity 'shop::Order' derives from itself");
    // A cycle of two is reported once from each side, Customer first, on two lines. refused()
    // relies on the line break to build the list shown at load.
    const QString pair = QStringLiteral("Entity 'shop::Customer' derives from itself through 'shop::Order'\n"
                                        "Entity 'shop::Order' derives from itself through 'shop::Customer'");
    const QString missing = QStringLiteral("Entity 'shop::Order' derives from an entity missing from the project");
    const QString noName = QStringLiteral("An entity has no name");
    const QString noPropertyName = QStringLiteral("Entity 'shop::Order' has a property without name");
    const QString selfBase = QStringLiteral("UPDATE t_entity SET parent_id = id WHERE name = 'Order'");
    // Without a WHERE clause this reaches both entities: id 1 gets parent 2 and id 2 gets parent
    // 1.
    const QString twoBases = QStringLiteral("UPDATE t_entity SET parent_id = 3 - id");
    // These rows run for the three plug-ins. A cycle is expected both at load and at export, with
    // the same text, while a malformed name passes the load without a warning and is refused by
    // the export.
    for (const QString &plugin : {cpp, QStringLiteral("TvlCppServicesExport"), QStringLiteral("TvlCppModelViewExport")}) {
        QTest::addRow("%s: a cycle of one", qPrintable(plugin)) << plugin << QStringList{selfBase} << self << self;
        QTest::addRow("%s: a cycle of two", qPrintable(plugin)) << plugin << QStringList{twoBases} << pair << pair;
        QTest::addRow("%s: a hostile entity name", qPrintable(plugin))
            << plugin << QStringList{"UPDATE t_entity SET name = 'Inj{};int f(){return 1;}class Y' WHERE id = 2"}
            << QString() << identifier(hostile[3], "entity", QStringLiteral("shop::") + hostile[3]);
    }
    // The replaced text is the value of "paid". Written into an enumeration as it stands, "paid =
    // 1, injected = 2" would declare a second enumerator.
    QTest::newRow("an enumeration value that is no integer")
        << cpp
        << QStringList{"UPDATE t_enumeration SET list_of_key_value = replace(list_of_key_value, '=1<', "
                       "'=1, injected = 2<')"}
        << QString() << QStringLiteral("Invalid C++ integer '1, injected = 2' for enumeration value 'shop::Status::paid'");
    // These words are no C++ keywords, but Qt's headers define them as macros, so the preprocessor
    // would replace them wherever they stood as a name.
    for (const QString &macro : {QStringLiteral("slots"), QStringLiteral("signals"), QStringLiteral("emit"),
                                 QStringLiteral("foreach"), QStringLiteral("forever")})
        QTest::addRow("Qt's macro %s as entity name", qPrintable(macro))
            << cpp << QStringList{"UPDATE t_entity SET name = " + sqlText(macro) + " WHERE name = 'Order'"}
            << QString() << identifier(macro, "entity", QStringLiteral("shop::") + macro);
    // What the C library declares at global scope cannot stand there, and
    // may stand inside a namespace.
    const QString global = QStringLiteral(" : the C library declares it at global scope");
    QTest::newRow("a namespace select")
        << cpp << QStringList{"UPDATE t_entity SET namespace = 'select' WHERE name = 'Order'"} << QString()
        << identifier(QStringLiteral("select"), "namespace", QStringLiteral("select")) + global;
    // Only the outermost part of a namespace stands at global scope, so the message quotes "time"
    // and gives "time::shop" as the element.
    QTest::newRow("a namespace time around another")
        << cpp << QStringList{"UPDATE t_entity SET namespace = 'time::shop' WHERE name = 'Order'"} << QString()
        << identifier(QStringLiteral("time"), "namespace", QStringLiteral("time::shop")) + global;
    // Without a namespace the entity itself stands at global scope, and its full name has no "::"
    // in front.
    QTest::newRow("an entity time without namespace")
        << cpp << QStringList{"UPDATE t_entity SET name = 'time', namespace = '' WHERE name = 'Order'"} << QString()
        << identifier(QStringLiteral("time"), "entity", QStringLiteral("time")) + global;
    QTest::newRow("an enumeration index without namespace")
        << cpp << QStringList{"UPDATE t_enumeration SET name = 'index', namespace = ''"} << QString()
        << identifier(QStringLiteral("index"), "enumeration", QStringLiteral("index")) + global;
    // The registration's member functions take parameters of these names.
    const QString registration = QStringLiteral(" : the mapping layer's registration uses it");
    QTest::newRow("an entity named like a parameter of the registration")
        << cpp << QStringList{"UPDATE t_entity SET name = 'kz__query' WHERE name = 'Order'"} << QString()
        << identifier(QStringLiteral("kz__query"), "entity", QStringLiteral("shop::kz__query")) + registration;
    // Being nested does not help here, unlike with the names of the C library: the part is refused
    // although it stands inside "shop".
    QTest::newRow("a namespace inside another named like a parameter of the registration")
        << cpp << QStringList{"UPDATE t_entity SET namespace = 'shop::kz__database' WHERE name = 'Order'"}
        << QString()
        << identifier(QStringLiteral("kz__database"), "namespace", QStringLiteral("shop::kz__database"))
               + registration;
    QTest::newRow("Qt's macro as property name")
        << cpp << QStringList{"UPDATE t_property SET name = 'slots' WHERE name = 'label'"} << QString()
        << identifier(QStringLiteral("slots"), "property", QStringLiteral("shop::Order::slots"));
    // The type and the default value are in a table of their own, tied to the property by
    // property_id, so the row is found through the name of the property.
    const QString labelType =
        QStringLiteral(" WHERE property_id = (SELECT id FROM t_property WHERE name = 'label')");
    // The first text would declare a second member, the second leaves a bracket open, and the
    // third closes brackets that it never opened.
    for (const QString &type : {QStringLiteral("QString m_x; int"), QStringLiteral("std::vector<int"),
                                QStringLiteral("int)> f(")})
        QTest::addRow("type text %s", qPrintable(type))
            << cpp << QStringList{"UPDATE t_property_type SET primitive_type = " + sqlText(type) + labelType}
            << QString()
            << QStringLiteral("Invalid C++ type '") + type + QStringLiteral("' for property 'shop::Order::label'");
    // The type is set to int in the same statement, because "label" is a QString and the default
    // has to be judged as an int. Most of these texts mean something in SQL, such as now() or the
    // cast 0::bigint, but none is an int literal in C++.
    for (const QString &value : {QStringLiteral("now()"), QStringLiteral("0::bigint"), QStringLiteral("NULL"),
                                 QStringLiteral("''"), QStringLiteral("1); system(\"x\"")})
        QTest::addRow("default value %s of an int", qPrintable(value))
            << cpp
            << QStringList{"UPDATE t_property_type SET primitive_type = 'int', default_value = " + sqlText(value)
                           + labelType}
            << QString()
            << QStringLiteral("Invalid default value '") + value + QStringLiteral("' for property 'shop::Order::label'");
    // The element in this message is the entity alone; the method's name is not added to it.
    QTest::newRow("validator method that is no identifier")
        << cpp << QStringList{"UPDATE t_entity SET validator_method = 'v)); f(' WHERE name = 'Order'"} << QString()
        << identifier(QStringLiteral("v)); f("), "validator method", QStringLiteral("shop::Order"));
    // The entities have the ids 1 and 2, so 99 points to none.
    QTest::newRow("a missing base")
        << cpp << QStringList{"UPDATE t_entity SET parent_id = 99 WHERE name = 'Order'"} << missing << missing;
    // Missing names are expected at load as well as at export, unlike the malformed names above,
    // which the load lets pass.
    QTest::newRow("an empty entity name")
        << cpp << QStringList{"UPDATE t_entity SET name = '' WHERE name = 'Order'"} << noName << noName;
    QTest::newRow("an empty property name")
        << cpp << QStringList{"UPDATE t_property SET name = '' WHERE name = 'label'"} << noPropertyName
        << noPropertyName;
}

// Writes the good file into a new folder, damages it, runs the program and then checks the exit
// status, the error output, the folder and the bytes of the file.
void CppDamagedNamesBatchTest::refused()
{
    QFETCH(QString, plugin);
    QFETCH(QStringList, damage);
    QFETCH(QString, loadWarning);
    QFETCH(QString, refusal);

    // The counter is raised before use, so the first folder is "run1".
    const QString folder = m_batch.folder(QStringLiteral("run") + QString::number(++m_runs));
    const QString out = QDir(folder).filePath(QStringLiteral("out"));
    // Made before the run, so that the check at the end can show that it is still empty.
    QVERIFY(QDir().mkpath(out));
    const QString project = QDir(folder).filePath(QStringLiteral("shop.tvl"));
    QVERIFY(cpp_test::writeFile(project, m_good));
    {
        // The block ends the probe before the damaged file is read and before the program opens
        // it.
        const context_test::file_probe probe(project);
        // The good file still holds the location of the fixture that made it, so it is pointed at
        // the folder of this run.
        QVERIFY(probe.exec(QStringLiteral("UPDATE t_project SET location = ") + sqlText(folder)));
        // An UPDATE that matches no row is no error in SQL. Such a statement passes here and shows
        // later, as a missing refusal.
        for (const QString &sql : std::as_const(damage))
            QVERIFY2(probe.exec(sql), qPrintable(sql));
    }
    // The reference for the last check is taken after the damage, since the SQL above has already
    // changed the bytes of m_good.
    QFile before(project);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray damaged = before.readAll();
    before.close();

    const tvltest::program_run result = m_batch.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + project,
                                                     QStringLiteral("--plugin=") + plugin},
                                                    folder);
    // Checked first, because the status of a run that did not end says nothing.
    QVERIFY2(result.finished, "the run did not end");
    QVERIFY2(result.status == 1, qPrintable(result.errors));
    // The refusal must follow the prefix directly. For a cycle of two it holds a line break, so
    // both lines must appear, in that order.
    QVERIFY2(result.errors.contains(QStringLiteral("[ERROR] Plugin error : ") + refusal), qPrintable(result.errors));
    const QString warned = QStringLiteral("Some entities of project file '") + project + QStringLiteral("' are not valid :");
    // Each line of the warning becomes an item with "- " in front. The cycle of two therefore
    // reads as the heading, "- Entity 'shop::Customer' ..." and "- Entity 'shop::Order' ...".
    if (loadWarning.isEmpty())
        QVERIFY2(!result.errors.contains(warned), qPrintable(result.errors));
    else
        QVERIFY2(result.errors.contains(warned + QStringLiteral("\n- ")
                                        + QString(loadWarning).replace(QStringLiteral("\n"), QStringLiteral("\n- "))),
                 qPrintable(result.errors));
    QCOMPARE(QDir(out).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    // Catches files left beside the project too. entryList() sorts by name, which puts "out"
    // before "shop.tvl".
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             (QStringList{QStringLiteral("out"), QStringLiteral("shop.tvl")}));
    QFile after(project);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QVERIFY2(after.readAll() == damaged, "the project file changed");
}

#include "cpp_damaged_names_batch_test.moc"
