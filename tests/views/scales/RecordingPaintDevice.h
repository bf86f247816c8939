#pragma once
// Test fixture: a paint device whose engine records what a QPainter draws,
// texts with the device point of their drawing origin and the rotation in
// force, lines and points in device coordinates, so that tests can check an
// axis's labels, titles and tick lengths without reading pixels.
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QTransform>

#include <cmath>
#include <vector>

struct RecordedText
{
    QString text;
    QPointF origin; // device point of the drawing origin (the baseline start)
    double rotation; // degrees, 0 for upright text, 90 for a quarter turn clockwise
};

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawTextItem(const QPointF& p, const QTextItem& textItem) override
    {
        const double angle = std::atan2(transform.m12(), transform.m11()) * 180.0 / M_PI;
        texts.push_back({textItem.text(), transform.map(p), std::round(angle)});
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            this->lines.push_back(transform.map(lines[i]));
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            this->lines.push_back(transform.map(QLineF(lines[i])));
    }
    void drawPoints(const QPointF* points, int count) override
    {
        for (int i = 0; i < count; ++i)
            this->points.push_back(transform.map(points[i]));
    }
    void drawPoints(const QPoint* points, int count) override
    {
        for (int i = 0; i < count; ++i)
            this->points.push_back(transform.map(QPointF(points[i])));
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

    QTransform transform;
    std::vector<RecordedText> texts;
    std::vector<QLineF> lines;
    std::vector<QPointF> points;
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    RecordingPaintDevice(int width, int height) : w(width), h(height) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    RecordingPaintEngine& record() const { return engine; }

    // The texts drawn, in order.
    std::vector<QString> textList() const
    {
        std::vector<QString> result;
        for (const RecordedText& text : engine.texts)
            result.push_back(text.text);
        return result;
    }
    const RecordedText* findText(const QString& text) const
    {
        for (const RecordedText& recorded : engine.texts)
            if (recorded.text == text)
                return &recorded;
        return nullptr;
    }
    // The horizontal extent of the vertical tick line at x (0 when none).
    double verticalLineLengthAt(double x) const
    {
        for (const QLineF& line : engine.lines)
            if (std::fabs(line.x1() - x) < 0.01 && std::fabs(line.x2() - x) < 0.01)
                return std::fabs(line.y2() - line.y1());
        return 0.0;
    }
    double horizontalLineLengthAt(double y) const
    {
        for (const QLineF& line : engine.lines)
            if (std::fabs(line.y1() - y) < 0.01 && std::fabs(line.y2() - y) < 0.01)
                return std::fabs(line.x2() - line.x1());
        return 0.0;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric)
        {
        case PdmWidth:
            return w;
        case PdmHeight:
            return h;
        case PdmWidthMM:
            return w * 254 / 960;
        case PdmHeightMM:
            return h * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int w;
    int h;
    mutable RecordingPaintEngine engine;
};
