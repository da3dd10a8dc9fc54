// The plug-in's settings rows in the project file, keyed by its GUID.

#include "cpp_model_view_export.h"

#include "core/plugin/plugin_settings_rows.h"
#include "core/tools/wait_cursor.h"

namespace plugin {

QSqlError cpp_model_view_export::loadSettings()
{
    const tools::wait_cursor waiting;
    settings_rows::type_rows rows;
    const QSqlError error = settings_rows::load(getGuid(), rows);
    if (error.isValid())
        return error;
    for (const auto &[key, value] : std::as_const(rows)) {
        if (key == QLatin1String("CPP_MODEL_VIEW_EXPORT_PATH"))
            m_sCppExportPath = value.toString();
        else if (key == QLatin1String("CPP_MODEL_VIEW_TEMPLATE"))
            m_eCppTemplate = static_cast<cpp_model_view_template::enum_template>(value.toInt());
        else if (key == QLatin1String("CUSTOM_CPP_MODEL_VIEW_TEMPLATE_HEADER"))
            m_sCustomCppTemplate_HPP = value.toString();
        else if (key == QLatin1String("CUSTOM_CPP_MODEL_VIEW_TEMPLATE_SOURCE"))
            m_sCustomCppTemplate_CPP = value.toString();
        else if (key == QLatin1String("CPP_MODEL_VIEW_USE_RELATIVE_PATH"))
            m_bUseRelativePath = value.toBool();
        else if (key == QLatin1String("CPP_MODEL_VIEW_NAMESPACE"))
            m_sModelViewNamespace = value.toString();
        else if (key == QLatin1String("CPP_MODEL_VIEW_GENERATE_CUSTOM_FILES"))
            m_bGenerateCustomFiles = value.toBool();
        else if (key == QLatin1String("CPP_MODEL_VIEW_CUSTOM_JAVASCRIPT"))
            m_sCustomScriptFile = value.toString();
    }
    return QSqlError();
}

QSqlError cpp_model_view_export::saveSettings()
{
    const tools::wait_cursor waiting;
    return settings_rows::save(
        getGuid(), {{QStringLiteral("CPP_MODEL_VIEW_EXPORT_PATH"), m_sCppExportPath},
                    {QStringLiteral("CPP_MODEL_VIEW_TEMPLATE"), static_cast<int>(m_eCppTemplate)},
                    {QStringLiteral("CUSTOM_CPP_MODEL_VIEW_TEMPLATE_HEADER"), m_sCustomCppTemplate_HPP},
                    {QStringLiteral("CUSTOM_CPP_MODEL_VIEW_TEMPLATE_SOURCE"), m_sCustomCppTemplate_CPP},
                    {QStringLiteral("CPP_MODEL_VIEW_USE_RELATIVE_PATH"), m_bUseRelativePath},
                    {QStringLiteral("CPP_MODEL_VIEW_NAMESPACE"), m_sModelViewNamespace},
                    {QStringLiteral("CPP_MODEL_VIEW_GENERATE_CUSTOM_FILES"), m_bGenerateCustomFiles},
                    {QStringLiteral("CPP_MODEL_VIEW_CUSTOM_JAVASCRIPT"), m_sCustomScriptFile}});
}

} // namespace plugin
