/*
 * Tells listeners of focus, visibility and close events of watched objects, while the base
 * filter's answer decides whether the event goes on.
 */
#include "core/tools/event_filter.h"

#include <QEvent>

namespace tools {

event_filter::event_filter(QObject *parent) : QObject(parent) {}

event_filter::~event_filter() = default;

bool event_filter::eventFilter(QObject *obj, QEvent *event)
{
    // QObject's filter answers false, so the object still gets the event, but after the signal: a
    // widget can yet refuse a close reported here.
    const bool result = QObject::eventFilter(obj, event);
    if (!event)
        return result;
    switch (event->type()) {
    case QEvent::FocusIn:
        Q_EMIT onFocusChanged(obj, true);
        break;
    case QEvent::FocusOut:
        Q_EMIT onFocusChanged(obj, false);
        break;
    case QEvent::Show:
        Q_EMIT onVisibilityChanged(obj, true);
        break;
    case QEvent::Hide:
        Q_EMIT onVisibilityChanged(obj, false);
        break;
    case QEvent::Close:
        Q_EMIT onCloseEvent(obj);
        break;
    default:
        break;
    }
    return result;
}

} // namespace tools
