// The colour-map editor page with its settings and linked-colour tabs: the
// top and range as the settings keep them (the top's spin box offers only
// -50..0 dB, peaks are clamped into it), "use current peak" with and without
// a file, forking a read-only map at the first edit (and only then), the
// generator switch, publishing on OK (options map, colorMapSchemes, the live
// colour table, listeners, engine update, other pages' map choosers), the
// unmodified OK, and the sparse linked colours with "Use scheme colour".
#include "DialogSessionFixture.h"
#include "RecordingPrompter.h"

#include "customize/ColorSchemeCombo.h"
#include "customize/ColorSchemeDialog.h"
#include "customize/ColorSchemeLinkedColors.h"
#include "customize/ColorSchemeSettingsPage.h"

#include "engine/CustomUIListener.h"
#include "settings/ColorTable.h"
#include "settings/FontAndColorSchemaSchemes.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
constexpr int colorSchemeDialogBlack = 0x000000; // 0x00BBGGRR
constexpr int colorSchemeDialogGreen = 0x00ff00;
constexpr int colorSchemeDialogBlue = 0xff0000;
constexpr int red = 0x0000ff;

// The end stops sit at 0 and 1 and the single inner stop at 0.5. Tests find the dragged stop again
// as the one lying strictly between the ends.
ColorGradientModel threeStops(bool readOnly)
{
    ColorGradientModel map;
    map.addSlider(0.0, colorSchemeDialogBlack);
    map.addSlider(0.5, colorSchemeDialogGreen);
    map.addSlider(1.0, colorSchemeDialogBlue);
    map.readOnly = readOnly;
    return map;
}

// Counts the notifications sent to user-interface listeners. Creating the object before OnOK() is
// enough to be called; the tests do no registering of their own.
struct CountingUIListener : CustomUIListener
{
    void customUIChanged() override { ++calls; }
    int calls = 0;
};

// "Standard" (read-only, current) and "Mine" in colorMapSchemes, a plain
// fonts-and-colours scheme as the base colours; both tables come back after
// the test.
class ColorSchemePageTest : public dialog_test::SessionDialogTest
{
protected:
    void SetUp() override
    {
        // The three globals that OnOK() can change are kept by value, so a test may publish freely
        // without affecting the next one.
        savedMaps = colorMapSchemes;
        savedFonts = fontAndColorSchemes;
        savedLive = ColorTable::instance();
        colorMapSchemes.schemes.clear();
        colorMapSchemes.schemes.emplace("Standard", threeStops(true));
        colorMapSchemes.schemes.emplace("Mine", threeStops(false));
        colorMapSchemes.setCurrent("Standard");
        fontAndColorSchemes.schemes.clear();
        fontAndColorSchemes.schemes.emplace("Plain", FontAndColorSchema());
        fontAndColorSchemes.setCurrent("Plain");
        // The options hold a copy of the spectrogram's map apart from the named table. Both start
        // with the same stops, so the page opens on a consistent state.
        options().getSpectrogramColorMap() = threeStops(true);
        options().getAnalyzerData().colorMapTop = -20.0;
        options().getAnalyzerData().colorMapRange = 60.0;
        options().useCurrentPeakAsColorMapTop = false;
        options().activeColorSchemeTab = 0;
    }
    void TearDown() override
    {
        // The page goes first, so no page is alive while the tables it works with are replaced.
        page.reset();
        colorMapSchemes = savedMaps;
        fontAndColorSchemes = savedFonts;
        ColorTable::instance() = savedLive;
    }

    // Builds a page ready for mouse input without showing it. The new page is constructed before a
    // previous one is destroyed, so a test that needs the old page gone calls page.reset() first.
    // Tracking is switched on last, so that loading, resizing and painting do not count as edits.
    ColorSchemeDialog& makePage()
    {
        page = std::make_unique<ColorSchemeDialog>();
        page->setPrompter(&prompter);
        page->resize(700, 420);
        ColorGradientEditor* editor = page->editor();
        editor->resize(editor->width(), 300);
        editor->updateLayout();
        render();
        page->setTrackChanges(true);
        return *page;
    }
    // Paints the editor off screen; the image itself is thrown away.
    void render()
    {
        QImage image(page->editor()->size(), QImage::Format_ARGB32);
        page->editor()->render(&image);
    }
    ColorSchemeSettingsPage& settings() { return *page->settings(); }
    // The middle of the handle column at the row of the given position, in the editor's own
    // coordinates. The editor must be laid out before this is asked.
    QPoint handleOf(double pos)
    {
        ColorGradientEditor* editor = page->editor();
        return QPoint((editor->getHandleLeft() + editor->getHandleRight()) / 2, editor->rowOf(pos));
    }
    void dragTo(const QPoint& at)
    {
        // Built by hand because a drag needs the left button among the held buttons, while the
        // event's own button is NoButton, as in a real Qt move.
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(page->editor(), &move);
    }
    // Drags the stop at `from` by `pixels` upwards (one press).
    void dragStop(double from, int pixels)
    {
        // The start is worked out once, before the press, because the stop's row changes during
        // the drag. Subtracting pixels from y moves up, towards position 1.
        const QPoint start = handleOf(from);
        QTest::mousePress(page->editor(), Qt::LeftButton, Qt::NoModifier, start);
        dragTo(start - QPoint(0, pixels));
        QTest::mouseRelease(page->editor(), Qt::LeftButton, Qt::NoModifier, start - QPoint(0, pixels));
        // Repainted so that a following drag starts from the editor's new state.
        render();
    }
    // Reads the key from the item's role, the same one the preview strip is looked up by, and not
    // from the displayed text.
    std::string selectedKey() const
    {
        return page->schemeCombo()->currentData(SchemeRowRoles::SchemeName).toString().toStdString();
    }

    ColorGradientModelSchemaManager savedMaps;
    FontAndColorSchemaManager savedFonts;
    // The two arguments only satisfy the constructor; SetUp overwrites the value with the live
    // table.
    ColorTable::ColorTableInstance savedLive{false, false};
    RecordingPrompter prompter;
    std::unique_ptr<ColorSchemeDialog> page;
};
} // namespace

TEST_F(ColorSchemePageTest, TheSettingsTabShowsTheStoredRangeInWholeDecibels)
{
    // -37.6 tells truncation (-37) from rounding (-38), and -0.4 tells it from rounding down (-1).
    // The ranges 5 and 200 are the two limits of the range box, so both ends must load unchanged.
    struct Case
    {
        double storedTop;
        double storedRange;
        double shownTop;
    };
    for (const Case& c : {Case{-37.6, 60.0, -37.0}, Case{-0.4, 5.0, 0.0}, Case{-50.0, 200.0, -50.0}}) {
        SCOPED_TRACE(c.storedTop);
        options().getAnalyzerData().colorMapTop = c.storedTop;
        options().getAnalyzerData().colorMapRange = c.storedRange;
        makePage();
        EXPECT_EQ(settings().m_colorMapTop->value(), c.shownTop) << "truncated toward zero, not rounded";
        EXPECT_EQ(settings().m_savedColorMapTop, static_cast<int>(c.shownTop));
        EXPECT_EQ(settings().m_colorMapRange->value(), c.storedRange);
        // The editor's axis takes the whole-decibel top that is shown, not the stored fraction, so
        // scale and spin box agree.
        EXPECT_EQ(page->editor()->axisTop, c.shownTop);
        EXPECT_EQ(page->editor()->axisRange, c.storedRange);
        EXPECT_FALSE(page->isModified()) << "loading is no edit";
    }
    EXPECT_EQ(settings().windowTitle(), "Settings");
    EXPECT_EQ(page->tabs()->tabText(0), "Settings");
    EXPECT_EQ(page->tabs()->tabText(1), "Linked UI Colors");
    EXPECT_EQ(page->windowTitle(), "Colormap Editor");
    EXPECT_EQ(settings().m_colorMapTop->suffix(), " dB");
    EXPECT_EQ(settings().m_colorMapRange->minimum(), 5.0);
    EXPECT_EQ(settings().m_colorMapRange->maximum(), 200.0);
    // The texts are compared by index, so a changed order fails as well as a changed name.
    const QStringList interpolation = {settings().m_interpolationMethod->itemText(0),
                                       settings().m_interpolationMethod->itemText(1),
                                       settings().m_interpolationMethod->itemText(2)};
    EXPECT_EQ(interpolation, QStringList({"None", "Linear", "Smooth"}));
    EXPECT_EQ(settings().m_generatorFunction->itemText(0), "Sinebow");
    // The icons come from the calibration strip (tiles 1 and 2) at label height.
    ASSERT_FALSE(settings().brightnessIcon().isNull());
    ASSERT_FALSE(settings().contrastIcon().isNull());
    EXPECT_EQ(settings().brightnessIcon().height(), settings().m_labelMaxPixmap->height());
    EXPECT_NE(settings().brightnessIcon().toImage(), settings().contrastIcon().toImage());
}

TEST_F(ColorSchemePageTest, TheTopShowsOnlyWhatTheSettingsKeep)
{
    ColorSchemeDialog& p = makePage();
    // Typed, and through the slider button: -70 dB is below what the
    // analyzer settings keep, so the page must not show it.
    settings().m_colorMapTop->setValue(-70.0);
    // The box clamps -70 to its minimum of -50, and the axis must follow the clamped value, not
    // the typed one.
    EXPECT_EQ(settings().m_colorMapTop->value(), -50.0);
    EXPECT_EQ(p.editor()->axisTop, -50.0);
    // Here the value comes from the button and not through the box's setValue(), so the limit has
    // to hold on this path too: -65 ends at -50.
    settings().m_colorMapTopBtn->valueChanged(-65.0);
    EXPECT_EQ(settings().m_colorMapTop->value(), -50.0);
    EXPECT_TRUE(p.isModified());
    p.OnOK();
    EXPECT_EQ(options().getAnalyzerData().colorMapTop, settings().m_colorMapTop->value())
        << "the stored top is the one shown";
    EXPECT_EQ(settings().m_colorMapTop->minimum(), -50.0);
    EXPECT_EQ(settings().m_colorMapTop->maximum(), 0.0);
}

TEST_F(ColorSchemePageTest, UseCurrentPeakShowsTheSessionsPeakWithinTheTopsRange)
{
    // The level is 20 * log10(amplitude): 0.1 gives -20 dB and 0.001 gives -60 dB, which is raised
    // to the lower limit of -50. Silence has no finite level and ends at -50 too. Without a file
    // the top shows 0.
    struct Case
    {
        const char* what;
        float amplitude; // of the file's square wave; < 0: no file
        double shownTop;
    };
    for (const Case& c : {Case{"no file", -1.0f, 0.0}, Case{"peak -20 dB", 0.1f, -20.0},
                          Case{"peak -60 dB", 0.001f, -50.0}, Case{"silent file", 0.0f, -50.0}}) {
        SCOPED_TRACE(c.what);
        if (c.amplitude >= 0.0f) {
            const float a = c.amplitude;
            // Half of each 100-sample period is at a and the other half at -a, so the peak is
            // exactly the amplitude of the case.
            openFile(4800, [a](int i) { return (i % 100 < 50) ? a : -a; });
            ASSERT_TRUE(h->engine.hasActiveFileSession());
        }
        // The stored top differs from each peak in the table, so showing the wrong one of the two
        // cannot go unnoticed.
        options().getAnalyzerData().colorMapTop = -37.6;
        options().useCurrentPeakAsColorMapTop = true;
        makePage();
        EXPECT_NEAR(settings().m_colorMapTop->value(), c.shownTop, 0.5);
        EXPECT_TRUE(settings().m_colorMapTop->isReadOnly());
        EXPECT_FALSE(settings().m_colorMapTopBtn->isEnabled());
        // The peak is only displayed. The user's own top stays in m_savedColorMapTop, truncated
        // from -37.6, and is what unticking brings back.
        EXPECT_EQ(settings().m_savedColorMapTop, -37);

        // Unticked: the saved whole-dB top comes back, editable again.
        settings().m_useCurrentPeak->setChecked(false);
        EXPECT_EQ(settings().m_colorMapTop->value(), -37.0);
        EXPECT_FALSE(settings().m_colorMapTop->isReadOnly());
        EXPECT_TRUE(settings().m_colorMapTopBtn->isEnabled());
        EXPECT_EQ(page->editor()->axisTop, -37.0);
        // Ticked again: the box's whole-dB value is saved, the peak shown.
        settings().m_colorMapTop->setValue(-12.0);
        // Ticking has to save the box's value before the peak overwrites it. In the other order
        // the saved top would become the peak and the -12 would be lost.
        settings().m_useCurrentPeak->setChecked(true);
        EXPECT_EQ(settings().m_savedColorMapTop, -12);
        EXPECT_NEAR(settings().m_colorMapTop->value(), c.shownTop, 0.5);
        EXPECT_TRUE(page->isModified());
        // The page is destroyed before the session whose peak it shows is closed.
        page.reset();
        if (session) {
            h->engine.closeFileSession(session);
            // Cleared after closing, so the next round and the fixture do not take the closed
            // session for an open one.
            session = nullptr;
        }
    }
}

TEST_F(ColorSchemePageTest, TheFirstEditOfAReadOnlyMapForksANumberedCopyThatTakesLaterEdits)
{
    ColorSchemeDialog& p = makePage();
    ASSERT_EQ(selectedKey(), "Standard");
    EXPECT_FALSE(p.isModified());

    dragStop(0.5, 30);
    // The copy's name is the original's with a number added. The manager makes it current at once,
    // so the rest of the same drag goes into the copy.
    EXPECT_EQ(p.manager.currentName, "Standard1");
    EXPECT_EQ(selectedKey(), "Standard1") << "the combo lists and selects the copy";
    ASSERT_NE(p.manager.find("Standard1"), nullptr);
    EXPECT_FALSE(p.manager.find("Standard1")->readOnly);
    EXPECT_TRUE(p.isModified());

    // The read-only map is untouched; the copy has the moved stop.
    const auto middleOf = [](const ColorGradientModel& map) {
        // Returns the first stop strictly between the ends, or -1 when there is none, a value no
        // stop position here can equal.
        for (const auto& s : map.getSliders())
            if (s.pos > 0.0 && s.pos < 1.0)
                return s.pos;
        return -1.0;
    };
    EXPECT_EQ(middleOf(*p.manager.find("Standard")), 0.5);
    const double moved = middleOf(*p.manager.find("Standard1"));
    EXPECT_GT(moved, 0.5);
    // Compared exactly: the editor's model and the map in the page's manager must hold the same
    // position after each edit, not merely a close one.
    EXPECT_EQ(moved, middleOf(p.editor()->model));

    // The drag kept its stop across the fork, and a second drag goes into
    // the copy without another copy.
    dragStop(moved, 20);
    // The second drag starts at the position the first one reached. Had it forked again,
    // "Standard1" would still have its stop at the old place.
    EXPECT_GT(middleOf(*p.manager.find("Standard1")), moved);
    EXPECT_EQ(p.manager.find("Standard2"), nullptr);
    // "Standard", "Mine" and the one copy.
    EXPECT_EQ(p.manager.schemes.size(), 3u);
}

TEST_F(ColorSchemePageTest, TopRangeAndReadOnlyRefusalsForkNothing)
{
    ColorSchemeDialog& p = makePage();
    // Top and range belong to the analyzer settings and not to the map, so they mark the page as
    // modified but need no writable copy of "Standard".
    settings().m_colorMapTop->setValue(-30.0);
    settings().m_colorMapRange->setValue(80.0);
    EXPECT_TRUE(p.isModified());
    EXPECT_EQ(p.editor()->axisTop, -30.0);
    EXPECT_EQ(p.editor()->axisRange, 80.0);
    // Delete on an end stop changes nothing and forks nothing.
    QTest::mousePress(p.editor(), Qt::LeftButton, Qt::NoModifier, handleOf(1.0));
    // The press selects the stop at position 1. Deleting an end stop is refused, and a refused
    // edit must not leave a copy behind.
    QTest::keyClick(p.editor(), Qt::Key_Delete);
    EXPECT_EQ(p.manager.schemes.size(), 2u);
    EXPECT_EQ(p.manager.currentName, "Standard");
    p.OnOK();
    EXPECT_EQ(options().getAnalyzerData().colorMapTop, -30.0);
    EXPECT_EQ(options().getAnalyzerData().colorMapRange, 80.0);
    EXPECT_EQ(colorMapSchemes.schemes.size(), 2u);
}

TEST_F(ColorSchemePageTest, TheGeneratorSwitchReplacesTheStops)
{
    ColorSchemeDialog& p = makePage();
    // "Mine" is not read-only, so the edits below go straight into it and the map count stays at 2
    // to the end of the test.
    p.manager.setCurrent("Mine");
    p.fillSchemeList(true);
    ASSERT_EQ(p.editor()->model.getSliders().size(), 3u);

    settings().m_useFunction->click();
    EXPECT_TRUE(p.editor()->model.useGenerator);
    EXPECT_TRUE(p.editor()->model.getSliders().empty());
    EXPECT_FALSE(settings().m_controlPointsGroup->isEnabled());
    // isEnabledTo() also takes in disabled parents between the box and the page, so the box may be
    // switched off through its group. Parents above the page do not matter.
    EXPECT_FALSE(settings().m_interpolationMethod->isEnabledTo(&settings()));
    EXPECT_TRUE(settings().m_generatorControlsWidget->isEnabled());
    EXPECT_TRUE(p.manager.find("Mine")->useGenerator) << "stored into the map";

    settings().m_gammaEdit->spinBox()->setValue(1.5);
    // The value reaches the page's own map with the edit itself; OnOK() is not needed for that.
    EXPECT_EQ(p.manager.find("Mine")->gamma, 1.5);

    settings().m_useFunction->click();
    const auto& stops = p.editor()->model.getSliders();
    // Going back from the generator puts 16 evenly spaced stops in place of the three old ones:
    // number i is at i / 15, so 0, 0.0667 and so on up to 1. The tolerance covers rounding in the
    // division only.
    ASSERT_EQ(stops.size(), 16u);
    int i = 0;
    for (const auto& stop : stops)
        EXPECT_NEAR(stop.pos, i++ / 15.0, 1e-12);
    EXPECT_TRUE(settings().m_controlPointsGroup->isEnabled());
    EXPECT_FALSE(settings().m_generatorControlsWidget->isEnabled());
    EXPECT_EQ(p.manager.find("Mine")->getSliders().size(), 16u);
    EXPECT_EQ(p.manager.schemes.size(), 2u);
}

TEST_F(ColorSchemePageTest, OkPublishesTheMapTheTableTheRangeAndTellsTheProgram)
{
    CountingUIListener views;
    ColorSchemeCombo otherCombo;
    ColorSchemeComboModel otherPage;
    // Stands for another open page. Its model copies the maps before the edits, so it still holds
    // "Mine" when the colour page publishes.
    otherPage.attachCombo(&otherCombo, "Mine");
    ASSERT_EQ(otherPage.currentSchemeName(), "Mine");

    ColorSchemeDialog& p = makePage();
    dragStop(0.5, 30);
    settings().m_colorMapRange->setValue(70.0);
    // "Mine" is renamed: no page may keep the old name afterwards.
    p.manager.setCurrent("Mine");
    p.fillSchemeList(true);
    // The answer is queued before the button handler runs, because the prompter is asked during
    // that call.
    prompter.names.push_back(RecordingPrompter::answer("Ours", SchemeNameAnswer::Rename));
    p.OnBnClickedColorSaveScheme();
    ASSERT_EQ(p.manager.currentName, "Ours");
    // The forked map is made current again, so OnOK() publishes the dragged map for the
    // spectrogram and not the renamed one.
    p.manager.setCurrent("Standard1");
    p.fillSchemeList(true);

    // Holding updates leaves the engine request pending, so its level can still be read after
    // OnOK().
    h->impl()->holdUpdates(true);
    p.OnOK();
    EXPECT_FALSE(p.isModified());
    EXPECT_EQ(colorMapSchemes.currentName, "Standard1");
    EXPECT_NE(colorMapSchemes.find("Ours"), nullptr);
    EXPECT_EQ(colorMapSchemes.find("Mine"), nullptr);
    EXPECT_EQ(options().getSpectrogramColorMap().getSliders().size(), 3u);
    double inner = -1.0;
    // Looks for the one stop between the ends. The starting value of -1 makes the check below fail
    // if no such stop was published.
    for (const auto& stop : options().getSpectrogramColorMap().getSliders())
        if (stop.pos > 0.0 && stop.pos < 1.0)
            inner = stop.pos;
    EXPECT_GT(inner, 0.5) << "the edited map is the spectrogram's";
    EXPECT_EQ(options().getAnalyzerData().colorMapRange, 70.0);
    EXPECT_EQ(views.calls, 1);
    EXPECT_EQ(h->impl()->pendingUpdateLevel(), 3);
    h->impl()->holdUpdates(false);

    // Nothing here refreshes the other model by hand, so publishing itself must have reached it.
    // The name it now holds must also exist in its new table.
    EXPECT_NE(otherPage.currentSchemeName(), "Mine") << "the other page took the published table";
    EXPECT_NE(otherPage.manager.find(otherPage.currentSchemeName()), nullptr);
    EXPECT_NE(otherPage.manager.find("Standard1"), nullptr);
}

TEST_F(ColorSchemePageTest, AnUnmodifiedOkOnlyKeepsTheViewState)
{
    CountingUIListener views;
    ColorSchemeDialog& p = makePage();
    const auto before = colorMapSchemes.schemes.size();
    // Put into the page's manager behind the page's back, so no edit is recorded. If OnOK()
    // published without checking for changes, the global count would grow.
    p.manager.schemes.emplace("Unpublished", threeStops(false));
    p.tabs()->setCurrentIndex(1);
    h->impl()->holdUpdates(true);
    p.OnOK();
    EXPECT_EQ(colorMapSchemes.schemes.size(), before);
    EXPECT_EQ(views.calls, 0);
    // Level 0 is read while updates are held, so a request made by OnOK() would still be visible
    // here.
    EXPECT_EQ(h->impl()->pendingUpdateLevel(), 0);
    h->impl()->holdUpdates(false);
    // Tab and expanded nodes are stored even though the maps are not published.
    EXPECT_EQ(options().activeColorSchemeTab, 1);
    EXPECT_FALSE(options().getExpansionState().findNode("LinkedColors").states.empty());
    // The next page opens on that tab.
    page.reset();
    makePage();
    EXPECT_EQ(page->tabs()->currentIndex(), 1);
}

TEST_F(ColorSchemePageTest, AnEditLinksOnlyTheEditedEntryAndUseSchemeColourUnlinksIt)
{
    // These three colours are the base that unlinked entries fall back to. Each differs from the
    // others, so a row showing the wrong source is noticed.
    FontAndColorSchema& plain = *fontAndColorSchemes.current;
    plain.colorTable.setColor(ColorTable::Background, colorSchemeDialogGreen);
    plain.colorTable.setColor(ColorTable::SpectrumLine, colorSchemeDialogBlue);
    plain.colorTable.setColor(ColorTable::PitchLine, colorSchemeDialogBlack);
    ColorGradientModel linkedStandard = threeStops(true);
    linkedStandard.linkedColors.setColor(ColorTable::PitchLine, red);
    // Assigning to the existing entry keeps its place in the table, so "Standard" need not be made
    // current again. The options' copy is set to match.
    colorMapSchemes.schemes.at("Standard") = linkedStandard;
    options().getSpectrogramColorMap() = linkedStandard;

    ColorSchemeDialog& p = makePage();
    CustomizeLinkedColorsCtrl& tree = *p.linkedColors()->control;
    // Shown: the map's linked colour where set, the scheme's elsewhere.
    EXPECT_EQ(tree.entryProperty(ColorTable::PitchLine)->value().value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(tree.entryProperty(ColorTable::Background)->value().value<QColor>(), QColor(0, 255, 0));
    EXPECT_TRUE(tree.isLinked(ColorTable::PitchLine));
    EXPECT_FALSE(tree.isLinked(ColorTable::Background));
    EXPECT_EQ(tree.entryProperty(ColorTable::General), nullptr) << "headings have no row";

    // Blue 0x80 with alpha 0x40 is stored as 0x800000: blue goes to the third byte and the alpha
    // is dropped.
    tree.entryProperty(ColorTable::SpectrumLine)->setValue(QColor(0, 0, 0x80, 0x40));
    // Taken only after the edit, because that edit forks "Standard" and makes the copy current. An
    // earlier reference would still point to the read-only map.
    const ColorTable::ColorTableInstance& linked = p.manager.current->linkedColors;
    EXPECT_EQ(p.manager.currentName, "Standard1");
    EXPECT_EQ(linked.colors[ColorTable::SpectrumLine], 0x800000) << "opaque, red in the low byte";
    EXPECT_EQ(linked.colors[ColorTable::PitchLine], red);
    // Two entries are set: PitchLine, which came along with the copy, and SpectrumLine, edited
    // just now. Writing all shown colours back into the map would give a larger count.
    int set = 0;
    for (int entry = 0; entry < ColorTable::entryCount; ++entry)
        set += linked.colors[entry] != ColorTable::notSet;
    EXPECT_EQ(set, 2) << "the untouched entries keep following the scheme";

    // "Use scheme colour" returns a row to not set; a row that is not set
    // offers nothing to return.
    std::unique_ptr<QMenu> menu(tree.contextMenuFor(tree.entryProperty(ColorTable::PitchLine), nullptr));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), "Use scheme colour");
    EXPECT_TRUE(menu->actions().first()->isEnabled());
    menu->actions().first()->trigger();
    EXPECT_EQ(p.manager.current->linkedColors.colors[ColorTable::PitchLine], ColorTable::notSet);
    // Once the link is gone the row must show the scheme's black again, without a reload of the
    // page.
    EXPECT_EQ(tree.entryProperty(ColorTable::PitchLine)->value().value<QColor>(), QColor(0, 0, 0));
    std::unique_ptr<QMenu> plainMenu(tree.contextMenuFor(tree.entryProperty(ColorTable::Background), nullptr));
    ASSERT_TRUE(plainMenu);
    EXPECT_FALSE(plainMenu->actions().first()->isEnabled());
    // A place without a property gets no menu, so a caller has to expect null.
    EXPECT_EQ(tree.contextMenuFor(nullptr, nullptr), nullptr);

    // Published: the live table is the scheme's colours with the map's set
    // entries laid over them.
    p.OnOK();
    // The mask leaves the three colour bytes and ignores whatever the live table keeps above them.
    EXPECT_EQ(ColorTable::getColor(ColorTable::SpectrumLine) & 0xffffff, 0x800000);
    EXPECT_EQ(ColorTable::getColor(ColorTable::PitchLine) & 0xffffff, colorSchemeDialogBlack);
    EXPECT_EQ(ColorTable::getColor(ColorTable::Background) & 0xffffff, colorSchemeDialogGreen);
}

TEST_F(ColorSchemePageTest, AnotherMapRefreshesTheLinkedColoursWithoutRebuildingTheTree)
{
    ColorGradientModel linkedMine = threeStops(false);
    linkedMine.linkedColors.setColor(ColorTable::Background, colorSchemeDialogBlue);
    colorMapSchemes.schemes.at("Mine") = linkedMine;
    ColorSchemeDialog& p = makePage();
    CustomizeLinkedColorsCtrl& tree = *p.linkedColors()->control;
    // The pointer is kept to compare identity: a rebuilt tree would have other property objects
    // even with equal values.
    PropertyGrid::Property* background = tree.entryProperty(ColorTable::Background);
    PropertyGrid::BrowserItem* group = tree.topLevelItems().at(1);
    // A collapsed group serves as a second witness, since the user's expansion state must survive
    // the change of map.
    tree.setExpanded(group, false);

    // Changed through the combo as a user would, so the page's own handler has to update the
    // manager and the linked colours.
    p.schemeCombo()->setCurrentIndex(p.rowOfScheme("Mine"));
    EXPECT_EQ(p.manager.currentName, "Mine");
    EXPECT_EQ(tree.entryProperty(ColorTable::Background), background) << "same rows";
    EXPECT_EQ(background->value().value<QColor>(), QColor(0, 0, 255));
    // What the row shows follows as well.
    QTreeWidgetItem* row = tree.items(background).first()->treeItem();
    EXPECT_EQ(row->text(1), background->valueText());
    EXPECT_EQ(row->icon(1).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0, 0, 255));
    EXPECT_FALSE(tree.isExpanded(tree.topLevelItems().at(1)));
    EXPECT_TRUE(p.isModified()) << "a new selection is applied like an edit";
    EXPECT_EQ(p.manager.schemes.size(), 2u);
}

TEST_F(ColorSchemePageTest, TheSchemeButtonsWorkOnThePagesCopy)
{
    ColorSchemeDialog& p = makePage();
    // The buttons are looked up by object name, so renaming one in the form makes the assertion
    // below stop the test.
    auto* rename = p.findChild<QPushButton*>("saveSchemeButton");
    auto* remove = p.findChild<QPushButton*>("deleteSchemeButton");
    auto* readOnly = p.findChild<QCheckBox*>("isReadOnlyCheckBox");
    ASSERT_TRUE(rename && remove && readOnly);
    EXPECT_FALSE(remove->isEnabled()) << "a read-only map cannot be deleted";
    EXPECT_TRUE(readOnly->isChecked());

    // Copy of the read-only map, answered by the prompter.
    prompter.names.push_back(RecordingPrompter::answer("Copied", SchemeNameAnswer::Copy));
    rename->click();
    ASSERT_EQ(prompter.requests.size(), 1u);
    // A read-only map may be copied but not renamed, so the prompter is told not to offer it.
    EXPECT_FALSE(prompter.requests[0].allowRename);
    EXPECT_EQ(p.manager.currentName, "Copied");
    EXPECT_EQ(selectedKey(), "Copied");
    // The copy does not inherit the read-only mark, otherwise it could be neither edited nor
    // deleted.
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_FALSE(readOnly->isChecked());
    EXPECT_TRUE(p.isModified());

    // Read-only protects it, unticking frees it, Delete removes it.
    readOnly->click();
    EXPECT_TRUE(p.manager.find("Copied")->readOnly);
    EXPECT_FALSE(remove->isEnabled());
    // The check box has to stay usable on a read-only map, as it is the way to free the map again
    // for Delete.
    readOnly->click();
    EXPECT_FALSE(p.manager.find("Copied")->readOnly);
    remove->click();
    EXPECT_EQ(p.manager.find("Copied"), nullptr);
    // After the deletion the manager's current name must refer to a map that is still there.
    EXPECT_NE(p.manager.find(p.manager.currentName), nullptr);
    EXPECT_NE(colorMapSchemes.find("Standard"), nullptr);
    EXPECT_EQ(colorMapSchemes.find("Copied"), nullptr) << "nothing published before OK";
}

TEST_F(ColorSchemePageTest, StoredMapNamesFollowARenameAndLeaveADeletedMap)
{
    // Added before the page is made, because the page works on a copy taken from colorMapSchemes.
    colorMapSchemes.schemes.emplace("Gone", threeStops(false));
    // One stored name for each outcome at OK: "Mine" is renamed, "Gone" is deleted, and "Sinebow"
    // was not in the table at all.
    options().getEggDisplaySettings().EggColorMap = "Mine";
    options().getEggDisplaySettings().DEggColorMap = "Gone";
    options().getAnalyzerDisplayType().pitchFrequencyColorMap = "Sinebow"; // a map the table never had
    ColorSchemeDialog& p = makePage();
    p.manager.setCurrent("Mine");
    p.fillSchemeList(true);
    prompter.names.push_back(RecordingPrompter::answer("Ours", SchemeNameAnswer::Rename));
    p.OnBnClickedColorSaveScheme();
    // The second rename starts from "Ours", which the options have not seen. The stored "Mine"
    // must therefore be carried along the chain from "Mine" to "Ours" to "Theirs".
    prompter.names.push_back(RecordingPrompter::answer("Theirs", SchemeNameAnswer::Rename));
    p.OnBnClickedColorSaveScheme();
    ASSERT_EQ(p.manager.currentName, "Theirs");
    p.manager.setCurrent("Gone");
    p.fillSchemeList(true);
    p.OnBnClickedDeleteColorScheme();
    ASSERT_EQ(p.manager.find("Gone"), nullptr);
    p.OnOK();
    EXPECT_EQ(options().getEggDisplaySettings().EggColorMap, "Theirs") << "follows both renames";
    const std::string degg = options().getEggDisplaySettings().DEggColorMap;
    EXPECT_NE(colorMapSchemes.find(degg), nullptr) << degg;
    // A deleted map has no successor, so the setting takes the published current map.
    EXPECT_EQ(degg, colorMapSchemes.currentName);
    // An unknown name was neither renamed nor deleted here, so it is left as it is and not
    // replaced by the current map.
    EXPECT_EQ(options().getAnalyzerDisplayType().pitchFrequencyColorMap, "Sinebow");
}

TEST_F(ColorSchemePageTest, ACombosMapRenamedWhileAnotherMapIsCurrentStaysChosenUnderItsNewName)
{
    // The scale page's combo (a model of its own) shows "Mine"; the colour
    // page renames "Mine" and goes back to "Standard" before OK.
    ColorSchemeCombo otherPagesCombo;
    ColorSchemeComboModel otherPage;
    otherPage.attachCombo(&otherPagesCombo, "Mine");
    options().getAnalyzerDisplayType().pitchFrequencyColorMap = "Mine";
    ColorSchemeDialog& p = makePage();
    // "Standard", as set in SetUp. It is remembered so that the page can return to it after the
    // rename.
    const std::string shownFirst = p.manager.currentName;
    ASSERT_NE(shownFirst, "Mine");
    p.manager.setCurrent("Mine");
    p.fillSchemeList(true);
    prompter.names.push_back(RecordingPrompter::answer("Ours", SchemeNameAnswer::Rename));
    p.OnBnClickedColorSaveScheme();
    ASSERT_EQ(p.manager.find("Mine"), nullptr);
    // Going back matters: with "Standard" current at OK, a plain fallback to the current map would
    // give "Standard". Only following the rename itself can give "Ours".
    p.schemeCombo()->setCurrentIndex(p.rowOfScheme(shownFirst));
    ASSERT_EQ(p.manager.currentName, shownFirst);
    p.OnOK();
    EXPECT_EQ(options().getAnalyzerDisplayType().pitchFrequencyColorMap, "Ours");
    // The other model has its own copy and did not see the rename happen, so publishing has to
    // pass on the new name. Its combo must then select the row of "Ours" in the refilled list.
    EXPECT_EQ(otherPage.currentSchemeName(), "Ours");
    EXPECT_EQ(otherPagesCombo.currentIndex(), otherPage.rowOfScheme("Ours"));
}

