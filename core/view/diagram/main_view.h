#pragma once

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"

#include <QObject>

class QDataStream;

namespace view {

// The stored state of the diagram view, the single row (id 1) of
// "t_view_main_view": its scroll-bar positions and its zoom in percent.
class main_view : public QObject
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::main_view>>(
        kz::KzClass<view::main_view> &descriptor);

public:
    main_view();

    long getId() const { return m_id; }
    int getPosX() const { return m_posX; }
    void setPosX(int x) { m_posX = x; }
    int getPosY() const { return m_posY; }
    void setPosY(int y) { m_posY = y; }
    int getZoomPercent() const { return m_zoomPercent; }
    void setZoomPercent(int zoom) { m_zoomPercent = zoom; }

private:
    long m_id = 1;
    int m_posX = 0;
    int m_posY = 0;
    int m_zoomPercent = 100;
};

QDataStream &operator<<(QDataStream &stream, const main_view &object);
QDataStream &operator>>(QDataStream &stream, main_view &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::main_view, QObject, 0)
KZ_DECLARE_MAPPED_ARCHIVE(view::main_view)
