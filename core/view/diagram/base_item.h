#pragma once

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_primary_key.h"

#include <QObject>
#include <QString>

class QDataStream;

namespace view {

// The stored state that every box of the diagram shares: its key and its
// scene position at the last save. The box kinds keep their rows in tables
// of their own, each with these columns.
class base_item : public QObject
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::base_item>>(
        kz::KzClass<view::base_item> &descriptor);

public:
    base_item();
    ~base_item() override = 0;

    QString getKey() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    double getPosX() const { return m_posX; }
    void setPosX(double x) { m_posX = x; }
    double getPosY() const { return m_posY; }
    void setPosY(double y) { m_posY = y; }

protected:
    QString m_key;
    double m_posX = 0.0;
    double m_posY = 0.0;
};

QDataStream &operator<<(QDataStream &stream, const base_item &object);
QDataStream &operator>>(QDataStream &stream, base_item &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::base_item, QObject, 0)
KZ_REGISTER_PRIMARY_KEY(view::base_item, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::base_item)
