/*
 * Draws voice ranges as bars along a frequency axis and sounds a range's tone while the left
 * button is held on it. loadScheme() fills currentAmbitusData, which painting and hitTestRanges()
 * read through the same layout helpers, so a bar and its clickable area agree. Mouse events enter
 * through eventFilter(), which moves between WaitState and PlayActiveRangeTone; the last hit test
 * leaves its frequency and name for the tone and the status bar. Two timers hide the scheme and
 * transparency bars after the pointer has left.
 */
#include "ambitus/AmbitusView.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "engine/CustomUIListenerRegistry.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/MainApp.h"
#include "engine/ToneDispatcher.h"
#include "host/TopLevelWidgetContainer.h"
#include "input/CursorManager.h"
#include "settings/AnalyzerData.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "settings/StatusbarHost.h"
#include "settings/StatusbarInfo.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/SVSlider.h"
#include "widgets/ToneGeneratorDialogPointer.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
// Null without a session or an engine, so users of the dispatcher have to test it.
ToneDispatcher* dispatcherOf(FileSession* session)
{
    return session && session->getAppEngine() ? &session->getAppEngine()->getToneSelection() : nullptr;
}

// Red sits in the lowest byte: 0xff8000 gives red 0, green 128, blue 255.
QColor colourOf(int bgr)
{
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

// The font entry's face at `size` points, lowered while its line is higher
// than the size (not below 2).
QFont fittedFont(const FontTable::Font& entry, int size)
{
    QFont font;
    entry.applyTo(font, 1.0);
    int points = std::max(2, size);
    font.setPointSize(points);
    // Line height doesn't follow from the point size alone, it depends on the face, so each
    // smaller size is measured again.
    while (points > 2 && QFontMetrics(font).height() > size)
        font.setPointSize(--points);
    return font;
}

// An octave is 1200 cents: 1200 gives 2, 100 gives about 1.0595, and a negative value the
// reciprocal.
double centsFactor(double cents)
{
    return std::exp(cents * std::log(2.0) / 1200.0);
}

QWidget* toolbarParent()
{
    return FileSessionManager::getMainWindowWidget();
}
} // namespace

// `fileSession` must not be null, since the axis and the options are read from it. The base
// initialisers use the parameter because the member `session` is set only after them.
AmbitusView::AmbitusView(FileSession* fileSession, int axisIndex, MultiOpenGLWindow* parent, int cell)
    : OpenGLBitmapChildWindow(parent, cell),
      MidiInputSource(dispatcherOf(fileSession), fileSession ? fileSession->getImplementation() : nullptr),
      SchemaEditorBase(ambitusSchemes),
      AmbitusViewSizeCalculator(&fileSession->getFrequencyScale(axisIndex),
                                fileSession->getOptions() ? &fileSession->getOptions()->getWindowLayout() : nullptr),
      session(fileSession)
{
    trackMouseTimer.setInterval(trackMouseInterval);
    hideToolbarTimer.setInterval(hideToolbarDelay);
    hideToolbarTimer.setSingleShot(true);

    // This list leaves out the range sets and categories the user took off
    // it ("Show in list" on the fundamental ranges page, which lists them all).
    showHidden = false;
    schemeCombo = new FontStyleComboBox;
    combo = schemeCombo.data();
    // The bars get the main window as parent, not this view, so the destructor deletes them
    // itself.
    schemeBar = new TopLevelWidgetContainer(toolbarParent());
    schemeBar->setChild(schemeCombo);
    schemeBar->hide();
    connect(schemeCombo.data(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { OnCbnSelchangeScheme(); });
    transparencySlider = new SVSlider;
    transparencySlider->setOrientation(Qt::Horizontal);
    transparencySlider->setRange(0, 255);
    sliderBar = new TopLevelWidgetContainer(toolbarParent());
    sliderBar->setChild(transparencySlider);
    sliderBar->hide();
    connect(transparencySlider.data(), &QSlider::valueChanged, this, &AmbitusView::transparencySliderChanged);
    connect(&trackMouseTimer, &QTimer::timeout, this, &AmbitusView::onTrackMouseTimer);
    connect(&hideToolbarTimer, &QTimer::timeout, this, &AmbitusView::onHideToolbarTimer);
    // Has to come after the combo box and the slider are created: it skips whichever is missing,
    // and the list or the slider value would stay unset.
    customUIChanged();
    // The view filters its own events, so eventFilter() sees the mouse before the ordinary
    // handlers.
    installEventFilter(this);
    if (Options::VarnikGraphOptions* options = session->getOptions())
        options->addOptionsChangeListener(this);
}

// Undoes the listener registration of the constructor, so the options don't call a view that is
// gone. `combo` is cleared before the bars are deleted, so it can't be left pointing at a
// destroyed widget.
AmbitusView::~AmbitusView()
{
    if (Options::VarnikGraphOptions* options = session->getOptions())
        options->removeOptionsChangeListener(this);
    combo = nullptr;
    delete schemeBar.data();
    delete sliderBar.data();
}

const Options::AmbitusData& AmbitusView::data() const
{
    return currentAmbitusData;
}

double AmbitusView::pixelOf(double frequency) const
{
    return frequencyAxis->valueToPixel(frequency);
}

// Width of one range's column in the vertical layout. With 400 pixels and 7 ranges it is 57, and
// one pixel stays free at the right. 0 means no ranges or columns too narrow to draw; callers must
// test for it.
int AmbitusView::columnWidth() const
{
    const int n = int(data().ranges.size());
    if (n == 0)
        return 0;
    const int w = localRect().width() / n;
    return w < 3 ? 0 : w;
}

// Counterpart of columnWidth() for the horizontal layout, counting tracks instead of ranges: 203
// pixels and 4 tracks give 50. 0 again means that nothing is drawn or hit.
int AmbitusView::rowHeight() const
{
    const int n = int(data().ranges.size());
    // A track count below 1 (only from an edited settings file) gives one
    // row per range.
    const int rows = data().numTracks >= 1 ? data().numTracks : n;
    if (rows <= 0)
        return 0;
    const int h = localRect().height() / rows;
    return h < 3 ? 0 : h;
}

// `reverseIndex` counts from the end of the list and must lie between 0 and n - 1: with 5 ranges,
// 1 means ranges[3]. A range with a track of its own uses that row, which others may share; one
// with a negative track gets the row of its reverse index.
int AmbitusView::rowOf(int reverseIndex) const
{
    const int n = int(data().ranges.size());
    const Options::AmbitusData::Range& range = data().ranges[std::size_t(n - 1 - reverseIndex)];
    return range.track >= 0 ? range.track : reverseIndex;
}

// The centre moved by whole octaves across the axis. For 440 Hz on an axis from 100 to 2000,
// halving stops at 110, as that is no longer above 200; doubling then yields 110, 220, 440, 880
// and 1760.
std::vector<double> AmbitusView::octaveCentres(double centre) const
{
    std::vector<double> out;
    // An infinite or undefined centre (an edited settings file) would never
    // halve below the floor: such a range has no copies.
    if (!(centre > 0.0) || !std::isfinite(centre))
        return out;
    // The floor is positive even on a linear axis from 0 Hz, so the halving
    // always ends.
    const double lowest = std::max(1.0, std::min(frequencyAxis->getMinValue(), frequencyAxis->getMaxValue()));
    const double highest = std::max(frequencyAxis->getMinValue(), frequencyAxis->getMaxValue());
    if (!std::isfinite(lowest) || !std::isfinite(highest))
        return out;
    double c = centre;
    while (c > 2.0 * lowest)
        c /= 2.0;
    // The limit of 64 bounds the list for a tiny centre, which starts far below the axis.
    for (; c <= highest && out.size() < 64; c *= 2.0)
        out.push_back(c);
    return out;
}

// Paints one bar in three parts: a fade in from the background, the solid inner range and a fade
// out. `band` gives the extent across the axis, the frequencies the extent along it.
void AmbitusView::paintRangeBar(QPainter& painter, const QRect& band, const Bar& bar, const QColor& colour) const
{
    const bool vertical = isVertical();
    const double os = pixelOf(bar.outerStart);
    const double is = pixelOf(bar.innerStart);
    const double ie = pixelOf(bar.innerEnd);
    const double oe = pixelOf(bar.outerEnd);
    // Sorts the ends, because pixels may fall as the frequency rises, and keeps at least one pixel
    // so a very narrow part still shows.
    auto span = [&](double a, double b) {
        const int lo = int(std::min(a, b));
        const int hi = int(std::max(a, b));
        return vertical ? QRect(band.left(), lo, band.width(), std::max(1, hi - lo))
                        : QRect(lo, band.top(), std::max(1, hi - lo), band.height());
    };
    // Ends within the same pixel leave no distance to fade over, so a single pixel takes the end
    // colour `b`.
    auto gradient = [&](double from, double to, const QColor& a, const QColor& b) {
        if (int(from) == int(to))
        {
            painter.fillRect(span(from, from + 1), b);
            return;
        }
        QLinearGradient g = vertical ? QLinearGradient(0, from, 0, to) : QLinearGradient(from, 0, to, 0);
        g.setColorAt(0.0, a);
        g.setColorAt(1.0, b);
        painter.fillRect(span(from, to), g);
    };
    gradient(os, is, backgroundColour, colour);
    painter.fillRect(span(is, ie), colour);
    gradient(ie, oe, colour, backgroundColour);
}

// `t` runs from 0 to 255 and moves the bars towards the background. With t = 128, a component of
// 200 on a background of 255 becomes (200 * 127 + 255 * 128) / 256 = 226. Octave copies are
// painted unblended.
void AmbitusView::paintColumns(QPainter& painter, int t)
{
    const int w = columnWidth();
    if (w == 0)
        return;
    const auto& ranges = data().ranges;
    const double radius = data().centRadius;
    for (std::size_t i = 0; i < ranges.size(); ++i)
    {
        const auto& range = ranges[i];
        // The first pixel of a column stays free as a gap. hitTestRanges() uses the same bounds,
        // so change both together.
        const QRect band(int(i) * w + 1, 0, w - 1, localRect().height());
        const QColor colour = colourOf(range.getColor());
        if (data().repeatAllOctaves && range.center > 0.0)
        {
            // A copy has its peak at `c` and fades over the radius on both sides: 440 Hz with 100
            // cents runs from about 415.3 to 466.2 Hz.
            for (double c : octaveCentres(range.center))
                paintRangeBar(painter, band, {c / centsFactor(radius), c, c, c * centsFactor(radius)}, colour);
            continue;
        }
        const QColor blended((colour.red() * (255 - t) + backgroundColour.red() * t) / 256,
                             (colour.green() * (255 - t) + backgroundColour.green() * t) / 256,
                             (colour.blue() * (255 - t) + backgroundColour.blue() * t) / 256);
        paintRangeBar(painter, band, {range.outerStart, range.innerStart, range.innerEnd, range.outerEnd}, blended);
    }
}

// Goes from the last range to the first, so on a shared row the earlier list entry is painted
// later and lies on top. The transparency value is ignored in this layout.
void AmbitusView::paintRows(QPainter& painter, int)
{
    const int h = rowHeight();
    if (h == 0)
        return;
    const auto& ranges = data().ranges;
    const int n = int(ranges.size());
    const double radius = data().centRadius;
    for (int k = 0; k < n; ++k)
    {
        const auto& range = ranges[std::size_t(n - 1 - k)];
        const QRect band(0, rowOf(k) * h + 1, localRect().width(), h - 1);
        const QColor colour = colourOf(range.getColor());
        if (data().repeatAllOctaves)
        {
            // A centre of zero or less yields no copies, so such a range has no bar here, whereas
            // paintColumns() falls back to its plain bar.
            for (double c : octaveCentres(range.center))
                paintRangeBar(painter, band, {c / centsFactor(radius), c, c, c * centsFactor(radius)}, colour);
            continue;
        }
        // Skips just the bar; paintLabels() still writes the name.
        if (range.color == Options::AmbitusData::Range::Transparent)
            continue;
        // Runs between the two stored colours over the inner range and leaves the outer limits
        // out.
        if (range.color == Options::AmbitusData::Range::StartToEndColor)
        {
            const double a = pixelOf(range.innerStart);
            const double b = pixelOf(range.innerEnd);
            QLinearGradient g(a, 0, b, 0);
            g.setColorAt(0.0, colourOf(range.customColor));
            g.setColorAt(1.0, colourOf(range.endColor));
            painter.fillRect(QRect(int(std::min(a, b)), band.top(), std::max(1, int(std::fabs(b - a))), band.height()),
                             g);
            continue;
        }
        paintRangeBar(painter, band, {range.outerStart, range.innerStart, range.innerEnd, range.outerEnd}, colour);
    }
}

// A name that fits its bar is centred on it in `labelColour`; a longer one is written in
// `textColour`, from the inner start or beside the bar. `t` fades the labels in the vertical
// layout only.
void AmbitusView::paintLabels(QPainter& painter, const QColor& labelColour, int t)
{
    const auto& ranges = data().ranges;
    const int n = int(ranges.size());
    const FontTable::Font& entry = FontTable::getFont(FontTable::StaffView);
    if (isVertical())
    {
        const int w = columnWidth();
        if (w == 0)
            return;
        const QFont font = fittedFont(entry, std::min(w - 2, labelFontHeight));
        painter.setFont(font);
        const QFontMetrics metrics(font);
        // Centres the line in the column. std::lrint normally rounds halves to the even number;
        // the tiny addition lifts them: a column of 20 and a line of 13 give 2.5, which becomes 3
        // instead of 2.
        const int c = int(std::lrint((w - 2 - metrics.height()) * 0.5 + 1e-11));
        // At t = 255 the names vanish, at 0 they are opaque.
        painter.setOpacity(1.0 - t / 255.0);
        for (int i = 0; i < n; ++i)
        {
            const auto& range = ranges[std::size_t(i)];
            const double os = pixelOf(range.outerStart);
            const double oe = pixelOf(range.outerEnd);
            const double L = std::fabs(os - oe);
            const QString name = range.displayName.isEmpty() ? QString::fromStdString(range.translatedName)
                                                             : range.displayName;
            const int M = metrics.horizontalAdvance(name);
            double start; // row where the upward text begins
            if (M <= L)
            {
                painter.setPen(labelColour);
                // The text runs upward, so it begins half its length below the middle: a bar from
                // 200 to 400 and a name of 100 pixels start at 350 and end at 250.
                start = (os + oe) / 2.0 + M / 2.0;
            }
            else
            {
                painter.setPen(textColour);
                // A bar longer than the column is wide carries the name from its inner start; a
                // shorter one has it begin 3 pixels above its top.
                start = L > w - 2 ? pixelOf(range.innerStart) : std::min(os, oe) - 3;
            }
            // Saving and restoring keeps the shift and the rotation from adding up from label to
            // label. Turned by -90 degrees, the ascent points left, hence its place in the
            // horizontal shift.
            painter.save();
            painter.translate(i * w + metrics.ascent() + c, start);
            painter.rotate(-90);
            painter.drawText(QPointF(0, 0), name);
            painter.restore();
        }
        painter.setOpacity(1.0);
        return;
    }
    const int h = rowHeight();
    if (h == 0)
        return;
    const QFont font = fittedFont(entry, std::min(h - 2, labelFontHeight));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int c = int(std::lrint((h - 2 - font.pointSize()) * 0.5 + 1e-11));
    for (int k = 0; k < n; ++k)
    {
        const auto& range = ranges[std::size_t(n - 1 - k)];
        const double os = pixelOf(range.outerStart);
        const double oe = pixelOf(range.outerEnd);
        const double D = oe - os;
        const QString name = range.displayName.isEmpty() ? QString::fromStdString(range.translatedName)
                                                         : range.displayName;
        const int E = metrics.horizontalAdvance(name);
        double x;
        if (E < D)
        {
            painter.setPen(labelColour);
            // A bar from 100 to 300 with a name of 80 pixels starts the text at 200 - 40 = 160.
            x = (os + oe) / 2.0 - E / 2.0;
        }
        else
        {
            painter.setPen(textColour);
            x = D > h - 2 ? pixelOf(range.innerStart) : oe + 3;
        }
        // The row of the bar, so label and bar stay together.
        painter.drawText(QPointF(x, c + 1 + rowOf(k) * h + metrics.ascent()), name);
    }
}

// Paints in layers: background, bars, note lines, names. The names come last so that neither bars
// nor lines cover them. Selected notes are left to paintOver().
void AmbitusView::paintBitmap(QImage& image)
{
    updateStaffMetrics();
    // The notes of the selected tones are drawn over the uploaded image with
    // the host's overlay font 1.
    setOverlayFont(1, musicFont);
    staffSpacing = session->getOptions() ? session->getOptions()->getWindowLayout().staveDistance : 3;
    QPainter painter(&image);
    painter.fillRect(localRect(), backgroundColour);
    const Options::AmbitusData& ranges = data();
    // With the ranges switched off only the background remains; the note lines go as well.
    if (!ranges.displayVoiceRanges)
        return;
    const bool lines = ranges.displayNoteLines;
    const QColor labelColour = lines ? textColour2 : textColour;
    // Transparency counts only while note lines are shown; otherwise it is 0 and the bars keep
    // practically their full colour. The mask keeps it within the 0 to 255 the blending expects.
    const int t = lines && session->getOptions() ? (session->getOptions()->ambitusViewTransparency & 0xff) : 0;
    if (isVertical())
    {
        paintColumns(painter, t);
        if (lines)
            paintVerticalStaff(&painter, localRect().width(), textColour);
    }
    else
    {
        paintRows(painter, t);
        if (lines)
            paintHorizontalStaff(&painter, localRect().width(), localRect().height(), textColour);
    }
    paintLabels(painter, labelColour, t);
}

// Collects the notes of tone groups 0 to 2. Without a dispatcher or tones nothing is drawn over
// the image.
void AmbitusView::paintOver(QPainter* painter)
{
    std::vector<int> semitones;
    if (ToneDispatcher* dispatcher = getDispatcher())
        for (int group = 0; group < 3; ++group)
            for (const ToneEntry& tone : dispatcher->tones(nullptr, group))
                semitones.push_back(tone.noteIndex);
    if (!semitones.empty())
        paintSelectedNotes(painter, semitones, textColour, ColorTable::getQColor(ColorTable::Playing),
                           localRect().height());
}

// The bars are positioned in screen coordinates, so no layout moves them along with the view.
void AmbitusView::resized(int, int)
{
    placeToolbar();
}

void AmbitusView::contextMenuEvent(QContextMenuEvent* event)
{
    if (AppEngine* engine = session->getAppEngine())
        if (MainApp* app = engine->getMainApp())
            app->showContextMenu(3, event->pos(), this, false);
}

void AmbitusView::tonesChanged(ToneSelectionOwner*, int)
{
    // Queued, so the work runs later from the event loop of the view's thread and not inside the
    // dispatcher's notification. The method is looked up by its name at run time: renaming it
    // without this string still compiles, but the call fails.
    QMetaObject::invokeMethod(this, "doUpdateToneStatus", Qt::QueuedConnection);
}

// Reloads what is cached from the settings: colours, label height, scheme list and slider. The
// constructor uses it for the first fill too.
void AmbitusView::customUIChanged()
{
    backgroundColour = ColorTable::getQColor(ColorTable::StaffViewBackground);
    textColour = ColorTable::getQColor(ColorTable::StaffViewFont);
    textColour2 = ColorTable::getQColor(ColorTable::StaffViewFont2);
    QFont font;
    FontTable::getFont(FontTable::StaffView).applyTo(font, 1.0);
    labelFontHeight = QFontMetrics(font).height();
    if (schemeCombo)
    {
        // Takes over the common manager before filling the list; loadScheme() writes the other
        // way, from `manager` to `ambitusSchemes`.
        manager = ambitusSchemes;
        fillSchemeList(false);
    }
    // The slider appears only along with the scheme bar, and only with note lines, since
    // transparency has no effect without them.
    if (sliderBar)
        sliderBar->setVisible(data().displayNoteLines && schemeBar && schemeBar->isVisible());
    if (transparencySlider && session->getOptions())
    {
        // Without the block, setValue() would run transparencySliderChanged() and write the option
        // back. The former blocking state is restored instead of simply being switched off.
        const bool blocked = transparencySlider->blockSignals(true);
        transparencySlider->setValue(session->getOptions()->ambitusViewTransparency);
        transparencySlider->blockSignals(blocked);
    }
    update();
}

void AmbitusView::decorateItem(int row, const std::string&, const Options::AmbitusData& scheme)
{
    if (!scheme.description.empty() && combo)
        combo->setItemData(row, QString::fromStdString(scheme.description), SchemeRowRoles::Description);
}

// Makes a scheme the current one by copying its fields, so later edits to the scheme don't reach
// the view by themselves. A field added to AmbitusData has to be added here, or the old value
// stays. A null scheme just repaints.
void AmbitusView::loadScheme(Options::AmbitusData* scheme)
{
    update();
    if (!scheme)
        return;
    ambitusSchemes = manager;
    currentAmbitusData.ranges = scheme->ranges;
    currentAmbitusData.category = scheme->category;
    currentAmbitusData.description = scheme->description;
    currentAmbitusData.isVisible = scheme->isVisible;
    currentAmbitusData.displayVoiceRanges = scheme->displayVoiceRanges;
    currentAmbitusData.displayNoteLines = scheme->displayNoteLines;
    currentAmbitusData.showCentDistOnLabels = scheme->showCentDistOnLabels;
    currentAmbitusData.repeatAllOctaves = scheme->repeatAllOctaves;
    currentAmbitusData.displayMode = scheme->displayMode;
    currentAmbitusData.centRadius = scheme->centRadius;
    currentAmbitusData.numTracks = scheme->numTracks;
    // Comes after the last field is copied, so that listeners which read the view's data find the
    // complete new set.
    if (AppEngine* engine = session->getAppEngine())
    {
        if (CustomUIListenerRegistry* registry = engine->getCustomUIListeners())
            registry->notifyAll();
        engine->requestUpdate(3);
    }
}

void AmbitusView::OnCbnSelchangeScheme()
{
    SchemaEditorBase::OnCbnSelchangeScheme(false);
}

StatusbarInfo& AmbitusView::getStatusbarInfo()
{
    return session->getStatusInfo();
}

// Reports what the last hitTestRanges() left behind; after a miss the info is merely cleared. The
// range name goes into the time text. Deviations of up to one cent are dropped, others get a sign,
// such as "+7ct" after the note name.
void AmbitusView::fillStatusbarInfo(StatusbarInfo& info)
{
    info.clear(false);
    if (!(hitFrequency > 0.0))
        return;
    const int digits = session->getOptions() ? session->getOptions()->getAnalyzerData().getFreqDisplayDigits() : 0;
    info.frequency = hitFrequency;
    info.setFrequency(digits, hitFrequency);
    info.timeText = hitRangeName;
    std::string name;
    int cents = 0;
    frequencyConverter().noteNameAndCents(hitFrequency, name, cents);
    info.noteText = std::abs(cents) <= 1 ? QString::asprintf(" %s ", name.c_str())
                                         : QString::asprintf(" %s%+ict ", name.c_str(), cents);
}

// Returns the pointing hand over a range and 0 elsewhere, and stores the frequency and name of the
// hit. Both are reset first, so a miss can't leave the previous range behind. The first matching
// candidate wins.
int AmbitusView::hitTestRanges(const QPoint& point)
{
    hitFrequency = 0.0;
    hitRangeName.clear();
    // Ranges that are not shown are not hit.
    if (!data().displayVoiceRanges)
        return 0;
    const auto& ranges = data().ranges;
    const int n = int(ranges.size());
    // The ranges under the point across the axis: one column, or every
    // range whose row (the one its bar is painted in) holds the point.
    std::vector<const Options::AmbitusData::Range*> candidates;
    if (isVertical())
    {
        const int w = columnWidth();
        if (w == 0)
            return 0;
        // For w = 57 the second column takes 58 to 113, exactly the pixels paintColumns() fills.
        for (int i = 0; i < n; ++i)
            if (i * w < point.x() && point.x() <= i * w + w - 1)
                candidates.push_back(&ranges[std::size_t(i)]);
    }
    else
    {
        const int h = rowHeight();
        if (h == 0)
            return 0;
        for (int k = 0; k < n; ++k)
        {
            const int row = rowOf(k);
            if (row * h < point.y() && point.y() <= row * h + h - 1)
                candidates.push_back(&ranges[std::size_t(n - 1 - k)]);
        }
    }
    const double along = isVertical() ? point.y() : point.x();
    // The two pixels are ordered first, as a higher frequency may have the smaller coordinate.
    auto between = [this, along](double a, double b) {
        const double pa = pixelOf(a);
        const double pb = pixelOf(b);
        return along >= std::min(pa, pb) && along <= std::max(pa, pb);
    };
    for (const Options::AmbitusData::Range* hit : candidates)
    {
        // Written as a negation so that an undefined centre is skipped along with zero and
        // negative ones; none of them could be sounded.
        if (!(hit->center > 0.0))
            continue;
        bool inside = false;
        double centre = hit->center;
        if (data().repeatAllOctaves)
        {
            const double factor = centsFactor(data().centRadius);
            // The copy under the pointer supplies the centre, so the tone sounds in the octave
            // that was clicked.
            for (double c : octaveCentres(hit->center))
                if (between(c / factor, c * factor))
                {
                    inside = true;
                    centre = c;
                    break;
                }
        }
        else
        {
            inside = between(hit->outerStart, hit->outerEnd);
            // A centre outside the inner range is replaced by the middle: 500 with an inner range
            // of 200 to 400 becomes 300.
            if (centre < hit->innerStart || centre > hit->innerEnd)
                centre = (hit->innerStart + hit->innerEnd) / 2.0;
        }
        if (!inside)
            continue;
        hitFrequency = centre;
        hitRangeName = hit->displayName.isEmpty() ? QString::fromStdString(hit->translatedName) : hit->displayName;
        return CursorManager::PointingHand;
    }
    return 0;
}

// Keeps the frequency because stopTone() has to name the same tone to remove it; both convert it
// to float in the same way. A sounding tone must be stopped first, or its frequency is forgotten.
void AmbitusView::startTone(double frequency)
{
    toneFrequency = frequency;
    toneSounding = true;
    if (ToneDispatcher* dispatcher = getDispatcher())
        dispatcher->addTone(this, 0, ToneEntry(0, float(frequency)), true);
}

void AmbitusView::stopTone()
{
    // Makes a second call harmless: a tone is removed once.
    if (!toneSounding)
        return;
    toneSounding = false;
    if (ToneDispatcher* dispatcher = getDispatcher())
        dispatcher->removeTone(this, 0, ToneEntry(0, float(toneFrequency)), true);
}

// Stops the old tone before anything else, so leaving or re-entering the playing state can't leave
// one sounding. Playing hides the bars and needs a range under `at`; without one the state falls
// back to WaitState.
void AmbitusView::setState(State next, const QPoint& at)
{
    if (state == PlayActiveRangeTone)
        stopTone();
    state = next;
    if (state != PlayActiveRangeTone)
        return;
    if (schemeBar)
        schemeBar->hide();
    if (sliderBar)
        sliderBar->hide();
    if (hitTestRanges(at) == CursorManager::PointingHand)
    {
        CursorManager::setCursor(CursorManager::PointingHand);
        startTone(hitFrequency);
    }
    else
        state = WaitState;
}

// Returning true ends the handling of the press, release and move events here, whichever button is
// involved. The context menu still works, because Qt delivers it as an event type of its own,
// which passes through.
bool AmbitusView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
        return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->localPos().toPoint();
    if (type == QEvent::MouseMove)
    {
        if (state == WaitState)
        {
            showToolbar();
            trackMouseTimer.start(trackMouseInterval);
            CursorManager::setCursor(hitTestRanges(at));
            // Must follow the hit test, whose result fillStatusbarInfo() shows.
            if (StatusbarHost* host = StatusbarHost::instance())
                host->updateStatusbar(*this);
        }
        else if (hitTestRanges(at) == CursorManager::PointingHand)
        {
            // Dragging onto another range changes the tone, while moves within one range don't
            // restart it. stopTone() has to run before startTone() overwrites the frequency.
            // Between ranges the last tone goes on until the button is released.
            if (std::fabs(hitFrequency - toneFrequency) > 0.0001)
            {
                stopTone();
                startTone(hitFrequency);
            }
            CursorManager::setCursor(CursorManager::PointingHand);
        }
        else
            CursorManager::setCursor(CursorManager::None);
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return true;
    if (type == QEvent::MouseButtonPress && state == WaitState)
    {
        const int cursor = hitTestRanges(at);
        CursorManager::setCursor(cursor);
        if (cursor == CursorManager::PointingHand)
            setState(PlayActiveRangeTone, at);
    }
    else if (type == QEvent::MouseButtonRelease)
        setState(WaitState, at);
    return true;
}

// Places the scheme bar at the top left corner of the view and the slider beside it, or below it
// when space is short. With bars of 150 pixels, a view of 400 has them side by side, as 302 are
// needed; at 250 the slider goes below.
void AmbitusView::placeToolbar()
{
    if (!schemeCombo || !schemeBar || !sliderBar)
        return;
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const int W = localRect().width();
    const int width = std::min(CDPI::getInstance().scaleX(150), std::max(W, 1));
    const int comboHeight = schemeCombo->sizeHint().height();
    schemeBar->setGeometry(origin.x(), origin.y(), width, comboHeight);
    const int sliderHeight = transparencySlider ? transparencySlider->sizeHint().height() : comboHeight;
    if (W < 2 * width + 2)
        sliderBar->setGeometry(origin.x(), origin.y() + comboHeight, width, sliderHeight);
    else
        sliderBar->setGeometry(origin.x() + width, origin.y(), width, sliderHeight);
}

// Shows and raises a bar only if it was hidden, so repeated mouse moves don't restack it. An open
// tone generator dialog stays in front of both bars.
void AmbitusView::showToolbar()
{
    if (schemeBar && schemeBar->isHidden())
    {
        schemeBar->show();
        schemeBar->raise();
    }
    if (sliderBar && data().displayNoteLines && sliderBar->isHidden())
    {
        sliderBar->show();
        sliderBar->raise();
    }
    if (QWidget* dialog = toneGeneratorDialog())
    {
        if (schemeBar)
            schemeBar->stackUnder(dialog);
        if (sliderBar)
            sliderBar->stackUnder(dialog);
        dialog->raise();
    }
    // The pointer is back over the view, so a pending hide is called off.
    hideToolbarTimer.stop();
}

void AmbitusView::hideToolbar()
{
    hideToolbarTimer.stop();
    if (schemeBar)
        schemeBar->hide();
    if (sliderBar)
        sliderBar->hide();
}

bool AmbitusView::pointerInside() const
{
    // `pointerSource`, when set, replaces the real cursor and must answer in the view's own
    // coordinates.
    const QPoint at = pointerSource ? pointerSource() : mapFromGlobal(QCursor::pos());
    return localRect().contains(at);
}

// Polls for the pointer leaving the view. Once it is outside, polling ends and the single-shot
// hide delay starts; the next mouse move in WaitState starts the polling again.
void AmbitusView::onTrackMouseTimer()
{
    if (pointerInside())
        return;
    trackMouseTimer.stop();
    hideToolbarTimer.start(hideToolbarDelay);
}

void AmbitusView::onHideToolbarTimer()
{
    // Looks again after the delay and waits another round if the pointer has returned. The test is
    // purely geometric, so a pointer on a bar lying over the view counts as inside.
    if (pointerInside())
    {
        hideToolbarTimer.start(hideToolbarDelay);
        return;
    }
    hideToolbar();
}

// Stores the value where paintBitmap() reads it. The label shows a rounded percentage: 128 gives
// 50.2 and so 50%, 255 gives 100%.
void AmbitusView::transparencySliderChanged(int value)
{
    if (Options::VarnikGraphOptions* options = session->getOptions())
        options->ambitusViewTransparency = value;
    const QString text = tr("Transparency: %1%").arg(std::lrint(value * 100 / 255.0 + 1e-11));
    if (transparencySlider)
    {
        transparencySlider->setToolTip(text);
        transparencySlider->setLabelText(text);
    }
    update();
}
