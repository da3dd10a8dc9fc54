#pragma once

class QWidget;

namespace view {

// A soft grey shadow below and right of a widget.
void addDropShadow(QWidget *widget);

} // namespace view
