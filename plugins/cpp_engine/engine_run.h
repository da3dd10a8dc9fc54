#pragma once

// Steps of an export run that the services and model/view builders share:
// the entities they export, the folders they make and the file-name part
// of an entity's files.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

namespace tools::cpp_engine {

// The key with every "::" written "_": the file-name part of an entity's files.
QString flatKey(const QString &key);

// The saved entities of the list that `exported` accepts, in list order.
QList<model::entity_ptr> exportedEntities(const model::list_of_entity &entities,
                                          const std::function<bool(model::entity &)> &exported);

// Creates the sub-directory of `root` and the missing ones above it (within
// an export run, through its stage, so that a failed run removes them);
// false with "Cannot create '<directory>' directory".
[[nodiscard]] kz_bool makeDirectory(const QString &root, const QString &directory);

// Creates the sub-directories of `root` in order; false with "Cannot create
// '<directory>' directory" for the first that cannot be made.
[[nodiscard]] kz_bool makeDirectories(const QString &root, std::initializer_list<const char *> directories);

// Makes "custom", "custom/include" and "custom/src" under `exportDir`
// (unless `makeFolders` is false: a run made them already), then gives an
// entity's custom files there: "include/<base><extension>.h" and
// "src/<base><extension>.cpp" (e.g. extension ".services").
[[nodiscard]] kz_bool customFilePaths(const QString &exportDir, const QString &base, const QString &extension,
                                      QString &header, QString &source, bool makeFolders = true);

} // namespace tools::cpp_engine
