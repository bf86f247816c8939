// The vector keyboard: key kinds and outlines on linear and logarithmic
// axes, both orientations, sounding and selected keys, labels that do not
// fit, and the press, drag, leave and release effects on the engine's tone
// dispatcher.
#include "KeyboardFixture.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "keyboard/Keyboard.h"
#include "settings/ColorTable.h"
#include "settings/VarnikGraphOptions.h"

#include <cmath>

using keyboard_test::SessionFixture;

namespace
{
class KeyboardTest : public SessionFixture
{
protected:
    // Replaces the keyboard of any earlier call, so a reference from before is dead. The axis must
    // be set first, and the widget is one pixel longer than the axis (1401 for 1400). The repaint
    // is checked with EXPECT because ASSERT cannot return from a function that has a result.
    Keyboard& make(int width, int height)
    {
        keyboard = std::make_unique<Keyboard>(session.get(), 0, pane.get(), 2);
        keyboard->setGeometry(QRect(0, 0, width, height));
        EXPECT_TRUE(keyboard->repaintBitmap());
        return *keyboard;
    }
    // A point on the wide part of a white key, or on a black key.
    QPointF on(int note) const
    {
        // The note serves directly as the index, which holds only while the range starts at note
        // 0; after setNoteRange(12, 23) index 0 is note 12.
        const Keyboard::PianoKey& key = *keyboard->getKeys()[std::size_t(note)];
        const QRectF& r = key.hitRects[key.kind == Keyboard::RightWhiteKey ? 0 : key.hitRectCount - 1];
        return r.center();
    }
    QColor pixelAt(QPointF p) const { return keyboard->image().pixelColor(p.toPoint()); }
    // k counts steps on the keyboard's grid from the note's position. The tests use 0 and 4 for
    // the two sides of a white key and 2 for the middle of A.
    double along(int note, int k) const
    {
        return frequencyConverter().gridToPixelExact(Keyboard::keyGridPosition(note) + k, session->getFrequencyScale(0));
    }

    std::unique_ptr<Keyboard> keyboard;
};

TEST_F(KeyboardTest, KeyKindsFollowTheNoteAndTheEndsOfTheRange)
{
    // The axis is wide enough for C0 to C10: ten octaves of 12 notes and the last C make 121 keys.
    axis(0, 1, 16.0, 17000.0, 1400, false);
    Keyboard& k = make(1401, 71);
    ASSERT_EQ(k.getKeys().size(), 121u);
    struct Case
    {
        int note;
        int kind;
    };
    // C and F have a black key only above them, E and B only below, D, G and A on both sides. 58
    // is 4 * 12 + 10, an A sharp. 120 is a C, but as the last key it has no black neighbour and
    // becomes full.
    const Case cases[] = {{0, Keyboard::LeftWhiteKey},   {1, Keyboard::BlackKey},       {2, Keyboard::MiddleWhiteKey},
                          {4, Keyboard::RightWhiteKey},  {5, Keyboard::LeftWhiteKey},   {7, Keyboard::MiddleWhiteKey},
                          {9, Keyboard::MiddleWhiteKey}, {11, Keyboard::RightWhiteKey}, {58, Keyboard::BlackKey},
                          {120, Keyboard::FullWhiteKey}};
    for (const Case& c : cases)
        EXPECT_EQ(k.getKeys()[std::size_t(c.note)]->kind, c.kind) << c.note;
    // The ends of the range count too: E as the first key loses the black key below it, and F as
    // the last loses the one above, so both are full. E as the last key keeps its neighbour 15 and
    // stays a right key.
    EXPECT_EQ(Keyboard::kindOf(4, 4, 16), Keyboard::FullWhiteKey);
    EXPECT_EQ(Keyboard::kindOf(16, 4, 16), Keyboard::RightWhiteKey);
    EXPECT_EQ(Keyboard::kindOf(17, 4, 17), Keyboard::FullWhiteKey);
    // Outlines: 6 points for cut white keys, 8 for D G A, 4 otherwise.
    EXPECT_EQ(k.getKeys()[0]->outlineCount, 6);
    EXPECT_EQ(k.getKeys()[2]->outlineCount, 8);
    EXPECT_EQ(k.getKeys()[1]->outlineCount, 4);
    EXPECT_EQ(k.getKeys()[120]->outlineCount, 4);
    // A black key hangs 0.618034 of the key length from the top edge.
    const QRectF black = k.getKeys()[49]->hitRects[0];
    EXPECT_DOUBLE_EQ(black.top(), 0.0);
    // The key length is 70 for a widget height of 71, so the lower edge lies near 43.26.
    EXPECT_NEAR(black.bottom(), 0.618034 * 70, 1e-9);
    EXPECT_FALSE(k.getKeys()[49]->showLabel);
}

TEST_F(KeyboardTest, LogarithmicAxisGivesEqualWhiteKeysWithACentredOnItsPitch)
{
    LinLogConverter& a = axis(0, 1, 16.0, 17000.0, 1400, false);
    make(1401, 71);
    const double c4 = along(48, 4) - along(48, 0);
    const double g6 = along(79, 4) - along(79, 0);
    EXPECT_NEAR(c4, g6, 1e-6);
    const double aCentre = along(57, 2);
    EXPECT_NEAR(aCentre, a.valueToPixelExact(frequencyConverter().getSemitoneFrequencies()[57]), 1e-6);
}

TEST_F(KeyboardTest, LinearAxisWidensTheKeysWithFrequency)
{
    // 1000 Hz on 1000 pixels gives one pixel per hertz. Notes 50 and 62 are both D, an octave
    // apart, so they have the same kind and the upper one spans twice the frequencies.
    axis(0, 0, 100.0, 1100.0, 1000, false);
    Keyboard& k = make(1001, 71);
    EXPECT_GT(k.getKeys()[62]->width, k.getKeys()[50]->width);
    EXPECT_GT(k.getKeys()[50]->width, 0);
}

TEST_F(KeyboardTest, ReversedAxisGivesAVerticalKeyboardWithC0AtTheBottom)
{
    axis(0, 1, 16.0, 17000.0, 700, true);
    Keyboard& k = make(71, 701);
    EXPECT_TRUE(k.isVertical());
    EXPECT_GT(on(0).y(), on(12).y());
    const QRectF black = k.getKeys()[1]->hitRects[0];
    EXPECT_DOUBLE_EQ(black.left(), 0.0);
    EXPECT_NEAR(black.right(), 0.618034 * 70, 1e-9);
}

TEST_F(KeyboardTest, BackgroundBeyondTheKeysAndFillsOfSoundingAndSelectedKeys)
{
    // C10 lands near pixel 618, from 700 * ln(16700 / 200) / ln(30000 / 200), so column 695 is
    // well past the last key.
    axis(0, 1, 200.0, 30000.0, 700, false);
    Keyboard& k = make(701, 71);
    // Above C10 (16.7 kHz) no key: the background.
    EXPECT_EQ(k.image().pixelColor(695, 35), QColor(50, 50, 50));
    EXPECT_EQ(pixelAt(on(60)), ColorTable::getQColor(ColorTable::WhiteKeys));

    // Sounding keys come from the dispatcher's tones, selected ones from the session's group 0;
    // two different notes keep the two fills apart.
    dispatcher().addTone(nullptr, 1, ToneEntry(60, 60), true);
    session->getImplementation()->group(0).push_back(ToneEntry(62, 62));
    k.update();
    ASSERT_TRUE(k.repaintBitmap());
    EXPECT_EQ(pixelAt(on(60)), ColorTable::getQColor(ColorTable::Playing));
    EXPECT_EQ(pixelAt(on(62)), ColorTable::getQColor(ColorTable::Selected));
    EXPECT_TRUE(k.getKeys()[60]->pressed);
    EXPECT_TRUE(k.getKeys()[62]->selected);
}

TEST_F(KeyboardTest, TonesOutsideTheKeysMarkNothing)
{
    axis(0, 1, 16.0, 17000.0, 1400, false);
    Keyboard& k = make(1401, 71);
    for (int note : {-3, 121, 156})
    {
        ToneEntry tone(1000 + note, 0.0f);
        // The index is set by hand after construction, so it is out of range whatever the
        // constructor derived: -3 lies below the first key, 121 just past the last.
        tone.noteIndex = std::int16_t(note);
        dispatcher().addTone(nullptr, 2, tone, true);
        session->getImplementation()->group(0).push_back(tone);
    }
    // A note below C0 as a MIDI keyboard sends it (note 9, index -3)
    // lights no key, not C0.
    dispatcher().addTone(nullptr, 1, ToneEntry(2000, -3), true);
    k.update();
    ASSERT_TRUE(k.repaintBitmap());
    for (const auto& key : k.getKeys())
        EXPECT_FALSE(key->pressed || key->selected) << key->note;
}

TEST_F(KeyboardTest, LabelsThatDoNotFitAreDroppedOnlyWhenAsked)
{
    Options::VarnikGraphOptions& options = engine.getOptions();
    // 71 white keys share 200 pixels, fewer than 3 pixels each, too narrow for a label.
    axis(0, 1, 16.0, 17000.0, 200, false);
    make(201, 71);
    options.hideKeysThatDontFit = 1;
    keyboard->update();
    keyboard->repaintBitmap();
    const QImage hidden = keyboard->image().copy();
    options.hideKeysThatDontFit = 0;
    keyboard->update();
    keyboard->repaintBitmap();
    EXPECT_NE(hidden, keyboard->image()) << "labels drawn overlapping when not hidden";

    // Wide keys keep their labels either way.
    axis(0, 1, 200.0, 800.0, 1400, false);
    // 200 to 800 Hz is two octaves on 1400 pixels, so a white key gets 700 / 7 = 100 pixels. The
    // option belongs to the engine, not to the keyboard replaced here, so it still holds 0 at this
    // point.
    make(1401, 71);
    options.hideKeysThatDontFit = 1;
    keyboard->update();
    keyboard->repaintBitmap();
    const QImage kept = keyboard->image().copy();
    options.hideKeysThatDontFit = 0;
    keyboard->update();
    keyboard->repaintBitmap();
    EXPECT_EQ(kept, keyboard->image());
}

TEST_F(KeyboardTest, PressDragLeaveReturnAndReleaseMoveTheSoundingNote)
{
    axis(0, 1, 100.0, 1600.0, 1400, false);
    Keyboard& k = make(1401, 71);
    mouse(&k, QEvent::MouseButtonPress, on(48));
    EXPECT_EQ(sounding(), std::vector<int>{48});
    EXPECT_EQ(players[0].lastNotes(), std::vector<int>{48});
    // Dragging must stop 48 as well as start 50; a missed stop would leave both in the list.
    mouse(&k, QEvent::MouseMove, on(50));
    EXPECT_EQ(sounding(), std::vector<int>{50});
    EXPECT_EQ(k.getHeldKey(), 50);
    // Off the keys: the held note stops at once.
    mouse(&k, QEvent::MouseMove, QPointF(on(50).x(), -20));
    EXPECT_TRUE(sounding().empty());
    EXPECT_EQ(k.getHeldKey(), -1);
    // The button state outlives the held key, which lets the next move sound a note without a new
    // press.
    EXPECT_TRUE(k.isMouseDown());
    // Back onto a key: nothing is held that could be released first.
    mouse(&k, QEvent::MouseMove, on(52));
    EXPECT_EQ(sounding(), std::vector<int>{52});
    mouse(&k, QEvent::MouseButtonRelease, on(52));
    EXPECT_TRUE(sounding().empty());
    EXPECT_FALSE(k.isMouseDown());
    EXPECT_EQ(k.getHeldKey(), -1);
}

TEST_F(KeyboardTest, LeavingWhileTheLowestKeyIsHeldStopsItsTone)
{
    axis(0, 1, 16.0, 17000.0, 1400, false);
    Keyboard& k = make(1401, 71);
    // Note 0 is a valid held key and -1 means none, so a check such as held > 0 would leave C0
    // sounding here. The move to y 200 ends below the 71-pixel widget.
    mouse(&k, QEvent::MouseButtonPress, on(0));
    EXPECT_EQ(sounding(), std::vector<int>{0});
    mouse(&k, QEvent::MouseMove, QPointF(on(0).x(), 200));
    EXPECT_TRUE(sounding().empty());
}

TEST_F(KeyboardTest, ControlClickTogglesTheSelectionAndOtherButtonsDoNothing)
{
    axis(0, 1, 100.0, 1600.0, 1400, false);
    Keyboard& k = make(1401, 71);
    mouse(&k, QEvent::MouseButtonPress, on(55), Qt::ControlModifier);
    mouse(&k, QEvent::MouseButtonRelease, on(55), Qt::ControlModifier);
    EXPECT_TRUE(ToneLists::contains(session->getImplementation()->group(0), 55));
    mouse(&k, QEvent::MouseButtonPress, on(55), Qt::ControlModifier);
    mouse(&k, QEvent::MouseButtonRelease, on(55), Qt::ControlModifier);
    EXPECT_FALSE(ToneLists::contains(session->getImplementation()->group(0), 55));

    mouse(&k, QEvent::MouseButtonPress, on(55), {}, Qt::RightButton);
    EXPECT_FALSE(k.isMouseDown());
    EXPECT_TRUE(sounding().empty());
    // A press beside the keys does nothing at all.
    mouse(&k, QEvent::MouseButtonPress, QPointF(10, -30));
    EXPECT_FALSE(k.isMouseDown());
}

TEST_F(KeyboardTest, NoteRangesMustBeNaturalAndOrdered)
{
    axis(0, 1, 16.0, 17000.0, 1400, false);
    Keyboard& k = make(1401, 71);
    // 1 is a black key; 24 to 12 runs backwards though both ends are natural; 128 is 10 * 12 + 8,
    // a black key again.
    EXPECT_FALSE(k.setNoteRange(1, 24));
    EXPECT_FALSE(k.setNoteRange(24, 12));
    EXPECT_FALSE(k.setNoteRange(0, 128));
    // A refused range leaves the old keys in place.
    EXPECT_EQ(k.getKeys().size(), 121u);
    EXPECT_TRUE(k.setNoteRange(12, 23));
    EXPECT_EQ(k.getKeys().size(), 12u);
    EXPECT_EQ(k.whiteKeyCount(), 7);
    // Indices now count from note 12, so 0 is C1 and 11 is B1.
    EXPECT_EQ(k.getKeys()[0]->kind, Keyboard::LeftWhiteKey);
    EXPECT_EQ(k.getKeys()[11]->kind, Keyboard::RightWhiteKey);
}
} // namespace
