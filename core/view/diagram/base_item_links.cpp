// The connectors attached to a box: the link list, and hiding them while
// boxes are dragged.
#include "core/view/diagram/base_item.h"

#include "core/tools/wait_cursor.h"
#include "core/view/diagram/relationship_item.h"

#include <QGraphicsScene>
#include <QPointer>

namespace view {

void base_item::addLink(relationship_item *link)
{
    if (link)
        m_lstLinks.append(link);
}

void base_item::removeLink(relationship_item *link)
{
    m_lstLinks.removeAll(link);
}

void base_item::removeAllLinks()
{
    for (relationship_item *link : std::as_const(m_lstLinks)) {
        if (link)
            link->removeLink(this);
    }
    m_lstLinks.clear();
}

QList<base_item *> base_item::getAllItemsLinked() const
{
    QList<base_item *> linked;
    for (const relationship_item *link : m_lstLinks) {
        if (!link)
            continue;
        if (link->getItemFrom() && link->getItemFrom() != this)
            linked.append(link->getItemFrom());
        else if (link->getItemTo() && link->getItemTo() != this)
            linked.append(link->getItemTo());
    }
    return linked;
}

void base_item::showHideAllLinks(bool show)
{
    // The other boxes whose connectors the last press hid; a box deleted
    // since then drops out of the list.
    static QList<QPointer<base_item>> lstHideItems;
    const tools::wait_cursor wait;
    QSet<base_item *> visited;
    if (show) {
        checkPositionChanged(true);
        updateConnectorsPosition(true, visited);
    } else {
        lstHideItems.clear();
    }
    for (relationship_item *link : std::as_const(m_lstLinks))
        link->setVisible(show);

    if (show) {
        // Every box hidden by the press shows its connectors again, also
        // when the selection was cleared meanwhile.
        const QList<QPointer<base_item>> hidden = lstHideItems;
        lstHideItems.clear();
        for (const QPointer<base_item> &box : hidden) {
            if (!box || box == this)
                continue;
            box->updateConnectorsPosition(true, visited);
            for (relationship_item *link : box->getAllLinks())
                link->setVisible(true);
        }
        return;
    }
    if (!scene())
        return;
    for (QGraphicsItem *each : scene()->selectedItems()) {
        auto *box = dynamic_cast<base_item *>(each);
        if (!box || box == this)
            continue;
        for (relationship_item *link : box->getAllLinks())
            link->setVisible(false);
        lstHideItems.append(box);
    }
}

} // namespace view
