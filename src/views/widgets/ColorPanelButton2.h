#pragma once
// A colour swatch of the option pages: shows one entry of the live colour
// table as the file-marker symbol and, on a click, lets the user pick a new
// colour, which goes into the live table and into the current
// font-and-colour scheme (a built-in scheme is kept: the change becomes a
// new scheme of a derived name), then the views repaint.
//
// GUI thread only. The change listener is optional and not owned; without
// one the global scheme collection is used, the custom-UI listeners are
// told and the engine is asked for an update at level 3.
#include "settings/FontAndColorSchemaSchemes.h"

#include <QColor>
#include <QLabel>

// An owner that keeps its own scheme collection and wants to hear of
// changes.
class ColorPanelChangeListener
{
public:
    virtual FontAndColorSchemaManager& colorSchemeManager() = 0;
    // The scheme list changed (a scheme was added).
    virtual void schemeListChanged(bool changed) = 0;
    virtual void colorsChanged() = 0;

protected:
    ~ColorPanelChangeListener() = default;
};

class ColorPanelButton2 : public QLabel
{
    Q_OBJECT
public:
    explicit ColorPanelButton2(QWidget* parent = nullptr);

    void setColorIndex(int index);
    int getColorIndex() const { return colorIndex; }
    int getSwatchSize() const { return swatchSize; }
    void setChangeListener(ColorPanelChangeListener* listener) { changeListener = listener; }

    // The translated name of a colour-table entry.
    static QString entryName(int index);
    // Applies a chosen colour as a click does; false when it equals the
    // current one (nothing changes then).
    bool applyColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The colour dialog; an invalid colour when cancelled. Tests replace it.
    virtual QColor pickColor(const QColor& current, const QString& title);

private:
    int colorIndex = 14;
    int swatchSize;
    ColorPanelChangeListener* changeListener = nullptr;
};
