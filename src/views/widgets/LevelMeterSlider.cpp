/*
 * Draws a volume slider over a meter of the input level. Reports arrive in inputLevel and go into
 * the exchange; a timer on the GUI thread polls it and schedules repaints, and paintEvent reads
 * the values and notes what it has shown. That note lets the poll detect values that were reported
 * but not yet painted. The engine link supplies the device list and takes device changes, and it
 * is checked for null at each use.
 */
#include "widgets/LevelMeterSlider.h"

#include "display/CDPI.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/WidgetEngineLink.h"

#include <QContextMenuEvent>
#include <QHoverEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

const QColor LevelMeterSlider::gradientStartColor(166, 200, 142);
const QColor LevelMeterSlider::meterBackgroundColor(224, 224, 224);
const QColor LevelMeterSlider::outlineColor(109, 109, 109);

namespace
{
// Polling the hand-over mark this often keeps the meter's delay well below
// the fastest allowed repaint interval (100 ms) without work on the
// reporting thread.
constexpr int pollIntervalMs = 15;

// Maps -60 to 0 dB onto 0 to 1: an amplitude of 0.1 is -20 dB and gives 40 / 60 = 0.67. Zero
// amplitude yields minus infinity from log10, which the maximum turns into 0. Amplitudes above 1
// give more than 1.
double decibelFraction(float amplitude)
{
    return std::max(0.0, 20.0 * std::log10(static_cast<double>(amplitude)) + 60.0) / 60.0;
}
} // namespace

LevelMeterSlider::LevelMeterSlider(QWidget* parent)
    : SVSlider(parent)
    , pen(static_cast<int>(CDPI::getInstance().getFactorX() * 1.0))
{
    setOrientation(Qt::Horizontal);
    setMaximumWidth(static_cast<int>(160.0 * CDPI::getInstance().getFactorX()));
    setAttribute(Qt::WA_Hover);
    connect(this, &SVSlider::updateLabel, this, &LevelMeterSlider::onUpdateSliderLabel);
    readRepaintInterval();
    repaintPoll.setInterval(pollIntervalMs);
    connect(&repaintPoll, &QTimer::timeout, this, &LevelMeterSlider::takeRepaintRequest);
    repaintPoll.start();
    // Registration comes last because reports may arrive on another thread from here on, and they
    // need the repaint interval.
    if (WidgetEngineLink* link = WidgetEngineLink::get())
        link->addInputLevelListener(this);
}

// Unregistering happens before the members are destroyed, so that no later report reaches the
// exchange of a dead slider.
LevelMeterSlider::~LevelMeterSlider()
{
    if (WidgetEngineLink* link = WidgetEngineLink::get())
        link->removeInputLevelListener(this);
}

void LevelMeterSlider::readRepaintInterval()
{
    const int frequency = std::min(std::max(Options::VarnikGraphOptions::getGlobal().levelMeterUpdateFreq,
                                            Options::VarnikGraphOptions::minimumLevelMeterUpdateFreq),
                                   Options::VarnikGraphOptions::maximumLevelMeterUpdateFreq);
    // A frequency of 10 gives 100 ms; fractions of a millisecond are cut, so 3 would give 333.
    // Relaxed order is enough, as no other data depends on this value.
    intervalMs.store(static_cast<int>(1.0 / frequency * 1000.0), std::memory_order_relaxed);
}

// May run on the reporting thread, so it touches no widget functions. The answer of publish is not
// needed, because the poll finds the pending mark by itself.
void LevelMeterSlider::inputLevel(float level, float peak)
{
    exchange.publish(level, peak, LevelMeterExchange::monotonicMs(), intervalMs.load(std::memory_order_relaxed));
}

void LevelMeterSlider::takeRepaintRequest()
{
    // update only schedules a paint. Until it happens the painted values stay old, and further
    // polls may ask again; Qt merges such requests.
    if (exchange.takeRepaintRequest())
    {
        update();
        return;
    }
    // The last values of a burst may come within the interval of the
    // repaint before (the no-level values when the input goes): they are
    // painted once the interval has passed, never left unshown.
    if ((exchange.level() != paintedLevel || exchange.peak() != paintedPeak) &&
        LevelMeterExchange::monotonicMs() - paintedMs >= intervalMs.load(std::memory_order_relaxed))
        update();
}

QString LevelMeterSlider::labelTextFor(const QString& deviceName) const
{
    // A value of 37 with a maximum of 50 gives "74"; a maximum of 0 gives "0" instead of a
    // division by zero.
    const QString percent = QString::number(maximum() != 0 ? static_cast<double>(value()) / maximum() * 100.0 : 0.0,
                                            'f', 0);
    // Only the translated template is formatted; the device name goes in
    // afterwards, so a name holding "%" signs stays as it is.
    const QStringList pieces = tr("Input Volume for '%1': %.0f%%").split(QStringLiteral("%1"));
    QStringList formatted;
    for (QString piece : pieces) {
        piece.replace(QStringLiteral("%.0f"), percent);
        piece.replace(QStringLiteral("%%"), QStringLiteral("%"));
        formatted.append(piece);
    }
    return formatted.join(deviceName);
}

// Without a link, or with a selected index outside the list, the text is built with an empty
// device name.
void LevelMeterSlider::onUpdateSliderLabel()
{
    WidgetEngineLink* link = WidgetEngineLink::get();
    QString name;
    if (link) {
        const QStringList names = link->inputDeviceNames();
        const int selected = link->selectedInputIndex();
        if (selected >= 0 && selected < names.size())
            name = names[selected];
    }
    const QString text = labelTextFor(name);
    setLabelText(text);
    setToolTip(text);
}

void LevelMeterSlider::onRangeChanged(int, int)
{
    // The handle's position depends on the range, so a new range needs a repaint even when the
    // value is the same.
    update();
}

void LevelMeterSlider::onUpdateOptions()
{
    readRepaintInterval();
    if (WidgetEngineLink* link = WidgetEngineLink::get())
        link->resumeInputMonitoring();
    // Publishing zeros removes the last level from the meter until new reports come. The direct
    // request after it avoids waiting for the next poll; if the interval has not passed yet, a
    // later poll shows the zeros.
    inputLevel(0.0f, 0.0f);
    takeRepaintRequest();
}

void LevelMeterSlider::paintEvent(QPaintEvent*)
{
    const int W = width();
    const int H = height();
    const int p = pen;
    // The meter band takes 7/11 of the height and is centred: a height of 22 gives a band of 14
    // starting at y = 4.
    const int m = static_cast<int>(std::lround(H * 7.0 / 11.0));
    const int t = (H - m) / 2;
    // Both values are read once and noted as painted, so the bar, the peak mark and the comparison
    // in takeRepaintRequest agree even if a report arrives during painting.
    const float levelNow = exchange.level();
    const float peakNow = exchange.peak();
    paintedLevel = levelNow;
    paintedPeak = peakNow;
    paintedMs = LevelMeterExchange::monotonicMs();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, W - 1, H - 2), 4, 4, Qt::AbsoluteSize);
    painter.fillPath(outline, palette().color(palette().currentColorGroup(), QPalette::Base));
    painter.fillRect(QRect(0, t, W, m), meterBackgroundColor);
    painter.strokePath(outline, QPen(outlineColor, p));

    const int innerWidth = W - 2 * p;
    // The gradient spans the meter's full width, not just the filled part, so a colour stands for
    // a fixed level: 0.8 is -12 dB and 0.9 is -6 dB.
    QLinearGradient gradient(0, 0, innerWidth, 0);
    gradient.setColorAt(0.0, gradientStartColor);
    gradient.setColorAt(0.8, QColor(42, 242, 42));
    gradient.setColorAt(0.9, Qt::yellow);
    gradient.setColorAt(1.0, Qt::red);

    const double f = decibelFraction(levelNow);
    // The width includes the pen, so a strip of p pixels remains even at level 0.
    painter.fillRect(QRect(p, t, static_cast<int>(p + f * innerWidth), m), gradient);

    // The peak mark is drawn when it lies beyond the bar, and it ends at the peak's position: it
    // covers the k pixels to the left of x.
    if (peakNow > levelNow) {
        const int x = static_cast<int>(std::lrint(decibelFraction(peakNow) * innerWidth + p + 1e-11));
        const int k = CDPI::getInstance().scaleX(3);
        painter.fillRect(QRect(x - k, t, k, m), gradient);
    }

    QStyleOptionSlider option;
    initStyleOption(&option);
    // Asking for the handle alone leaves out the style's groove, which would cover the meter.
    // Drawing it last keeps the handle above the bar.
    option.subControls = QStyle::SC_SliderHandle;
    if (isSliderDown()) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    } else if (handleHover) {
        option.activeSubControls = QStyle::SC_SliderHandle;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

bool LevelMeterSlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        // On HoverLeave Qt reports the position (-1, -1), which lies outside the handle and so
        // ends the highlight. A repaint is requested just when the state flips, not with each
        // mouse move. These events arrive because the constructor sets WA_Hover.
        const bool inside = handleRect().contains(static_cast<QHoverEvent*>(event)->posF().toPoint());
        if (inside != handleHover) {
            handleHover = inside;
            update();
        }
        break;
    }
    default:
        break;
    }
    return SVSlider::event(event);
}

// Blocks until the menu closes and returns null when it is dismissed without a choice.
QAction* LevelMeterSlider::runMenu(QMenu& menu, const QPoint& globalPosition)
{
    return menu.exec(globalPosition);
}

void LevelMeterSlider::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    WidgetEngineLink* link = WidgetEngineLink::get();
    const QStringList names = link ? link->inputDeviceNames() : QStringList();
    const int selected = link ? link->selectedInputIndex() : -1;

    QMenu* menu = new QMenu(this);
    QList<QAction*> deviceActions;
    // One action is added per name in the same order, so an action's position in deviceActions is
    // also its device index.
    for (int i = 0; i < names.size(); ++i) {
        QAction* action = menu->addAction(names[i]);
        action->setCheckable(true);
        action->setChecked(i == selected);
        deviceActions.append(action);
    }
    menu->addSeparator();
    QAction* monitoring = menu->addAction(tr("Enable monitoring"));
    monitoring->setCheckable(true);
    Options::VarnikGraphOptions& options = Options::VarnikGraphOptions::getGlobal();
    monitoring->setChecked(options.enableLevelMeter);

    QAction* chosen = runMenu(*menu, event->globalPos());
    if (chosen && chosen == monitoring) {
        options.enableLevelMeter = !options.enableLevelMeter;
        if (link)
            link->resumeInputMonitoring();
        // Zeros replace the last reported level, which would otherwise stay on the meter after
        // monitoring is switched off.
        inputLevel(0.0f, 0.0f);
        update();
    } else if (chosen) {
        const int index = deviceActions.indexOf(chosen);
        // Choosing the device that is already selected changes nothing.
        if (link && index >= 0 && index < names.size() && index != selected)
            link->changeInputDevice(index);
    }
    // The slider is the menu's parent, so without this a menu would remain for each right click
    // until the slider is destroyed. The chosen action belongs to the menu and must not be used
    // afterwards.
    delete menu;
}
