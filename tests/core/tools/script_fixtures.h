#pragma once

// Shared pieces of the script engine tests: the small scripts of
// tests/core/tools/scripts, a project file with a model in memory that the
// scripts read, and one call of a loaded script.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"
#include "core/tools/project_file_fixture.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <QJsonArray>
#include <QJsonValue>

namespace plugin {
class base_interface;
}

namespace tools {
class custom_javascript;
}

namespace script_test {

// Fresh contexts and a trust service without switches; `trustEverything`
// turns the run's explicit switch on, for the tests that are not about trust.
void restartScriptRun(bool trustEverything);

// The content of a script of tests/core/tools/scripts.
QByteArray scriptSource(const QString &name);
// Writes `content` to `directory`/`name` and returns the file's path.
QString writeScript(const QString &directory, const QString &name, const QByteArray &content);

// The project "shop" in a file of its own, current in the project context,
// with in memory (ids in brackets):
// - "shop::base" [10], key "base_id" [100];
// - "shop::order" [11] (meta data "owner" = "sales"), based on "base", no
//   key of its own, "label" [110]
//   (meta data "hint" = "short"), "customer" [111] (many-to-one to
//   "customer", foreign key "customer_fk"), trigger after insert;
// - "shop::customer" [12] (table name empty), key "customer_id" [120],
//   "name" [121] (private) in columns "first|last", "note" [122] without type (meta
//   data "hint" = "untyped");
// - enumerations "shop::color" [20] (red=1, green=2, meta data "doc" =
//   "palette") and "shop::empty" [21] without values.
class script_model
{
public:
    script_model();
    ~script_model();

    script_model(const script_model &) = delete;
    script_model &operator=(const script_model &) = delete;

    const services_test::project_file file;
    model::project_ptr project;
    model::entity_ptr base;
    model::entity_ptr order;
    model::entity_ptr customer;
    model::property_ptr label;
    model::property_ptr customerLink;
    model::property_ptr customerId;
    model::property_ptr note;
    model::enumeration_ptr color;
    model::enumeration_ptr empty;
};

// One call of the loaded script with element 0 and no model object.
kz_bool callScript(tools::custom_javascript &engine, const QString &defaultValue,
                   model::project *project = nullptr);

// Loads call.js from a temporary copy; false when it did not load.
bool loadCallScript(tools::custom_javascript &engine, const QString &directory,
                    plugin::base_interface *plugin = nullptr);
// One function of a script global ("helper", "file" or "dir") called through
// call.js during a call for `project`; its result as JSON (null for none).
QJsonValue callGlobal(tools::custom_javascript &engine, const QString &object, const QString &name,
                      const QJsonArray &args = QJsonArray(), model::project *project = nullptr);
// A JSON array of texts as a list.
QStringList textsOf(const QJsonValue &value);

} // namespace script_test
