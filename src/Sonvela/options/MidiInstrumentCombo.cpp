/*
 * Fills a drop-down list with instrument entries and turns highlight movement into delayed
 * previews played through the owner. fillInstruments stores a number and a heading mark with the
 * rows, and selection, keyboard and preview code read those roles instead of working out a program
 * from the row. Opening, closing and moving the highlight silence the owner; a moved highlight
 * also arms the timer whose event sets the instrument and plays the tone. A changed selection goes
 * through OnCbnSelchange, which steps off a heading before it reports.
 */
#include "options/MidiInstrumentCombo.h"

#include "foundation/StringConversions.h"
#include "foundation/StringTable.h"

#include <QAbstractItemView>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QTimerEvent>

#include <string>
#include <vector>

namespace
{
constexpr int sineWaveText = 110;
constexpr int instrumentNamesText = 111;

QColor groupColour(int index)
{
    static const QColor colours[8] = {
        QColor(255, 255, 255), QColor(204, 255, 255), QColor(255, 204, 255), QColor(204, 204, 255),
        QColor(255, 255, 204), QColor(204, 255, 204), QColor(255, 204, 204), QColor(204, 204, 204),
    };
    // The mask keeps the lookup inside the eight colours: 8 wraps to 0, and -1 would give 7.
    return colours[index & 7];
}
} // namespace

MidiInstrumentCombo::MidiInstrumentCombo(QWidget* parent)
    : FontStyleComboBox(parent)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MidiInstrumentCombo::OnCbnSelchange);
}

MidiInstrumentCombo::~MidiInstrumentCombo()
{
    m_previewTimer.stop();
}

void MidiInstrumentCombo::fillInstruments(int instrument)
{
    // Adding to an empty combo box and setting the index both emit currentIndexChanged; blocked,
    // they cannot reach OnCbnSelchange and report an edit. The earlier block state is put back at
    // the end.
    const bool wasBlocked = blockSignals(true);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    int rowToSelect = 0;
    if (m_showSineWave)
    {
        addItem(StringTable::currentString(sineWaveText));
        const int row = count() - 1;
        setItemData(row, bold, Qt::FontRole);
        setItemData(row, QColor(0, 204, 0), Qt::BackgroundRole);
        setItemData(row, QColor(Qt::white), Qt::ForegroundRole);
        setItemData(row, -1, InstrumentRole);
        if (instrument == -1)
            rowToSelect = row;
    }
    std::vector<std::string> names;
    splitString(StringTable::currentString(instrumentNamesText).toStdString(), ";", names);
    int program = 0;
    int colour = -1;
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        addItem(QString::fromStdString(names[i]));
        const int row = count() - 1;
        const int number = program;
        // Names come in blocks of nine, a heading and its eight instruments. The heading takes the
        // next program without counting it: name 9 is a heading with number 8, and name 10 then
        // has number 8 too.
        if (i % 9 == 0)
        {
            setItemData(row, bold, Qt::FontRole);
            setItemData(row, true, HeadingRole);
            colour = (colour + 1) % 8;
        }
        else
        {
            ++program;
        }
        setItemData(row, QColor(Qt::black), Qt::ForegroundRole);
        setItemData(row, groupColour(colour), Qt::BackgroundRole);
        setItemData(row, number, InstrumentRole);
        // No break here: for instrument 8 the heading matches first, then the instrument below it
        // overwrites the row.
        if (number == instrument)
            rowToSelect = row;
    }
    view()->setMinimumSize(sizeHint().width(), 500);
    setCurrentIndex(count() > 0 ? rowToSelect : -1);
    blockSignals(wasBlocked);
}

int MidiInstrumentCombo::selectedInstrument() const
{
    const int row = currentIndex();
    const QVariant number = itemData(row, InstrumentRole);
    // An empty list has current row -1 and no data, so the result is -1.
    return number.isValid() ? number.toInt() : row;
}

bool MidiInstrumentCombo::isHeading(int row) const
{
    return row >= 0 && row < count() && itemData(row, HeadingRole).toBool();
}

void MidiInstrumentCombo::OnCbnSelchange()
{
    const int row = currentIndex();
    // A heading in the last row has no instrument below it and stays selected. Otherwise the
    // nested run and this one each call setModified.
    if (isHeading(row) && row + 1 < count())
    {
        // A heading is no choice: the first instrument of its group is. This
        // change runs this slot again for that row before going on here.
        setCurrentIndex(row + 1);
    }
    if (m_parent)
        m_parent->setModified();
}

void MidiInstrumentCombo::keyPressEvent(QKeyEvent* event)
{
    // Moving up onto a heading would bounce back to the entry below it, so
    // the entries above could never be reached by keyboard: Up passes over
    // headings to the nearest entry above (and stays put when there is none).
    if (event->key() == Qt::Key_Up && event->modifiers() == Qt::NoModifier)
    {
        // From row 10 below a heading in row 9 this lands on row 8; from row 0 the target is -1
        // and nothing moves.
        int target = currentIndex() - 1;
        while (target >= 0 && isHeading(target))
            --target;
        if (target >= 0)
            setCurrentIndex(target);
        event->accept();
        return;
    }
    FontStyleComboBox::keyPressEvent(event);
}

void MidiInstrumentCombo::OnCbnDropdown()
{
    m_highlightedRow = currentIndex();
    if (m_parent)
        m_parent->stopPlaying(false);
}

void MidiInstrumentCombo::OnCbnCloseup()
{
    // Stopped first, so that no preview starts once the popup is closed.
    m_previewTimer.stop();
    if (m_parent)
        m_parent->stopPlaying(false);
}

void MidiInstrumentCombo::showPopup()
{
    // The entry current at opening is previewed only once the highlight has
    // left it and come back.
    OnCbnDropdown();
    FontStyleComboBox::showPopup();
}

void MidiInstrumentCombo::hidePopup()
{
    OnCbnCloseup();
    FontStyleComboBox::hidePopup();
}

void MidiInstrumentCombo::rowHighlighted(int row)
{
    // A repeated report of the same row neither cuts off its tone nor restarts the wait.
    if (row == m_highlightedRow)
        return;
    if (m_parent)
        m_parent->stopPlaying(false);
    m_highlightedRow = row;
    // Starting a running QBasicTimer starts it over, so rows the highlight only passes are not
    // previewed.
    m_previewTimer.start(previewDelayMs, this);
}

void MidiInstrumentCombo::timerEvent(QTimerEvent* event)
{
    // The base class gets every timer event, since it may run timers of its own.
    FontStyleComboBox::timerEvent(event);
    if (event->timerId() != m_previewTimer.timerId())
        return;
    // A QBasicTimer repeats; left running it would sound the tone again every 300 ms.
    m_previewTimer.stop();
    if (!m_parent)
        return;
    m_parent->stopPlaying(false);
    const QVariant number = itemData(m_highlightedRow, InstrumentRole);
    m_previewInstrument = number.isValid() ? number.toInt() : m_highlightedRow;
    // Number -1 selects the sine-wave player; a heading previews the first program of its group.
    m_parent->setInstrument(m_previewInstrument != -1, m_previewInstrument);
    m_parent->playTone(m_parent->playFrequency());
}
