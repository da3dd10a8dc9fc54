/*
 * Gathers one script in memory between open() and close(), then writes it in one go, to the stage
 * of the current export run or straight to disk. open() has to succeed first, since it attaches
 * the stream to the text that writeLine() fills.
 */
#include "ddl_export_script_file.h"

#include "core/plugin/export_output_stage.h"
#include "core/plugin/export_run_helper.h"
#include "core/tools/string_helper.h"

#include <QFileInfo>
#include <QSaveFile>

namespace plugin {

ddl_export_script_file::ddl_export_script_file(const QString &path, const QString &pluginName,
                                               const QString &outputLocation)
    : m_sPath(path), m_sOutputLocation(outputLocation)
{
    m_params.insert(QStringLiteral("plugin_name"), pluginName);
    m_params.insert(QStringLiteral("current_file"), path);
    m_params.insert(QStringLiteral("output_location"), outputLocation);
}

kz_bool ddl_export_script_file::open()
{
    const kz_bool checked = export_run::checkOutputPath(m_sOutputLocation, m_sPath);
    if (!checked)
        return checked;
    if (QFileInfo(m_sPath).isDir())
        return kz_bool(false, 0, QStringLiteral("An error occurred opening SQL file : ") + m_sPath);
    // Clearing the text lets the same object be opened again without its earlier lines.
    m_text.clear();
    m_stream.setString(&m_text);
    return kz_bool(true);
}

void ddl_export_script_file::writeLine(const QString &text)
{
    m_stream << text << "\n";
}

bool ddl_export_script_file::close()
{
    m_stream.flush();
    const QByteArray bytes = m_text.toUtf8();
    if (output_stage *stage = output_stage::current())
        return stage->write(m_sPath, bytes, QString());
    QSaveFile file(m_sPath);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), which a
    // failed open or a short write never reaches.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QHash<QString, QVariant> ddl_export_script_file::params(const QString &statement,
                                                        const QString &action)
{
    // These two entries are overwritten at each call, while the three from the constructor remain.
    m_params.insert(QStringLiteral("default_value"), statement);
    m_params.insert(QStringLiteral("action"), action);
    return m_params;
}

} // namespace plugin
