#pragma once
// The list from which the playback page picks a General MIDI instrument: an
// optional "Pure Sine Wave" entry (instrument -1), then the 128 programs in
// 16 groups of eight, each under a bold heading that cannot be selected and
// in a background colour of its own. While the popup is open an entry on
// which the highlight rests for 300 ms is previewed through the owner, until
// the highlight moves to another instrument or the popup closes. The list
// plays nothing itself; without an owner it neither reports nor previews.
// GUI thread only.
#include "widgets/FontStyleComboBox.h"

#include <QBasicTimer>

// What the owner of a MidiInstrumentCombo does for it.
class MidiInstrumentComboParent
{
public:
    virtual ~MidiInstrumentComboParent() = default;
    // The selected entry changed.
    virtual void setModified() = 0;
    // Silence any preview tone.
    virtual void stopPlaying(bool stopImmediately) = 0;
    // The next tone takes that MIDI instrument (useMidi) or the sine-wave
    // player (useMidi false, instrument -1).
    virtual void setInstrument(bool useMidi, int midiInstrument) = 0;
    // Sound one tone until the next stopPlaying.
    virtual void playTone(float frequency) = 0;
    // The frequency of preview notes in Hz.
    virtual float playFrequency() = 0;
};

class MidiInstrumentCombo : public FontStyleComboBox
{
    Q_OBJECT
public:
    // The General MIDI program of an entry (-1: the sine wave; a heading
    // carries its group's first program).
    static constexpr int InstrumentRole = Qt::UserRole + 105;
    static constexpr int previewDelayMs = 300;

    explicit MidiInstrumentCombo(QWidget* parent = nullptr);
    ~MidiInstrumentCombo() override;

    // Appends the entries to what the list holds and selects the entry of
    // `instrument` (an instrument wins over its group's heading; row 0 when
    // none has it). Reports nothing to the owner.
    void fillInstruments(int instrument);
    // The instrument of the current row; the row itself when it has none.
    int selectedInstrument() const;

    bool m_showSineWave = false;
    MidiInstrumentComboParent* m_parent = nullptr;

    void rowHighlighted(int row) override;
    int highlightedRow() const { return m_highlightedRow; }
    bool previewPending() const { return m_previewTimer.isActive(); }

public slots:
    void OnCbnSelchange();
    void OnCbnDropdown();
    void OnCbnCloseup();
    void showPopup() override;
    void hidePopup() override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isHeading(int row) const;

    int m_highlightedRow = 0;
    int m_previewInstrument = 0;
    QBasicTimer m_previewTimer;
};
