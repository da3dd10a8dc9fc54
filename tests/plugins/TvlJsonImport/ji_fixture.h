#pragma once

// Shared pieces of the JSON import tests: the JSON form of a project as the
// export writes it, edits of such a document, and a run of the import
// process on the current project.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace ji_test {

// `save` of the project as an indented document, as the export writes it.
QByteArray projectJson(const model::project &project);
// The document's root object.
QJsonObject rootOf(const QByteArray &json);
// The object edited by `edit`, written as an indented document.
QByteArray edited(const QByteArray &json, const std::function<void(QJsonObject &)> &edit);
// Edits the element at `index` of the root's array member `list`.
void editElement(QJsonObject &root, const QString &list, int index, const std::function<void(QJsonObject &)> &edit);
// SHA-256 of the file's bytes; empty when it cannot be read.
QByteArray fileHash(const QString &path);
bool writeFile(const QString &path, const QByteArray &bytes);
// Imports the file into the current project through a process object, then
// loads the project context again, as the plug-in does.
kz_bool importFile(const QString &file);

} // namespace ji_test
