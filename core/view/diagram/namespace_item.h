#pragma once

#include "core/mapping/support/kz_collection.h"
#include "core/view/diagram/base_item.h"

#include <QString>

#include <utility>

namespace view {

// The frame drawn behind the entity and enumeration boxes of one namespace.
// It files its member boxes by (kind, box key), kind "ENTITY" or "ENUM";
// it owns none of them. It accepts the right mouse button only, so that
// left clicks and rubber bands reach the scene. Its stored state is its key
// and position alone.
class namespace_item : public base_item
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::namespace_item>>(
        kz::KzClass<view::namespace_item> &descriptor);

public:
    typedef kz::KzCollection<std::pair<QString, QString>, view::base_item *> type_lst_item;

    // A record of the mapping layer: the empty namespace.
    namespace_item();
    explicit namespace_item(const QString &ns);

    QString getNamespace() const { return m_sNamespace; }
    int type() const override { return namespaceItemType; }
    void init();
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

    [[nodiscard]] QSqlError kzSave() override;
    [[nodiscard]] QSqlError kzFetchById() override;
    // A frame has no sections.
    void collapseHeader(view::header_item *header, bool animate) override;
    void expandHeader(view::header_item *header, bool animate) override;

    // Files the box under (kind, key) once; nothing for a null box or an
    // empty key. Neither call redraws the frame.
    void insertItem(const QString &kind, const QString &key, view::base_item *item);
    void removeItem(const QString &kind, const QString &key);
    const type_lst_item &getListOfItems() const { return m_lstItems; }
    // Colour, tool tip and rectangle from the namespace's background record
    // and the member boxes (grown by 40); hidden without record or member.
    void forceRefresh();

public slots:
    // The project's context menu, through the scene.
    void doRaiseEvent_ShowCtxMnuNamespace();

protected:
    // A frame is never raised nor dragged.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    // A right release opens the project's context menu 100 ms later.
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QString m_sNamespace;
    type_lst_item m_lstItems;
};

QDataStream &operator<<(QDataStream &stream, const namespace_item &object);
QDataStream &operator>>(QDataStream &stream, namespace_item &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::namespace_item, view::base_item, 0)
KZ_REGISTER_PRIMARY_KEY(view::namespace_item, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::namespace_item)
