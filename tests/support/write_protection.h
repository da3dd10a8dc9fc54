#pragma once

// While a write_protection lives, a file or folder cannot be written by the
// test process and the programs it starts: through its mode, or, for root,
// whom modes do not stop, through the immutable attribute.

#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

namespace tvltest {

inline bool runsAsRoot()
{
    return geteuid() == 0;
}

class write_protection
{
public:
    explicit write_protection(const QString &path) : m_path(path), m_permissions(QFile::permissions(path))
    {
        const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        m_made = runsAsRoot() ? QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0
                              : QFile::setPermissions(path, m_permissions & ~writable);
    }
    ~write_protection()
    {
        if (runsAsRoot())
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        else
            QFile::setPermissions(m_path, m_permissions);
    }
    write_protection(const write_protection &) = delete;
    write_protection &operator=(const write_protection &) = delete;

    // False when the protection could not be set.
    bool made() const { return m_made; }

private:
    QString m_path;
    QFile::Permissions m_permissions;
    bool m_made = false;
};

} // namespace tvltest
