// The importer's texts: property types of columns and keys, descriptions from
// database comments, descriptions of foreign keys and the column order of a
// composite foreign key.

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/plugin/generic_importer.h"
#include "core/plugin/generic_importer_fixture.h"
#include "support/test_registry.h"

#include <QtTest>

namespace {

// Pairs of texts in order: (SQL type key, type) or (column, target column).
using mapping_pairs = QList<QPair<QString, QString>>;

// Inserts the pairs in the order given, because getPropertyType is expected to let the first
// matching entry win.
plugin::generic_importer::type_mapping mappingOf(const mapping_pairs &pairs)
{
    plugin::generic_importer::type_mapping mapping;
    for (const auto &pair : pairs)
        mapping.insert(pair.first, pair.second);
    return mapping;
}

// The columns share the name "c" since only their types matter to the key type. {2, 10} gives an
// int column at 1 and a QString column at 2; an empty list gives an empty collection, which is not
// the same case as a null one.
model::list_of_app_column_ptr columnsOf(const QList<int> &types)
{
    auto columns = std::make_shared<model::list_of_app_column>();
    long key = 1;
    for (int type : types)
        columns->insert(key++, importer_test::makeColumn(QStringLiteral("c"), type));
    return columns;
}

// Keeps the list order, so that comparing the result checks the sorting and not just the set of
// names.
QStringList foreignKeyColumnNames(const model::app_foreign_key_ptr &key)
{
    QStringList names;
    const model::list_of_app_column_ptr columns = key->getListColumns();
    for (long i = 0; columns && i < columns->count(); ++i)
        names.append(columns->getByPosition(i)->getName());
    return names;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the pair list in a QVariant. The alias is what makes the
// macro usable, as the comma in the full type would split it into two arguments.
Q_DECLARE_METATYPE(mapping_pairs)

class GenericImporterMappingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data": the data slot fills the
    // table, then the test slot runs once per row. Renaming one of the two breaks the pair, and
    // QFETCH finds no data.
    void columnType_data();
    void columnType();
    void defaultValue_data();
    void defaultValue();
    void keyType_data();
    void keyType();
    void commentToDescription_data();
    void commentToDescription();
    void foreignKeyDescription_data();
    void foreignKeyDescription();
    void compositeForeignKeyOrder_data();
    void compositeForeignKeyOrder();
};

TVL_TEST_CLASS(GenericImporterMappingTest);

void GenericImporterMappingTest::columnType_data()
{
    QTest::addColumn<QVariant>("type");
    QTest::addColumn<QString>("sqlType");
    QTest::addColumn<mapping_pairs>("mapping");
    QTest::addColumn<QString>("expected");

    // These rows have neither an SQL type nor a mapping, so the meta-type id alone decides. 7 and
    // 17 stand for ids without an entry of their own, which fall back to QVariant.
    const QList<QPair<int, QString>> builtIn = {
        {1, "bool"}, {2, "int"}, {3, "unsigned int"}, {4, "qint64"}, {5, "quint64"}, {6, "double"},
        {10, "QString"}, {11, "QStringList"}, {12, "QByteArray"}, {14, "QDate"}, {15, "QTime"},
        {16, "QDateTime"}, {4097, "QPixmap"}, {4102, "QImage"}, {7, "QVariant"}, {17, "QVariant"}};
    for (const auto &entry : builtIn)
        QTest::addRow("meta-type %d gives %s", entry.first, qPrintable(entry.second))
            << QVariant(entry.first) << QString() << mapping_pairs() << entry.second;
    QTest::newRow("invalid variant gives QVariant") << QVariant() << QString() << mapping_pairs()
                                                    << "QVariant";
    // "varchar(255)" becomes "VARCHAR(255)", which starts with "VARCHAR", so the mapped type
    // replaces the built-in QString.
    QTest::newRow("a prefix of the SQL type maps it")
        << QVariant(10) << "varchar(255)" << mapping_pairs{{"VARCHAR", "std::string"}} << "std::string";
    // Both keys are prefixes of "VARCHAR(255)"; the earlier one is taken although the later one is
    // longer.
    QTest::newRow("the first matching entry wins")
        << QVariant(10) << "varchar(255)" << mapping_pairs{{"VAR", "a"}, {"VARCHAR", "b"}} << "a";
    QTest::newRow("keys and SQL types are trimmed and compared upper-case")
        << QVariant(10) << "  Varchar(10) " << mapping_pairs{{" varchar ", "b"}} << "b";
    // The blanks trim to nothing, and the mapping is then not consulted at all; otherwise the
    // empty key would match and give "any".
    QTest::newRow("without SQL type the built-in type stands")
        << QVariant(2) << "  " << mapping_pairs{{"", "any"}, {"INT", "b"}} << "int";
    // "TEXT" is no prefix of "INTEGER", and the next key trims to an empty text, which is a prefix
    // of anything. Since the first match wins, such a catch-all hides the entries after it.
    QTest::newRow("an empty key matches every SQL type")
        << QVariant(2) << "integer" << mapping_pairs{{"TEXT", "t"}, {"  ", "any"}} << "any";
    QTest::newRow("no matching entry keeps the built-in type")
        << QVariant(6) << "real" << mapping_pairs{{"TEXT", "t"}} << "double";
    // Upper-casing applies to the comparison only; the C++ type keeps its case.
    QTest::newRow("the mapped value is kept as stored")
        << QVariant(2) << "int" << mapping_pairs{{"int", "shop::Size"}} << "shop::Size";
}

void GenericImporterMappingTest::columnType()
{
    QFETCH(QVariant, type);
    QFETCH(QString, sqlType);
    QFETCH(mapping_pairs, mapping);
    QFETCH(QString, expected);
    // Built by hand because makeColumn takes an int and could not pass the invalid variant.
    auto column = std::make_shared<model::app_column>();
    column->setType(type);
    column->setSqlType(sqlType);
    QCOMPARE(plugin::generic_importer::getPropertyType(column, mappingOf(mapping)), expected);
}

// The outcome has two parts. An empty text with leftOut false means there is no value or an empty
// one, as for NULL and ''; an empty text with leftOut true means a default exists but has no C++
// form, as for now().
void GenericImporterMappingTest::defaultValue_data()
{
    QTest::addColumn<QString>("sqlDefault");
    QTest::addColumn<QString>("cppType");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("leftOut");
    // Text is the value the literal means, without quotes: the C++ export
    // writes it as a string literal of its own.
    QTest::newRow("'' is an empty string") << "''" << "QString" << "" << false;
    QTest::newRow("'==' is two equal signs") << "'=='" << "QString" << "==" << false;
    QTest::newRow("a doubled quote is one") << "'it''s'" << "QString" << "it's" << false;
    QTest::newRow("a PostgreSQL cast goes") << "'n/a'::character varying" << "QString" << "n/a" << false;
    QTest::newRow("a PostgreSQL cast of an empty text") << "''::text" << "QString" << "" << false;
    // Without the E prefix a backslash is an ordinary character, so the literal 'a"b\c' comes back
    // unchanged apart from its outer quotes.
    QTest::newRow("quotes and backslashes stay as they are") << "'a\"b\\c'" << "std::string" << "a\"b\\c" << false;
    // The SQL text is E'a\nb\'c\\'. Its escapes decode to a line break, a single quote and one
    // backslash.
    QTest::newRow("a PostgreSQL escape string") << "E'a\\nb\\'c\\\\'" << "QString" << "a\nb'c\\" << false;
    // Octal 101 is 65, the letter A, and hexadecimal 42 is 66, the letter B; the cast behind the
    // literal is dropped.
    QTest::newRow("a PostgreSQL escape string in octal and hex") << "E'\\101\\x42'::text" << "QString" << "AB" << false;
    QTest::newRow("a wide string") << "'x'" << "std::wstring" << "x" << false;
    // The text starts and ends with a quote, yet the quote after the first a is not doubled, so
    // this is an expression and not one literal.
    QTest::newRow("a quote inside that is not doubled is no literal") << "'a'||'b'" << "QString" << "" << true;
    QTest::newRow("NULL is no value") << "NULL" << "QString" << "" << false;
    QTest::newRow("a cast NULL is no value") << "NULL::character varying" << "QString" << "" << false;
    QTest::newRow("a cast number") << "0::bigint" << "qint64" << "0" << false;
    QTest::newRow("a number in parentheses") << "((42))" << "int" << "42" << false;
    QTest::newRow("a quoted number") << "'7'" << "unsigned int" << "7" << false;
    QTest::newRow("a negative number for an unsigned member is left out") << "-1" << "quint64" << "" << true;
    QTest::newRow("a decimal") << "'1.5'::numeric" << "double" << "1.5" << false;
    QTest::newRow("a decimal for an integer is left out") << "1.5" << "int" << "" << true;
    QTest::newRow("true") << "true" << "bool" << "true" << false;
    QTest::newRow("MySQL's 0 for a boolean") << "0" << "bool" << "false" << false;
    QTest::newRow("now() is left out") << "now()" << "QDateTime" << "" << true;
    QTest::newRow("CURRENT_TIMESTAMP is left out") << "CURRENT_TIMESTAMP" << "QDateTime" << "" << true;
    QTest::newRow("a sequence is left out") << "nextval('s'::regclass)" << "int" << "" << true;
    // A bare number is taken as text for a string member, while a bare word, as in the next row,
    // may be a function and is left out.
    QTest::newRow("MySQL's unquoted number for a string is text") << "0" << "QString" << "0" << false;
    QTest::newRow("an unquoted word for a string is left out") << "CURRENT_USER" << "QString" << "" << true;
    QTest::newRow("no default") << "" << "int" << "" << false;
}

void GenericImporterMappingTest::defaultValue()
{
    QFETCH(QString, sqlDefault);
    QFETCH(QString, cppType);
    QFETCH(QString, expected);
    QFETCH(bool, leftOut);
    // Starts as the opposite of the expected flag, so a call that does not write its output
    // parameter fails the second comparison.
    bool left = !leftOut;
    QCOMPARE(plugin::generic_importer::cppDefaultValue(sqlDefault, cppType, left), expected);
    QCOMPARE(left, leftOut);
}

void GenericImporterMappingTest::keyType_data()
{
    QTest::addColumn<QList<int>>("types");
    // Tells a null collection from an empty one, which the list of types alone cannot express;
    // both are expected to give QVariant.
    QTest::addColumn<bool>("withCollection");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no collection") << QList<int>() << false << "QVariant";
    QTest::newRow("no column") << QList<int>() << true << "QVariant";
    QTest::newRow("one column: its type") << QList<int>{4} << true << "qint64";
    // Two columns use QPair and three use std::tuple, with the types in column order and no blanks
    // after the commas.
    QTest::newRow("two columns: a pair") << QList<int>{2, 10} << true << "QPair<int,QString>";
    QTest::newRow("three columns: a tuple") << QList<int>{2, 10, 6} << true
                                            << "std::tuple<int,QString,double>";
}

void GenericImporterMappingTest::keyType()
{
    QFETCH(QList<int>, types);
    QFETCH(bool, withCollection);
    QFETCH(QString, expected);
    const model::list_of_app_column_ptr columns = withCollection ? columnsOf(types) : nullptr;
    QCOMPARE(plugin::generic_importer::getPropertyType(columns, mappingOf({})), expected);
}

void GenericImporterMappingTest::commentToDescription_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("importComment");
    QTest::addColumn<QString>("expected");
    // The pair \r\n counts as one break, so "a" and "b" end up one blank apart, not two.
    QTest::newRow("line breaks become single blanks") << "a\r\nb\nc" << true << "a b c";
    QTest::newRow("import comment off gives nothing") << "a\r\nb\nc" << false << "";
    // Read as Latin-1 this is the single byte E9, which is not valid UTF-8 on its own, so there is
    // nothing to repair.
    QTest::newRow("an accented letter stays") << QStringLiteral("\u00e9") << true << QStringLiteral("\u00e9");
    QTest::newRow("the euro sign stays") << QStringLiteral("\u20ac") << true << QStringLiteral("\u20ac");
    QTest::newRow("a decoded word stays") << QStringLiteral("caf\u00e9") << true << QStringLiteral("caf\u00e9");
    // The letter U+00E9 is C3 A9 in UTF-8. Reading those bytes as Latin-1 gives the two characters
    // of the input; turning them back into bytes and decoding them as UTF-8 restores the letter.
    QTest::newRow("double-encoded text is repaired")
        << QStringLiteral("\u00c3\u00a9") << true << QStringLiteral("\u00e9");
    QTest::newRow("double-encoded euro is repaired")
        << QStringLiteral("\u00e2\u0082\u00ac 5") << true << QStringLiteral("\u20ac 5");
    // The euro sign lies above U+00FF and has no Latin-1 byte, so the text cannot be turned back
    // into bytes as a whole. It stays unchanged, including the part that looks double-encoded.
    QTest::newRow("mixed text with a character past Latin-1 stays")
        << QStringLiteral("\u00c3\u00a9 \u20ac") << true << QStringLiteral("\u00c3\u00a9 \u20ac");
    QTest::newRow("plain ASCII stays") << "total amount" << true << "total amount";
}

void GenericImporterMappingTest::commentToDescription()
{
    QFETCH(QString, comment);
    QFETCH(bool, importComment);
    QFETCH(QString, expected);
    plugin::generic_importer importer;
    importer.setImportComment(importComment);
    QCOMPARE(importer.cvtFromCommentToDesc(comment), expected);
}

void GenericImporterMappingTest::foreignKeyDescription_data()
{
    QTest::addColumn<QString>("targetSchema");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("expected");
    QTest::newRow("many-to-one with a schema")
        << "sales" << 1 << "n-1 to sales.Customer (target column(s) id)";
    QTest::newRow("without schema the table alone")
        << "" << 1 << "n-1 to Customer (target column(s) id)";
    QTest::newRow("composite key lists its target columns")
        << "" << 2 << "n-1 to Customer (target column(s) id|id2)";
    // Without columns the result is the invalid text even though a target table and schema are
    // set.
    QTest::newRow("no column") << "sales" << 0 << "<invalid relation>";
}

void GenericImporterMappingTest::foreignKeyDescription()
{
    QFETCH(QString, targetSchema);
    QFETCH(int, columns);
    QFETCH(QString, expected);
    // The table has no plain columns, only the default "id" key; the foreign key brings its own
    // columns, none, one or two depending on the row.
    const model::app_table_ptr table = importer_test::makeTable("Order", {});
    QList<QPair<QString, QString>> pairs;
    if (columns > 0)
        pairs.append(qMakePair(QStringLiteral("customer_id"), QStringLiteral("id")));
    if (columns > 1)
        pairs.append(qMakePair(QStringLiteral("customer_id2"), QStringLiteral("id2")));
    const model::app_foreign_key_ptr key =
        importer_test::addForeignKey(table, pairs, "Customer", targetSchema);
    QCOMPARE(plugin::generic_importer::getPropertyType(key, mappingOf({})), expected);
    // The null pointer is typed so that the foreign key overload is chosen over those for a column
    // and a column list. It must give the same text as a key without columns.
    QCOMPARE(plugin::generic_importer::getPropertyType(model::app_foreign_key_ptr(), mappingOf({})),
             QStringLiteral("<invalid relation>"));
    table->terminate();
}

// Here a pair is (own column, target column), and keyColumns holds the target's key columns joined
// by "|", the form in which a property stores several column names.
void GenericImporterMappingTest::compositeForeignKeyOrder_data()
{
    QTest::addColumn<mapping_pairs>("columns");
    QTest::addColumn<QString>("keyColumns");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("reordered to the target key")
        << mapping_pairs{{"fb", "b"}, {"fa", "a"}} << "a|b" << QStringList{"fa", "fb"};
    // Position a takes fa. Nothing targets b, so it takes the first column left, fx; position c
    // then takes fc.
    QTest::newRow("an unmatched position takes the first column left")
        << mapping_pairs{{"fx", "x"}, {"fc", "c"}, {"fa", "a"}} << "a|b|c"
        << QStringList{"fa", "fx", "fc"};
    // Two columns cannot be laid over three key positions, so even the matching ones are not
    // moved.
    QTest::newRow("another number of columns keeps the order")
        << mapping_pairs{{"fb", "b"}, {"fa", "a"}} << "a|b|c" << QStringList{"fb", "fa"};
    QTest::newRow("a single column stays")
        << mapping_pairs{{"fa", "a"}} << "a" << QStringList{"fa"};
}

void GenericImporterMappingTest::compositeForeignKeyOrder()
{
    QFETCH(mapping_pairs, columns);
    QFETCH(QString, keyColumns);
    QFETCH(QStringList, expected);
    const model::app_table_ptr table = importer_test::makeTable("Line", {});
    const model::app_foreign_key_ptr key = importer_test::addForeignKey(table, columns, "Target");
    auto target = std::make_shared<model::entity>();
    auto id = std::make_shared<model::property>();
    // The property name differs from its column names, so the expected order can only come from
    // the column names.
    id->setName(QStringLiteral("target_id"));
    id->setColumnName(keyColumns);
    target->setPropertyId(id);

    plugin::generic_importer::sortForeignKeyBasedOnEntityTarget(key, target);
    QCOMPARE(foreignKeyColumnNames(key), expected);
    // The key was sorted in place by the first call. A null target must leave that order alone, so
    // the same expected list is compared again.
    plugin::generic_importer::sortForeignKeyBasedOnEntityTarget(key, model::entity_ptr());
    QCOMPARE(foreignKeyColumnNames(key), expected);
    table->terminate();
    target->terminate();
}

#include "generic_importer_mapping_test.moc"
