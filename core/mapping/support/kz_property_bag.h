#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace kz {

// Named values carried by a validation failure or a class descriptor. Copies
// share one table: a property set through either copy is seen through both.
class KzPropertyBag
{
public:
    using type_hash = QHash<QString, QVariant>;

    KzPropertyBag() = default;
    virtual ~KzPropertyBag() = default;

    void setPropertyBag(const QString &key, const QVariant &value)
    {
        if (!m_properties)
            m_properties = std::make_shared<type_hash>();
        m_properties->insert(key, value);
    }

    QVariant getPropertyBag(const QString &key) const
    {
        return m_properties ? m_properties->value(key) : QVariant();
    }

    bool existPropertyBag(const QString &key) const
    {
        return m_properties && m_properties->contains(key);
    }

    void removePropertyBag(const QString &key)
    {
        if (m_properties)
            m_properties->remove(key);
    }

    long countPropertyBag() const { return m_properties ? m_properties->count() : 0; }

    // Keys in sorted order, so that whatever walks them is deterministic.
    QList<QString> getAllPropertyBagKeys() const
    {
        QList<QString> keys = m_properties ? m_properties->keys() : QList<QString>();
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    std::shared_ptr<type_hash> getPropertyBagTable() const { return m_properties; }
    void setPropertyBagTable(const std::shared_ptr<type_hash> &table) { m_properties = table; }

private:
    std::shared_ptr<type_hash> m_properties;
};

} // namespace kz
