#pragma once
// A label that acts as a link: underlined while the pointer is over it,
// black without underline after it leaves, and clicked() on any mouse
// button's press (the press is not passed on). GUI thread only.
#include <QLabel>

class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
