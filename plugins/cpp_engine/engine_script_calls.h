#pragma once

// One call of a C++ export's user script outside a template walk.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

namespace tools {
class custom_javascript;
}

namespace tools::cpp_engine {

// The parameters that every script call of an export carries.
QHash<QString, QVariant> scriptParameters(const QString &pluginName, const QString &currentFile,
                                          const QString &outputLocation);

// Calls the script with the parameters, the action and the default value;
// true with no text without a script.
[[nodiscard]] kz_bool callScript(const std::shared_ptr<custom_javascript> &script, QHash<QString, QVariant> params,
                                 model::project *project, model::entity *entity, model::property *property,
                                 model::enumeration *enumeration, const QString &action,
                                 const QString &defaultValue);

} // namespace tools::cpp_engine
