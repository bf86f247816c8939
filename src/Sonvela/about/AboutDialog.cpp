/*
 * Shows a fixed-size dialog with a picture behind a translucent pane of credits that begins to
 * scroll by itself after a delay. The constructor loads the picture, derives the window and text
 * geometry from its pixel size, then fills the browser with HTML whose placeholders and English
 * phrases creditsText() has replaced. In the browser a timer starts an animation of the scrollbar
 * value, and a press or wheel turn ends both for good through a shared flag. The embedded
 * resources must be registered before the picture or the HTML is read.
 */
#include "about/AboutDialog.h"

#include "about/DialogResources.h"
#include "foundation/DateTimeTexts.h"
#include "settings/FontTable.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <ctime>

AutoscrollTextBrowser::AutoscrollTextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, &AutoscrollTextBrowser::scrollbarPressed);
    // The animation writes the scrollbar's value directly. That emits no sliderPressed, so the
    // scrolling does not stop itself.
    scroller.setTargetObject(verticalScrollBar());
    scroller.setPropertyName("value");
    scroller.setStartValue(0);
    // A fixed end value keeps the speed independent of the text length. The scrollbar clamps
    // values beyond its maximum, so shorter text simply rests at the bottom.
    scroller.setEndValue(scrollEnd);
    scroller.setDuration(scrollDurationMs);
    starter = new QTimer(this);
    starter->setSingleShot(true);
    connect(starter, &QTimer::timeout, this, &AutoscrollTextBrowser::start);
    starter->start(startDelayMs);
}

void AutoscrollTextBrowser::start()
{
    // A touch before the start keeps the text where the user left it.
    if (!stopped)
        scroller.start();
}

void AutoscrollTextBrowser::scrollbarPressed()
{
    // Nothing in these methods clears the flag, so one touch rules out any later start. Stopping
    // the animation leaves the scrollbar at its current value.
    stopped = true;
    starter->stop();
    scroller.stop();
}

void AutoscrollTextBrowser::mousePressEvent(QMouseEvent* event)
{
    // Stop first, then pass the event on, so that links and text selection still work.
    scrollbarPressed();
    QTextBrowser::mousePressEvent(event);
}

void AutoscrollTextBrowser::wheelEvent(QWheelEvent* event)
{
    scrollbarPressed();
    QTextBrowser::wheelEvent(event);
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    registerDialogResources();
    setWindowTitle(tr("About %1").arg(QStringLiteral("Sonvela")));
    background = QPixmap(QStringLiteral(":/res/splash_SV.png"));
    background.setDevicePixelRatio(2.0);
    // The picture has two pixels per layout unit, so the window takes half its pixel size.
    widthDip = background.width() / 2;
    heightDip = background.height() / 2;
    setFixedSize(widthDip, heightDip);
    qDebug() << "background bitmap scale: " << background.devicePixelRatio();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    browser = new AutoscrollTextBrowser(this);
    browser->setObjectName(QStringLiteral("credits"));
    browser->setReadOnly(true);
    const int w = static_cast<int>(widthDip * 0.93);
    const int h = static_cast<int>(heightDip * 0.59);
    const int left = (widthDip - w) / 2;
    // The factor pushes the pane a little below centre. A picture of 820 x 620 pixels gives a 410
    // x 310 window, a pane height of 182 and a centred top of 64, which becomes 71.
    const int top = static_cast<int>(((heightDip - h) / 2) * 1.12);
    browser->setGeometry(left, top, w, h);
    browser->setHtml(creditsText());

    // The background shows faintly through the text.
    QPalette palette = browser->palette();
    QColor base = palette.color(QPalette::Base);
    base.setAlpha(220);
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(base, Qt::SolidPattern));
    browser->setPalette(palette);
    browser->setOpenExternalLinks(true);
}

// Works by successive replacements on the whole text, so each pass sees the results of earlier
// ones. If the resource cannot be opened, the text stays empty and every replacement does nothing.
QString CAboutDlg::creditsText()
{
    registerDialogResources();
    QFile file(QStringLiteral(":/res/credits-en.html"));
    QString text;
    if (file.open(QIODevice::ReadOnly))
        text = QString::fromUtf8(file.readAll());
    std::tm built = {};
    built.tm_mday = 2;
    // Months count from zero in std::tm, so 2 means March.
    built.tm_mon = 2;
    built.tm_year = 2021 - 1900;
    text.replace(QLatin1String("APP_NAME"), QLatin1String("Sonvela"));
    text.replace(QLatin1String("BUILD_DATE"), QString::fromStdString(formatLocaleDate(built)));
    text.replace(QLatin1String("FONT_SIZE"), QString::number(8.0 * FontTable::pointsToPixels, 'f', 1));
    const char* const texts[] = {QT_TR_NOOP("Developed by"),
                                 QT_TR_NOOP("Conception and Design"),
                                 QT_TR_NOOP("Software Development &amp; Testing"),
                                 QT_TR_NOOP("Libraries and Modules"),
                                 QT_TR_NOOP("License terms"),
                                 QT_TR_NOOP("View our license terms"),
                                 // The credits' own words, around the names.
                                 QT_TR_NOOP("The Sonvela team"),
                                 QT_TR_NOOP("Our testers and translators"),
                                 // Each language may name its own page.
                                 QT_TR_NOOP("https://sonvela.org/license.html")};
    // Matching is case-sensitive, so "License terms" leaves "View our license terms" for its own
    // entry. A phrase must equal the HTML source exactly, including entities such as &amp;, and
    // one without a translation comes back unchanged.
    for (const char* source : texts)
        text.replace(QLatin1String(source), tr(source));
    text.replace(QLatin1String("<p>Version "), QStringLiteral("<p>%1 ").arg(tr("Version")));
    // The licence and module lines, each between its middle dots (or at the
    // start of its paragraph), so that "GPL 2 or later" does not match inside
    // "LGPL 2 or later".
    const char* const lines[] = {QT_TR_NOOP("GPL 2 or later"),
                                 QT_TR_NOOP("LGPL 2 or later"),
                                 QT_TR_NOOP("LGPL 2.1 or later"),
                                 QT_TR_NOOP("GPL 3 or later with the font exception"),
                                 QT_TR_NOOP("MIT licence"),
                                 QT_TR_NOOP("MIT-style licence"),
                                 QT_TR_NOOP("zlib licence")};
    for (const char* source : lines)
        text.replace(QStringLiteral("&middot; %1 &middot;").arg(QLatin1String(source)),
                     QStringLiteral("&middot; %1 &middot;").arg(tr(source)));
    const char* const modules[] = {QT_TR_NOOP("FFmpeg libraries"), QT_TR_NOOP("LAME MP3 encoder, loaded when present"),
                                   QT_TR_NOOP("Fughetta music font, made from GNU FreeFont"),
                                   QT_TR_NOOP("ALSA library")};
    for (const char* source : modules)
        text.replace(QStringLiteral("<p>%1 ").arg(QLatin1String(source)), QStringLiteral("<p>%1 ").arg(tr(source)));
    return text;
}

void CAboutDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The source rectangle is in picture pixels and the target in layout units, so the full
    // resolution remains available on dense screens. The browser is a child widget and paints on
    // top afterwards.
    painter.drawPixmap(rect(), background, QRect(QPoint(0, 0), background.size()));
}
