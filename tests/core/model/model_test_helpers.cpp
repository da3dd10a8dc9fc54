/*
 * Turns validation failures, query columns and enumeration pairs into string lists that a test can
 * compare in one step, and fills enumerations and tables from such short texts.
 */
#include "core/model/model_test_helpers.h"

#include "core/model/model_test_fixture.h"
#include "core/model/project/enumeration.h"
#include "core/model/support/qualified_name.h"

namespace model_test {

QStringList failureMessages(const kz::KzInvalidValueX &failures)
{
    QStringList messages;
    for (const kz::KzInvalidValue &failure : failures.getList())
        messages.append(failure.getMessage());
    return messages;
}

QStringList textsOf(const QVariantList &values)
{
    QStringList texts;
    for (const QVariant &value : values)
        texts.append(value.toString());
    return texts;
}

QStringList keyValuePairs(const model::enumeration &enumeration)
{
    QStringList pairs;
    for (long i = 0; i < enumeration.getKeyValueCount(); ++i) {
        const std::pair<QString, QString> pair = enumeration.getKeyValue(i);
        pairs.append(pair.first + QLatin1Char('=') + pair.second);
    }
    return pairs;
}

void addKeyValuePairs(model::enumeration &enumeration, const QStringList &pairs)
{
    // Splits at the first equals sign only: "A=b=c" gives the key "A" and the value "b=c", and a
    // text without the sign gets an empty value.
    for (const QString &pair : pairs)
        enumeration.addOrModifyKeyValue(pair.section(QLatin1Char('='), 0, 0),
                                        pair.section(QLatin1Char('='), 1));
}

bool storeQualifiedNames(const model_database &database, const QString &table,
                         const QStringList &rows)
{
    // Stops at the first failing row and leaves the earlier ones stored. The table name goes in
    // through arg() because a placeholder cannot stand for an identifier.
    for (const QString &row : rows) {
        if (!database.exec(QStringLiteral("INSERT INTO %1 (namespace, name) VALUES (?, ?)").arg(table),
                           {model::storedNamespace(row.section(QLatin1Char('|'), 0, 0)),
                            row.section(QLatin1Char('|'), 1)}))
            return false;
    }
    return true;
}

} // namespace model_test
