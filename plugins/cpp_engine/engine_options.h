#pragma once

// The command-line options of a C++ export plug-in, named "--<prefix>_<name>":
// each one given with a non-empty value overrides the stored setting.

#include "engine_plugin_rows.h"

#include "core/mapping/support/kz_bool.h"

#include <QString>

namespace plugin {
class host;
}

namespace tools::cpp_engine {

class command_line_options
{
public:
    // `prefix` is the plug-in's name, e.g. "TvlCppExport".
    command_line_options(const plugin::host &window, const QString &prefix);

    // The first value of the option; empty when it is not given.
    QString value(const char *name) const;

    void applyText(const char *name, QString &setting) const;
    // A yes/no option given a value (see `app_arguments::readPluginFlag`); a
    // value that is neither is refused (see `result`).
    void applyFlag(const char *name, bool &setting) const;
    // The option names a file whose text replaces `text` (see `readFile`).
    void applyFileText(const char *name, QString &text) const;
    // A template kind (see `templateKindOption`).
    template <typename T_kind>
    void applyKind(const char *name, T_kind &setting) const
    {
        const QString text = value(name);
        if (!text.isEmpty())
            setting = static_cast<T_kind>(templateKindOption(text));
    }
    // The script named there is trusted for this run: naming it on the
    // command line is the user's own choice.
    void applyScript(const char *name, QString &scriptFile) const;

    // True when every value was taken; else false with the message of the
    // first refused one.
    [[nodiscard]] kz_bool result() const;

private:
    const plugin::host &m_window;
    const QString m_prefix;
    mutable QString m_error;
};

} // namespace tools::cpp_engine
