/*
 * Paints a sample box from a colour record and keeps the colours of push buttons. A dialog stores
 * a colour with setColorOfButton and reads it back with colorOfButton, while rebuildColorPreview
 * swaps the sample shown in a container for a new one.
 */
#include "core/view/diagram/color_settings_preview.h"

#include <QGridLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace view {

color_settings_preview::color_settings_preview(QWidget *parent,
                                               const color_settings::color_settings_ptr &record)
    : QWidget(parent), m_pColor(record)
{
}

void color_settings_preview::paintEvent(QPaintEvent *event)
{
    if (!parentWidget() || !m_pColor) {
        QWidget::paintEvent(event);
        return;
    }
    setToolTip(tr("Item color preview"));
    // The inset leaves room for the pen, 2 wide, half of which falls outside the rectangle: a 100
    // by 40 widget gives corners (1, 1) and (97, 37).
    const QRectF area(QPointF(1, 1), QPointF(width() - 3, height() - 3));
    QPainter painter(this);
    painter.setPen(QPen(m_pColor->getColor1(), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, m_pColor->getColor3());
    gradient.setColorAt(1, m_pColor->getColor2());
    painter.setBrush(gradient);
    painter.drawRoundedRect(area, 10, 10, Qt::AbsoluteSize);
    painter.setPen(m_pColor->getFontColor());
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("abc"));
}

void setColorOfButton(QPushButton *button, const QColor &color)
{
    button->setStyleSheet(QStringLiteral("QPushButton{background-color:%1}").arg(color.name()));
    // The style sheet text has no alpha, since name() gives only red, green and blue; the property
    // keeps the whole QColor.
    button->setProperty("tvl_background_color", color);
}

QColor colorOfButton(const QPushButton *button)
{
    return button->property("tvl_background_color").value<QColor>();
}

void rebuildColorPreview(QWidget *container, const color_settings::color_settings_ptr &record)
{
    // The old layout is a direct child too and must go first: QWidget::setLayout does not replace
    // a layout that is still installed.
    qDeleteAll(container->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly));
    auto *layout = new QGridLayout();
    layout->addWidget(new color_settings_preview(container, record));
    container->setLayout(layout);
}

} // namespace view
