#pragma once
// The about box (CAboutDlg): product name, version, build date and credits
// over the background picture. The credits are the compiled-in page
// ":/res/credits-en.html" with its placeholders filled in, shown in an
// AutoscrollTextBrowser: a read-only browser that starts scrolling by
// itself two seconds after it is built (1000 scroll-bar units in 30 s) and
// stops for good when the user presses its scroll bar, clicks into it or
// turns the wheel. Links open in the system's web browser. GUI thread only.
#include <QDialog>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QTextBrowser>

class AutoscrollTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    static constexpr int startDelayMs = 2000;
    static constexpr int scrollDurationMs = 30000;
    static constexpr int scrollEnd = 1000;

    explicit AutoscrollTextBrowser(QWidget* parent = nullptr);

    QPropertyAnimation& animation() { return scroller; }
    // The pending start (tests fire it instead of waiting).
    QTimer* startTimer() const { return starter; }

public slots:
    void scrollbarPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void start();

    QPropertyAnimation scroller;
    QTimer* starter = nullptr;
    bool stopped = false;
};

class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    AutoscrollTextBrowser* credits() const { return browser; }
    // The credits page with its placeholders and texts filled in.
    static QString creditsText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background;
    int widthDip = 0;
    int heightDip = 0;
    AutoscrollTextBrowser* browser = nullptr;
};
