#pragma once
// The frame the main window shows around a set of an analysis window's views
// (image export, tutorials): a transparent widget that draws only its
// outline in "ExportAreaFrameLine" and lets the mouse through. Hidden until
// shown with a geometry; a child of the pane's widget. GUI thread only.
#include <QWidget>

class BoundingRectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BoundingRectWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
