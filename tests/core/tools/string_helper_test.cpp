// The text functions: type-name classification, C++ escaping, the three case
// conversions and the expansion of environment-variable references.

#include "core/tools/string_helper.h"
#include "support/test_registry.h"

#include <QBuffer>
#include <QTextStream>
#include <QtTest>

using tools::string_helper;

// Each pair of functions shares a table: the one ending in _data adds rows, and its partner runs
// once per row, fetching the columns by name. A column name or type must therefore be changed in
// both.
class StringHelperTest : public QObject
{
    Q_OBJECT

private slots:
    void typeClassification_data();
    void typeClassification();
    void escaping_data();
    void escaping();
    void commentEscaping_data();
    void commentEscaping();
    void caseConversions_data();
    void caseConversions();
    void expandEnvironmentVariable_data();
    void expandEnvironmentVariable();
    void aRepeatingValueStopsAtTheLengthCap();
    void aSelfReferenceStopsExpanding();
    void initTextStreamWritesUtf8WithoutMark();
};

TVL_TEST_CLASS(StringHelperTest);

void StringHelperTest::typeClassification_data()
{
    QTest::addColumn<QString>("type");
    // The expected kinds are joined by blanks in the order in which typeClassification asks:
    // boolean, number, decimal, string. A row with "decimal number" could never match.
    QTest::addColumn<QString>("kinds");

    QTest::newRow("bool is a boolean only") << "bool" << "boolean";
    QTest::newRow("int is a number") << "int" << "number";
    QTest::newRow("unsigned long is a number") << "unsigned long" << "number";
    QTest::newRow("quint8 is a number") << "quint8" << "number";
    QTest::newRow("double is a number and a decimal") << "double" << "number decimal";
    QTest::newRow("float is a number and a decimal") << "float" << "number decimal";
    QTest::newRow("QString is a string") << "QString" << "string";
    QTest::newRow("const char * is a string") << "const char *" << "string";
    QTest::newRow("std::wstring is a string") << "std::wstring" << "string";
    QTest::newRow("the test is case-sensitive") << "Int" << "";
    QTest::newRow("a leading blank is not trimmed") << " int" << "";
    QTest::newRow("a trailing blank is not trimmed") << "int " << "";
    // The last three rows show that the C++ meaning of a type does not count: char and qlonglong
    // are integer types, yet no predicate accepts their names.
    QTest::newRow("char is nothing") << "char" << "";
    QTest::newRow("qlonglong is nothing") << "qlonglong" << "";
    QTest::newRow("unsigned long long is nothing") << "unsigned long long" << "";
}

void StringHelperTest::typeClassification()
{
    QFETCH(QString, type);
    QFETCH(QString, kinds);

    // All four predicates are asked for each row, so a type accepted by one predicate too many
    // fails as well. For double the list becomes "number decimal"; for a type nobody accepts it
    // stays empty and joins to an empty text.
    QStringList found;
    if (string_helper::isTypeBoolean(type))
        found.append(QStringLiteral("boolean"));
    if (string_helper::isTypeNumber(type))
        found.append(QStringLiteral("number"));
    if (string_helper::isTypeDecimal(type))
        found.append(QStringLiteral("decimal"));
    if (string_helper::isTypeString(type))
        found.append(QStringLiteral("string"));
    QCOMPARE(found.join(QLatin1Char(' ')), kinds);
}

void StringHelperTest::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cpp");
    QTest::addColumn<QString>("html");

    QTest::newRow("double quote and backslash are both escaped for C++")
        << "a\"b\\c" << "a\\\"b\\\\c" << "a&quot;b\\c";
    // The input is a backslash and a quote. Doubling the backslash first and then escaping the
    // quote gives three backslashes and a quote. The other order would give four backslashes and a
    // bare quote, which would end the literal.
    QTest::newRow("an escaped quote is not escaped twice: the backslash goes first")
        << "\\\"" << "\\\\\\\"" << "\\&quot;";
    QTest::newRow("line feed, carriage return and tab become their escapes")
        << "a\nb\rc\td" << "a\\nb\\rc\\td" << "a\nb\rc\td";
    // A C++ octal escape takes at most three digits, so character 1 followed by the digit 7 must
    // become \0017; a shorter \17 would be read as the single character 15. The input literal is
    // split for a similar reason: a hexadecimal escape has no length limit and would swallow the
    // 7.
    QTest::newRow("other control characters become three octal digits, even before a digit")
        << QStringLiteral("a\x01""7\x1f\x7f") << "a\\0017\\037\\177" << QStringLiteral("a\x01""7\x1f\x7f");
    QTest::newRow("a final backslash cannot end the literal") << "x\\" << "x\\\\" << "x\\";
    QTest::newRow("other text, accents included, stays as it is") << "caf\u00e9 ?" << "caf\u00e9 ?" << "caf\u00e9 ?";
    QTest::newRow("markup is escaped for HTML") << "<b>&" << "<b>&" << "&lt;b&gt;&amp;";
}

void StringHelperTest::escaping()
{
    QFETCH(QString, text);
    QFETCH(QString, cpp);
    QFETCH(QString, html);

    QCOMPARE(string_helper::toCppString(text), cpp);
    QCOMPARE(string_helper::toHtmlEscaped(text), html);
}

void StringHelperTest::commentEscaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("line");

    // One blank between the star and the slash is enough to break the comment end, and the line
    // form needs no such change.
    QTest::newRow("a comment end cannot close a block comment") << "a */ b*/" << "a * / b* /" << "a */ b*/";
    // A carriage return with its line feed counts as one break: b\r\nc becomes "b c" with a single
    // blank.
    QTest::newRow("line breaks stay in a block and become blanks on a line")
        << "a\nb\r\nc\rd" << "a\nb\r\nc\rd" << "a b c d";
    // The compiler joins a line that ends in a backslash with the next one, which would turn the
    // code below into comment text.
    QTest::newRow("a final backslash would continue the line comment") << "path c:\\" << "path c:\\" << "path c:";
    // The line feed counts as a blank here, and blanks and backslashes must be stripped as one
    // mixed run. Removing only the blanks and then only the backslashes once would still leave "x
    // \" behind.
    QTest::newRow("trailing blanks and backslashes all go from a line")
        << "x \\ \\\n" << "x \\ \\\n" << "x";
    QTest::newRow("inner backslashes and quotes stay") << "a\\b \"q\"" << "a\\b \"q\"" << "a\\b \"q\"";
}

void StringHelperTest::commentEscaping()
{
    QFETCH(QString, text);
    QFETCH(QString, block);
    QFETCH(QString, line);

    QCOMPARE(string_helper::toCppBlockComment(text), block);
    QCOMPARE(string_helper::toCppLineComment(text), line);
}

void StringHelperTest::caseConversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lowerCamel");
    QTest::addColumn<QString>("upperCamel");
    QTest::addColumn<QString>("snake");

    QTest::newRow("blanks and leading underscores go")
        << "  __user_name " << "userName" << "UserName" << "user_name";
    // Camel case changes only the first letter of each part, so XMLServer keeps its inner
    // capitals. Snake case puts an underscore before each further capital, which splits XML into
    // x_m_l.
    QTest::newRow("capitals keep their case in camel case")
        << "XMLServer_port_no" << "xMLServerPortNo" << "XMLServerPortNo"
        << "x_m_l_server_port_no";
    QTest::newRow("runs of underscores collapse first") << "a__bc_de" << "aBcDe" << "ABcDe"
                                                        << "a_bc_de";
    // The underscore already present serves as the separator, so the capital N does not add a
    // second one.
    QTest::newRow("a capital after an underscore gives one underscore")
        << "user_Name" << "userName" << "UserName" << "user_name";
    QTest::newRow("camel case becomes snake case") << "userName" << "userName" << "UserName"
                                                   << "user_name";
    QTest::newRow("pascal case becomes snake case") << "UserName" << "userName" << "UserName"
                                                    << "user_name";
    QTest::newRow("an upper-case word") << "ID" << "iD" << "ID" << "i_d";
    QTest::newRow("one letter after the last underscore is upper-cased")
        << "a_b" << "aB" << "AB" << "a_b";
    // Only the two camel forms drop the final underscore; snake case keeps it, as the last column
    // shows.
    QTest::newRow("a trailing underscore is dropped") << "ab_" << "ab" << "Ab" << "ab_";
    // The bytes c3 89 are a capital E with acute accent and c3 a9 its small form, so capitals must
    // be recognised by Unicode rules and not by the range A to Z.
    QTest::newRow("a non-ASCII capital counts as a capital")
        << QString::fromUtf8("caf\xc3\x89") << QString::fromUtf8("caf\xc3\x89")
        << QString::fromUtf8("Caf\xc3\x89") << QString::fromUtf8("caf_\xc3\xa9");
    // The underscores count as leading ones here, so snake case is empty as well, unlike in the
    // row with the trailing underscore.
    QTest::newRow("underscores only give nothing") << "___" << "" << "" << "";
    QTest::newRow("white space only gives nothing") << "  \t " << "" << "" << "";
    QTest::newRow("one underscore gives nothing") << "_" << "" << "" << "";
    QTest::newRow("empty text") << "" << "" << "" << "";
}

void StringHelperTest::caseConversions()
{
    QFETCH(QString, text);
    QFETCH(QString, lowerCamel);
    QFETCH(QString, upperCamel);
    QFETCH(QString, snake);

    QCOMPARE(string_helper::toLowerCamelCase(text), lowerCamel);
    QCOMPARE(string_helper::toUpperCamelCase(text), upperCamel);
    QCOMPARE(string_helper::toSnakeCase(text), snake);
}

void StringHelperTest::expandEnvironmentVariable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");

    QTest::newRow("a reference is replaced") << "$$(TVL_HOME)/lib" << "/home/u/lib";
    QTest::newRow("without a closing parenthesis the text stays") << "$$(TVL_HOME" << "$$(TVL_HOME";
    QTest::newRow("every reference is replaced") << "$$(TVL_A)$$(TVL_B)" << "ab";
    QTest::newRow("an empty name gives an empty text") << "$$()x" << "x";
    QTest::newRow("an unset variable gives an empty text") << "[$$(TVL_UNSET)]" << "[]";
    // The value of TVL_NESTED is itself $$(TVL_HOME)/x, so one pass is not enough: the second
    // turns it into /home/u/x.
    QTest::newRow("references brought in by a value are expanded") << "$$(TVL_NESTED)" << "/home/u/x";
    QTest::newRow("text without a reference stays") << "plain $ (text)" << "plain $ (text)";
}

void StringHelperTest::expandEnvironmentVariable()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);

    // The rows rely on these values, so they are set before the expansion. TVL_UNSET is removed
    // explicitly because the process could have inherited it.
    qputenv("TVL_HOME", "/home/u");
    qputenv("TVL_A", "a");
    qputenv("TVL_B", "b");
    qputenv("TVL_NESTED", "$$(TVL_HOME)/x");
    qunsetenv("TVL_UNSET");
    QCOMPARE(string_helper::expandEnvironmentVariable(text), expanded);
    QCOMPARE(string_helper::getEnvironmentVariable(QStringLiteral("TVL_HOME")),
             QStringLiteral("/home/u"));
}

void StringHelperTest::aSelfReferenceStopsExpanding()
{
    // Each pass adds one x and brings the same reference back, so replacing until none is left
    // would never end. The checks ask for at least three passes and for the last reference to
    // remain in the text, without fixing the exact number of passes.
    qputenv("TVL_SELF", "x$$(TVL_SELF)");
    const QString expanded = string_helper::expandEnvironmentVariable(QStringLiteral("$$(TVL_SELF)"));
    QVERIFY(expanded.startsWith(QStringLiteral("xxx")));
    QVERIFY(expanded.endsWith(QStringLiteral("$$(TVL_SELF)")));
    qunsetenv("TVL_SELF");
}

// A long value that refers to itself would repeat itself at every pass.
void StringHelperTest::aRepeatingValueStopsAtTheLengthCap()
{
    qputenv("TVL_LONG", QByteArray(100000, 'a') + "$$(TVL_LONG)");
    qputenv("TVL_PART", QByteArray(10000, 'b') + "$$(TVL_PART)");
    const QString expanded = string_helper::expandEnvironmentVariable(QStringLiteral("$$(TVL_PART)"));
    // The reference has 12 characters, so n passes give 10000 * n + 12. Three passes make 30012,
    // which fits; a fourth would make 40012 and exceed the cap.
    QVERIFY2(expanded.size() <= 32768, qPrintable(QString::number(expanded.size())));
    QVERIFY(expanded.startsWith(QStringLiteral("bbb")));
    QVERIFY(expanded.endsWith(QStringLiteral("$$(TVL_PART)")));
    // Here the first pass alone would give 100012 characters, so the text must come back unchanged
    // and not as a value cut off in the middle.
    QCOMPARE(string_helper::expandEnvironmentVariable(QStringLiteral("$$(TVL_LONG)")), QStringLiteral("$$(TVL_LONG)"));
    qunsetenv("TVL_LONG");
    qunsetenv("TVL_PART");
}

void StringHelperTest::initTextStreamWritesUtf8WithoutMark()
{
    // A null stream must be accepted; returning without a crash is the whole check.
    string_helper::initTextStream(nullptr);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    // Both settings are deliberately the opposite of the expected ones, so the test passes only if
    // initTextStream overrides them. Latin-1 would write the single byte e9, and a byte order mark
    // would add three bytes in front.
    stream.setEncoding(QStringConverter::Latin1);
    stream.setGenerateByteOrderMark(true);
    string_helper::initTextStream(&stream);
    stream << QString::fromUtf8("\xc3\xa9");
    // QTextStream holds text back in its own buffer, so without the flush the QBuffer could still
    // be empty.
    stream.flush();
    QCOMPARE(buffer.data(), QByteArray("\xc3\xa9"));
}

#include "string_helper_test.moc"
