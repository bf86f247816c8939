#include "MainWindow/WindowTable.h"

#include <QStringList>

QString WindowTable::getWindowName(std::uint32_t index)
{
    // The order is the index: 0 gives "Piano", 13 "Spectrogram". A name put in the middle shifts
    // those after it.
    static const QStringList names{
        tr("Piano"),           tr("Staff View"),   tr("Time Scale"),      tr("Timeline"),    tr("WaveViewScale"),
        tr("Intensity Scale"), tr("Frequency Scale"), tr("Waveform"),    tr("Analyzer Window"), tr("ToolBar"),
        tr("Status Bar"),      tr("Amplitude Scale"), tr("Video"),       tr("Spectrogram"), tr("Spectrum"),
        tr("EGG"),             tr("EGG History"),  tr("Scales")};
    // Checked against the list itself, so windowCount must be changed along with it.
    return index < static_cast<std::uint32_t>(names.size()) ? names.at(static_cast<int>(index)) : QString();
}
