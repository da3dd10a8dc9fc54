// The plug-in's settings rows in the project file, keyed by its GUID.

#include "cpp_export.h"

#include "core/plugin/plugin_settings_rows.h"

namespace plugin {

// Copies each known row into its member. A key without a row leaves its member at the value it
// had, and an unknown key is ignored.
QSqlError cpp_export::loadSettings()
{
    settings_rows::type_rows rows;
    // On an error the function returns before the loop, so no member has been changed.
    const QSqlError error = settings_rows::load(getGuid(), rows);
    if (error.isValid())
        return error;
    for (const auto &[key, value] : std::as_const(rows)) {
        // The keys are compared exactly and must match those in saveSettings(). The template kind
        // is stored as the number of its enum value, so renumbering the enum would change the
        // meaning of saved projects. It is cast without a range test, and the settings dialog
        // checks the range before it picks a button.
        if (key == QLatin1String("CPP_EXPORT_PATH"))
            m_sCppExportPath = value.toString();
        else if (key == QLatin1String("CPP_TEMPLATE"))
            m_eCppTemplate = static_cast<cpp_template::enum_template>(value.toInt());
        else if (key == QLatin1String("CUSTOM_CPP_TEMPLATE_HEADER"))
            m_sCustomCppTemplate_HPP = value.toString();
        else if (key == QLatin1String("CUSTOM_CPP_TEMPLATE_SOURCE"))
            m_sCustomCppTemplate_CPP = value.toString();
        else if (key == QLatin1String("RELATIVE_PATH_KZERON"))
            m_bRelativePathKzeron = value.toBool();
        else if (key == QLatin1String("GENERATE_CUSTOM_FILES"))
            m_bGenerateCustomFiles = value.toBool();
        else if (key == QLatin1String("GENERATE_PIMPL"))
            m_bPImpl = value.toBool();
        else if (key == QLatin1String("CUSTOM_JAVASCRIPT"))
            m_sCustomScriptFile = value.toString();
    }
    return QSqlError();
}

// Writes all the values in one call, straight from the members, and passes on the error of that
// call. A new setting needs a row here and a branch in loadSettings(), otherwise it is lost at the
// next load.
QSqlError cpp_export::saveSettings()
{
    return settings_rows::save(getGuid(), {{QStringLiteral("CPP_EXPORT_PATH"), m_sCppExportPath},
                                           {QStringLiteral("CPP_TEMPLATE"), static_cast<int>(m_eCppTemplate)},
                                           {QStringLiteral("CUSTOM_CPP_TEMPLATE_HEADER"), m_sCustomCppTemplate_HPP},
                                           {QStringLiteral("CUSTOM_CPP_TEMPLATE_SOURCE"), m_sCustomCppTemplate_CPP},
                                           {QStringLiteral("RELATIVE_PATH_KZERON"), m_bRelativePathKzeron},
                                           {QStringLiteral("GENERATE_CUSTOM_FILES"), m_bGenerateCustomFiles},
                                           {QStringLiteral("GENERATE_PIMPL"), m_bPImpl},
                                           {QStringLiteral("CUSTOM_JAVASCRIPT"), m_sCustomScriptFile}});
}

} // namespace plugin
