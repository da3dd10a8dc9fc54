#pragma once

#include <QJsonValue>
#include <QList>
#include <QStringList>

namespace model {

// Reads an enumeration-typed member from JSON: a string is trimmed and
// compared without regard to case with the texts of each value in turn
// (textsByValue[v] lists the texts that mean v), a number is rounded half
// away from zero and taken as it is; anything else, and an unknown text,
// gives the fallback.
int enumFromJson(const QJsonValue &value, const QList<QStringList> &textsByValue, int fallback);

// One text per value, for enumFromJson.
QList<QStringList> oneTextPerValue(const QStringList &texts);

} // namespace model
