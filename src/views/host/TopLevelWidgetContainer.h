#pragma once
// A frameless tool window that floats a real widget (a combo box, a slider)
// above the OpenGL views: the child always fills it, and entering it resets
// the cursor to the normal one. It never takes focus. The child is owned
// through Qt's parent relation. GUI thread only.
#include <QPointer>
#include <QWidget>

class TopLevelWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    explicit TopLevelWidgetContainer(QWidget* parent = nullptr);

    // The container becomes the child's parent.
    void setChild(QWidget* child);
    QWidget* child() const { return content.data(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    QPointer<QWidget> content;
};
