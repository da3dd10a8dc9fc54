#pragma once

// The two files of the XML/JSON export. Both are written through a temporary
// file beside the target that replaces it only when complete, so a failed
// write leaves an older file as it was.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QByteArray>
#include <QString>

namespace plugin::xml_export_file {

// The project as the JSON conversion of registered classes gives it, as an
// indented document (keys sorted, UTF-8, ending with a line feed).
QByteArray projectJson(const model::project &project);
// "cannot open file : <path> : <the system's reason>" or "cannot write
// file : <path>" on failure.
kz_bool writeJson(const model::project &project, const QString &path);
// The XML archive of the project without header, root element
// "model.project".
kz_bool writeXml(const model::project &project, const QString &path);

} // namespace plugin::xml_export_file
