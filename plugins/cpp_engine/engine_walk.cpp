#include "engine_walk.h"

#include "core/tools/custom_javascript.h"

namespace tools::cpp_engine {

script_walk::script_walk(std::shared_ptr<custom_javascript> script, QHash<QString, QVariant> params,
                         model::project *project, model::entity *entity)
    : m_script(std::move(script)), m_params(std::move(params)), m_project(project), m_entity(entity)
{
}

kz_bool script_walk::call(const QString &action, const QString &defaultValue)
{
    m_params.insert(QStringLiteral("default_value"), defaultValue);
    m_params.insert(QStringLiteral("action"), action);
    return m_script->executeScript(m_project, m_entity, nullptr, nullptr, m_params);
}

kz_bool script_walk::offerPiece(QString &output, const QString &action)
{
    if (!m_script)
        return kz_bool(true);
    if (output.size() < m_kept)
        m_kept = output.size();
    const kz_bool result = call(action, output.mid(m_kept));
    if (!result)
        return result;
    output.truncate(m_kept);
    output += result.getDescription();
    m_kept = output.size();
    return result;
}

kz_bool script_walk::closeText(QString &output)
{
    collapseEmptyLines(output);
    if (!m_script)
        return kz_bool(true);
    const kz_bool result = call(QStringLiteral("BEFORE_CLOSING_FILE"), output);
    if (result)
        output = result.getDescription();
    return result;
}

void collapseEmptyLines(QString &text)
{
    const QString three = QStringLiteral("\n\n\n");
    const QString two = QStringLiteral("\n\n");
    while (text.contains(three))
        text.replace(three, two);
}

} // namespace tools::cpp_engine
