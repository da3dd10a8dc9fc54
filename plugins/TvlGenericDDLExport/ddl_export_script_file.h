#pragma once

// One SQL script file being written: opened truncated in text mode, UTF-8
// without byte-order mark, with the parameters that the user script receives
// beside each of its statements.

#include <QFile>
#include <QHash>
#include <QString>
#include <QTextStream>
#include <QVariant>

namespace plugin {

class ddl_export_script_file
{
public:
    // The parameters "plugin_name", "current_file" and "output_location".
    ddl_export_script_file(const QString &path, const QString &pluginName,
                           const QString &outputLocation);

    ddl_export_script_file(const ddl_export_script_file &) = delete;
    ddl_export_script_file &operator=(const ddl_export_script_file &) = delete;

    // False when the file cannot be opened for writing.
    [[nodiscard]] bool open();
    // The text followed by one line break.
    void writeLine(const QString &text);
    // Writes what is buffered and closes the file. False when a write
    // failed (a full disk): the partial file is then removed.
    bool close();

    QString path() const { return m_sPath; }
    // The parameters with "default_value" and "action" set for one statement.
    QHash<QString, QVariant> params(const QString &statement, const QString &action);

private:
    QString m_sPath;
    QFile m_file;
    QTextStream m_stream;
    QHash<QString, QVariant> m_params;
};

} // namespace plugin
