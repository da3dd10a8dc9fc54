#pragma once

#include "core/mapping/support/kz_property_bag.h"
#include "kzeron/support/kzeron_export.h"

#include <QList>
#include <QString>

namespace kz {

// One validation failure. Copies share the property table.
class KZERON_EXPORT KzInvalidValue : public KzPropertyBag
{
public:
    KzInvalidValue() = default;
    KzInvalidValue(const QString &message, const QString &propertyName, const QString &path,
                   const void *pointer = nullptr)
        : m_message(message), m_propertyName(propertyName), m_path(path), m_pointer(pointer)
    {
    }

    QString getMessage() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }
    QString getPropertyName() const { return m_propertyName; }
    void setPropertyName(const QString &name) { m_propertyName = name; }
    QString getPath() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }
    // Copied along, never owned.
    const void *getPointer() const { return m_pointer; }
    void setPointer(const void *pointer) { m_pointer = pointer; }

private:
    QString m_message;
    QString m_propertyName;
    QString m_path;
    const void *m_pointer = nullptr;
};

// The failures of a validation, in the order they were added. The current
// path is the place being validated: failures added while it is set carry it,
// and failures taken over from another list get it put in front of their own.
class KZERON_EXPORT KzInvalidValueX
{
public:
    KzInvalidValueX() = default;

    long count() const { return m_failures.count(); }
    bool isEmpty() const { return m_failures.isEmpty(); }
    KzInvalidValue at(long position) const { return m_failures.at(position); }
    const QList<KzInvalidValue> &getList() const { return m_failures; }

    QString getCurrentPath() const { return m_currentPath; }
    void setCurrentPath(const QString &path) { m_currentPath = path; }

    void insert(const QString &message, const QString &propertyName = QString());
    void insert(const KzInvalidValue &failure);
    void insert(const KzInvalidValueX &other);

private:
    QString joinedPath(const QString &path) const;

    QList<KzInvalidValue> m_failures;
    QString m_currentPath;
};

} // namespace kz
