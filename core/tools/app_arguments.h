#pragma once

// How the program reads its command line: each argument after the program
// path is "key=value" or a bare word, a few bare words being flags. Shared by
// the launcher (which must know before the application object exists whether
// a display is needed) and the main window.

#include <QString>
#include <QStringList>

namespace tools {

class app_arguments
{
public:
    // Font given by "--font": family, point size, weight and italic joined by
    // "||"; sizes that do not read as a positive int are -1.
    struct font_value
    {
        QString family;
        int pointSize = -1;
        int weight = -1;
        bool italic = false;
    };

    // The words that stand alone as keys with an empty value.
    static const QStringList &bareFlags();
    static bool isHelpKey(const QString &key);

    // Splits one argument into key and value, quotes removed from the value;
    // false when the argument is to be ignored (more than one "=", or both
    // parts empty).
    static bool split(const QString &argument, QString &key, QString &value);

    // The argument as it may be logged: the value of a key that names a
    // password ("password" or "pwd", any case) is masked; a connection
    // string given as a value loses its password attributes.
    static QString toLogText(const QString &argument);

    static font_value readFont(const QString &value);

    // The program's own yes/no options, read by `readFlag`. Its switches
    // ("--no_gui", "--viewer_mode", "--log_sql") are on when given, whatever
    // value follows.
    static const QStringList &yesNoKeys();

    // Reads a yes/no option from the values given for it: none given, "0",
    // "false", "no" and "off" mean false; given bare (an empty value), "1",
    // "true", "yes" and "on" mean true (any case); the first value decides.
    // Any other value leaves `flag` as it was and returns the message naming
    // the option.
    static QString readFlag(const QString &key, const QStringList &values, bool &flag);
    // A plug-in's yes/no option, which cannot stand bare (a bare word is the
    // project): not given or given empty, `flag` keeps its stored value;
    // otherwise as `readFlag`.
    static QString readPluginFlag(const QString &key, const QStringList &values, bool &flag);

    // Whether these arguments (program path first) ask for the help text.
    static bool isHelpRun(const QStringList &arguments);
    // Whether a run with these arguments (program path first) works without
    // a window: help was asked, or no-GUI mode (with any value) with a
    // start-up project.
    static bool isBatchRun(const QStringList &arguments);

    // Why the program refuses to start with these arguments (program path
    // first), or empty: a yes/no option with a value that is neither, or
    // no-GUI mode without a project (help asked excepted).
    static QString refusal(const QStringList &arguments);
};

} // namespace tools
