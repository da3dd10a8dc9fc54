#pragma once

// Small helpers of the model tests: the texts they compare (validation
// messages, query columns, the key-value pairs of an enumeration) and rows
// they store.

#include "core/model/support/model_fwd.h"
#include "kzeron/registry/kz_invalid_value_x.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace model_test {

// The message of each failure, in order.
QStringList failureMessages(const kz::KzInvalidValueX &failures);

// Each value as text, in order.
QStringList textsOf(const QVariantList &values);

// "KEY=value" of each pair of the enumeration, in list order.
QStringList keyValuePairs(const model::enumeration &enumeration);

// Adds the "KEY=value" pairs to the enumeration in order.
void addKeyValuePairs(model::enumeration &enumeration, const QStringList &pairs);

class model_database;

// Stores rows "namespace|name" into a table of qualified names (entities,
// enumerations); an empty namespace is stored as the empty text, as the model
// stores it. False (with a test warning) when a row fails.
bool storeQualifiedNames(const model_database &database, const QString &table,
                         const QStringList &rows);

} // namespace model_test
