// The table pass: what entity and properties one imported table becomes,
// read back from the project file after a fresh load.

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/plugin/generic_importer.h"
#include "core/plugin/generic_importer_fixture.h"
#include "support/test_registry.h"

#include <QtTest>

namespace importer_test {

namespace {

// Imports the one table and reads its entity back under that key.
model::entity_ptr importOne(const open_project &opened, plugin::generic_importer &importer,
                            const model::app_table_ptr &table, const QString &key)
{
    const signal_log log(importer);
    const kz_bool result = runDriver(importer, tableList({table}));
    // A failed run only warns, because QVERIFY expands to a plain return and so cannot stand in a
    // function that returns a value. The caller notices the failure when it checks the pointer it
    // gets back.
    if (!result)
        qWarning("import: %s", qPrintable(result.getDescription()));
    // The project is loaded again before the lookup, so the caller gets what was stored, not the
    // objects the importer built in memory. Tests that need those objects connect to
    // onInsertEntity instead.
    return entityByKey(opened.reload(), key);
}

} // namespace

// Each test builds its own project and importer, and most go through importOne and then check the
// entity it read back. Tests that check messages run the driver themselves, since the log inside
// importOne ends with that call.
class GenericImporterTableTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its data function by the suffix "_data" alone. If one is renamed
    // without the other, the test runs without its rows and its QFETCH calls fail.
    void entityNames_data();
    void entityNames();
    void identifierProperty_data();
    void identifierProperty();
    void columnsInOrder();
    void tableKinds_data();
    void tableKinds();
    void columnOptions_data();
    void columnOptions();
    void leftOutDefaultSaysWhatInsertsMustDo_data();
    void leftOutDefaultSaysWhatInsertsMustDo();
    void keyColumnDefaultIsNamedAsLeftOut_data();
    void keyColumnDefaultIsNamedAsLeftOut();
    void nullabilityKept_data();
    void nullabilityKept();
    void sqlNamesKept_data();
    void sqlNamesKept();
    void enumerationLinks_data();
    void enumerationLinks();
    void processNameMarksEverything();
    void commentsBecomeDescriptions();
};

TVL_TEST_CLASS(GenericImporterTableTest);

void GenericImporterTableTest::entityNames_data()
{
    // The strings given to addColumn must equal the variable names in the QFETCH calls of
    // entityNames(), and the types must agree. Both are looked up at run time, so the compiler
    // reports no mismatch.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tableName");
    // The brackets go and the dot inside the name becomes an underscore, which gives "dbo_Order".
    // The key puts root and schema before it as namespaces, while the SQL name takes the schema
    // only: "sales.dbo_Order", without "shop".
    QTest::newRow("brackets and dots cleaned, schema under the root")
        << "[dbo.Order]" << "sales" << "shop" << "shop::sales::dbo_Order" << "sales.dbo_Order";
    QTest::newRow("schema alone is the namespace") << "Order" << "sales" << "" << "sales::Order"
                                                   << "sales.Order";
    // Double quotes are stripped like brackets. The root shows in the key but not in the table
    // name, which stays a bare "Order".
    QTest::newRow("root alone is the namespace") << "\"Order\"" << "" << "shop" << "shop::Order"
                                                 << "Order";
    QTest::newRow("neither: no namespace") << "Order" << "" << "" << "Order" << "Order";
    // Names that the headers of generated code already declare, at global
    // scope or in the namespaces where its registration expands, get an
    // underscore after them as keywords do; SQL keeps them.
    QTest::newRow("a C library function as table") << "system" << "" << "" << "system_" << "system";
    // Only the part that clashes changes: "time" becomes "time_", "sales" stays as it is, and the
    // SQL name keeps both parts unchanged.
    QTest::newRow("a C library function as table, in a schema") << "time" << "sales" << "" << "sales::time_"
                                                                << "sales.time";
    QTest::newRow("a serialization namespace as table") << "archive" << "" << "" << "archive_" << "archive";
    // The mirror case: here the namespace part gets the underscore and the entity name "slot"
    // stays.
    QTest::newRow("a serialization namespace as schema") << "slot" << "archive" << "" << "archive_::slot"
                                                         << "archive.slot";
    QTest::newRow("a C library function as schema") << "entry" << "log" << "" << "log_::entry" << "log.entry";
    // The registration's member functions have parameters of these names;
    // the names users give are free.
    QTest::newRow("a parameter of the registration as table") << "kz__groups" << "" << "" << "kz__groups_"
                                                              << "kz__groups";
    QTest::newRow("another, as schema") << "item" << "kz__query" << "" << "kz__query_::item" << "kz__query.item";
    QTest::newRow("a user's groups as table") << "groups" << "" << "" << "groups" << "groups";
    QTest::newRow("a user's query as table, in a schema") << "query" << "sales" << "" << "sales::query"
                                                          << "sales.query";
    // The comparison with reserved names is case-sensitive, as C++ itself is. "System" and
    // "Archive" differ from "system" and "archive", so neither gets an underscore.
    QTest::newRow("the names differ in case: kept") << "System" << "Archive" << "" << "Archive::System"
                                                    << "Archive.System";
}

void GenericImporterTableTest::entityNames()
{
    QFETCH(QString, table);
    QFETCH(QString, schema);
    QFETCH(QString, root);
    QFETCH(QString, key);
    QFETCH(QString, tableName);
    const open_project opened;
    plugin::generic_importer importer;
    // The key columns are spelled out here only because schema and root come after them in the
    // parameter list.
    const model::entity_ptr made =
        importOne(opened, importer, makeTable(table, {"label"}, {"id"}, schema, root), key);
    // Finding the entity under the expected key is itself the check of namespace and name. On
    // failure the message lists the keys the project does have, which shows what the name became.
    QVERIFY2(made, qPrintable(entityKeys(opened.reload()).join(", ")));
    QCOMPARE(made->getTableName(), tableName);
}

void GenericImporterTableTest::identifierProperty_data()
{
    QTest::addColumn<QStringList>("keyColumns");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("columnName");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("dummy");
    // An empty list of key columns means a table without primary key. The entity still gets an
    // identifier property, a stand-alone one of type long with no column name behind it.
    QTest::newRow("no primary key: transient tvl_no_id") << QStringList() << "tvl_no_id" << ""
                                                         << "long" << true;
    // The column name is empty because the property is named exactly like its column. A stored
    // column name appears only where the two differ.
    QTest::newRow("one column") << QStringList{"code"} << "code" << "" << "qint64" << false;
    // The property name joins the columns with an underscore, "a_b", from which they could not be
    // split again with certainty. The column name therefore keeps them apart with a bar, "a|b".
    QTest::newRow("two columns: pair, column names kept")
        << QStringList{"a", "b"} << "a_b" << "a|b" << "QPair<qint64,qint64>" << false;
    // From two to three columns the type changes from QPair to std::tuple, with one qint64 for
    // each key column.
    QTest::newRow("three columns: tuple") << QStringList{"a", "b", "c"} << "a_b_c" << "a|b|c"
                                          << "std::tuple<qint64,qint64,qint64>" << false;
}

void GenericImporterTableTest::identifierProperty()
{
    QFETCH(QStringList, keyColumns);
    QFETCH(QString, name);
    QFETCH(QString, columnName);
    QFETCH(QString, type);
    QFETCH(bool, dummy);
    const open_project opened;
    plugin::generic_importer importer;
    const model::entity_ptr made =
        importOne(opened, importer, makeTable("Item", {"label"}, keyColumns), "Item");
    QVERIFY(made);
    const model::property_ptr key = made->getPropertyId(false);
    QVERIFY(key);
    QCOMPARE(key->getName(), name);
    QCOMPARE(key->getColumnName(-1), columnName);
    QCOMPARE(key->getType()->getPrimitiveType(), type);
    QVERIFY(key->isPrimaryKey());
    // The dummy key turns three settings at once: it is transient, not serialized and without
    // write accessors. A real key has the opposite of all three, so one flag in the row covers
    // them.
    QCOMPARE(key->isTransient(), dummy);
    QCOMPARE(key->isSerializable(), !dummy);
    QCOMPARE(key->getWriteAccessors(), !dummy);
    // For a real key the entry is not set, and the missing value reads as an empty string, hence
    // the comparison with QString().
    QCOMPARE(key->getMetaData("TVL_NO_ID").toString(), dummy ? QStringLiteral("1") : QString());
    // The key is kept apart from the other properties. Even for the key "a", "b", "c" the list
    // holds only "label", with no separate property for a key column.
    QCOMPARE(propertyNames(made), QStringList{"label"});
}

void GenericImporterTableTest::columnsInOrder()
{
    const open_project opened;
    plugin::generic_importer importer;
    // Filled by the lambda below while the import runs, since these keys can be seen only in the
    // announced object and not in the entity importOne reads back.
    QList<QList<long>> announcedKeys;
    // The connection must exist before importOne starts the run. It ends with the importer, which
    // is local to this test, so the captured reference is not used by a later one.
    connect(&importer, &plugin::generic_importer::onInsertEntity, this,
            [&announcedKeys](const model::entity_ptr &made) {
                QList<long> keys;
                const model::list_of_property_ptr list = made->getListOfProperty(false, true, false);
                for (long i = 0; i < list->count(); ++i)
                    keys.append(list->getKeyByPosition(i));
                announcedKeys.append(keys);
            });
    const model::entity_ptr made =
        importOne(opened, importer, makeTable("Item", {"c1", "c2", "c3"}), "Item");
    // One inner list means one signal for one table. At that moment the properties have the keys
    // -1, -2, -3, counting down in column order. The parentheses around the expected value keep
    // its commas from splitting the macro's arguments.
    QCOMPARE(announcedKeys, (QList<QList<long>>{{-1, -2, -3}}));
    QVERIFY(made);
    QCOMPARE(propertyNames(made), (QStringList{"c1", "c2", "c3"}));
    // Orders count from 1 while list positions count from 0, so "c1" has order 1. The comparison
    // of names above has already shown that each lookup here finds its property.
    for (int order = 1; order <= 3; ++order)
        QCOMPARE(propertyByName(made, QStringLiteral("c%1").arg(order))->getOrder(), order);
}

void GenericImporterTableTest::tableKinds_data()
{
    QTest::addColumn<bool>("view");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QStringList>("properties");
    QTest::newRow("a view becomes read-only") << true << QStringList{"label"} << true
                                              << QStringList{"label"};
    QTest::newRow("a table stays writable") << false << QStringList{"label"} << false
                                            << QStringList{"label"};
    // An empty column list still gives the entity one property, so it is not left without members.
    // The table stays writable: being read-only depends on the view flag, not on the lack of
    // columns.
    QTest::newRow("no column: a dummy column") << false << QStringList() << false
                                               << QStringList{"tvl_dummy_column"};
}

void GenericImporterTableTest::tableKinds()
{
    QFETCH(bool, view);
    QFETCH(QStringList, columns);
    QFETCH(bool, readOnly);
    QFETCH(QStringList, properties);
    const open_project opened;
    plugin::generic_importer importer;
    const model::app_table_ptr table = makeTable("Item", columns);
    table->setIsView(view);
    const model::entity_ptr made = importOne(opened, importer, table, "Item");
    QVERIFY(made);
    QCOMPARE(made->isReadOnly(), readOnly);
    QCOMPARE(propertyNames(made), properties);
    // Only the row without columns goes on to the dummy column. The comparison of names just above
    // ensures that the lookup of the dummy finds it.
    if (!columns.isEmpty())
        return;
    const model::property_ptr dummy = propertyByName(made, "tvl_dummy_column");
    QCOMPARE(dummy->getType()->getPrimitiveType(), QStringLiteral("QVariant"));
    QCOMPARE(dummy->getMetaData("TVL_DUMMY_COLUMN").toString(), QStringLiteral("1"));
    // As with the dummy key, the property is transient, not serialized and without write
    // accessors. It is no primary key, though: this table has a real one.
    QVERIFY(dummy->isTransient());
    QVERIFY(!dummy->isSerializable());
    QVERIFY(!dummy->isPrimaryKey());
    QVERIFY(!dummy->getWriteAccessors());
}

void GenericImporterTableTest::columnOptions_data()
{
    QTest::addColumn<bool>("notNull");
    QTest::addColumn<bool>("optional");
    QTest::addColumn<bool>("importDefault");
    QTest::addColumn<bool>("noAccessors");
    QTest::addColumn<int>("decoration");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<bool>("writeAccessors");
    // Decoration 3 needs both conditions, a nullable column and the importer's flag. The next two
    // rows each drop one of them and expect 0.
    QTest::newRow("nullable with the optional flag: decoration 3")
        << false << true << true << false << 3 << "none" << true;
    QTest::newRow("nullable without the flag keeps the default")
        << false << false << true << false << 0 << "none" << true;
    QTest::newRow("not null with the flag keeps the default")
        << true << true << true << false << 0 << "none" << true;
    // The column still has its default in the imported table, but with the option off the
    // property's default stays empty.
    QTest::newRow("default values not imported") << true << false << false << false << 0 << ""
                                                 << true;
    // The column's mark affects the write accessors alone; decoration and default come out as for
    // any other NOT NULL column.
    QTest::newRow("a column without accessors") << true << false << true << true << 0 << "none"
                                                << false;
}

void GenericImporterTableTest::columnOptions()
{
    QFETCH(bool, notNull);
    QFETCH(bool, optional);
    QFETCH(bool, importDefault);
    QFETCH(bool, noAccessors);
    QFETCH(int, decoration);
    QFETCH(QString, defaultValue);
    QFETCH(bool, writeAccessors);
    const open_project opened;
    plugin::generic_importer importer;
    // Both options are read during the run, so they have to be set before importOne is called.
    importer.setBoostOptionalForNullValue(optional);
    importer.setImportDefaultValue(importDefault);
    const model::app_table_ptr table = makeTable("Item", {"label"});
    // Position 0 is "label", not the key: the key columns sit in the list of the primary key,
    // apart from this one.
    const model::app_column_ptr column = table->getListOfColumns()->getByPosition(0);
    column->setNotNull(notNull);
    // The default is given as an SQL literal with its quotes. The rows expect "none", so the
    // importer must strip them on the way to the property.
    column->setDefaultValue(QStringLiteral("'none'"));
    if (noAccessors)
        column->setMetaData(QStringLiteral("COLUMN_NO_ACCESSORS"), true);
    const model::property_ptr label = propertyByName(importOne(opened, importer, table, "Item"), "label");
    QVERIFY(label);
    QCOMPARE(static_cast<int>(label->getType()->getDecoration()), decoration);
    QCOMPARE(label->getType()->getDefaultValue(), defaultValue);
    QCOMPARE(label->getWriteAccessors(), writeAccessors);
}

void GenericImporterTableTest::leftOutDefaultSaysWhatInsertsMustDo_data()
{
    QTest::addColumn<bool>("notNull");
    QTest::addColumn<QString>("expected");
    // Both rows share this text. The NOT NULL row adds the remark in parentheses, and the nullable
    // row must end without it, because there an insert may leave the column null.
    const QString leftOut = QStringLiteral("message Default value 'CURRENT_TIMESTAMP' of column 'created' of table "
                                           "'Item' left out : it is no value of type 'QDateTime'");
    QTest::newRow("a NOT NULL column") << true
                                       << leftOut + " (the column is NOT NULL : every insert must set it)";
    QTest::newRow("a nullable column") << false << leftOut;
}

// An SQL expression as default is left out; on a NOT NULL column the
// message says that the program's inserts must then give the value.
void GenericImporterTableTest::leftOutDefaultSaysWhatInsertsMustDo()
{
    QFETCH(bool, notNull);
    QFETCH(QString, expected);
    const open_project opened;
    plugin::generic_importer importer;
    importer.setImportDefaultValue(true);
    // The log is attached before the run and kept in this function, so that its lines can be
    // compared afterwards.
    const signal_log log(importer);
    const model::app_table_ptr table = makeTable("Item", {"created"});
    const model::app_column_ptr created = table->getListOfColumns()->getByPosition(0);
    // The Qt type is what the message names as 'QDateTime'. CURRENT_TIMESTAMP is an expression for
    // the database to evaluate and no date that could be turned into such a value.
    created->setType(static_cast<int>(QMetaType::QDateTime));
    created->setSqlType(QStringLiteral("DATETIME"));
    created->setNotNull(notNull);
    created->setDefaultValue(QStringLiteral("CURRENT_TIMESTAMP"));
    const kz_bool result = runDriver(importer, tableList({table}));
    QVERIFY2(result, qPrintable(result.getDescription()));
    // Comparing the whole list, not searching in it, also shows that the message comes exactly
    // once.
    QCOMPARE(log.linesStartingWith(QStringLiteral("message Default value")), QStringList{expected});
}

void GenericImporterTableTest::keyColumnDefaultIsNamedAsLeftOut_data()
{
    QTest::addColumn<QStringList>("keyColumns");
    // The two rows make sure that a column inside a composite key is treated like a key of its
    // own.
    QTest::newRow("a key of one column") << QStringList{"allowed"};
    QTest::newRow("a column of a composite key") << QStringList{"usergroup", "allowed"};
}

// A key member that started at a value would make every new object look
// stored: a key column's default is left out, and the message says so.
void GenericImporterTableTest::keyColumnDefaultIsNamedAsLeftOut()
{
    QFETCH(QStringList, keyColumns);
    const open_project opened;
    plugin::generic_importer importer;
    importer.setImportDefaultValue(true);
    const signal_log log(importer);
    const model::app_table_ptr table = makeTable("Item", {"label"}, keyColumns);
    const model::list_of_app_column_ptr keys = table->getPrimaryKey()->getListColumns();
    // Only "allowed" gets a default. In the composite key "usergroup" stays without one, so both
    // rows expect a single message.
    for (long index = 0; index < keys->count(); ++index)
        if (keys->getByPosition(index)->getName() == QLatin1String("allowed"))
            keys->getByPosition(index)->setDefaultValue(QStringLiteral("'N'"));
    const kz_bool result = runDriver(importer, tableList({table}));
    QVERIFY2(result, qPrintable(result.getDescription()));
    // The doubled quotes are right: the message puts quotes around the default as the database
    // gave it, and that text, 'N', already has its own.
    QCOMPARE(log.linesStartingWith(QStringLiteral("message Default value")),
             QStringList{QStringLiteral("message Default value ''N'' of column 'allowed' of table 'Item' left out : "
                                        "a key column takes no default")});
}

void GenericImporterTableTest::nullabilityKept_data()
{
    QTest::addColumn<bool>("notNull");
    QTest::addColumn<bool>("allowNull");
    QTest::newRow("a NOT NULL column allows no null") << true << false;
    QTest::newRow("a nullable column allows null") << false << true;
}

// For an ordinary column the property's setting is the reverse of NOT NULL. The key is checked in
// both rows to show that it does not follow the column.
void GenericImporterTableTest::nullabilityKept()
{
    QFETCH(bool, notNull);
    QFETCH(bool, allowNull);
    const open_project opened;
    plugin::generic_importer importer;
    const model::app_table_ptr table = makeTable("Item", {"label"});
    table->getListOfColumns()->getByPosition(0)->setNotNull(notNull);
    const model::entity_ptr made = importOne(opened, importer, table, "Item");
    QVERIFY(made);
    QCOMPARE(propertyByName(made, "label")->getAllowNull(), allowNull);
    // The key stays as the importer always made it.
    QCOMPARE(made->getPropertyId(false)->getAllowNull(), true);
}

void GenericImporterTableTest::sqlNamesKept_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("columnNames");
    // The lists names and columnNames run in parallel, one entry for each column. "reply_to"
    // stores "reply-to" as its SQL name, while "label" was not changed and so stores an empty
    // string.
    QTest::newRow("a dash in a column name")
        << "identities" << QStringList{"reply-to", "label"} << "identities" << "identities"
        << QStringList{"reply_to", "label"} << QStringList{"reply-to", ""};
    QTest::newRow("a space in a view's column name")
        << "v_address" << QStringList{"zip code"} << "v_address" << "v_address" << QStringList{"zip_code"}
        << QStringList{"zip code"};
    QTest::newRow("a leading digit gets an underscore")
        << "t" << QStringList{"2fa"} << "t" << "t" << QStringList{"_2fa"} << QStringList{"2fa"};
    // All three columns lead to "a_b". The one that is valid as it stands keeps the name even
    // though it comes second; the others are numbered in column order, so "a-b" becomes "a_b_2"
    // and "a b" becomes "a_b_3".
    QTest::newRow("clashes number from 2, valid names keep theirs")
        << "t" << QStringList{"a-b", "a_b", "a b"} << "t" << "t" << QStringList{"a_b_2", "a_b", "a_b_3"}
        << QStringList{"a-b", "", "a b"};
    QTest::newRow("a table name: the entity's made from it, SQL keeps it")
        << "order-items" << QStringList{"qty"} << "order_items" << "order-items" << QStringList{"qty"}
        << QStringList{""};
    // Two rules meet here: the space becomes an underscore and the leading digit gets one before
    // it, so "3d model" turns into "_3d_model".
    QTest::newRow("a table name with a leading digit") << "3d model" << QStringList{"qty"} << "_3d_model"
                                                       << "3d model" << QStringList{"qty"} << QStringList{""};
    QTest::newRow("C++ keywords get an underscore after them, SQL keeps them")
        << "t" << QStringList{"class", "private", "operator", "label"} << "t" << "t"
        << QStringList{"class_", "private_", "operator_", "label"} << QStringList{"class", "private", "operator", ""};
    QTest::newRow("Qt's macro names too")
        << "t" << QStringList{"signals", "emit", "foreach", "forever"} << "t" << "t"
        << QStringList{"signals_", "emit_", "foreach_", "forever_"}
        << QStringList{"signals", "emit", "foreach", "forever"};
    // The keyword rule would make "class_", but a column already has that name and keeps it. The
    // number is then added to the name so made: "class_" and "_2" give "class__2".
    QTest::newRow("a keyword made name meets a column of that name")
        << "t" << QStringList{"class", "class_"} << "t" << "t" << QStringList{"class__2", "class_"}
        << QStringList{"class", ""};
    QTest::newRow("a table named by a macro") << "slots" << QStringList{"qty"} << "slots_" << "slots"
                                              << QStringList{"qty"} << QStringList{""};
}

void GenericImporterTableTest::sqlNamesKept()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QFETCH(QString, key);
    QFETCH(QString, tableName);
    QFETCH(QStringList, names);
    QFETCH(QStringList, columnNames);
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    const kz_bool result = runDriver(importer, tableList({makeTable(table, columns)}));
    QVERIFY2(result, qPrintable(result.getDescription()));
    const model::entity_ptr made = entityByKey(opened.reload(), key);
    QVERIFY2(made, qPrintable(entityKeys(opened.reload()).join(", ")));
    QCOMPARE(made->getTableName(), tableName);
    QCOMPARE(propertyNames(made), names);
    QStringList stored;
    for (const QString &name : names)
        stored << propertyByName(made, name)->getColumnName(-1);
    QCOMPARE(stored, columnNames);
    // Every name made from another is told, with both names.
    for (int i = 0; i < names.count(); ++i) {
        // An empty stored name means the column kept its name, and no message is looked for. For
        // the others only the start of the line is compared, so the text may go on after the
        // property name.
        if (!columnNames.at(i).isEmpty())
            QVERIFY2(!log.linesStartingWith(QStringLiteral("message Column '") + columnNames.at(i)
                                            + QStringLiteral("' of table '") + table
                                            + QStringLiteral("' imported as property '") + names.at(i))
                          .isEmpty(),
                     qPrintable(log.lines.join('\n')));
    }
    // These tables have no schema or root, so the key is just the entity name and differs from the
    // table name only if that was changed. A row with a schema would have a key like "sales::t"
    // and always ask for this message.
    if (key != table)
        QVERIFY2(!log.linesStartingWith(QStringLiteral("message Table '") + table
                                        + QStringLiteral("' imported as entity '") + key)
                      .isEmpty(),
                 qPrintable(log.lines.join('\n')));
}

void GenericImporterTableTest::enumerationLinks_data()
{
    // The mapped type is the value of the type mapping; the second column is the id of the
    // enumeration expected to be linked, with 0 for none.
    QTest::addColumn<QString>("mappedType");
    QTest::addColumn<long>("enumeration");
    QTest::newRow("a mapping value naming a saved enumeration links it") << "shop::Size" << 5L;
    QTest::newRow("an enumeration not yet saved is not linked") << "Draft" << 0L;
    QTest::newRow("any other type links nothing") << "std::string" << 0L;
}

void GenericImporterTableTest::enumerationLinks()
{
    QFETCH(QString, mappedType);
    QFETCH(long, enumeration);
    open_project opened;
    // The row is written by SQL so that its id is known to be 5, the number the first data row
    // expects.
    QVERIFY(opened.exec({"INSERT INTO t_enumeration (id, name, namespace, project_id) "
                         "VALUES (5, 'Size', 'shop', 1)"}));
    // The project was loaded before the enumeration was inserted. It has to be opened again for
    // its list of enumerations to contain "shop::Size".
    opened.reopen();
    auto draft = std::make_shared<model::enumeration>();
    draft->setName(QStringLiteral("Draft"));
    // This must come after reopening, which loads the project anew. The draft lives in memory only
    // and was given no id, which is the case the second data row asks for.
    opened.project()->getListOfAllEnums()->insert(0, draft);

    plugin::generic_importer importer;
    plugin::generic_importer::type_mapping mapping;
    // The mapping's key is in upper case while the column's name and SQL type below are in lower
    // case, so the link is made only if the importer's lookup bridges that difference.
    mapping.insert(QStringLiteral("SIZE"), mappedType);
    importer.setListOfTypeMapping(mapping);
    // The importer keeps its own copy of the mapping.
    mapping.insert(QStringLiteral(""), QStringLiteral("other"));
    const model::app_table_ptr table = makeTable("Item", {"size", "label"});
    table->getListOfColumns()->getByPosition(0)->setSqlType(QStringLiteral("size_enum"));
    const model::entity_ptr made = importOne(opened, importer, table, "Item");
    QVERIFY(made);
    const model::property_type_ptr sizeType = propertyByName(made, "size")->getType();
    const model::enumeration_ptr linked = sizeType->getEnumeration();
    // A missing link is turned into 0, so one comparison serves the rows with and without an
    // enumeration.
    QCOMPARE(linked ? linked->getId() : 0L, enumeration);
    // When nothing is linked, the mapped text itself must arrive as the primitive type,
    // "std::string" for example.
    if (enumeration == 0)
        QCOMPARE(sizeType->getPrimitiveType(), mappedType);
    // The second column shows that the mapping touches only the column it is meant for.
    QCOMPARE(propertyByName(made, "label")->getType()->getPrimitiveType(), QStringLiteral("QString"));
}

void GenericImporterTableTest::processNameMarksEverything()
{
    const open_project opened;
    plugin::generic_importer importer;
    importer.setProcessName(QStringLiteral("TVL_TEST_IMPORT"));
    const model::entity_ptr withKey = importOne(opened, importer, makeTable("Item", {"a", "b"}), "Item");
    // With neither columns nor key, this table makes the importer add both dummies, so the loop
    // below checks the mark on properties that come from no column too.
    const model::entity_ptr withDummies =
        importOne(opened, importer, makeTable("Bare", {}, {}), "Bare");
    for (const model::entity_ptr &made : {withKey, withDummies}) {
        QVERIFY(made);
        QCOMPARE(made->getMetaData("TVL_TEST_IMPORT").toString(), QStringLiteral("1"));
        QCOMPARE(made->getPropertyId(false)->getMetaData("TVL_TEST_IMPORT").toString(),
                 QStringLiteral("1"));
        const model::list_of_property_ptr list = made->getListOfProperty(false, true, false);
        // Without this check an empty list would let the loop below pass without comparing
        // anything.
        QVERIFY(list->count() > 0);
        for (long i = 0; i < list->count(); ++i)
            QCOMPARE(list->getByPosition(i)->getMetaData("TVL_TEST_IMPORT").toString(),
                     QStringLiteral("1"));
    }
    // An importer that was given no process name must leave no mark at all, not one under an empty
    // key.
    plugin::generic_importer unnamed;
    const model::entity_ptr plain = importOne(opened, unnamed, makeTable("Plain", {"a"}), "Plain");
    QVERIFY(plain);
    QCOMPARE(plain->countMetaData(), 0L);

    // Each object's meta data is its own: a change to one reaches no other
    // object the importer made, nor what it marks next.
    QList<model::entity_ptr> announced;
    // The checks below need the importer's own objects: importOne returns entities loaded again,
    // where any sharing between objects would no longer show. Connecting only now keeps the
    // earlier imports out of the list.
    connect(&importer, &plugin::generic_importer::onInsertEntity, this,
            [&announced](const model::entity_ptr &made) { announced.append(made); });
    QVERIFY(importOne(opened, importer, makeTable("Pair", {"a", "b"}), "Pair"));
    QCOMPARE(announced.count(), 1);
    const model::entity_ptr pair = announced.first();
    const model::property_ptr changed = propertyByName(pair, "a");
    const model::property_ptr other = propertyByName(pair, "b");
    changed->setMetaData(QStringLiteral("TVL_TEST_IMPORT"), QStringLiteral("changed"));
    changed->setMetaData(QStringLiteral("OTHER"), QStringLiteral("x"));
    // Setting an existing key again changes its value but keeps its place, and a new key goes to
    // the end. That is why the mark still comes first.
    QCOMPARE(changed->getAllMetaDataKeys(), (QStringList{"TVL_TEST_IMPORT", "OTHER"}));
    QCOMPARE(other->getAllMetaDataKeys(), QStringList{"TVL_TEST_IMPORT"});
    QCOMPARE(other->getMetaData("TVL_TEST_IMPORT").toString(), QStringLiteral("1"));
    QCOMPARE(pair->getAllMetaDataKeys(), QStringList{"TVL_TEST_IMPORT"});
    QCOMPARE(pair->getPropertyId(false)->getMetaData("TVL_TEST_IMPORT").toString(), QStringLiteral("1"));
    // This import runs after the mark on "Pair" was changed to "changed". The new entity must
    // carry "1" again, which shows that the change did not get back into the importer.
    QVERIFY(importOne(opened, importer, makeTable("Later", {"a"}), "Later"));
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced.last()->getAllMetaDataKeys(), QStringList{"TVL_TEST_IMPORT"});
    QCOMPARE(announced.last()->getMetaData("TVL_TEST_IMPORT").toString(), QStringLiteral("1"));
    // The dummy key keeps its own pair first, then the mark.
    QCOMPARE(withDummies->getPropertyId(false)->getAllMetaDataKeys(),
             (QStringList{"TVL_NO_ID", "TVL_TEST_IMPORT"}));

    // A new process name marks with that name only.
    importer.setProcessName(QStringLiteral("TVL_OTHER_IMPORT"));
    // The same importer is used again, so a mark left over from the first name would show up here
    // as a second key.
    const model::entity_ptr renamed = importOne(opened, importer, makeTable("Renamed", {"a"}), "Renamed");
    QVERIFY(renamed);
    QCOMPARE(renamed->getAllMetaDataKeys(), QStringList{"TVL_OTHER_IMPORT"});
    QCOMPARE(renamed->getPropertyId(false)->getAllMetaDataKeys(), QStringList{"TVL_OTHER_IMPORT"});
}

void GenericImporterTableTest::commentsBecomeDescriptions()
{
    const open_project opened;
    plugin::generic_importer importer;
    const model::app_table_ptr table = makeTable("Item", {"label"});
    table->setDescription(QStringLiteral("Caf\u00c3\u00a9\r\nmenu"));
    // The euro sign does not exist in Latin-1, so this text cannot be UTF-8 misread that way and
    // must come through unchanged, apart from the line break.
    table->getListOfColumns()->getByPosition(0)->setDescription(QStringLiteral("prix en \u20ac\nTTC"));
    table->getPrimaryKey()->getListColumns()->getByPosition(0)->setDescription(QStringLiteral("cl\u00e9"));
    const model::entity_ptr made = importOne(opened, importer, table, "Item");
    QVERIFY(made);
    QCOMPARE(made->getDescription(), QStringLiteral("Caf\u00e9 menu"));
    QCOMPARE(propertyByName(made, "label")->getDescription(), QStringLiteral("prix en \u20ac TTC"));
    QCOMPARE(made->getPropertyId(false)->getDescription(), QStringLiteral("cl\u00e9"));
}

} // namespace importer_test

#include "generic_importer_table_test.moc"
