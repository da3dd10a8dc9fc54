/*
 * Turns a JSON file into a filled project in three stages: the bytes are read under a size limit,
 * parsed into a tree, and loaded into the project by the registered class conversion. Each stage
 * returns its own error, and only the last one touches the project, so a file refused earlier
 * leaves it as it was.
 */
#include "json_import_read.h"

#include "json_import_tree.h"

#include "core/context/project_file_access.h"
#include "core/mapping/support/kz_singleton.h"
#include "core/model/project/project.h"
#include "kzeron/archives/kz_qt_serialization.h"
#include "core/tools/input_file.h"
#include "kzeron/json/kz_serialize_json_registered.h"

namespace plugin::json_import_read {

namespace {

// A fault at offset 17 of a.json reads: JSON error parsing file 'a.json' at offset '17' : and then
// the parser's text.
kz_bool jsonImportParseError(const QString &file, qsizetype offset, const QString &text)
{
    return kz_bool(false, 0, QStringLiteral("JSON error parsing file '") + file + QStringLiteral("' at offset '")
                                 + QString::number(offset) + QStringLiteral("' : ") + text);
}

} // namespace

kz_bool readProject(const QString &file, model::project &project)
{
    QByteArray bytes;
    // Every status except read returns from the switch, so parsing starts only with bytes that
    // were read.
    switch (tools::input_file::readAll(file, maxFileSize, bytes)) {
    case tools::input_file::read_status::read:
        break;
    case tools::input_file::read_status::cannot_open:
        return kz_bool(false, 0, QStringLiteral("cannot open file : ") + file);
    case tools::input_file::read_status::not_regular:
        return kz_bool(false, 0, context::notRegularFileText(file));
    case tools::input_file::read_status::too_large:
        return kz_bool(false, 0, QStringLiteral("JSON import file '") + file + QStringLiteral("' is too large"));
    }
    const json_import_tree::read_tree tree = json_import_tree::read(bytes);
    // An empty fault means success. The depth is filled in only then, so it is tested afterwards.
    if (!tree.fault.isEmpty())
        return jsonImportParseError(file, tree.offset, tree.fault);
    // Meta data nested deeper than the archive forms store would be lost on saving.
    if (tree.depth > kz::serialization::maxVariantDepth)
        return kz_bool(false, 0,
                       QStringLiteral("JSON file '%1' is nested deeper than %2 levels")
                           .arg(file)
                           .arg(kz::serialization::maxVariantDepth));
    return kz::cvt::detail::KzSerializeJsonRegistered_Helper::load(
        tree.value, kz::KzSingleton<kz::KzClass<model::project>>::getSingleton(), &project, QString());
}

} // namespace plugin::json_import_read
