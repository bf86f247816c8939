#pragma once
// The drawing surface the frequency filters draw their rectangles and lines
// on (FrequencyFilterData::draw). Coordinates are pixels of the target's
// viewport; colour components 0 … 255. Used on the GUI thread during one
// drawing pass.
class FilterDrawContext
{
public:
    virtual ~FilterDrawContext() = default;

    // A filled rectangle in the brush colour with a border of the line
    // width in the pen colour.
    virtual void drawRect(float x1, float y1, float x2, float y2) = 0;
    // A line of the line width in the pen colour.
    virtual void drawLine(float x1, float y1, float x2, float y2) = 0;
    virtual void setPenColor(int red, int green, int blue, int alpha) = 0;
    virtual void setBrushColor(int red, int green, int blue, int alpha) = 0;
    virtual void setLineWidth(float width) = 0;

    // red | green << 8 | blue << 16 | alpha << 24, the components masked
    // to 8 bits except alpha.
    static int packColour(int red, int green, int blue, int alpha);
};
