/*
 * Records the pen and brush of what is painted, without making pixels. A QPainter opened on the
 * probe gets its engine from paintEngine(). The engine keeps the latest pen and brush from
 * updateState(), and a later shape call appends that pair to the probe's strokes, while a pixmap
 * raises a count. The engine refers back to the probe that owns it.
 */
#include "paint_probe.h"

namespace box_test {

namespace {

class paint_probe_engine : public QPaintEngine
{
public:
    explicit paint_probe_engine(paint_probe &probe) : QPaintEngine(AllFeatures), m_probe(probe) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }
    void drawPath(const QPainterPath &) override { record(); }
    void drawRects(const QRectF *, int) override { record(); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { record(); }
    // Images arrive here too: the base class's drawImage() turns them into pixmaps.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { ++m_probe.pixmaps; }
    Type type() const override { return User; }

private:
    void record() { m_probe.strokes.append({m_pen, m_brush}); }

    paint_probe &m_probe;
    QPen m_pen;
    QBrush m_brush;
};

} // namespace

paint_probe::paint_probe() : m_engine(std::make_unique<paint_probe_engine>(*this)) {}

paint_probe::~paint_probe() = default;

QPaintEngine *paint_probe::paintEngine() const
{
    return m_engine.get();
}

int paint_probe::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return 1000;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    // Qt divides this value by the same factor, which gives a ratio of 1.
    case PdmDevicePixelRatioScaled:
        return 1 * QPaintDevice::devicePixelRatioFScale();
    default:
        return 0;
    }
}

} // namespace box_test
