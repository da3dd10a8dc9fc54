#pragma once

// A schema whose tables and columns are named as real schemas name them: the
// key words "order" and "group", "order-item" with a hyphen, "sale line" and
// "unit price" with a space, and "reply-to"; keys and foreign keys between
// them. One script per reader
// ("sqlite", "postgresql", "mysql"), and the program of keyword_names_run/
// built over the C++ that an export of its import generated.

#include "generated_cpp_build.h"

#include <QString>
#include <QStringList>

namespace real_shape_test {

QStringList keywordSchema(const QString &reader);

// Configures and builds the program of keyword_names_run/ against the
// generated project `name` exported into `source` (its library built) and
// the SDK; the program's path, or empty with what the build printed in
// `log`.
QString buildKeywordProgram(const QString &source, const QString &name, const QString &sdk,
                            const QString &folder, const tvltest::cpp_build_tools &tools, QString &log);

} // namespace real_shape_test
