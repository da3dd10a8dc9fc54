#pragma once

#include "core/view/diagram/color_settings.h"

#include <QWidget>

class QPushButton;

namespace view {

// A sample box painted with one colour record: contour, gradient and the
// text "abc". Without a record (or a parent) it paints as a plain widget.
class color_settings_preview : public QWidget
{
    Q_OBJECT

public:
    color_settings_preview(QWidget *parent, const color_settings::color_settings_ptr &record);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    color_settings::color_settings_ptr m_pColor;
};

// The colour buttons of the colour dialogs keep their colour in the property
// "tvl_background_color" and show it through their style sheet.
void setColorOfButton(QPushButton *button, const QColor &color);
QColor colorOfButton(const QPushButton *button);
// Replaces whatever the container holds by a preview of the record.
void rebuildColorPreview(QWidget *container, const color_settings::color_settings_ptr &record);

} // namespace view
