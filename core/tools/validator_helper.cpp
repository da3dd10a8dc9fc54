#include "core/tools/validator_helper.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

namespace tools {

namespace {

const QString patternName = QStringLiteral("[A-Za-z0-9_]+");
const QString patternNamespace = QStringLiteral("[A-Za-z0-9_:]+");
const QString patternClassName = QStringLiteral("[A-Za-z0-9_<>]+");
const QString patternType = QStringLiteral("[A-Za-z0-9_<>:,]+");
const QString patternLong = QStringLiteral("[0-9-]+");
const QString patternDouble = QStringLiteral("[0-9-.,]+");
// SQL names as real schemas have them (blanks, dashes, "$", "#", "@" and
// letters beyond ASCII), never a quote, a semicolon or a line break.
const QString patternTableName = QStringLiteral("[\\p{L}\\p{N}_.$#@ \\-]+");
const QString patternColumnName = QStringLiteral("[\\p{L}\\p{N}_|$#@ \\-]+");
const QString patternLongOrHex = QStringLiteral("[0-9a-fA-F-xX]+");
const QString patternSql = QStringLiteral("[A-Za-z0-9_()]+");

kz_bool failure(const QString &text)
{
    return kz_bool(false, -1, text);
}

kz_bool success()
{
    return kz_bool(true, 0, QString());
}

// The pattern compiled once per thread: its copies share the compiled form.
// Checks run for every name of every imported or saved element, and every
// row of the editors' grids gets validators.
const QRegularExpression &compiledExpression(const QString &pattern)
{
    thread_local QHash<QString, QRegularExpression> compiled;
    auto found = compiled.find(pattern);
    if (found == compiled.end())
        found = compiled.insert(pattern, QRegularExpression(pattern));
    return found.value();
}

// The pattern, anchored at both ends, for the checks.
const QRegularExpression &anchoredExpression(const QString &pattern)
{
    return compiledExpression(QRegularExpression::anchoredPattern(pattern));
}

// One kind's anchored pattern, copied once per thread from the compiled ones:
// checks of thousands of names neither build the anchored text nor look it up.
#define TVL_ANCHORED_KIND(Kind)                                                                \
    const QRegularExpression &anchored##Kind()                                                 \
    {                                                                                          \
        thread_local const QRegularExpression expression = anchoredExpression(pattern##Kind);  \
        return expression;                                                                     \
    }

TVL_ANCHORED_KIND(Name)
TVL_ANCHORED_KIND(Namespace)
TVL_ANCHORED_KIND(ClassName)
TVL_ANCHORED_KIND(Type)
TVL_ANCHORED_KIND(Long)
TVL_ANCHORED_KIND(Double)
TVL_ANCHORED_KIND(TableName)
TVL_ANCHORED_KIND(ColumnName)
TVL_ANCHORED_KIND(LongOrHex)
TVL_ANCHORED_KIND(Sql)

#undef TVL_ANCHORED_KIND

// A value that is not empty and matches the whole pattern.
bool matchesWhole(const QRegularExpression &anchored, const QString &value)
{
    return !value.isEmpty() && anchored.match(value).hasMatch();
}

// The empty case, which no pattern decides.
kz_bool emptyValue(const QString &textIfEmpty)
{
    return textIfEmpty.isEmpty() ? success() : failure(textIfEmpty);
}

// The check of a value against one kind's anchored pattern.
kz_bool check(const QRegularExpression &anchored, const QString &value,
              const QString &textIfInvalid, const QString &textIfEmpty)
{
    if (value.isEmpty())
        return emptyValue(textIfEmpty);
    return anchored.match(value).hasMatch() ? success() : failure(textIfInvalid);
}

// Accepts what the anchored pattern matches, lets through what it could still
// match once completed, and refuses the rest, as a regular-expression
// validator does; but the pattern is the thread's shared compiled one, where
// that validator compiles a copy of its own on first use, once per row editor.
class shared_pattern_validator : public QValidator
{
public:
    shared_pattern_validator(const QRegularExpression &anchored, QObject *parent)
        : QValidator(parent), m_expression(anchored)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const QRegularExpressionMatch match =
            m_expression.match(input, 0, QRegularExpression::PartialPreferCompleteMatch);
        if (match.hasMatch())
            return Acceptable;
        if (input.isEmpty() || match.hasPartialMatch())
            return Intermediate;
        pos = static_cast<int>(input.size());
        return Invalid;
    }

private:
    QRegularExpression m_expression;
};

template <class Widget>
void install(const QString &pattern, Widget *widget)
{
    if (!widget)
        return;
    widget->setValidator(new shared_pattern_validator(anchoredExpression(pattern), widget));
}

} // namespace

void validator_helper::setValidator(const QString &pattern, QLineEdit *lineEdit)
{
    install(pattern, lineEdit);
}

void validator_helper::setValidator(const QString &pattern, QComboBox *comboBox)
{
    install(pattern, comboBox);
}

#define TVL_VALIDATOR_MASK(Kind)                                                               \
    void validator_helper::setValidator_##Kind(QLineEdit *lineEdit)                            \
    {                                                                                          \
        setValidator(pattern##Kind, lineEdit);                                                 \
    }                                                                                          \
    void validator_helper::setValidator_##Kind(QComboBox *comboBox)                            \
    {                                                                                          \
        setValidator(pattern##Kind, comboBox);                                                 \
    }

TVL_VALIDATOR_MASK(Name)
TVL_VALIDATOR_MASK(Namespace)
TVL_VALIDATOR_MASK(ClassName)
TVL_VALIDATOR_MASK(Type)
TVL_VALIDATOR_MASK(Long)
TVL_VALIDATOR_MASK(Double)
TVL_VALIDATOR_MASK(TableName)
TVL_VALIDATOR_MASK(ColumnName)
TVL_VALIDATOR_MASK(LongOrHex)
TVL_VALIDATOR_MASK(Sql)

#undef TVL_VALIDATOR_MASK

kz_bool validator_helper::isValid(const QString &pattern, const QString &value,
                                  const QString &textIfInvalid, const QString &textIfEmpty)
{
    if (value.isEmpty())
        return emptyValue(textIfEmpty);
    return check(anchoredExpression(pattern), value, textIfInvalid, textIfEmpty);
}

#define TVL_VALIDATOR_CHECK(Kind)                                                              \
    kz_bool validator_helper::isValid_##Kind(const QString &value, const QString &textIfInvalid, \
                                             const QString &textIfEmpty)                       \
    {                                                                                          \
        return check(anchored##Kind(), value, textIfInvalid, textIfEmpty);                     \
    }                                                                                          \
    bool validator_helper::isMatch_##Kind(const QString &value)                                \
    {                                                                                          \
        return matchesWhole(anchored##Kind(), value);                                          \
    }

TVL_VALIDATOR_CHECK(Name)
TVL_VALIDATOR_CHECK(Namespace)
TVL_VALIDATOR_CHECK(ClassName)
TVL_VALIDATOR_CHECK(Type)
TVL_VALIDATOR_CHECK(Double)
TVL_VALIDATOR_CHECK(TableName)
TVL_VALIDATOR_CHECK(ColumnName)
TVL_VALIDATOR_CHECK(Sql)

#undef TVL_VALIDATOR_CHECK

kz_bool validator_helper::isValid_Long(const QString &value, const QString &textIfInvalid,
                                       const QString &textIfEmpty)
{
    const kz_bool matched = check(anchoredLong(), value, textIfInvalid, textIfEmpty);
    if (!matched || value.isEmpty())
        return matched;
    bool converted = false;
    value.toLongLong(&converted, 10);
    return converted ? success() : failure(textIfInvalid);
}

kz_bool validator_helper::isValid_LongOrHex(const QString &value, const QString &textIfInvalid,
                                            const QString &textIfEmpty)
{
    const kz_bool asLong = isValid_Long(value, textIfInvalid, textIfEmpty);
    if (asLong)
        return asLong;
    const kz_bool matched = check(anchoredLongOrHex(), value, textIfInvalid, textIfEmpty);
    if (!matched || value.isEmpty())
        return matched;
    bool converted = false;
    value.toLongLong(&converted, 16);
    return converted ? success() : failure(textIfInvalid);
}

} // namespace tools
