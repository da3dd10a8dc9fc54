#include "engine_identifiers.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/validation/project_structure.h"
#include "core/plugin/generated_code_names.h"
#include "core/tools/cpp_reserved_words.h"
#include "core/tools/string_helper.h"
#include "core/tools/validator_helper.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace tools::cpp_engine {

namespace {

// The keywords a type expression may hold.
const QSet<QString> &typeKeywords()
{
    static const QSet<QString> keywords{"bool",   "char",     "char8_t", "char16_t", "char32_t", "wchar_t",
                                        "short",  "int",      "long",    "signed",   "unsigned", "float",
                                        "double", "void",     "const",   "volatile", "struct",   "class",
                                        "enum",   "typename"};
    return keywords;
}

// True for a type expression: names (with "::") and integers, "<...>"
// balanced with "," between arguments, "*", "&" and blanks.
bool isTypeExpression(const QString &text)
{
    static const QRegularExpression token(
        QStringLiteral("\\G\\s*(?:([A-Za-z_][A-Za-z0-9_]*)|([0-9]+)|(::|<|>|,|\\*|&))"));
    int depth = 0;
    qsizetype position = 0;
    bool named = false;
    const QString trimmed = text.trimmed();
    while (position < trimmed.size()) {
        const QRegularExpressionMatch match = token.match(trimmed, position);
        if (!match.hasMatch() || match.capturedLength() == 0)
            return false;
        position = match.capturedEnd();
        const QString word = match.captured(1);
        const QString mark = match.captured(3);
        if (!word.isEmpty()) {
            if (tools::isCppReservedWord(word) && !typeKeywords().contains(word))
                return false;
            named = true;
        } else if (mark == QLatin1String("<")) {
            ++depth;
        } else if (mark == QLatin1String(">")) {
            if (--depth < 0)
                return false;
        } else if (mark == QLatin1String(",") && depth == 0) {
            return false;
        } else if (!match.captured(2).isEmpty() && depth == 0) {
            return false;
        }
    }
    return named && depth == 0;
}

bool isIntegerLiteral(const QString &text)
{
    static const QRegularExpression integer(
        QStringLiteral("\\A[-+]?(?:0[xX][0-9a-fA-F]+|[0-9]+)(?:[uU]?[lL]{0,2}|[lL]{1,2}[uU])\\z"));
    return integer.match(text).hasMatch();
}

bool isNumberLiteral(const QString &text)
{
    static const QRegularExpression decimal(
        QStringLiteral("\\A[-+]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][-+]?[0-9]+)?[fFlL]?\\z"));
    return isIntegerLiteral(text) || decimal.match(text).hasMatch();
}

// A string or character literal whose escapes are complete.
bool isQuotedLiteral(const QString &text)
{
    static const QRegularExpression quoted(
        QStringLiteral("\\A(?:u8|u|U|L)?(?:\"(?:[^\"\\\\\\n]|\\\\.)*\"|'(?:[^'\\\\\\n]|\\\\.)+')\\z"));
    return quoted.match(text).hasMatch();
}

// True when the default value is a literal of the member's type: any text
// for a string (the export writes it as a literal), a truth value for bool,
// a number for numbers, a value name or number for an enumeration, and a
// literal (number, truth value, quoted text) for any other type.
bool isDefaultLiteral(model::property_type &type, const QString &value)
{
    const QString text = value.trimmed();
    if (const model::enumeration_ptr enumeration = type.getEnumeration()) {
        const model::enumeration::type_list_of_key_value values = enumeration->getAllKeyValue();
        for (long i = 0; i < values.count(); ++i)
            if (values.getKeyByPosition(i) == text.section(QStringLiteral("::"), -1))
                return true;
        return isIntegerLiteral(text);
    }
    const QString primitive = type.getPrimitiveType().trimmed();
    if (tools::string_helper::isTypeString(primitive))
        return true;
    const bool truth = text == QLatin1String("true") || text == QLatin1String("false");
    if (tools::string_helper::isTypeBoolean(primitive))
        return truth || text == QLatin1String("0") || text == QLatin1String("1");
    if (tools::string_helper::isTypeNumber(primitive) || primitive == QLatin1String("char")
        || primitive == QLatin1String("qlonglong") || primitive == QLatin1String("qulonglong"))
        return isNumberLiteral(text) || (primitive == QLatin1String("char") && isQuotedLiteral(text));
    return truth || isNumberLiteral(text) || isQuotedLiteral(text);
}

// Collects the lines of the identifier check.
class name_check
{
public:
    void name(const QString &name, const char *kind, const QString &element)
    {
        if (!isCppIdentifier(name))
            m_lines << QStringLiteral("Invalid C++ identifier '") + name + QStringLiteral("' for ")
                           + QLatin1String(kind) + QStringLiteral(" '") + element + QLatin1Char('\'');
    }

    // A namespace part or class name: an identifier that the member
    // functions of a class's registration do not take as a parameter name.
    void scopeName(const QString &name, const char *kind, const QString &element)
    {
        if (plugin::isRegistrationParameterName(name))
            refuse(name, kind, element, "the mapping layer's registration uses it");
        else
            this->name(name, kind, element);
    }

    // A name that stands at global scope: an identifier that the C library
    // headers, which the generated code includes, do not declare there.
    void globalName(const QString &name, const char *kind, const QString &element)
    {
        if (plugin::isGlobalCName(name))
            refuse(name, kind, element, "the C library declares it at global scope");
        else
            scopeName(name, kind, element);
    }

    void refuse(const QString &name, const char *kind, const QString &element, const char *reason)
    {
        m_lines << QStringLiteral("Invalid C++ identifier '") + name + QStringLiteral("' for ") + QLatin1String(kind)
                       + QStringLiteral(" '") + element + QStringLiteral("' : ") + QLatin1String(reason);
    }

    // Each part of a namespace other than the empty one (no namespace); the
    // first stands at global scope.
    void nameSpace(const QString &nameSpace)
    {
        if (nameSpace.isEmpty() || m_namespaces.contains(nameSpace))
            return;
        m_namespaces.insert(nameSpace);
        const QStringList parts = nameSpace.split(QStringLiteral("::"));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i == 0)
                globalName(parts.at(i), "namespace", nameSpace);
            else
                scopeName(parts.at(i), "namespace", nameSpace);
        }
    }

    // A class or enumeration name: at global scope without namespace.
    void typeName(const QString &nameSpace, const QString &name, const char *kind, const QString &element)
    {
        if (nameSpace.isEmpty())
            globalName(name, kind, element);
        else
            scopeName(name, kind, element);
    }

    void entity(model::entity &item)
    {
        nameSpace(item.getNamespace());
        typeName(item.getNamespace(), item.getName(), "entity", item.getKey());
        if (!item.getValidatorMethod().isEmpty())
            name(item.getValidatorMethod(), "validator method", item.getKey());
        const model::list_of_property_ptr properties = item.getListOfPropertyHelper(true);
        for (long i = 0; properties && i < properties->count(); ++i) {
            const model::property_ptr property = properties->getByPosition(i);
            if (!property)
                continue;
            const QString element = item.getKey() + QStringLiteral("::") + property->getName();
            name(property->getName(), property->hasRelationship() ? "relationship" : "property", element);
            if (const model::property_type_ptr type = property->getType())
                typeTexts(*type, element);
        }
    }

    // The type text and default value a property's type lands in the code.
    void typeTexts(model::property_type &type, const QString &element)
    {
        const QString text = type.getPrimitiveType();
        if (!text.trimmed().isEmpty() && !isTypeExpression(text))
            m_lines << QStringLiteral("Invalid C++ type '") + text + QStringLiteral("' for property '") + element
                           + QLatin1Char('\'');
        const QString value = type.getDefaultValue();
        if (!value.isEmpty() && !isDefaultLiteral(type, value))
            m_lines << QStringLiteral("Invalid default value '") + value + QStringLiteral("' for property '")
                           + element + QLatin1Char('\'');
    }

    void enumeration(const model::enumeration &item)
    {
        nameSpace(item.getNamespace());
        typeName(item.getNamespace(), item.getName(), "enumeration", item.getKey());
        const model::enumeration::type_list_of_key_value values = item.getAllKeyValue();
        for (long i = 0; i < values.count(); ++i) {
            const QString element = item.getKey() + QStringLiteral("::") + values.getKeyByPosition(i);
            name(values.getKeyByPosition(i), "enumeration value", element);
            // The value is written as it stands behind " = ".
            const QString invalid = QStringLiteral("Invalid C++ integer '") + values.getByPosition(i)
                                    + QStringLiteral("' for enumeration value '") + element + QLatin1Char('\'');
            if (!tools::validator_helper::isValid_LongOrHex(values.getByPosition(i), invalid, invalid))
                m_lines << invalid;
        }
    }

    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
    QSet<QString> m_namespaces;
};

} // namespace

bool isCppIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("\\A[A-Za-z_][A-Za-z0-9_]*\\z"));
    return identifier.match(name).hasMatch() && !tools::isCppReservedWord(name);
}

kz_bool checkCppNames(const model::project &project)
{
    const model::list_of_entity_ptr entities = project.getListOfAllEntities();
    const QStringList lines = model::findProjectStructureProblems(project);
    if (!lines.isEmpty())
        return kz_bool(false, 0, lines.join(QLatin1Char('\n')));
    name_check check;
    for (long i = 0; entities && i < entities->count(); ++i)
        if (const model::entity_ptr item = entities->getByPosition(i))
            check.entity(*item);
    const model::list_of_enumeration_ptr enumerations = project.getListOfAllEnums();
    for (long i = 0; enumerations && i < enumerations->count(); ++i)
        if (const model::enumeration_ptr item = enumerations->getByPosition(i))
            check.enumeration(*item);
    const QStringList refused = check.lines();
    if (!refused.isEmpty())
        return kz_bool(false, 0, refused.join(QLatin1Char('\n')));
    return kz_bool(true);
}

} // namespace tools::cpp_engine
