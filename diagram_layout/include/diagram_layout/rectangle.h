#pragma once

#include <vector>

namespace vpsc {

// An axis-aligned rectangle that the layout moves without resizing.
class Rectangle {
public:
    // Sides in the order left, right, top, bottom. A rectangle that allows overlap is not
    // kept apart from the others.
    Rectangle(double minX, double maxX, double minY, double maxY, bool allowOverlap = false);

    double getMinX() const;
    double getMaxX() const;
    double getMinY() const;
    double getMaxY() const;
    double getCentreX() const;
    double getCentreY() const;
    double width() const;
    double height() const;
    bool allowOverlap() const;

    void moveCentre(double x, double y);

private:
    double m_minX;
    double m_maxX;
    double m_minY;
    double m_maxY;
    bool m_allowOverlap;
};

using Rectangles = std::vector<Rectangle *>;

} // namespace vpsc
