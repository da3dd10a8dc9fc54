#pragma once

// A paint device that records what an item draws with: the pen and brush
// of every shape drawn, so that tests read colours without reading pixels.

#include <QBrush>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>

#include <memory>

namespace box_test {

class paint_probe : public QPaintDevice
{
public:
    struct stroke
    {
        QPen pen;
        QBrush brush;
    };

    paint_probe();
    ~paint_probe() override;

    QPaintEngine *paintEngine() const override;
    // What was drawn since the probe was made: the shapes with their pen and
    // brush, and the number of pictures (pixmaps and images).
    QList<stroke> strokes;
    int pixmaps = 0;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<QPaintEngine> m_engine;
};

} // namespace box_test
