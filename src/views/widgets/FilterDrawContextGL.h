#pragma once
// FilterDrawContext on a LineSink: every shape of one pass goes into the
// sink's batch as quads. Made by a view for one drawing pass: construction
// opens the sink and drops its previous geometry, destruction closes it;
// uploading and drawing the batch stay the view's business. The sink is not
// owned and must outlive the context. GUI thread (inside the GL pass).
#include "widgets/FilterDrawContext.h"

class LineSink;

class FilterDrawContextGL : public FilterDrawContext
{
public:
    explicit FilterDrawContextGL(LineSink& sink);
    ~FilterDrawContextGL() override;
    FilterDrawContextGL(const FilterDrawContextGL&) = delete;
    FilterDrawContextGL& operator=(const FilterDrawContextGL&) = delete;

    void drawRect(float x1, float y1, float x2, float y2) override;
    void drawLine(float x1, float y1, float x2, float y2) override;
    void setPenColor(int red, int green, int blue, int alpha) override;
    void setBrushColor(int red, int green, int blue, int alpha) override;
    void setLineWidth(float width) override;

    int getPenColor() const { return penColour; }
    int getBrushColor() const { return brushColour; }
    float getLineWidth() const { return lineWidth; }

private:
    LineSink& sink;
    int penColour = 0;
    int brushColour = 0;
    float lineWidth = 1.0f;
};
