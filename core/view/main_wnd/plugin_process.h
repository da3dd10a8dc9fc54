#pragma once

// One run of a program that a project names before or after a plug-in:
// started without a shell, with its arguments as given and its standard input
// on the null device, its output and its end written to the debug log as they
// come, so that a full pipe never stalls it; killed when it outlives the time
// limit.

#include <QString>
#include <QStringList>

namespace view {

class plugin_process
{
public:
    enum class outcome { finished, not_started, crashed, killed };

    struct [[nodiscard]] result
    {
        outcome how = outcome::not_started;
        int exitCode = -1;

        // Finished by itself with the exit code 0.
        bool succeeded() const { return how == outcome::finished && exitCode == 0; }
    };

    // Runs `program` with `arguments` and waits for its end, at most the time
    // limit; a program still running then is killed.
    static result run(const QString &program, const QStringList &arguments);

    // 30000 ms unless changed; tests lower it.
    static int getTimeLimitMs();
    static void setTimeLimitMs(int milliseconds);
};

} // namespace view
