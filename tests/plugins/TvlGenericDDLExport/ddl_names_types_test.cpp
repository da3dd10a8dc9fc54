// SQL names and types of the builder: table, column, key and index names
// with delimiters, cleaning, cutting and quoting, the SQL type of a column
// and the table filter of an entity.

#include "ddl_test_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "support/test_registry.h"

#include <QtTest>

// The tests build small models in memory and call the builder directly, so no project file is
// written. Names, types and the table filter each have a data function whose rows feed one test
// body.
class DdlNamesTypesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void names_data();
    void names();
    void types_data();
    void types();
    void tableFilter_data();
    void tableFilter();
};

TVL_TEST_CLASS(DdlNamesTypesTest);

void DdlNamesTypesTest::cleanup()
{
    context_test::restartContexts();
}

void DdlNamesTypesTest::names_data()
{
    // An empty tableName or columnText asks for the fallback to the entity or property name.
    // Several column names are joined by "|", a limit of -1 means no cutting, and function selects
    // the builder call in names().
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QString>("columnText");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    const int manyToOne = model::relationship::many_to_one;
    // The owner entity is named "t" in names(), so that is the name expected here when the table
    // name is empty.
    QTest::newRow("no table name gives the entity name between backticks")
        << "" << "c" << "`" << -1 << true << manyToOne << "table delimited" << -1 << "`t`";
    QTest::newRow("the undelimited table name has no backticks")
        << "" << "c" << "`" << -1 << true << manyToOne << "table" << -1 << "t";
    QTest::newRow("without delimiter both forms are equal")
        << "t_x" << "c" << "" << -1 << true << manyToOne << "table delimited" << -1 << "t_x";
    // One dot still counts as a plain name, and the delimiters go around the whole of it, not
    // around each part. A name with two dots is quoted instead, as a row below shows.
    QTest::newRow("a schema prefix stays inside the delimiters")
        << "sales.t_order" << "c" << "`" << -1 << true << manyToOne << "table delimited" << -1
        << "`sales.t_order`";
    // The dot turns into an underscore: sales.t_order with column c gives fk_sales_t_order_c.
    QTest::newRow("a schema prefix gives a foreign-key name without dot")
        << "sales.t_order" << "c" << "" << -1 << true << manyToOne << "foreign key" << -1
        << "fk_sales_t_order_c";
    QTest::newRow("two columns both end the primary-key name")
        << "t" << "a|b" << "" << -1 << true << manyToOne << "primary key" << -1 << "pk_t_a_b";
    // The index counts from 0, so in "a|b" index 0 is a and index 1 is b.
    QTest::newRow("the index name of column 1 ends with the second name")
        << "t" << "a|b" << "" << -1 << true << manyToOne << "index" << 1 << "idx_t_b";
    // An index past the end gives an empty name. It does not fall back to the property name, which
    // happens only when there is no column text at all.
    QTest::newRow("column 2 of two names is empty")
        << "t" << "a|b" << "" << -1 << true << manyToOne << "column" << 2 << "";
    QTest::newRow("no column text gives the property name whatever the index")
        << "t" << "" << "" << -1 << true << manyToOne << "column" << 3 << "c";
    // A name longer than the limit keeps its start and ends with a hash of
    // the whole name: two names with the same start stay apart.
    QTest::newRow("a name longer than the limit is cut")
        << "t_customer_order_line" << "customer_identifier" << "" << 30 << true << manyToOne << "index"
        << -1 << "idx_t_customer_order__6e6d7203";
    // The full names have 45 and 46 characters. Both keep the same first 21,
    // "idx_t_customer_order_", then add an underscore and eight hash digits: 21 + 1 + 8 = 30,
    // exactly the limit.
    QTest::newRow("a name with the same start cut to another")
        << "t_customer_order_line" << "customer_identifier2" << "" << 30 << true << manyToOne << "index"
        << -1 << "idx_t_customer_order__c34900ef";
    QTest::newRow("without index flag there is no index name")
        << "t" << "c" << "" << -1 << false << manyToOne << "index" << -1 << "";
    // The index flag is set here, so the empty result comes from the kind of relationship alone.
    QTest::newRow("a one-to-many relationship has no foreign-key name")
        << "t" << "c" << "" << -1 << true << int(model::relationship::one_to_many) << "foreign key" << -1
        << "";
    // The quote inside the name is doubled so that it cannot end the identifier. The double quotes
    // appear although no delimiter is set.
    QTest::newRow("a table name that is no plain identifier is quoted, its quote doubled")
        << "x\"; DROP TABLE t_author;--" << "c" << "" << -1 << true << manyToOne << "table delimited"
        << -1 << "\"x\"\"; DROP TABLE t_author;--\"";
    // The backtick delimiter is dropped for such a name, so it does not get two kinds of quotes.
    QTest::newRow("a quoted name replaces the delimiters")
        << "order lines" << "c" << "`" << -1 << true << manyToOne << "table delimited" << -1
        << "\"order lines\"";
    QTest::newRow("a column name with a blank is quoted")
        << "t" << "first name" << "" << -1 << true << manyToOne << "column delimited" << -1
        << "\"first name\"";
    QTest::newRow("two schema prefixes are quoted")
        << "a.b.c" << "c" << "" << -1 << true << manyToOne << "table delimited" << -1 << "\"a.b.c\"";
    QTest::newRow("a leading digit is quoted")
        << "1t" << "c" << "" << -1 << true << manyToOne << "table delimited" << -1 << "\"1t\"";
    QTest::newRow("letters, digits, underscores and dollars stay plain")
        << "T_$1" << "c" << "" << -1 << true << manyToOne << "table delimited" << -1 << "T_$1";
}

void DdlNamesTypesTest::names()
{
    QFETCH(QString, tableName);
    QFETCH(QString, columnText);
    QFETCH(QString, delimiter);
    QFETCH(int, limit);
    QFETCH(bool, indexed);
    QFETCH(int, kind);
    QFETCH(QString, function);
    QFETCH(int, index);
    QFETCH(QString, expected);

    const model::entity_ptr target = ddl_test::entity(2, QStringLiteral("target"), QStringLiteral("t_target"));
    ddl_test::property(target, 21, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    const model::entity_ptr owner = ddl_test::entity(1, QStringLiteral("t"), tableName);
    // The kind travels as an int in the data table and is cast back here. The property name "c" is
    // the fallback for an empty column text.
    const model::property_ptr carrying = ddl_test::relation(
        owner, 11, QStringLiteral("c"), target, static_cast<model::relationship::type_relation>(kind), 101);
    carrying->setColumnName(columnText);
    carrying->setIsIndex(indexed);
    const model::project_ptr project = ddl_test::memoryProject({owner, target});

    ddl_test::test_builder builder;
    builder.setNameDelimiter(delimiter);
    builder.setNameLengthLimit(limit);
    builder.setCurrentProject(project.get());

    // The function text of a row has to match one of the seven names below. With another text,
    // actual stays empty, which would also equal the expected value of rows that want no name.
    QString actual;
    if (function == QLatin1String("table"))
        actual = builder.getSqlTableName(owner, false);
    else if (function == QLatin1String("table delimited"))
        actual = builder.getSqlTableName(owner, true);
    else if (function == QLatin1String("column"))
        actual = builder.getSqlColumnName(carrying, index, false);
    else if (function == QLatin1String("column delimited"))
        actual = builder.getSqlColumnName(carrying, index, true);
    else if (function == QLatin1String("foreign key"))
        actual = builder.getSqlForeignKeyName(carrying->getRelation());
    else if (function == QLatin1String("primary key"))
        actual = builder.getSqlPrimaryKeyName(carrying, true);
    else if (function == QLatin1String("index"))
        actual = builder.getSqlIndexName(carrying, true, index);
    // Rows that expect "" ask for exactly an empty text, so a name that should not exist must not
    // come back as a bare prefix.
    QCOMPARE(actual, expected);
    project->terminate();
}

void DdlNamesTypesTest::types_data()
{
    QTest::addColumn<QString>("cppType");
    QTest::addColumn<QString>("forced");
    QTest::addColumn<bool>("enumeration");
    QTest::addColumn<QStringList>("mapping");
    QTest::addColumn<QString>("expected");

    // Each mapping entry is written as "type=SQL type". The rows together show the precedence: a
    // forced type first, then INTEGER for an enumeration, then the mapped type, then the default
    // entry, and TEXT when all of these are absent.
    const QStringList defaults{QStringLiteral("<default type>=TEXT"), QStringLiteral("long=INTEGER")};
    QTest::newRow("an enumeration gives INTEGER") << "e" << "" << true << defaults << "INTEGER";
    QTest::newRow("an enumeration gives its forced type") << "e" << "SMALLINT" << true << defaults << "SMALLINT";
    QTest::newRow("a forced type wins over the mapping") << "long" << "NUMERIC(10)" << false << defaults
                                                         << "NUMERIC(10)";
    QTest::newRow("a mapped type gives its value") << "long" << "" << false << defaults << "INTEGER";
    // The default entry is CLOB here so that the result differs from the built-in TEXT used when
    // there is no default.
    QTest::newRow("an unmapped type gives the default type's value")
        << "QFoo" << "" << false << QStringList{"<default type>=CLOB", "long=INTEGER"} << "CLOB";
    QTest::newRow("without default type an unmapped type gives TEXT")
        << "QFoo" << "" << false << QStringList{"long=INTEGER"} << "TEXT";
    // The key QFoo is present with an empty value, and the search still goes on to the default
    // entry.
    QTest::newRow("an empty mapped value counts as absent")
        << "QFoo" << "" << false << QStringList{"QFoo=", "<default type>=CLOB"} << "CLOB";
    QTest::newRow("an empty default value counts as absent")
        << "QFoo" << "" << false << QStringList{"<default type>="} << "TEXT";
}

void DdlNamesTypesTest::types()
{
    QFETCH(QString, cppType);
    QFETCH(QString, forced);
    QFETCH(bool, enumeration);
    QFETCH(QStringList, mapping);
    QFETCH(QString, expected);

    const model::entity_ptr owner = ddl_test::entity(1, QStringLiteral("t"), QStringLiteral("t"));
    const model::property_ptr item = ddl_test::property(owner, 11, QStringLiteral("p"), cppType);
    item->setForceSqlType(forced);
    // The expected INTEGER or forced type depends only on an enumeration being set; the one made
    // here has no values.
    if (enumeration)
        item->getType()->setEnumeration(std::make_shared<model::enumeration>(5));
    plugin::ddl_export_builder::type_lst_type_mapping types;
    // The text is split at its first "=", and all that follows is the value: "long=INTEGER" gives
    // the key long and the value INTEGER, while "QFoo=" gives an empty value.
    for (const QString &pair : mapping)
        types.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));

    ddl_test::test_builder builder;
    builder.setTypeMapping(types);
    QCOMPARE(builder.getSqlPropertyType(item, -1), expected);
    // A null property gives an empty type and not the TEXT fallback.
    QCOMPARE(builder.getSqlPropertyType(nullptr, -1), QString());
}

void DdlNamesTypesTest::tableFilter_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("table");

    // Only "0" and the word false in any letter case exclude a table. A missing, empty or
    // different value keeps it.
    QTest::newRow("\"0\" excludes") << QVariant(QStringLiteral("0")) << false;
    QTest::newRow("\"false\" excludes") << QVariant(QStringLiteral("false")) << false;
    QTest::newRow("\"FALSE\" excludes") << QVariant(QStringLiteral("FALSE")) << false;
    QTest::newRow("\"fAlSe\" excludes") << QVariant(QStringLiteral("fAlSe")) << false;
    QTest::newRow("a missing value keeps the table") << QVariant() << true;
    QTest::newRow("an empty value keeps the table") << QVariant(QString()) << true;
    QTest::newRow("\"1\" keeps the table") << QVariant(QStringLiteral("1")) << true;
    QTest::newRow("\" 0\" is not trimmed and keeps the table") << QVariant(QStringLiteral(" 0")) << true;
}

void DdlNamesTypesTest::tableFilter()
{
    QFETCH(QVariant, value);
    QFETCH(bool, table);

    const model::entity_ptr item = ddl_test::entity(1, QStringLiteral("t"), QStringLiteral("t"));
    // A default QVariant is invalid, so the row for a missing value leaves the entry unset.
    // QVariant(QString()) is valid although its string is null, so the row for an empty value does
    // set it.
    if (value.isValid())
        item->setMetaData(QStringLiteral("DDL_EXPORT_CREATE_TABLE"), value);
    const ddl_test::test_builder builder;
    QCOMPARE(builder.canCreateTable(item), table);
    // A null entity gives false, unlike an entity without the entry, which keeps its table.
    QVERIFY(!builder.canCreateTable(nullptr));
}

#include "ddl_names_types_test.moc"
