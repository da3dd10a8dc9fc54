// The input patterns as checks of values and as masks of line edits and
// combo boxes.

#include "core/tools/validator_helper.h"
#include "support/test_registry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <functional>

using tools::validator_helper;

namespace {

using check = std::function<kz_bool(const QString &, const QString &, const QString &)>;

// Turns the kind column of the data tables into the check to call. A bare member name converts to
// std::function only while it is a static function with a single overload.
check checkNamed(const QString &kind)
{
    if (kind == QLatin1String("Name"))
        return validator_helper::isValid_Name;
    if (kind == QLatin1String("Namespace"))
        return validator_helper::isValid_Namespace;
    if (kind == QLatin1String("ClassName"))
        return validator_helper::isValid_ClassName;
    if (kind == QLatin1String("Type"))
        return validator_helper::isValid_Type;
    if (kind == QLatin1String("Long"))
        return validator_helper::isValid_Long;
    if (kind == QLatin1String("Double"))
        return validator_helper::isValid_Double;
    if (kind == QLatin1String("TableName"))
        return validator_helper::isValid_TableName;
    if (kind == QLatin1String("ColumnName"))
        return validator_helper::isValid_ColumnName;
    if (kind == QLatin1String("LongOrHex"))
        return validator_helper::isValid_LongOrHex;
    // Any other name ends up at the Sql check, so a new kind needs its own branch above.
    return validator_helper::isValid_Sql;
}

// The text-free form of a kind's check; none for the kinds that convert.
std::function<bool(const QString &)> matchNamed(const QString &kind)
{
    if (kind == QLatin1String("Name"))
        return validator_helper::isMatch_Name;
    if (kind == QLatin1String("Namespace"))
        return validator_helper::isMatch_Namespace;
    if (kind == QLatin1String("ClassName"))
        return validator_helper::isMatch_ClassName;
    if (kind == QLatin1String("Type"))
        return validator_helper::isMatch_Type;
    if (kind == QLatin1String("Double"))
        return validator_helper::isMatch_Double;
    if (kind == QLatin1String("TableName"))
        return validator_helper::isMatch_TableName;
    if (kind == QLatin1String("ColumnName"))
        return validator_helper::isMatch_ColumnName;
    if (kind == QLatin1String("Sql"))
        return validator_helper::isMatch_Sql;
    // An empty function, returned for Long and LongOrHex. It tests false in an if, and calling it
    // would throw std::bad_function_call, so callers test it first.
    return {};
}

} // namespace

// checks() and emptyValues() call the check functions directly, masks() types into real widgets,
// and maskStates() asks the installed validator itself. The widgets need a QApplication to exist
// before the tests run.
class ValidatorHelperTest : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void emptyValues_data();
    void emptyValues();
    void masks_data();
    void masks();
    void maskStates_data();
    void maskStates();
    void aNullWidgetIsLeftAlone();
};

TVL_TEST_CLASS(ValidatorHelperTest);

// The rows separate two reasons for refusal. A pattern looks at the characters allowed, while Long
// and LongOrHex also have to convert to a number.
void ValidatorHelperTest::checks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");

    const auto row = [](const char *name, const char *kind, const char *value, bool valid) {
        QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(value) << valid;
    };
    row("a name of letters, digits and underscores", "Name", "user_2", true);
    row("a name with a blank is refused", "Name", "user name", false);
    row("a name with a dash is refused", "Name", "user-name", false);
    row("a namespace with separators", "Namespace", "a::b", true);
    // Passes because each character is allowed on its own; the pair of colons is not required.
    row("a namespace checks characters only: one colon", "Namespace", "a:b", true);
    row("a namespace checks characters only: a trailing colon", "Namespace", "a:", true);
    row("a class name with template arguments", "ClassName", "list<item>", true);
    row("a class name with a separator is refused", "ClassName", "a::b", false);
    row("a type with separators and commas", "Type", "std::map<a,b>", true);
    row("a type with a blank is refused", "Type", "unsigned int", false);
    row("a double with a comma", "Double", "1,5", true);
    row("a double with a point", "Double", "1.5", true);
    // Digits and points are enough here, so a valid Double is no promise that the text converts to
    // a number.
    row("a double checks characters only", "Double", "1.2.3", true);
    row("a double with a letter is refused", "Double", "1e5", false);
    row("a table name with its schema", "TableName", "main.t_entity", true);
    row("a column name of a composite key", "ColumnName", "a_id|b_id", true);
    row("an SQL column name with a dash", "ColumnName", "reply-to", true);
    row("an SQL column name with a blank", "ColumnName", "zip code", true);
    row("a column name with a quote is refused", "ColumnName", "a\"b", false);
    row("a column name with a semicolon is refused", "ColumnName", "a;b", false);
    row("an SQL table name with a dash and a schema", "TableName", "sales.order-items", true);
    row("a table name with a backtick is refused", "TableName", "a`b", false);
    row("an SQL name with parentheses", "Sql", "count(id)", true);
    row("a negative long", "Long", "-12", true);
    // Digits and a dash pass as characters, and the conversion then refuses their order.
    row("a long whose dash sits inside does not convert", "Long", "1-2", false);
    row("a long with two dashes does not convert", "Long", "--1", false);
    // This is 2^63, one more than the largest signed 64-bit value in the next row.
    row("a long beyond 64 bits does not convert", "Long", "9223372036854775808", false);
    row("the largest long", "Long", "9223372036854775807", true);
    row("a long with a letter is refused", "Long", "12a", false);
    row("a decimal long is a long or hex", "LongOrHex", "255", true);
    row("hex digits", "LongOrHex", "ff", true);
    row("negative hex digits", "LongOrHex", "-1f", true);
    row("hex with its prefix", "LongOrHex", "0x1F", true);
    row("a letter beyond hex is refused", "LongOrHex", "G1", false);
    row("hex characters that do not convert", "LongOrHex", "x-x", false);
}

void ValidatorHelperTest::checks()
{
    QFETCH(QString, kind);
    QFETCH(QString, value);
    QFETCH(bool, valid);

    const kz_bool result = checkNamed(kind)(value, QStringLiteral("invalid"),
                                            QStringLiteral("empty"));
    QCOMPARE(result.getValue(), valid);
    // A refusal carries code -1 and the text passed in; success carries 0 and no text.
    QCOMPARE(result.getCode(), valid ? qint64(0) : qint64(-1));
    QCOMPARE(result.getDescription(), valid ? QString() : QStringLiteral("invalid"));
    // Where a text-free form exists it must agree with the check. Long and LongOrHex are left out,
    // as their characters alone do not settle the answer.
    if (const auto matches = matchNamed(kind))
        QCOMPARE(matches(value), valid);
}

void ValidatorHelperTest::emptyValues_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("textIfEmpty");
    QTest::addColumn<bool>("valid");

    // Each kind gets a pair of rows with the same empty value, so the text alone decides between
    // passing and refusal.
    for (const char *kind : {"Name", "Namespace", "ClassName", "TableName", "ColumnName", "Long", "LongOrHex"}) {
        QTest::newRow(qPrintable(QLatin1String(kind) + " passes an empty value without a text"))
            << QString::fromLatin1(kind) << QString() << true;
        QTest::newRow(qPrintable(QLatin1String(kind) + " refuses an empty value with a text"))
            << QString::fromLatin1(kind) << "required" << false;
    }
}

void ValidatorHelperTest::emptyValues()
{
    QFETCH(QString, kind);
    QFETCH(QString, textIfEmpty);
    QFETCH(bool, valid);

    const kz_bool result = checkNamed(kind)(QString(), QStringLiteral("invalid"), textIfEmpty);
    QCOMPARE(result.getValue(), valid);
    QCOMPARE(result.getCode(), valid ? qint64(0) : qint64(-1));
    // The refusal must carry the text for empty values, not "invalid".
    QCOMPARE(result.getDescription(), valid ? QString() : textIfEmpty);
    // Without a text for it, an empty value passes a check but matches no pattern.
    if (const auto matches = matchNamed(kind))
        QVERIFY(!matches(QString()));
}

void ValidatorHelperTest::masks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Keys arrive one by one: a and b are taken, the blank is dropped, and c still goes in after
    // them.
    QTest::newRow("a name mask refuses a typed blank") << "ab c" << "abc";
    QTest::newRow("a name mask takes letters, digits and underscores") << "a_1" << "a_1";
    QTest::newRow("a name mask refuses a dash") << "a-b" << "ab";
}

void ValidatorHelperTest::masks()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    QLineEdit lineEdit;
    validator_helper::setValidator_Name(&lineEdit);
    QVERIFY(lineEdit.validator());
    // A line edit does not own its validator. With the edit as parent the validator is deleted
    // along with it.
    QCOMPARE(lineEdit.validator()->parent(), &lineEdit);
    QTest::keyClicks(&lineEdit, typed);
    QCOMPARE(lineEdit.text(), shown);

    QComboBox comboBox;
    // Must come before setValidator_Name(): a combo box that is not editable has no line edit to
    // hold a validator, and lineEdit() below would be null.
    comboBox.setEditable(true);
    validator_helper::setValidator_Name(&comboBox);
    QTest::keyClicks(comboBox.lineEdit(), typed);
    QCOMPARE(comboBox.currentText(), shown);
}

// The position column is where validate() must leave the cursor, which starts at 1, or at 0 for
// the empty text.
void ValidatorHelperTest::maskStates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("position");

    QTest::newRow("a whole name is acceptable") << "order_1" << int(QValidator::Acceptable) << 1;
    QTest::newRow("an empty text waits for more") << "" << int(QValidator::Intermediate) << 0;
    // The cursor starts at 1 and has to end at 3, the length of the text.
    QTest::newRow("a blank is refused, the cursor put at the end")
        << "a b" << int(QValidator::Invalid) << 3;
}

void ValidatorHelperTest::maskStates()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(int, position);

    // Two editors share the rule: each answers on its own.
    QLineEdit first;
    QLineEdit second;
    validator_helper::setValidator_Name(&first);
    validator_helper::setValidator_Name(&second);
    for (const QLineEdit *edit : {&first, &second}) {
        // validate() takes text and cursor by reference and may change both, so each editor gets
        // fresh copies.
        QString input = text;
        // Starts inside the text, so that a move to the end shows. size() is cast because qMin()
        // needs both arguments of one type.
        int cursor = qMin(1, static_cast<int>(text.size()));
        QCOMPARE(int(edit->validator()->validate(input, cursor)), state);
        QCOMPARE(cursor, position);
        QCOMPARE(input, text);
    }
}

// There is nothing to compare: the test passes if the calls return. The casts choose the overload,
// since a bare nullptr would fit both widget types.
void ValidatorHelperTest::aNullWidgetIsLeftAlone()
{
    validator_helper::setValidator_Name(static_cast<QLineEdit *>(nullptr));
    validator_helper::setValidator_Name(static_cast<QComboBox *>(nullptr));
    validator_helper::setValidator(QStringLiteral("[a-z]+"), static_cast<QLineEdit *>(nullptr));
}

#include "validator_helper_test.moc"
