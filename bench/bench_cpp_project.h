#pragma once

// The mixed project of the C++ export benchmarks: entities in two-level
// namespaces, each with a key and ten properties of mixed types, a
// many-to-one "next" to the next entity and the one-to-many "previous" there
// as its inverse, and enumerations; saved through the model into "shop.tvl"
// of a folder.

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// The project file in the folder, left closed; with `halfNamespaced` every
// second entity has no namespace. False (and a line on standard output)
// when a save fails.
bool benchCppMakeProject(const QString &dir, int entityCount, int enumerationCount, bool halfNamespaced);

// Every file below the folder, relative path to bytes.
QList<std::pair<QString, QByteArray>> benchCppFiles(const QString &dir);

// Writes the files below the folder with plain QFile calls, the reference of
// the export benchmarks; false when one fails.
bool benchCppPlainWrites(const QList<std::pair<QString, QByteArray>> &files, const QString &dir);

// One result row: both times, their ratio and the goal.
void benchCppRatioRow(const QString &label, double ours, double plain, double goal);
