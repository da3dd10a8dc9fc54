#pragma once

#include "core/context/ctx_scoped.h"
#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_primary_key.h"

#include <QByteArray>
#include <QString>

class QDataStream;

namespace view {

// The stored layout of one window, one row of "t_widget_state" in the global
// database, keyed by the window's name: its geometry, its dock and toolbar
// state with the state's version, and whether the editors are split out.
// While a record exists the global database is the current one, so that its
// rows, and those of the editor layouts saved meanwhile, land there; its end
// makes the previous context current again.
class widget_state
{
    friend void kz::register_class<kz::KzClass<view::widget_state>>(
        kz::KzClass<view::widget_state> &descriptor);

public:
    widget_state();
    virtual ~widget_state();

    QString getKey() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    QByteArray getGeometry() const { return m_geometry; }
    void setGeometry(const QByteArray &geometry) { m_geometry = geometry; }
    QByteArray getState() const { return m_state; }
    void setState(const QByteArray &state) { m_state = state; }
    int getVersion() const { return m_version; }
    void setVersion(int version) { m_version = version; }
    bool getSplitter() const { return m_splitter; }
    void setSplitter(bool splitter) { m_splitter = splitter; }

private:
    // First member: built before the fields and ended after them.
    context::ctx_scoped m_globalContext;
    QString m_key;
    QByteArray m_geometry;
    QByteArray m_state;
    int m_version = 0;
    bool m_splitter = false;
};

QDataStream &operator<<(QDataStream &stream, const widget_state &object);
QDataStream &operator>>(QDataStream &stream, widget_state &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::widget_state, kz::trait::no_base_class_defined, 0)
KZ_REGISTER_PRIMARY_KEY(view::widget_state, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::widget_state)
