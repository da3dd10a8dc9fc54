#pragma once

// Executable shell scripts for the tests of the programs that a project runs
// around a plug-in: each one appends "<argument count>|<first argument>|<tag>"
// to a marker file, so that a test sees which ran, in which order, with which
// arguments.

#include <QFile>
#include <QString>

namespace tvltest {

// Writes the script at `path`: "#!/bin/sh", `body`, then the marker line.
// False when the file cannot be written or made executable.
inline bool writeMarkerScript(const QString &path, const QString &marker, const QString &tag,
                              const QString &body = QString())
{
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    script.write(QStringLiteral("#!/bin/sh\n%1\nprintf '%s|%s|%s\\n' \"$#\" \"$1\" '%2' >> '%3'\n")
                     .arg(body, tag, marker)
                     .toUtf8());
    script.close();
    return script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace tvltest
