/*
 * Ties the slider, the buttons and the main view together in both directions. Slider moves go to
 * the view through doSliderValueChanged(), and zoom changes of the view come back through
 * doViewZoomed(). Both set m_bInEvent while they work and return at once when it is set, so
 * neither answers the other.
 */
#include "core/view/diagram/zoom_in_out.h"

#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/diagram/main_view.h"

#include <QKeySequence>

namespace view {

zoom_in_out::zoom_in_out(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_ui.setupUi(this);
    init();
}

// The constructor's call finds no view and connects nothing; setMainView() calls again. Unique
// connections keep a repeated call with the same view from making a slot run twice.
void zoom_in_out::init()
{
    if (!m_pMainView)
        return;
    connect(m_ui.m_sliderZoom, &QSlider::valueChanged, this, &zoom_in_out::doSliderValueChanged,
            Qt::UniqueConnection);
    connect(m_pMainView, &main_view::onViewZoomed, this, &zoom_in_out::doViewZoomed,
            Qt::UniqueConnection);
    connect(m_ui.m_btnZoomOut, &QPushButton::clicked, this, &zoom_in_out::doZoomOut,
            Qt::UniqueConnection);
    connect(m_ui.m_btnZoomIn, &QPushButton::clicked, this, &zoom_in_out::doZoomIn,
            Qt::UniqueConnection);
    connect(m_ui.m_btnZoomText, &QPushButton::clicked, this, &zoom_in_out::doZoomDefault,
            Qt::UniqueConnection);
    m_ui.m_btnZoomOut->setShortcut(QKeySequence(QKeySequence::ZoomOut));
    m_ui.m_btnZoomIn->setShortcut(QKeySequence(QKeySequence::ZoomIn));
}

void zoom_in_out::setMainView(main_view *view)
{
    m_pMainView = view;
    init();
}

void zoom_in_out::setZoomPercent(int percent)
{
    if (!m_pMainView)
        return;
    m_pMainView->setZoomPercent(percent);
    // Called directly, so the tool shows the percent without relying on a signal from the view.
    doViewZoomed(percent);
}

void zoom_in_out::doZoomIn()
{
    if (m_pMainView)
        m_pMainView->setZoomPercent(m_pMainView->getZoomPercent() + 10);
}

void zoom_in_out::doZoomOut()
{
    if (m_pMainView)
        m_pMainView->setZoomPercent(m_pMainView->getZoomPercent() - 10);
}

void zoom_in_out::doZoomDefault()
{
    if (!m_pMainView)
        return;
    // The view is only ever scaled: its identity transform is 100 %.
    m_pMainView->resetTransform();
    // resetTransform() emits neither signal, so both are sent by hand; the first also brings the
    // slider and the text up to date through doViewZoomed().
    emit m_pMainView->onViewZoomed(m_pMainView->getZoomPercent());
    emit m_pMainView->onViewMoved();
}

void zoom_in_out::doSliderValueChanged(int value)
{
    if (!m_pMainView || m_bInEvent)
        return;
    const tools::wait_cursor wait;
    const tools::scoped_in_event inEvent(m_bInEvent, true, -1);
    m_pMainView->setZoomPercent(value);
    m_ui.m_btnZoomText->setText(QString::number(value) + QLatin1Char('%'));
}

void zoom_in_out::doViewZoomed(int percent)
{
    if (!m_pMainView || m_bInEvent)
        return;
    const tools::wait_cursor wait;
    const tools::scoped_in_event inEvent(m_bInEvent, true, -1);
    // setValue() emits valueChanged, which the flag makes doSliderValueChanged() ignore. With a
    // slider ending at 200, a view at 250 % would otherwise be set back to 200; the text still
    // shows 250%.
    m_ui.m_sliderZoom->setValue(percent);
    m_ui.m_btnZoomText->setText(QString::number(percent) + QLatin1Char('%'));
}

} // namespace view
