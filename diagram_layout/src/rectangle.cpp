/*
 * Stores a box as its four sides and works out centre and size from them on each call, so nothing
 * derived can go stale.
 */
#include "diagram_layout/rectangle.h"

namespace vpsc {

// The sides are kept as given, unsorted: a maximum below its minimum gives a negative width or
// height.
Rectangle::Rectangle(double minX, double maxX, double minY, double maxY, bool allowOverlap)
    : m_minX(minX), m_maxX(maxX), m_minY(minY), m_maxY(maxY), m_allowOverlap(allowOverlap)
{
}

double Rectangle::getMinX() const { return m_minX; }
double Rectangle::getMaxX() const { return m_maxX; }
double Rectangle::getMinY() const { return m_minY; }
double Rectangle::getMaxY() const { return m_maxY; }
double Rectangle::getCentreX() const { return (m_minX + m_maxX) / 2; }
double Rectangle::getCentreY() const { return (m_minY + m_maxY) / 2; }
double Rectangle::width() const { return m_maxX - m_minX; }
double Rectangle::height() const { return m_maxY - m_minY; }
bool Rectangle::allowOverlap() const { return m_allowOverlap; }

void Rectangle::moveCentre(double x, double y)
{
    // Both halves are taken before any side changes, because width() and height() read those
    // sides. Moving sides 2 and 6 to centre 10 gives half 2, hence 8 and 12.
    const double halfWidth = width() / 2;
    const double halfHeight = height() / 2;
    m_minX = x - halfWidth;
    m_maxX = x + halfWidth;
    m_minY = y - halfHeight;
    m_maxY = y + halfHeight;
}

} // namespace vpsc
