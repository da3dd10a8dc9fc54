#pragma once

// One SQL script file being made: its text is gathered and written at the
// close (within an export run, through its stage, so that the earlier script
// stays whole until the whole run has succeeded), UTF-8 without byte-order
// mark, with the parameters that the user script receives beside each of its
// statements.

#include "core/mapping/support/kz_bool.h"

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

    // Refuses a path that is, or lies below, a link in the output location,
    // and a folder in the script's place.
    [[nodiscard]] kz_bool open();
    // The text followed by one line break.
    void writeLine(const QString &text);
    // Writes the text. False when the write failed (a full disk): an
    // earlier file of that name stays as it was.
    [[nodiscard]] bool close();

    QString path() const { return m_sPath; }
    // The parameters with "default_value" and "action" set for one statement.
    QHash<QString, QVariant> params(const QString &statement, const QString &action);

private:
    QString m_sPath;
    QString m_sOutputLocation;
    QString m_text;
    QTextStream m_stream;
    QHash<QString, QVariant> m_params;
};

} // namespace plugin
