#include "kzeron/registry/kz_invalid_value_x.h"

namespace kz {

void KzInvalidValueX::insert(const QString &message, const QString &propertyName)
{
    m_failures.append(KzInvalidValue(message, propertyName, m_currentPath));
}

void KzInvalidValueX::insert(const KzInvalidValue &failure)
{
    KzInvalidValue added(failure);
    added.setPath(joinedPath(failure.getPath()));
    m_failures.append(added);
}

void KzInvalidValueX::insert(const KzInvalidValueX &other)
{
    for (const KzInvalidValue &failure : other.m_failures)
        insert(failure);
}

QString KzInvalidValueX::joinedPath(const QString &path) const
{
    if (m_currentPath.isEmpty())
        return path;
    if (path.isEmpty())
        return m_currentPath;
    return m_currentPath + QLatin1Char('.') + path;
}

} // namespace kz
