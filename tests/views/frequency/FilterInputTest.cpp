// Frequency filters, the frequency zoom around a slider, the tone status and
// a plain click on real frequency views of a session that holds a one-second
// 440 Hz sine: pointer events reach the views' controllers, the filters go to
// the spectrum analysis, the tone changes come from the tone selection, a
// click places the cursor.
#include "FrequencyTestSession.h"
#include "support/SpinUntil.h"
#include "../../Engine/engine/EngineTestSupport.h"
#include "../gl/GLTestContext.h"

#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/LinLogConverter.h"
#include "analysis/SpectrumResult.h"
#include "audio/SoundFile.h"
#include "engine/FileSessionImplementation.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/ToneDispatcher.h"
#include "frequency/FreqViewGLPainterBase.h"
#include "frequency/FreqViewStates.h"
#include "frequency/FrequencyView.h"
#include "settings/ColorTable.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/FilterStrengthSliderGeometry.h"
#include "sliders/FrequencyFilterData.h"
#include "sliders/FrequencyFilterMetrics.h"
#include "sliders/Line.h"
#include "sliders/SliderData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QThread>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <thread>

namespace
{
constexpr int rate = 44100;
constexpr double toneHz = 440.0;

class FilterInputTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        if (HasFatalFailure())
            return;
        h = std::make_unique<engine_test::HeadlessEngine>(rate);
        const std::string path = h->folder.filePath("sine.wav").toStdString();
        ASSERT_TRUE(frequency_test::writeTone(
            path, rate, [](int i) { return float(0.5 * std::sin(2 * M_PI * toneHz * i / rate)); }));
        LinLogConverter axis;
        frequency_test::openToneSession(*h, path, rate, width, height, session, axis);
        if (HasFatalFailure())
            return;
        view = std::make_unique<FrequencyViewSpectrogram>(session, nullptr, 0);
        view->setGeometry(QRect(0, 0, width, height));
    }
    void TearDown() override
    {
        if (session)
            session->getTimeRulerEventManager()->stopThreads();
        spectrum.reset();
        view.reset();
        GLTest::TearDown();
    }

    static void send(QObject* target, QEvent* event) { QCoreApplication::sendEvent(target, event); }
    void mouse(QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, at, button, held, modifiers);
        send(view.get(), &event);
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseMove, from, modifiers);
        mouse(QEvent::MouseButtonPress, from, modifiers);
        QMouseEvent move(QEvent::MouseMove, to, to, Qt::NoButton, Qt::LeftButton, modifiers);
        send(view.get(), &move);
    }
    void release(QPoint at) { mouse(QEvent::MouseButtonRelease, at); }
    void wheel(QPoint at, int delta)
    {
        const QPointF position(at);
        QWheelEvent event(position, position, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        send(view.get(), &event);
    }

    FrequencyFilterData& filters() { return session->getSliderData()->frequencyFilters; }
    // The row of a frequency on the view (pixels from the top).
    int rowOf(double hertz) const { return height - view->viewFrequencyAxis().valueToPixel(hertz); }
    double pixelOf(double hertz) const { return view->viewFrequencyAxis().valueToPixelExact(hertz); }
    FrequencyFilter& addBand(double lower, double upper)
    {
        filters().filters.emplace_back(float(lower), float(upper), 1.0f);
        filters().sort();
        return filters().filters.front();
    }

    // Lets the spectrum thread deliver once, then stops it.
    void runSpectrum()
    {
        const int before = spectrum->getDeliveries();
        session->getFreqViewModelInput()->invalidate(0);
        h->engine.updateViews();
        ASSERT_TRUE(spinUntil([&] { return spectrum->getDeliveries() > before; }));
        session->getTimeRulerEventManager()->stopThreads();
    }

    std::unique_ptr<engine_test::HeadlessEngine> h;
    FileSession* session = nullptr;
    std::unique_ptr<FrequencyViewSpectrogram> view;
    std::unique_ptr<FrequencyViewSpectrum> spectrum;
};

// Dragging the parts of a band 300 ... 500 Hz by 10 pixels: an edge line
// moves the band with its width, an edge handle its edge alone (with Shift
// both edges about the centre), the middle handle every band.
TEST_F(FilterInputTest, FilterPartsDragAsTheirRolesSay)
{
    const int centre = width / 2;
    const int offCentre = centre + int(std::ceil(FrequencyFilterMetrics::instance().sliderHalfWidth)) + 3;
    const FilterStrengthSliderGeometry& strength = *view->filterStrengthGeometry();
    ASSERT_GT(strength.p[5], offCentre) << "an upper edge between the handle and the middle handle";
    const int middleX = int((strength.p[5] + std::min(strength.p[6], strength.p[8])) / 2.0);
    struct Case
    {
        const char* what;
        bool upper;             // pressed on the upper edge (else the lower)
        int x;
        Qt::KeyboardModifiers modifiers;
        int part;
        double lowerShift, upperShift; // pixels, up is positive
    };
    const Case cases[] = {
        {"upper edge line", true, offCentre, Qt::NoModifier, FrequencyFilterData::UpperEdge, 10, 10},
        {"lower edge line", false, offCentre, Qt::NoModifier, FrequencyFilterData::LowerEdge, 10, 10},
        {"upper handle", true, centre, Qt::NoModifier, FrequencyFilterData::UpperHandle, 0, 10},
        {"lower handle", false, centre, Qt::NoModifier, FrequencyFilterData::LowerHandle, 10, 0},
        {"upper handle, Shift", true, centre, Qt::ShiftModifier, FrequencyFilterData::UpperHandle, -10, 10},
        {"lower handle, Command", false, centre, Qt::ControlModifier, FrequencyFilterData::LowerHandle, 10, -10},
        {"middle handle", true, middleX, Qt::NoModifier, FrequencyFilterData::MiddleHandle, 10, 10},
    };
    for (const Case& c : cases)
    {
        filters().clear();
        addBand(700.0, 800.0); // the middle handle needs two bands
        addBand(300.0, 500.0);
        FrequencyFilter& band = filters().filters.front();
        const double lower = pixelOf(band.lowerFrequency);
        const double upper = pixelOf(band.upperFrequency);
        const double otherLower = pixelOf(filters().filters.back().lowerFrequency);
        const QPoint press(c.x, rowOf(c.upper ? band.upperFrequency : band.lowerFrequency));

        mouse(QEvent::MouseMove, press);
        ASSERT_EQ(view->hitKind(), 10) << c.what;
        ASSERT_EQ(view->hitFilterPart(), c.part) << c.what;
        EXPECT_EQ(filters().selectedFilter, &band) << c.what << ": hovering selects";
        // The modifiers matter on the move; the press itself goes by the hover.
        drag(press, press - QPoint(0, 10), c.modifiers);
        EXPECT_EQ(view->currentStateIndex(), FreqViewStates::ModifyFrequencyFilter) << c.what;
        EXPECT_TRUE(filters().pressed) << c.what;
        const FrequencyFilter& moved = filters().filters.front();
        EXPECT_NEAR(pixelOf(moved.lowerFrequency), lower + c.lowerShift, 1.01) << c.what;
        EXPECT_NEAR(pixelOf(moved.upperFrequency), upper + c.upperShift, 1.01) << c.what;
        const double otherShift = c.part == FrequencyFilterData::MiddleHandle ? 10.0 : 0.0;
        EXPECT_NEAR(pixelOf(filters().filters.back().lowerFrequency), otherLower + otherShift, 1.01)
            << c.what << ": other bands move only with the middle handle";
        release(press - QPoint(0, 10));
        EXPECT_EQ(view->currentStateIndex(), FreqViewStates::Wait) << c.what;
        EXPECT_FALSE(filters().pressed) << c.what;
    }
    EXPECT_FALSE(session->isSaved()) << "a filter drag is an edit of the file";
}

// The strength slider: clamped to its track, caught at strength 1.0 near
// the unity mark, and the spectrum analysis follows every change.
TEST_F(FilterInputTest, StrengthSliderSetsTheSelectedBandsStrength)
{
    const FilterStrengthSliderGeometry& slider = *view->filterStrengthGeometry();
    ASSERT_TRUE(slider.hasTrack());
    FrequencyFilter& band = addBand(300.0, 500.0);
    band.strength = 0.5f;
    const int row = rowOf(band.upperFrequency);
    const QPoint press(slider.sliderStart, row);
    mouse(QEvent::MouseMove, press);
    ASSERT_EQ(view->hitFilterPart(), int(FrequencyFilterData::StrengthSlider));
    mouse(QEvent::MouseButtonPress, press);
    EXPECT_EQ(view->currentStateIndex(), FreqViewStates::FilterStrengthSlider);
    EXPECT_TRUE(filters().pressed);
    EXPECT_NEAR(band.strength, slider.pixelToStrength(slider.sliderStart), 1e-6) << "the press sets it already";
    EXPECT_TRUE(session->getSpectrumModel()->isFiltering());

    struct Step
    {
        int x;
        double strength;
    };
    const Step steps[] = {
        {slider.sliderEnd + 40, FilterStrengthSliderGeometry::maximumStrength},
        {slider.sliderStart - 40, 0.0},
        {slider.unityPixel + 1, 1.0},
        {slider.unityPixel - 1, 1.0},
    };
    for (const Step& s : steps)
    {
        QMouseEvent move(QEvent::MouseMove, QPoint(s.x, row + 30), QPoint(s.x, row + 30), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        send(view.get(), &move);
        EXPECT_NEAR(band.strength, s.strength, 1e-3) << "x " << s.x;
    }
    release(QPoint(slider.unityPixel, row));
    EXPECT_FALSE(filters().pressed);
    EXPECT_EQ(view->currentStateIndex(), FreqViewStates::Wait);
}

// The four buttons of the selected band, pressed on its upper edge.
TEST_F(FilterInputTest, FilterButtonsDeleteSwitchModeAndEnable)
{
    const FilterStrengthSliderGeometry& g = *view->filterStrengthGeometry();
    // The middles of the two halves of a button pair's span.
    const auto firstHalf = [](double a, double b) { return int(a + (b - a) / 4.0); };
    const auto secondHalf = [](double a, double b) { return int(a + (b - a) * 3.0 / 4.0); };
    struct Case
    {
        const char* what;
        int x;
        int part;
        std::function<bool(const FrequencyFilterData&)> done;
    };
    const Case cases[] = {
        {"plus", firstHalf(g.p[1], g.p[4]), FrequencyFilterData::PlusButton,
         [](const FrequencyFilterData& t) { return t.inclusive && t.filters[0].strength == 1.0f; }},
        {"minus", secondHalf(g.p[1], g.p[4]), FrequencyFilterData::MinusButton,
         [](const FrequencyFilterData& t) { return !t.inclusive && t.filters[0].strength == 0.0f; }},
        {"check", firstHalf(g.p[8], g.p[11]), FrequencyFilterData::CheckButton,
         [](const FrequencyFilterData& t) { return !t.filters[0].enabled; }},
        {"cross", secondHalf(g.p[8], g.p[11]), FrequencyFilterData::CrossButton,
         [](const FrequencyFilterData& t) { return t.empty(); }},
    };
    for (const Case& c : cases)
    {
        filters().clear();
        filters().inclusive = c.part != FrequencyFilterData::MinusButton;
        FrequencyFilter& band = addBand(300.0, 500.0);
        band.strength = 0.5f;
        const QPoint at(c.x, rowOf(band.upperFrequency));
        mouse(QEvent::MouseMove, at);
        ASSERT_EQ(view->hitFilterPart(), c.part) << c.what << " at x " << c.x;
        mouse(QEvent::MouseButtonPress, at);
        EXPECT_TRUE(c.done(filters())) << c.what;
        EXPECT_EQ(view->currentStateIndex(), FreqViewStates::Wait) << c.what << ": a button is no drag";
        release(at);
    }
}

// The filters reach the spectrum at the cursor: a muting band over the tone
// takes its peak down in the shown spectrum while the unfiltered spectrum
// travels along; switching the filters off shows the spectrum as analysed.
TEST_F(FilterInputTest, ActiveFiltersShapeTheSpectrumWithTheUnfilteredAlongside)
{
    spectrum = std::make_unique<FrequencyViewSpectrum>(session, true, nullptr, 1);
    spectrum->setGeometry(QRect(0, 0, width, height));
    FreqViewSpectrumData& data = *session->getSpectrumModel();
    const auto peakNear = [&](const std::vector<float>& values) {
        const double hzPerBin = double(rate) / session->getViewAnalysis().getSpectrumAnalyzer().points();
        const int bin = int(std::lrint(toneHz / hzPerBin));
        float best = -1e30f;
        for (int b = bin - 2; b <= bin + 2; ++b)
            if (b >= 0 && b < int(values.size()))
                best = std::max(best, values[std::size_t(b)]);
        return best;
    };
    runSpectrum();
    const float analysed = peakNear(data.acquireLatest().values);
    EXPECT_TRUE(data.acquireLatest().secondValues.empty()) << "no filters, no second curve";

    filters().setInclusive(false);
    filters().insertAt(session->getFrequencyScale(0), toneHz);
    ASSERT_EQ(filters().filters.size(), 1u);
    ASSERT_EQ(filters().filters[0].strength, 0.0f);
    session->updateFrequencyFilters();
    runSpectrum();
    SpectrumResult& filtered = data.acquireLatest();
    ASSERT_EQ(filtered.secondValues.size(), filtered.values.size());
    EXPECT_NEAR(peakNear(filtered.secondValues), analysed, 1.0) << "the unfiltered spectrum as analysed";
    EXPECT_LT(peakNear(filtered.values), analysed - 60.0f) << "the muted band";

    // "Enable Realtime Preview" off: the file's filters stay, the spectrum
    // is shown as analysed.
    filters().active = false;
    session->updateFrequencyFilters();
    runSpectrum();
    SpectrumResult& plain = data.acquireLatest();
    EXPECT_TRUE(plain.secondValues.empty());
    EXPECT_NEAR(peakNear(plain.values), analysed, 1.0);
    EXPECT_FALSE(data.isFiltering());
}

// The bands over the spectrogram and the spectrum, blended at alpha 220;
// an unchanged band sends nothing again, a hovered one adds its controls.
TEST_F(FilterInputTest, FilterBandsAreDrawnOverBothViews)
{
    spectrum = std::make_unique<FrequencyViewSpectrum>(session, true, nullptr, 1);
    spectrum->setGeometry(QRect(0, 0, width, height));
    FrequencyFilter& band = addBand(300.0, 500.0);
    const Rgb colour = rgbOf(ColorTable::getColor(ColorTable::FrequencyFilter));
    const auto near = [&](const Rgb& c) {
        // 220/255 of the band over whatever lies below.
        const auto close = [](int a, int b) { return std::abs(a - b) <= 40; };
        return close(c.r, colour.r) && close(c.g, colour.g) && close(c.b, colour.b);
    };
    for (FrequencyView* v : {static_cast<FrequencyView*>(view.get()), static_cast<FrequencyView*>(spectrum.get())})
    {
        clear();
        v->renderGL();
        readBack();
        const int inside = rowOf(400.0);
        EXPECT_TRUE(near(at(width / 4, inside))) << at(width / 4, inside) << " against " << colour;
        EXPECT_FALSE(near(at(width / 4, rowOf(200.0)))) << "below the band";
        EXPECT_FALSE(near(at(width / 4, rowOf(700.0)))) << "above the band";
        auto* painter = dynamic_cast<FreqViewGLPainterBase*>(v->getPainter());
        ASSERT_NE(painter, nullptr);
        painter->resetUploadedBytes();
        clear();
        v->renderGL();
        EXPECT_EQ(painter->getUploadedBytes(), 0) << "an unchanged band is not sent again";
    }
    // Hovering its upper edge handle draws the controls: more to send.
    auto* painter = dynamic_cast<FreqViewGLPainterBase*>(view->getPainter());
    mouse(QEvent::MouseMove, QPoint(width / 2, rowOf(band.upperFrequency)));
    ASSERT_EQ(view->hitFilterPart(), int(FrequencyFilterData::UpperHandle));
    painter->resetUploadedBytes();
    clear();
    view->renderGL();
    EXPECT_GT(painter->getUploadedBytes(), 0);
}

// The wheel over a slider's frequency grip zooms the frequency axis around
// that slider (its fundamental keeps its pixel); moving off the grip hands
// back to the wait state, where the wheel zooms time again.
TEST_F(FilterInputTest, WheelOverAFrequencyGripZoomsAroundTheSlider)
{
    SliderData& data = *session->getSliderData();
    data.setTemporal(false);
    data.setNumSliders(1, true);
    data.showLabels = false;
    data.markAllChanged();
    ASSERT_TRUE(view->paintSliderImage());
    const OvertoneSlider& slider = data.activeList()[0];
    ASSERT_FALSE(slider.overtoneLines.empty());
    const QPoint grip(int((slider.left + (slider.right - slider.left) * 0.3f) * width),
                      slider.overtoneLines[0].positions[0]);
    const LinLogConverter before = session->getFrequencyScale(0);
    const int fundamentalPixel = before.valueToPixel(slider.fundamental);

    mouse(QEvent::MouseMove, grip);
    ASSERT_EQ(view->hitKind(), int(OvertoneSlider::HitLine));
    wheel(grip, 120);
    EXPECT_EQ(view->currentStateIndex(), FreqViewStates::ZoomFrequencyRange);
    const LinLogConverter& after = session->getFrequencyScale(0);
    EXPECT_LT(after.getAxisRange(), before.getAxisRange()) << "zoomed in";
    EXPECT_NEAR(after.valueToPixelExact(slider.fundamental), fundamentalPixel, 1.0);
    const double zoomed = after.getAxisRange();
    wheel(grip, -120);
    EXPECT_GT(session->getFrequencyScale(0).getAxisRange(), zoomed) << "and out again";

    // Into the hover margin: no slider there.
    mouse(QEvent::MouseMove, QPoint(2, grip.y()));
    EXPECT_EQ(view->currentStateIndex(), FreqViewStates::Wait);
    const double range = session->getFrequencyScale(0).getAxisRange();
    wheel(QPoint(2, grip.y()), 120);
    EXPECT_EQ(view->currentStateIndex(), FreqViewStates::Wait);
    EXPECT_DOUBLE_EQ(session->getFrequencyScale(0).getAxisRange(), range) << "away from a grip the axis stays";
}

// The view as a tone source of its file: a change from another thread is
// only queued; the repaint concerns the slider tones (group 1) or all groups
// of its own file. Offered the file's group 1, the view hands over the
// sliders' tones as they are now, so a dragged slider sounds where it is.
TEST_F(FilterInputTest, ToneStatusAndSliderTones)
{
    ToneDispatcher& tones = h->engine.getToneSelection();
    ToneSelectionOwner* own = session->getImplementation();
    ToneSelectionOwner otherFile;
    ToneSelectionOwner* other = &otherFile;
    std::thread midi([&] {
        view->tonesChanged(own, 1);
        view->tonesChanged(own, 0);
        view->tonesChanged(other, 1);
        view->tonesChanged(own, MidiInputSource::allGroups);
    });
    midi.join();
    EXPECT_EQ(view->getToneStatusUpdates(), 0) << "nothing ran on the calling thread";
    ASSERT_TRUE(spinUntil([&] { return view->getToneStatusUpdates() >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(view->getToneStatusUpdates(), 2) << "group 1 and all groups of its own file";

    SliderData& data = *session->getSliderData();
    data.setTemporal(false);
    data.setNumSliders(1, true);
    data.showLabels = false;
    // The fundamental sounds (a selected line while selected lines play).
    OvertoneSlider& sounding = data.activeList()[0];
    ASSERT_FALSE(sounding.overtoneLines.empty());
    sounding.selectedLines.push_back(sounding.overtoneLines[0].number);
    data.setSelectedLinesPlaying(true);
    data.markAllChanged();
    tones.setSynchronised(true);
    own->activateTones(tones);
    ASSERT_FALSE(tones.tones(nullptr, 1).empty());
    ASSERT_TRUE(view->paintSliderImage());
    const OvertoneSlider& slider = data.activeList()[0];
    ASSERT_FALSE(slider.overtoneLines.empty());
    const QPoint grip(int((slider.left + (slider.right - slider.left) * 0.3f) * width),
                      slider.overtoneLines[0].positions[0]);
    const ToneList announced = tones.tones(nullptr, 1);
    mouse(QEvent::MouseMove, grip);
    ASSERT_EQ(view->hitKind(), int(OvertoneSlider::HitLine));
    drag(grip, grip - QPoint(0, 20));
    release(grip - QPoint(0, 20));
    ToneList expected;
    data.collectTones(1, expected);
    const ToneList now = tones.tones(nullptr, 1);
    EXPECT_FALSE(now == announced) << "the drag changed the tones";
    EXPECT_TRUE(now == expected) << "the tone selection plays the sliders where they are";
}

// With "lockSelection2" on (a new user's setting) a plain click, without any
// move between press and release, puts the cursor where it was clicked and
// leaves the selection as it was.
TEST_F(FilterInputTest, APlainClickPlacesTheCursorAndKeepsTheSelection)
{
    h->engine.getOptions().lockSelection2 = true;
    h->engine.selectTimeRange(FrameRange{1000, 5000}, 0, 0, true);
    const FrameRange selection = session->getTimeRulerModel()->getSelection();
    ASSERT_LT(selection.start, selection.end);
    const QPoint click(width * 2 / 3, height / 2);
    const int expected = view->pixelToFrameRounded(view->timeCoordinate(click));
    ASSERT_GT(expected, 0);
    ASSERT_NE(session->getCursorFrame(), expected);
    mouse(QEvent::MouseMove, click);
    mouse(QEvent::MouseButtonPress, click);
    release(click);
    EXPECT_EQ(view->currentStateIndex(), FreqViewStates::Wait);
    EXPECT_EQ(session->getCursorFrame(), expected) << "the click placed no cursor";
    const FrameRange after = session->getTimeRulerModel()->getSelection();
    EXPECT_EQ(after.start, selection.start);
    EXPECT_EQ(after.end, selection.end);
}
} // namespace
