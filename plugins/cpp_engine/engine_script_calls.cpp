/*
 * Builds the script parameters that stay the same during an export, and runs one script call after
 * adding the two that change from call to call.
 */
#include "engine_script_calls.h"

#include "core/tools/custom_javascript.h"

namespace tools::cpp_engine {

QHash<QString, QVariant> scriptParameters(const QString &pluginName, const QString &currentFile,
                                          const QString &outputLocation)
{
    QHash<QString, QVariant> params;
    params.insert(QStringLiteral("plugin_name"), pluginName);
    params.insert(QStringLiteral("current_file"), currentFile);
    params.insert(QStringLiteral("output_location"), outputLocation);
    return params;
}

// The parameter map is taken by value, so the action and default value are added to a private copy
// and the caller can pass the same map again.
kz_bool callScript(const std::shared_ptr<custom_javascript> &script, QHash<QString, QVariant> params,
                   model::project *project, model::entity *entity, model::property *property,
                   model::enumeration *enumeration, const QString &action, const QString &defaultValue)
{
    if (!script)
        return kz_bool(true);
    params.insert(QStringLiteral("action"), action);
    params.insert(QStringLiteral("default_value"), defaultValue);
    return script->executeScript(project, entity, property, enumeration, params);
}

} // namespace tools::cpp_engine
