#pragma once

// Turns focus, show, hide and close events of the widgets it is installed on
// into signals; the events still reach the widgets.

#include <QObject>

class QEvent;

namespace tools {

class event_filter : public QObject
{
    Q_OBJECT

public:
    explicit event_filter(QObject *parent);
    ~event_filter() override;

    bool eventFilter(QObject *obj, QEvent *event) override;

Q_SIGNALS:
    void onVisibilityChanged(QObject *obj, bool bVisible);
    void onFocusChanged(QObject *obj, bool bFocusIn);
    void onCloseEvent(QObject *obj);
};

} // namespace tools
