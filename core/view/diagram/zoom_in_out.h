#pragma once

// The zoom tool of the status bar: a text button showing the zoom (a click
// goes back to 100 %), zoom-out and zoom-in buttons (10 points each, with the
// standard shortcuts) and a slider from 1 to 200. It follows the main view's
// zoom and sets it.

#include "ui_wnd_zoom_in_out.h"

#include <QWidget>

namespace view {

class main_view;

class zoom_in_out : public QWidget
{
    Q_OBJECT

public:
    explicit zoom_in_out(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Connects the form to the main view; nothing without one.
    void init();
    void setMainView(view::main_view *view);
    view::main_view *getMainView() const { return m_pMainView; }
    // The view set to the percent and the tool showing it.
    void setZoomPercent(int percent);
    const Ui_wnd_zoom_in_out &form() const { return m_ui; }

public slots:
    void doZoomIn();
    void doZoomOut();
    // Back to a scale of 1, whatever the zoom.
    void doZoomDefault();
    void doSliderValueChanged(int value);
    void doViewZoomed(int percent);

private:
    Ui_wnd_zoom_in_out m_ui;
    view::main_view *m_pMainView = nullptr;
    bool m_bInEvent = false;
};

} // namespace view
