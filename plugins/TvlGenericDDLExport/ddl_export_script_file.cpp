#include "ddl_export_script_file.h"

#include "core/tools/string_helper.h"

namespace plugin {

ddl_export_script_file::ddl_export_script_file(const QString &path, const QString &pluginName,
                                               const QString &outputLocation)
    : m_sPath(path), m_file(path)
{
    m_params.insert(QStringLiteral("plugin_name"), pluginName);
    m_params.insert(QStringLiteral("current_file"), path);
    m_params.insert(QStringLiteral("output_location"), outputLocation);
}

bool ddl_export_script_file::open()
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    m_stream.setDevice(&m_file);
    tools::string_helper::initTextStream(&m_stream);
    return true;
}

void ddl_export_script_file::writeLine(const QString &text)
{
    m_stream << text << "\n";
}

bool ddl_export_script_file::close()
{
    m_stream.flush();
    const bool written = m_stream.status() == QTextStream::Ok && m_file.flush();
    m_file.close();
    if (written && m_file.error() == QFileDevice::NoError)
        return true;
    m_file.remove();
    return false;
}

QHash<QString, QVariant> ddl_export_script_file::params(const QString &statement,
                                                        const QString &action)
{
    m_params.insert(QStringLiteral("default_value"), statement);
    m_params.insert(QStringLiteral("action"), action);
    return m_params;
}

} // namespace plugin
