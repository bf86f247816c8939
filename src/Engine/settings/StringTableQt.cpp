/*
 * Looks up interface texts by number in the current language, either plain or filled in printf
 * style. The constructor calls retranslate, which asks Qt for a translation of each row of the
 * English table and records whether the translation, the English text or neither may serve as a
 * format. The plain getters then only index that cache, while the two formatting methods ask
 * formatFor first and touch their variable arguments only when it agrees. After the installed
 * translators change, retranslate has to run again. Names of user content go to a separate
 * translator, and the last two methods locate and search the translation catalogues.
 */
#include "settings/StringTableQt.h"

#include <QTranslator>

#include <cstdarg>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
// The source texts by id. Their position is their id: entries are only ever
// appended, never reordered or removed, and a text that stands under several
// ids keeps an entry for each.
const char* const sourceTexts[] = {
    // Channels, time and size words, remaining time, sample formats, file information page (from 0)
    QT_TRANSLATE_NOOP("StringTableQt", "Mono"), // 0
    QT_TRANSLATE_NOOP("StringTableQt", "Stereo"), // 1
    QT_TRANSLATE_NOOP("StringTableQt", "%i channels"), // 2
    QT_TRANSLATE_NOOP("StringTableQt", "Seconds"), // 3
    QT_TRANSLATE_NOOP("StringTableQt", "Minutes"), // 4
    QT_TRANSLATE_NOOP("StringTableQt", "Hours"), // 5
    QT_TRANSLATE_NOOP("StringTableQt", "%.1f %s remaining (%s)"), // 6
    QT_TRANSLATE_NOOP("StringTableQt", "MB"), // 7
    QT_TRANSLATE_NOOP("StringTableQt", "GB"), // 8
    QT_TRANSLATE_NOOP("StringTableQt", "%d hours and %d minutes"), // 9
    QT_TRANSLATE_NOOP("StringTableQt", "1 hour and %d minutes"), // 10
    QT_TRANSLATE_NOOP("StringTableQt", "%d minutes"), // 11
    QT_TRANSLATE_NOOP("StringTableQt", "16 Bit"), // 12
    QT_TRANSLATE_NOOP("StringTableQt", "24 Bit"), // 13
    QT_TRANSLATE_NOOP("StringTableQt", "32 Bit Integer"), // 14
    QT_TRANSLATE_NOOP("StringTableQt", "32 Bit Float"), // 15
    QT_TRANSLATE_NOOP("StringTableQt", "<p><b>File:</b><br/>%s<b>%s</b></p><p><table><tr><td><b>Sampling Rate:</b></td><td>&nbsp;</td><td>%i Hz</td></tr><tr><td><b>Bits:  </b></td><td>&nbsp;</td><td>%s   </td></tr><tr><td><b>Channels:     </b></td><td>&nbsp;</td><td>%s   </td></tr></table></p><p><table><tr><td><b>Length:</b></td><td>&nbsp;</td><td>%s (%s Frames)</td></tr><tr><td><b>Size:  </b></td><td>&nbsp;</td><td>%s</td></tr></table></p>"), // 16

    // Captions of edit, marker and overtone-slider operations (from 17)
    QT_TRANSLATE_NOOP("StringTableQt", "Delete %s - %s"), // 17
    QT_TRANSLATE_NOOP("StringTableQt", "Crop to %s - %s"), // 18
    QT_TRANSLATE_NOOP("StringTableQt", "Cut %s - %s"), // 19
    QT_TRANSLATE_NOOP("StringTableQt", "Copy %s - %s"), // 20
    QT_TRANSLATE_NOOP("StringTableQt", "Paste at %s"), // 21
    QT_TRANSLATE_NOOP("StringTableQt", "Paste over %s - %s"), // 22
    QT_TRANSLATE_NOOP("StringTableQt", "Record %s - %s"), // 23
    QT_TRANSLATE_NOOP("StringTableQt", "take %d"), // 24
    QT_TRANSLATE_NOOP("StringTableQt", "Silence %s - %s"), // 25
    QT_TRANSLATE_NOOP("StringTableQt", "Normalize %s - %s"), // 26
    QT_TRANSLATE_NOOP("StringTableQt", "Apply spectral filter %s - %s"), // 27
    QT_TRANSLATE_NOOP("StringTableQt", "Fade in %s - %s"), // 28
    QT_TRANSLATE_NOOP("StringTableQt", "Fade out %s - %s"), // 29
    QT_TRANSLATE_NOOP("StringTableQt", "Insert silence at %s"), // 30
    QT_TRANSLATE_NOOP("StringTableQt", "Insert generated sound at %s"), // 31
    QT_TRANSLATE_NOOP("StringTableQt", "Insert generated sound"), // 32
    QT_TRANSLATE_NOOP("StringTableQt", "Sound %d"), // 33
    QT_TRANSLATE_NOOP("StringTableQt", "Normalize sound"), // 34
    QT_TRANSLATE_NOOP("StringTableQt", "File Description"), // 35
    QT_TRANSLATE_NOOP("StringTableQt", "Change marker text"), // 36
    QT_TRANSLATE_NOOP("StringTableQt", "Add new marker"), // 37
    QT_TRANSLATE_NOOP("StringTableQt", "Delete selected marker(s)"), // 38
    QT_TRANSLATE_NOOP("StringTableQt", "Merge selected markers"), // 39
    QT_TRANSLATE_NOOP("StringTableQt", "Insert overtone slider"), // 40
    QT_TRANSLATE_NOOP("StringTableQt", "Delete overtone slider"), // 41
    QT_TRANSLATE_NOOP("StringTableQt", "Delete selected overtone sliders"), // 42
    QT_TRANSLATE_NOOP("StringTableQt", "Change overtone slider pitch"), // 43
    QT_TRANSLATE_NOOP("StringTableQt", "Move overtone slider"), // 44
    QT_TRANSLATE_NOOP("StringTableQt", "Resize overtone slider"), // 45
    QT_TRANSLATE_NOOP("StringTableQt", "Space overtone sliders evenly"), // 46
    QT_TRANSLATE_NOOP("StringTableQt", "Change number of overtones"), // 47
    QT_TRANSLATE_NOOP("StringTableQt", "Change number of undertones"), // 48
    QT_TRANSLATE_NOOP("StringTableQt", "Create Sliders from Analysis"), // 49

    // Messages and progress captions (from 50)
    QT_TRANSLATE_NOOP("StringTableQt", "The source file and the target file have different channel numbers or sampling rates;\nand pasting across those files is not yet supported.\nFor example; you cannot paste from a stereo to a mono file and vice versa."), // 50
    QT_TRANSLATE_NOOP("StringTableQt", "There is not enough display memory to create a window of this size.\nClose other applications or lower your screen resolution.\n\nYes; this beta version uses a lot of display memory.\nThis will be still be improved."), // 51
    QT_TRANSLATE_NOOP("StringTableQt", "Cannot open file because it is too large."), // 52
    QT_TRANSLATE_NOOP("StringTableQt", "Cannot open file with more than 2 channels. Supported formats are currently only mono and stereo."), // 53
    QT_TRANSLATE_NOOP("StringTableQt", "The file svMetaData.db comes from an earlier beta version of this software and does not work with this version. Please delete or rename the file. If it already holds important data, we can upgrade it for you by hand."), // 54
    QT_TRANSLATE_NOOP("StringTableQt", "File does not exist."), // 55
    QT_TRANSLATE_NOOP("StringTableQt", "Loading file into memory"), // 56
    QT_TRANSLATE_NOOP("StringTableQt", "Encoding compressed file"), // 57
    QT_TRANSLATE_NOOP("StringTableQt", "Cannot start playback because there is no playback device."), // 58
    QT_TRANSLATE_NOOP("StringTableQt", "Cannot record because there are no recording devices present."), // 59
    QT_TRANSLATE_NOOP("StringTableQt", "Downloading video"), // 60
    QT_TRANSLATE_NOOP("StringTableQt", "Writing file contents to disk"), // 61
    QT_TRANSLATE_NOOP("StringTableQt", "Decoding compressed file"), // 62
    QT_TRANSLATE_NOOP("StringTableQt", "Loading peak data"), // 63

    // Frequency-scale summary, profile texts, names of the settings parts (from 64)
    QT_TRANSLATE_NOOP("StringTableQt", "%s-%s / %i-%i Hz; %s"), // 64
    QT_TRANSLATE_NOOP("StringTableQt", "Imported Profile"), // 65
    QT_TRANSLATE_NOOP("StringTableQt", "many components"), // 66
    QT_TRANSLATE_NOOP("StringTableQt", "Frequency Scale"), // 67
    QT_TRANSLATE_NOOP("StringTableQt", "Time Zoom"), // 68
    QT_TRANSLATE_NOOP("StringTableQt", "Analyzer View"), // 69
    QT_TRANSLATE_NOOP("StringTableQt", "Inner Window Layout"), // 70
    QT_TRANSLATE_NOOP("StringTableQt", "Toolbars"), // 71
    QT_TRANSLATE_NOOP("StringTableQt", "All user settings"), // 72
    QT_TRANSLATE_NOOP("StringTableQt", "Spectrum Colormap"), // 73
    QT_TRANSLATE_NOOP("StringTableQt", "Fonts and Colors"), // 74
    QT_TRANSLATE_NOOP("StringTableQt", "Keyboard Shortcuts"), // 75
    QT_TRANSLATE_NOOP("StringTableQt", "Slider Settings"), // 76
    QT_TRANSLATE_NOOP("StringTableQt", "Slider Layout"), // 77
    QT_TRANSLATE_NOOP("StringTableQt", "Rulers and Filters"), // 78
    QT_TRANSLATE_NOOP("StringTableQt", "Analyzer Settings"), // 79
    QT_TRANSLATE_NOOP("StringTableQt", "Fundamental Ranges"), // 80
    QT_TRANSLATE_NOOP("StringTableQt", "Analysis View"), // 81
    QT_TRANSLATE_NOOP("StringTableQt", "Aux Window Layout"), // 82

    // Views, devices, channels, recording, instruments, window functions, resolution, note naming (from 83)
    QT_TRANSLATE_NOOP("StringTableQt", "Frequency"), // 83
    QT_TRANSLATE_NOOP("StringTableQt", "Intensity"), // 84
    QT_TRANSLATE_NOOP("StringTableQt", "Note"), // 85
    QT_TRANSLATE_NOOP("StringTableQt", "no MIDI input"), // 86
    QT_TRANSLATE_NOOP("StringTableQt", "no MIDI output"), // 87
    QT_TRANSLATE_NOOP("StringTableQt", "Pitch:"), // 88
    QT_TRANSLATE_NOOP("StringTableQt", "Cursor:"), // 89
    QT_TRANSLATE_NOOP("StringTableQt", "Spectral Peaks"), // 90
    QT_TRANSLATE_NOOP("StringTableQt", "<strong>Time Position:</strong> "), // 91
    QT_TRANSLATE_NOOP("StringTableQt", "<strong>Selection:</strong> "), // 92
    QT_TRANSLATE_NOOP("StringTableQt", "<strong>Length:</strong> %.3fs"), // 93
    QT_TRANSLATE_NOOP("StringTableQt", "<strong>Period:</strong> %.3fs (<strong>Frequency:</strong> %.2f Hz)"), // 94
    QT_TRANSLATE_NOOP("StringTableQt", "Long-Term Average Spectrum of<br/><strong>Marker</strong>  "), // 95
    QT_TRANSLATE_NOOP("StringTableQt", "Planetary Tone"), // 96
    QT_TRANSLATE_NOOP("StringTableQt", "mono"), // 97
    QT_TRANSLATE_NOOP("StringTableQt", "stereo"), // 98
    QT_TRANSLATE_NOOP("StringTableQt", "mixed stereo"), // 99
    QT_TRANSLATE_NOOP("StringTableQt", "left stereo channel"), // 100
    QT_TRANSLATE_NOOP("StringTableQt", "right stereo channel"), // 101
    QT_TRANSLATE_NOOP("StringTableQt", "Audio left; EGG right"), // 102
    QT_TRANSLATE_NOOP("StringTableQt", "EGG left; Audio right"), // 103
    QT_TRANSLATE_NOOP("StringTableQt", "Display %1"), // 104
    QT_TRANSLATE_NOOP("StringTableQt", "Record %1"), // 105
    QT_TRANSLATE_NOOP("StringTableQt", "Select temp folder"), // 106
    QT_TRANSLATE_NOOP("StringTableQt", "The selected temp folder '%s' does not exist.\nWould you like to create it?"), // 107
    QT_TRANSLATE_NOOP("StringTableQt", "Could not create the folder '%s'. Please select another folder."), // 108
    QT_TRANSLATE_NOOP("StringTableQt", "The selected recording format is not supported by your soundcard.\nPlease select a different format."), // 109
    QT_TRANSLATE_NOOP("StringTableQt", "Pure Sine Wave"), // 110
    QT_TRANSLATE_NOOP("StringTableQt", "Piano;Acoustic Grand Piano;Bright Acoustic Piano;Electric Grand Piano;Honky-Tonk Piano;Electric Piano 1;Electric Piano 2;Harpsichord;Clavi;Chromatic Percussion;Celesta;Glockenspiel;Music Box;Vibraphone;Marimba;Xylophone;Tubular Bells;Dulcimer;Organs;Drawbar Organ;Percussive Organ;Rock Organ;Church Organ;Reed Organ;Accordion;Harmonica;Tango Accordion;Guitars;Acoustic Guitar (nylon);Acoustic Guitar (steel);Electric Guitar (jazz);Electric Guitar (clean);Electric Guitar (muted);Overdriven Guitar;Distortion Guitar;Guitar Harmonics;Basses;Acoustic Bass;Electric Bass (finger);Electric Bass (pick);Fretless Bass;Slap Bass 1;Slap Bass 2;Synth Bass 1;Synth Bass 2;Strings;Violin;Viola;Cello;Contrabass;Tremolo Strings;Pizzicato Strings;Orchestral Harp;Timpani;Ensemble;String Ensemble 1;String Ensemble 2;SynthStrings 1;SynthStrings 2;Choir Aahs;Voice Oohs;Synth Voice;Orchestra Hit;Brass;Trumpet;Trombone;Tuba;Muted Trumpet;French Horn;Brass Section;SynthBrass 1;SynthBrass 2;Reed;Soprano Sax;Alto Sax;Tenor Sax;Baritone Sax;Oboe;English Horn;Bassoon;Clarinet;Pipe;Piccolo;Flute;Recorder;Pan Flute;Blown Bottle;Skakuhachi;Whistle;Ocarina;Synth Lead;Lead 1 (square);Lead 2 (sawtooth);Lead 3 (calliope);Lead 4 (chiff);Lead 5 (charang);Lead 6 (voice);Lead 7 (fifths);Lead 8 (bass+lead);Synth Pad;Pad 1 (new age);Pad 2 (warm);Pad 3 (polysynth);Pad 4 (choir);Pad 5 (bowed);Pad 6 (metallic);Pad 7 (halo);Pad 8 (sweep);Synth Effects;FX 1 (rain);FX 2 (soundtrack);FX 3 (crystal);FX 4 (atmosphere);FX 5 (brightness);FX 6 (goblins);FX 7 (echoes);FX 8 (sci-fi);Ethnic;Sitar;Banjo;Shamisen;Koto;Kalimba;Bagpipe;Fiddle;Shanai;Percussive;Tinkle Bell;Agogo;Steel Drums;Woodblock;Taiko Drum;Melodic Tom;Synth Drum;Reverse Cymbal;Sound Effects;Guitar Fret Noise;Breath Noise;Seashore;Bird Tweet;Telephone Ring;Helicopter;Applause;Gunshot"), // 111
    QT_TRANSLATE_NOOP("StringTableQt", "Rectangle"), // 112
    QT_TRANSLATE_NOOP("StringTableQt", "Hamming"), // 113
    QT_TRANSLATE_NOOP("StringTableQt", "Hann"), // 114
    QT_TRANSLATE_NOOP("StringTableQt", "Blackman"), // 115
    QT_TRANSLATE_NOOP("StringTableQt", "Nuttal"), // 116
    QT_TRANSLATE_NOOP("StringTableQt", "Blackman-Nuttall"), // 117
    QT_TRANSLATE_NOOP("StringTableQt", "Bartlett"), // 118
    QT_TRANSLATE_NOOP("StringTableQt", "Hz (%i points per transform)"), // 119
    QT_TRANSLATE_NOOP("StringTableQt", "updates/s (%.0f ms, %i samples)"), // 120
    QT_TRANSLATE_NOOP("StringTableQt", "Helmholtz   (C2-C,c-c5, Concert A = a1)"), // 121
    QT_TRANSLATE_NOOP("StringTableQt", "Scientific     (C0-C7, Concert A = A4)"), // 122
    QT_TRANSLATE_NOOP("StringTableQt", "Piano with 88 Keys (A1-C88, Concert A = A49)"), // 123

    // Labels of option properties (from 124)
    QT_TRANSLATE_NOOP("StringTableQt", "Display"), // 124
    QT_TRANSLATE_NOOP("StringTableQt", "Waveform"), // 125
    QT_TRANSLATE_NOOP("StringTableQt", "Waveform uses Decibel"), // 126
    QT_TRANSLATE_NOOP("StringTableQt", "Use symmetric waveform"), // 127
    QT_TRANSLATE_NOOP("StringTableQt", "Scales"), // 128
    QT_TRANSLATE_NOOP("StringTableQt", "Use vertical scale labels"), // 129
    QT_TRANSLATE_NOOP("StringTableQt", "Show only scale units (such as Hz or dB)"), // 130
    QT_TRANSLATE_NOOP("StringTableQt", "Markers"), // 131
    QT_TRANSLATE_NOOP("StringTableQt", "Draw marker heads on timeline"), // 132
    QT_TRANSLATE_NOOP("StringTableQt", "Show markers above spectrogram."), // 133
    QT_TRANSLATE_NOOP("StringTableQt", "Initial Time Range (in seconds)"), // 134
    QT_TRANSLATE_NOOP("StringTableQt", "Fixed Timeline Range (in minutes)"), // 135
    QT_TRANSLATE_NOOP("StringTableQt", "Initial number of Rovarezi Sliders"), // 136
    QT_TRANSLATE_NOOP("StringTableQt", "Show Timeline on top"), // 137
    QT_TRANSLATE_NOOP("StringTableQt", "Decibel distance for background lines on spectrum"), // 138
    QT_TRANSLATE_NOOP("StringTableQt", "Decibel range of normalized spectrum"), // 139
    QT_TRANSLATE_NOOP("StringTableQt", "Recording"), // 140
    QT_TRANSLATE_NOOP("StringTableQt", "Insert silence after each take (in seconds)"), // 141
    QT_TRANSLATE_NOOP("StringTableQt", "Automatically start recording when program starts"), // 142
    QT_TRANSLATE_NOOP("StringTableQt", "Clear recording after this many minutes and start over"), // 143
    QT_TRANSLATE_NOOP("StringTableQt", "Signal Generator"), // 144
    QT_TRANSLATE_NOOP("StringTableQt", "Play signal while recording"), // 145
    QT_TRANSLATE_NOOP("StringTableQt", "Wave Output Device"), // 146
    QT_TRANSLATE_NOOP("StringTableQt", "Frequency (Hz)"), // 147
    QT_TRANSLATE_NOOP("StringTableQt", "Signal Phase Ratio"), // 148
    QT_TRANSLATE_NOOP("StringTableQt", "Cursor Lines"), // 149
    QT_TRANSLATE_NOOP("StringTableQt", "Show Time Cursor Line"), // 150
    QT_TRANSLATE_NOOP("StringTableQt", "Show Playback Cursor Line"), // 151
    QT_TRANSLATE_NOOP("StringTableQt", "Show Frequency Cursor Line"), // 152
    QT_TRANSLATE_NOOP("StringTableQt", "Show Intensity Cursor Line"), // 153
    QT_TRANSLATE_NOOP("StringTableQt", "Show time range on crosshair"), // 154
    QT_TRANSLATE_NOOP("StringTableQt", "Vowel Chart"), // 155
    QT_TRANSLATE_NOOP("StringTableQt", "fR1 Min (Hz)"), // 156
    QT_TRANSLATE_NOOP("StringTableQt", "fR1 Max (Hz)"), // 157
    QT_TRANSLATE_NOOP("StringTableQt", "fR2 Min (Hz)"), // 158
    QT_TRANSLATE_NOOP("StringTableQt", "fR2 Max (Hz)"), // 159
    QT_TRANSLATE_NOOP("StringTableQt", "Scale Mode"), // 160
    QT_TRANSLATE_NOOP("StringTableQt", "linear"), // 161
    QT_TRANSLATE_NOOP("StringTableQt", "logarithmic"), // 162
    QT_TRANSLATE_NOOP("StringTableQt", "Show harmonic vowels"), // 163
    QT_TRANSLATE_NOOP("StringTableQt", "Audio Performance"), // 164
    QT_TRANSLATE_NOOP("StringTableQt", "Enable WASAPI Audio API"), // 165
    QT_TRANSLATE_NOOP("StringTableQt", "Recording Latency (ms)"), // 166
    QT_TRANSLATE_NOOP("StringTableQt", "File Playback Latency (ms)"), // 167
    QT_TRANSLATE_NOOP("StringTableQt", "Fade-In/Out Duration (ms)"), // 168
    QT_TRANSLATE_NOOP("StringTableQt", "Tone Generator"), // 169
    QT_TRANSLATE_NOOP("StringTableQt", "Sampling Rate"), // 170
    QT_TRANSLATE_NOOP("StringTableQt", "Playback Latency (ms)"), // 171
    QT_TRANSLATE_NOOP("StringTableQt", "System"), // 172
    QT_TRANSLATE_NOOP("StringTableQt", "Reopen last session at startup"), // 173
    QT_TRANSLATE_NOOP("StringTableQt", "Number of uncompressed files to cache"), // 174
    QT_TRANSLATE_NOOP("StringTableQt", "Automatically check for updates"), // 175
    QT_TRANSLATE_NOOP("StringTableQt", "Logging Level"), // 176
    QT_TRANSLATE_NOOP("StringTableQt", "Input Level Meter"), // 177
    QT_TRANSLATE_NOOP("StringTableQt", "Enable monitoring"), // 178
    QT_TRANSLATE_NOOP("StringTableQt", "Displayed range (in dB)"), // 179
    QT_TRANSLATE_NOOP("StringTableQt", "Max. updates per second"), // 180
    QT_TRANSLATE_NOOP("StringTableQt", "Peak History (seconds)"), // 181
    QT_TRANSLATE_NOOP("StringTableQt", "Thickness"), // 182

    // Font and colour entries and their groups (from 183)
    QT_TRANSLATE_NOOP("StringTableQt", "SliderLabel"), // 183
    QT_TRANSLATE_NOOP("StringTableQt", "Scales"), // 184
    QT_TRANSLATE_NOOP("StringTableQt", "Piano"), // 185
    QT_TRANSLATE_NOOP("StringTableQt", "StaffView"), // 186
    QT_TRANSLATE_NOOP("StringTableQt", "Markers"), // 187
    QT_TRANSLATE_NOOP("StringTableQt", "PitchDisplay"), // 188
    QT_TRANSLATE_NOOP("StringTableQt", "Vowel Chart"), // 189
    QT_TRANSLATE_NOOP("StringTableQt", "Harmonic Vowels"), // 190
    QT_TRANSLATE_NOOP("StringTableQt", "Analysis View"), // 191
    QT_TRANSLATE_NOOP("StringTableQt", "EGG Display"), // 192
    QT_TRANSLATE_NOOP("StringTableQt", "General"), // 193
    QT_TRANSLATE_NOOP("StringTableQt", "Selected"), // 194
    QT_TRANSLATE_NOOP("StringTableQt", "Playing"), // 195
    QT_TRANSLATE_NOOP("StringTableQt", "PlaybackPositionLine"), // 196
    QT_TRANSLATE_NOOP("StringTableQt", "TimeCursorLine"), // 197
    QT_TRANSLATE_NOOP("StringTableQt", "SelectionLine"), // 198
    QT_TRANSLATE_NOOP("StringTableQt", "Analyzer View"), // 199
    QT_TRANSLATE_NOOP("StringTableQt", "Background"), // 200
    QT_TRANSLATE_NOOP("StringTableQt", "EmptyBackground"), // 201
    QT_TRANSLATE_NOOP("StringTableQt", "SelectedBackground"), // 202
    QT_TRANSLATE_NOOP("StringTableQt", "SpectrumLine"), // 203
    QT_TRANSLATE_NOOP("StringTableQt", "SpectrumFill"), // 204
    QT_TRANSLATE_NOOP("StringTableQt", "UnfilteredSpectrumLine"), // 205
    QT_TRANSLATE_NOOP("StringTableQt", "AverageSpectrumLine"), // 206
    QT_TRANSLATE_NOOP("StringTableQt", "PitchLine"), // 207
    QT_TRANSLATE_NOOP("StringTableQt", "PitchText"), // 208
    QT_TRANSLATE_NOOP("StringTableQt", "TemperedLine"), // 209
    QT_TRANSLATE_NOOP("StringTableQt", "IntensityLine"), // 210
    QT_TRANSLATE_NOOP("StringTableQt", "MeanPitchLine"), // 211
    QT_TRANSLATE_NOOP("StringTableQt", "Waveform Display"), // 212
    QT_TRANSLATE_NOOP("StringTableQt", "OszillogramLine"), // 213
    QT_TRANSLATE_NOOP("StringTableQt", "TimeRulerMinMax"), // 214
    QT_TRANSLATE_NOOP("StringTableQt", "TimeRulerRMS"), // 215
    QT_TRANSLATE_NOOP("StringTableQt", "WaveViewMinMax"), // 216
    QT_TRANSLATE_NOOP("StringTableQt", "WaveViewRMS"), // 217
    QT_TRANSLATE_NOOP("StringTableQt", "TimeRulerBackground"), // 218
    QT_TRANSLATE_NOOP("StringTableQt", "WaveformBackground"), // 219
    QT_TRANSLATE_NOOP("StringTableQt", "Staff View"), // 220
    QT_TRANSLATE_NOOP("StringTableQt", "Range Rovarezi"), // 221
    QT_TRANSLATE_NOOP("StringTableQt", "Range Voice"), // 222
    QT_TRANSLATE_NOOP("StringTableQt", "StaffViewBackground"), // 223
    QT_TRANSLATE_NOOP("StringTableQt", "StaffViewFont"), // 224
    QT_TRANSLATE_NOOP("StringTableQt", "StaffViewFont2"), // 225
    QT_TRANSLATE_NOOP("StringTableQt", "Rovarezi Sliders"), // 226
    QT_TRANSLATE_NOOP("StringTableQt", "LabelBackground"), // 227
    QT_TRANSLATE_NOOP("StringTableQt", "FundamentalLabelBackground"), // 228
    QT_TRANSLATE_NOOP("StringTableQt", "LabelText"), // 229
    QT_TRANSLATE_NOOP("StringTableQt", "NormalLine"), // 230
    QT_TRANSLATE_NOOP("StringTableQt", "OctaveLine"), // 231
    QT_TRANSLATE_NOOP("StringTableQt", "MatchingLine"), // 232
    QT_TRANSLATE_NOOP("StringTableQt", "SizerHandleFill"), // 233
    QT_TRANSLATE_NOOP("StringTableQt", "ActiveHandleFill"), // 234
    QT_TRANSLATE_NOOP("StringTableQt", "SizerHandleFrame"), // 235
    QT_TRANSLATE_NOOP("StringTableQt", "NoteBoundary"), // 236
    QT_TRANSLATE_NOOP("StringTableQt", "HighlightedNoteBoundary"), // 237
    QT_TRANSLATE_NOOP("StringTableQt", "Rulers and Filters"), // 238
    QT_TRANSLATE_NOOP("StringTableQt", "RulerLine"), // 239
    QT_TRANSLATE_NOOP("StringTableQt", "FrequencyFilter"), // 240
    QT_TRANSLATE_NOOP("StringTableQt", "DisabledFrequencyFilter"), // 241
    QT_TRANSLATE_NOOP("StringTableQt", "File Markers"), // 242
    QT_TRANSLATE_NOOP("StringTableQt", "FileMarkerText"), // 243
    QT_TRANSLATE_NOOP("StringTableQt", "Automatic Marker Colors"), // 244
    QT_TRANSLATE_NOOP("StringTableQt", "AutoMarker"), // 245
    QT_TRANSLATE_NOOP("StringTableQt", "AutoMarkerEdgeLine"), // 246
    QT_TRANSLATE_NOOP("StringTableQt", "PointMarker"), // 247
    QT_TRANSLATE_NOOP("StringTableQt", "PointMarkerEdgeLine"), // 248
    QT_TRANSLATE_NOOP("StringTableQt", "RangeMarker"), // 249
    QT_TRANSLATE_NOOP("StringTableQt", "RangeMarkerEdgeLine"), // 250
    QT_TRANSLATE_NOOP("StringTableQt", "SelectedMarkerEdgeLine"), // 251
    QT_TRANSLATE_NOOP("StringTableQt", "Marker View"), // 252
    QT_TRANSLATE_NOOP("StringTableQt", "MarkerViewBackground"), // 253
    QT_TRANSLATE_NOOP("StringTableQt", "MarkerViewText"), // 254
    QT_TRANSLATE_NOOP("StringTableQt", "MarkerViewGroupText"), // 255
    QT_TRANSLATE_NOOP("StringTableQt", "Scale Views"), // 256
    QT_TRANSLATE_NOOP("StringTableQt", "ScaleBackground"), // 257
    QT_TRANSLATE_NOOP("StringTableQt", "SelectedScaleBackground"), // 258
    QT_TRANSLATE_NOOP("StringTableQt", "ScaleFont"), // 259
    QT_TRANSLATE_NOOP("StringTableQt", "ScaleTicks"), // 260
    QT_TRANSLATE_NOOP("StringTableQt", "ScaleCenterLine"), // 261
    QT_TRANSLATE_NOOP("StringTableQt", "TimeRangeSlider"), // 262
    QT_TRANSLATE_NOOP("StringTableQt", "WindowDivider"), // 263
    QT_TRANSLATE_NOOP("StringTableQt", "Vowel Chart"), // 264
    QT_TRANSLATE_NOOP("StringTableQt", "VowelChartBackground"), // 265
    QT_TRANSLATE_NOOP("StringTableQt", "VowelChartInvalidBackground"), // 266
    QT_TRANSLATE_NOOP("StringTableQt", "CursorLine"), // 267
    QT_TRANSLATE_NOOP("StringTableQt", "BackgroundLine"), // 268
    QT_TRANSLATE_NOOP("StringTableQt", "Auxiliary Windows"), // 269
    QT_TRANSLATE_NOOP("StringTableQt", "Aux Background"), // 270
    QT_TRANSLATE_NOOP("StringTableQt", "Aux Row Background"), // 271
    QT_TRANSLATE_NOOP("StringTableQt", "Aux Font"), // 272
    QT_TRANSLATE_NOOP("StringTableQt", "Piano"), // 273
    QT_TRANSLATE_NOOP("StringTableQt", "WhiteKeys"), // 274
    QT_TRANSLATE_NOOP("StringTableQt", "BlackKeys"), // 275
    QT_TRANSLATE_NOOP("StringTableQt", "KeyText"), // 276
    QT_TRANSLATE_NOOP("StringTableQt", "Vibrato"), // 277
    QT_TRANSLATE_NOOP("StringTableQt", "VibratoRateLine"), // 278
    QT_TRANSLATE_NOOP("StringTableQt", "VibratoExtentLine"), // 279
    QT_TRANSLATE_NOOP("StringTableQt", "Shortterm Audio EGG"), // 280
    QT_TRANSLATE_NOOP("StringTableQt", "ShortTermAudioEGG Background"), // 281
    QT_TRANSLATE_NOOP("StringTableQt", "EGGandAudioLine"), // 282
    QT_TRANSLATE_NOOP("StringTableQt", "DerivativeLine"), // 283
    QT_TRANSLATE_NOOP("StringTableQt", "DEGGMinimumLine"), // 284
    QT_TRANSLATE_NOOP("StringTableQt", "DEGGMaximumLine"), // 285
    QT_TRANSLATE_NOOP("StringTableQt", "MeasurementLine"), // 286
    QT_TRANSLATE_NOOP("StringTableQt", "CriterionLevelLine"), // 287
    QT_TRANSLATE_NOOP("StringTableQt", "EGG History"), // 288
    QT_TRANSLATE_NOOP("StringTableQt", "EGG History Background"), // 289
    QT_TRANSLATE_NOOP("StringTableQt", "CQHistoryLine"), // 290
    QT_TRANSLATE_NOOP("StringTableQt", "DEGGMinimumHistoryLine"), // 291
    QT_TRANSLATE_NOOP("StringTableQt", "DEGGMaximumHistoryLine"), // 292
    QT_TRANSLATE_NOOP("StringTableQt", "Image Export"), // 293
    QT_TRANSLATE_NOOP("StringTableQt", "ExportAreaFrameLine"), // 294
    QT_TRANSLATE_NOOP("StringTableQt", "WindowCornerBackground"), // 295

    // Toolbar texts (from 296)
    QT_TRANSLATE_NOOP("StringTableQt", "Toolbar"), // 296
    QT_TRANSLATE_NOOP("StringTableQt", "Note Combo Low"), // 297
    QT_TRANSLATE_NOOP("StringTableQt", "Note Combo High"), // 298

    // Commands and their groups (from 299)
    QT_TRANSLATE_NOOP("StringTableQt", "File"), // 299
    QT_TRANSLATE_NOOP("StringTableQt", "New"), // 300
    QT_TRANSLATE_NOOP("StringTableQt", "Open"), // 301
    QT_TRANSLATE_NOOP("StringTableQt", "Close"), // 302
    QT_TRANSLATE_NOOP("StringTableQt", "LoadedFileInfo"), // 303
    QT_TRANSLATE_NOOP("StringTableQt", "Save"), // 304
    QT_TRANSLATE_NOOP("StringTableQt", "Save As"), // 305
    QT_TRANSLATE_NOOP("StringTableQt", "Save All"), // 306
    QT_TRANSLATE_NOOP("StringTableQt", "Save Slider Layout"), // 307
    QT_TRANSLATE_NOOP("StringTableQt", "Export Image"), // 308
    QT_TRANSLATE_NOOP("StringTableQt", "Export Data"), // 309
    QT_TRANSLATE_NOOP("StringTableQt", "Screenshot Hotkey"), // 310
    QT_TRANSLATE_NOOP("StringTableQt", "Export Data Hotkey"), // 311
    QT_TRANSLATE_NOOP("StringTableQt", "Exit"), // 312
    QT_TRANSLATE_NOOP("StringTableQt", "Edit"), // 313
    QT_TRANSLATE_NOOP("StringTableQt", "Undo"), // 314
    QT_TRANSLATE_NOOP("StringTableQt", "Redo"), // 315
    QT_TRANSLATE_NOOP("StringTableQt", "Cut"), // 316
    QT_TRANSLATE_NOOP("StringTableQt", "Copy"), // 317
    QT_TRANSLATE_NOOP("StringTableQt", "Paste"), // 318
    QT_TRANSLATE_NOOP("StringTableQt", "Delete"), // 319
    QT_TRANSLATE_NOOP("StringTableQt", "Crop to selection"), // 320
    QT_TRANSLATE_NOOP("StringTableQt", "Select All"), // 321
    QT_TRANSLATE_NOOP("StringTableQt", "Select Visible"), // 322
    QT_TRANSLATE_NOOP("StringTableQt", "Select Add Left"), // 323
    QT_TRANSLATE_NOOP("StringTableQt", "Select Add Right"), // 324
    QT_TRANSLATE_NOOP("StringTableQt", "Set selection"), // 325
    QT_TRANSLATE_NOOP("StringTableQt", "Reset selection"), // 326
    QT_TRANSLATE_NOOP("StringTableQt", "Lock selection"), // 327
    QT_TRANSLATE_NOOP("StringTableQt", "Normalize"), // 328
    QT_TRANSLATE_NOOP("StringTableQt", "FadeIn"), // 329
    QT_TRANSLATE_NOOP("StringTableQt", "FadeOut"), // 330
    QT_TRANSLATE_NOOP("StringTableQt", "Replace with silence"), // 331
    QT_TRANSLATE_NOOP("StringTableQt", "Insert silence"), // 332
    QT_TRANSLATE_NOOP("StringTableQt", "Reinsert silence"), // 333
    QT_TRANSLATE_NOOP("StringTableQt", "Generate sound"), // 334
    QT_TRANSLATE_NOOP("StringTableQt", "View"), // 335
    QT_TRANSLATE_NOOP("StringTableQt", "Zoom in"), // 336
    QT_TRANSLATE_NOOP("StringTableQt", "Zoom out"), // 337
    QT_TRANSLATE_NOOP("StringTableQt", "Zoom to fit selection"), // 338
    QT_TRANSLATE_NOOP("StringTableQt", "Zoom out fully"), // 339
    QT_TRANSLATE_NOOP("StringTableQt", "Center on reticule"), // 340
    QT_TRANSLATE_NOOP("StringTableQt", "Timeline"), // 341
    QT_TRANSLATE_NOOP("StringTableQt", "Waveform"), // 342
    QT_TRANSLATE_NOOP("StringTableQt", "Staff View"), // 343
    QT_TRANSLATE_NOOP("StringTableQt", "Piano View"), // 344
    QT_TRANSLATE_NOOP("StringTableQt", "Status Bar"), // 345
    QT_TRANSLATE_NOOP("StringTableQt", "FileMarkerList"), // 346
    QT_TRANSLATE_NOOP("StringTableQt", "VowelChart"), // 347
    QT_TRANSLATE_NOOP("StringTableQt", "AnalysisView"), // 348
    QT_TRANSLATE_NOOP("StringTableQt", "Waveform Time Scale"), // 349
    QT_TRANSLATE_NOOP("StringTableQt", "Frequency Scale"), // 350
    QT_TRANSLATE_NOOP("StringTableQt", "Spectrum Intensity Scale"), // 351
    QT_TRANSLATE_NOOP("StringTableQt", "Spectrogram Time Scale"), // 352
    QT_TRANSLATE_NOOP("StringTableQt", "Reset Window Layout"), // 353
    QT_TRANSLATE_NOOP("StringTableQt", "Delete All Rulers"), // 354
    QT_TRANSLATE_NOOP("StringTableQt", "Toggle Language"), // 355
    QT_TRANSLATE_NOOP("StringTableQt", "Reload Language"), // 356
    QT_TRANSLATE_NOOP("StringTableQt", "Full Screen"), // 357
    QT_TRANSLATE_NOOP("StringTableQt", "Filters"), // 358
    QT_TRANSLATE_NOOP("StringTableQt", "Add Filter"), // 359
    QT_TRANSLATE_NOOP("StringTableQt", "Delete All Filters"), // 360
    QT_TRANSLATE_NOOP("StringTableQt", "Enable Realtime Preview"), // 361
    QT_TRANSLATE_NOOP("StringTableQt", "Apply Filters Permanently"), // 362
    QT_TRANSLATE_NOOP("StringTableQt", "Filter Additively"), // 363
    QT_TRANSLATE_NOOP("StringTableQt", "Filter Subtractively"), // 364
    QT_TRANSLATE_NOOP("StringTableQt", "Create Spectrum Filters"), // 365
    QT_TRANSLATE_NOOP("StringTableQt", "Markers"), // 366
    QT_TRANSLATE_NOOP("StringTableQt", "Add and edit Marker"), // 367
    QT_TRANSLATE_NOOP("StringTableQt", "Add Marker"), // 368
    QT_TRANSLATE_NOOP("StringTableQt", "Add Range Marker"), // 369
    QT_TRANSLATE_NOOP("StringTableQt", "Add Thumb up Marker"), // 370
    QT_TRANSLATE_NOOP("StringTableQt", "Add Thumb down Marker"), // 371
    QT_TRANSLATE_NOOP("StringTableQt", "Delete Marker"), // 372
    QT_TRANSLATE_NOOP("StringTableQt", "Go To Previous Marker"), // 373
    QT_TRANSLATE_NOOP("StringTableQt", "Go To Next Marker"), // 374
    QT_TRANSLATE_NOOP("StringTableQt", "Zoom To Previous Marker"), // 375
    QT_TRANSLATE_NOOP("StringTableQt", "Zoom To Next Marker"), // 376
    QT_TRANSLATE_NOOP("StringTableQt", "Merge Markers"), // 377
    QT_TRANSLATE_NOOP("StringTableQt", "Search Markers"), // 378
    QT_TRANSLATE_NOOP("StringTableQt", "Edit Current Marker"), // 379
    QT_TRANSLATE_NOOP("StringTableQt", "Edit File Description"), // 380
    QT_TRANSLATE_NOOP("StringTableQt", "Zoom to Current Marker"), // 381
    QT_TRANSLATE_NOOP("StringTableQt", "Activate Marker 1"), // 382
    QT_TRANSLATE_NOOP("StringTableQt", "Activate Marker 2"), // 383
    QT_TRANSLATE_NOOP("StringTableQt", "Activate Marker 3"), // 384
    QT_TRANSLATE_NOOP("StringTableQt", "Activate Marker 4"), // 385
    QT_TRANSLATE_NOOP("StringTableQt", "Activate Marker 5"), // 386
    QT_TRANSLATE_NOOP("StringTableQt", "Activate Marker 6"), // 387
    QT_TRANSLATE_NOOP("StringTableQt", "Activate Marker 7"), // 388
    QT_TRANSLATE_NOOP("StringTableQt", "Activate Marker 8"), // 389
    QT_TRANSLATE_NOOP("StringTableQt", "Activate Marker 9"), // 390
    QT_TRANSLATE_NOOP("StringTableQt", "Activate Marker 10"), // 391
    QT_TRANSLATE_NOOP("StringTableQt", "Tools"), // 392
    QT_TRANSLATE_NOOP("StringTableQt", "Rewind to start of file"), // 393
    QT_TRANSLATE_NOOP("StringTableQt", "Rewind to start"), // 394
    QT_TRANSLATE_NOOP("StringTableQt", "Rewind page"), // 395
    QT_TRANSLATE_NOOP("StringTableQt", "Rewind"), // 396
    QT_TRANSLATE_NOOP("StringTableQt", "Play and Stop"), // 397
    QT_TRANSLATE_NOOP("StringTableQt", "Stop"), // 398
    QT_TRANSLATE_NOOP("StringTableQt", "Record"), // 399
    QT_TRANSLATE_NOOP("StringTableQt", "Forward"), // 400
    QT_TRANSLATE_NOOP("StringTableQt", "Forward page"), // 401
    QT_TRANSLATE_NOOP("StringTableQt", "Forward to end"), // 402
    QT_TRANSLATE_NOOP("StringTableQt", "Forward to end of file"), // 403
    QT_TRANSLATE_NOOP("StringTableQt", "Replay last take"), // 404
    QT_TRANSLATE_NOOP("StringTableQt", "UseVideo"), // 405
    QT_TRANSLATE_NOOP("StringTableQt", "Loop playback"), // 406
    QT_TRANSLATE_NOOP("StringTableQt", "Play Selected Tones"), // 407
    QT_TRANSLATE_NOOP("StringTableQt", "Stop Playing Tones"), // 408
    QT_TRANSLATE_NOOP("StringTableQt", "Deselect all Tones"), // 409
    QT_TRANSLATE_NOOP("StringTableQt", "ProfileManager"), // 410
    QT_TRANSLATE_NOOP("StringTableQt", "Options"), // 411
    QT_TRANSLATE_NOOP("StringTableQt", "Volume"), // 412
    QT_TRANSLATE_NOOP("StringTableQt", "Increase input volume"), // 413
    QT_TRANSLATE_NOOP("StringTableQt", "Decrease input volume"), // 414
    QT_TRANSLATE_NOOP("StringTableQt", "Increase output volume"), // 415
    QT_TRANSLATE_NOOP("StringTableQt", "Decrease output volume"), // 416
    QT_TRANSLATE_NOOP("StringTableQt", "Video"), // 417
    QT_TRANSLATE_NOOP("StringTableQt", "Go To Previous Frame"), // 418
    QT_TRANSLATE_NOOP("StringTableQt", "Go To Next Frame"), // 419
    QT_TRANSLATE_NOOP("StringTableQt", "Window"), // 420
    QT_TRANSLATE_NOOP("StringTableQt", "NewWindowOnCurrentSelection"), // 421
    QT_TRANSLATE_NOOP("StringTableQt", "Tile horizontally"), // 422
    QT_TRANSLATE_NOOP("StringTableQt", "Tile vertically"), // 423
    QT_TRANSLATE_NOOP("StringTableQt", "Maximize current window"), // 424
    QT_TRANSLATE_NOOP("StringTableQt", "Close all"), // 425
    QT_TRANSLATE_NOOP("StringTableQt", "Close all but active"), // 426
    QT_TRANSLATE_NOOP("StringTableQt", "Rovarezi Sliders"), // 427
    QT_TRANSLATE_NOOP("StringTableQt", "Show Sliders"), // 428
    QT_TRANSLATE_NOOP("StringTableQt", "Insert Rovarezi Slider"), // 429
    QT_TRANSLATE_NOOP("StringTableQt", "Use Note Transcription Tool"), // 430
    QT_TRANSLATE_NOOP("StringTableQt", "Fix Sliders on Screen"), // 431
    QT_TRANSLATE_NOOP("StringTableQt", "Display"), // 432
    QT_TRANSLATE_NOOP("StringTableQt", "Toggle Spectrum"), // 433
    QT_TRANSLATE_NOOP("StringTableQt", "Toggle Spectrogram"), // 434
    QT_TRANSLATE_NOOP("StringTableQt", "Toggle Pitch"), // 435
    QT_TRANSLATE_NOOP("StringTableQt", "Toggle Average Spectrum"), // 436
    QT_TRANSLATE_NOOP("StringTableQt", "Toggle Normalized Spectrum"), // 437
    QT_TRANSLATE_NOOP("StringTableQt", "Disable Analyzer Display"), // 438
    QT_TRANSLATE_NOOP("StringTableQt", "Show Spectrogram"), // 439
    QT_TRANSLATE_NOOP("StringTableQt", "Show Spectrum"), // 440
    QT_TRANSLATE_NOOP("StringTableQt", "Show Spectrogram and Spectrum"), // 441
    QT_TRANSLATE_NOOP("StringTableQt", "Linear Scale"), // 442
    QT_TRANSLATE_NOOP("StringTableQt", "Log Scale"), // 443
    QT_TRANSLATE_NOOP("StringTableQt", "Vertical Scale"), // 444
    QT_TRANSLATE_NOOP("StringTableQt", "Horizontal Scale"), // 445
    QT_TRANSLATE_NOOP("StringTableQt", "Show Notename"), // 446
    QT_TRANSLATE_NOOP("StringTableQt", "Show Frequency"), // 447
    QT_TRANSLATE_NOOP("StringTableQt", "Use sharp accidental"), // 448
    QT_TRANSLATE_NOOP("StringTableQt", "Transparent Sliders"), // 449
    QT_TRANSLATE_NOOP("StringTableQt", "Snap to tempered"), // 450
    QT_TRANSLATE_NOOP("StringTableQt", "Draw tempered lines"), // 451
    QT_TRANSLATE_NOOP("StringTableQt", "Option Pages"), // 452
    QT_TRANSLATE_NOOP("StringTableQt", "Recording Settings"), // 453
    QT_TRANSLATE_NOOP("StringTableQt", "Playback Settings"), // 454
    QT_TRANSLATE_NOOP("StringTableQt", "Analyzer Settings"), // 455
    QT_TRANSLATE_NOOP("StringTableQt", "Analyzer View"), // 456
    QT_TRANSLATE_NOOP("StringTableQt", "Colormap Editor"), // 457
    QT_TRANSLATE_NOOP("StringTableQt", "Scale"), // 458
    QT_TRANSLATE_NOOP("StringTableQt", "Sliders"), // 459
    QT_TRANSLATE_NOOP("StringTableQt", "Quennel"), // 460
    QT_TRANSLATE_NOOP("StringTableQt", "Quennel Options"), // 461
    QT_TRANSLATE_NOOP("StringTableQt", "Display F1"), // 462
    QT_TRANSLATE_NOOP("StringTableQt", "Display F2"), // 463
    QT_TRANSLATE_NOOP("StringTableQt", "Display F3"), // 464
    QT_TRANSLATE_NOOP("StringTableQt", "Display F4"), // 465
    QT_TRANSLATE_NOOP("StringTableQt", "Display F5"), // 466
    QT_TRANSLATE_NOOP("StringTableQt", "Display F6"), // 467
    QT_TRANSLATE_NOOP("StringTableQt", "Display F7"), // 468
    QT_TRANSLATE_NOOP("StringTableQt", "Display F8"), // 469
    QT_TRANSLATE_NOOP("StringTableQt", "Help"), // 470
    QT_TRANSLATE_NOOP("StringTableQt", "Raise Criterion Level"), // 471
    QT_TRANSLATE_NOOP("StringTableQt", "Lower Criterion Level"), // 472
    QT_TRANSLATE_NOOP("StringTableQt", "Scroll EGG Audio Left"), // 473
    QT_TRANSLATE_NOOP("StringTableQt", "Scroll EGG Audio Right"), // 474
    QT_TRANSLATE_NOOP("StringTableQt", "File Export"), // 475
    QT_TRANSLATE_NOOP("StringTableQt", "Save As Wav"), // 476
    QT_TRANSLATE_NOOP("StringTableQt", "Save As Flac"), // 477
    QT_TRANSLATE_NOOP("StringTableQt", "Save As Ogg"), // 478
    QT_TRANSLATE_NOOP("StringTableQt", "Save As Mp3"), // 479
    QT_TRANSLATE_NOOP("StringTableQt", "Save As Mp4 Video"), // 480
    QT_TRANSLATE_NOOP("StringTableQt", "Send Email As Ogg"), // 481
    QT_TRANSLATE_NOOP("StringTableQt", "Send Email As Mp3"), // 482
    QT_TRANSLATE_NOOP("StringTableQt", "Save Copy As Ogg"), // 483
    QT_TRANSLATE_NOOP("StringTableQt", "Save Copy As Mp3"), // 484
    QT_TRANSLATE_NOOP("StringTableQt", "Profiles"), // 485
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile00"), // 486
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile01"), // 487
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile02"), // 488
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile03"), // 489
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile04"), // 490
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile05"), // 491
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile06"), // 492
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile07"), // 493
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile08"), // 494
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile09"), // 495
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile10"), // 496
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile11"), // 497
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile12"), // 498
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile13"), // 499
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile14"), // 500
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile15"), // 501
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile16"), // 502
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile17"), // 503
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile18"), // 504
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile19"), // 505
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile20"), // 506
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile21"), // 507
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile22"), // 508
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile23"), // 509
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile24"), // 510
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile25"), // 511
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile26"), // 512
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile27"), // 513
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile28"), // 514
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile29"), // 515
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile30"), // 516
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile31"), // 517
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile32"), // 518
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile33"), // 519
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile34"), // 520
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile35"), // 521
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile36"), // 522
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile37"), // 523
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile38"), // 524
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile39"), // 525
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile40"), // 526
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile41"), // 527
    QT_TRANSLATE_NOOP("StringTableQt", "SelectProfile42"), // 528

    // Fonts and colours page, vocal-range editor (from 529)
    QT_TRANSLATE_NOOP("StringTableQt", "Fonts"), // 529
    QT_TRANSLATE_NOOP("StringTableQt", "Colors"), // 530
    QT_TRANSLATE_NOOP("StringTableQt", "Name"), // 531
    QT_TRANSLATE_NOOP("StringTableQt", "Color Type"), // 532
    QT_TRANSLATE_NOOP("StringTableQt", "Inner Start"), // 533
    QT_TRANSLATE_NOOP("StringTableQt", "Inner End"), // 534
    QT_TRANSLATE_NOOP("StringTableQt", "Outer Start"), // 535
    QT_TRANSLATE_NOOP("StringTableQt", "Outer End"), // 536
    QT_TRANSLATE_NOOP("StringTableQt", "Voice"), // 537
    QT_TRANSLATE_NOOP("StringTableQt", "Rovarezi"), // 538
    QT_TRANSLATE_NOOP("StringTableQt", "Custom Color"), // 539
    QT_TRANSLATE_NOOP("StringTableQt", "Range type"), // 540
    QT_TRANSLATE_NOOP("StringTableQt", "Inner and outer end"), // 541
    QT_TRANSLATE_NOOP("StringTableQt", "Single frequency"), // 542
    QT_TRANSLATE_NOOP("StringTableQt", "Single note"), // 543
    QT_TRANSLATE_NOOP("StringTableQt", "Period plus octave"), // 544
    QT_TRANSLATE_NOOP("StringTableQt", "Category"), // 545
    QT_TRANSLATE_NOOP("StringTableQt", "Display Singing Voice Ranges"), // 546
    QT_TRANSLATE_NOOP("StringTableQt", "Display staff lines and clef"), // 547
    QT_TRANSLATE_NOOP("StringTableQt", "Cent Radius"), // 548
    QT_TRANSLATE_NOOP("StringTableQt", "Repeat all octaves"), // 549
    QT_TRANSLATE_NOOP("StringTableQt", "Show cent distance on Slider labels"), // 550
    QT_TRANSLATE_NOOP("StringTableQt", "Color"), // 551
    QT_TRANSLATE_NOOP("StringTableQt", "Period plus octave"), // 552
    QT_TRANSLATE_NOOP("StringTableQt", "Octave"), // 553
    QT_TRANSLATE_NOOP("StringTableQt", "Description"), // 554

    // Other messages and labels (from 555)
    QT_TRANSLATE_NOOP("StringTableQt", "The hotkey '%s' is already used by the action '%s'.\nDo you want to reassign the hotkey to the action '%s'?"), // 555
    QT_TRANSLATE_NOOP("StringTableQt", " dB"), // 556
    QT_TRANSLATE_NOOP("StringTableQt", "Saving file"), // 557
    QT_TRANSLATE_NOOP("StringTableQt", "Opening file"), // 558
    QT_TRANSLATE_NOOP("StringTableQt", "No Spectral Peaks found."), // 559
    QT_TRANSLATE_NOOP("StringTableQt", "%.1f updates / second (%.0f ms, %i samples)"), // 560
    QT_TRANSLATE_NOOP("StringTableQt", "Internal software synthesizer"), // 561
    QT_TRANSLATE_NOOP("StringTableQt", "File is empty."), // 562
    QT_TRANSLATE_NOOP("StringTableQt", "File Info"), // 563
    QT_TRANSLATE_NOOP("StringTableQt", "Please change the channel display to \"L:Audio R:EGG\" or \"L:EGG R:Audio\" to view EGG content."), // 564
};

// Ties the table to the id list: with rows numbered 0 to 564 the count must be 565. Adding a row
// without raising stringIdCount, or the other way round, stops the build, and so does a forgotten
// comma, because two neighbouring literals would then join into one row. Only the number of rows
// is compared. Two rows that changed places would still compile and give the wrong text for both
// ids, so the order has to be checked by hand.
static_assert(std::size(sourceTexts) == std::size_t(StringTable::stringIdCount),
              "one source text per string id");

// Guards every index into the tables. An id may have been cast from some other integer, so both
// ends are tested: 0 and 564 pass, while -1 and stringIdCount itself (565) do not.
bool isInRange(StringTable::StringID id)
{
    return int(id) >= 0 && int(id) < StringTable::stringIdCount;
}

// Describes, one letter per argument, what QString::vasprintf takes from the
// argument list for `format`: 'i' int, 'l' long/size_t/ptrdiff_t, 'L' long
// long/intmax_t, 'f' double, 'D' long double, 's' UTF-8 text, 'w' UTF-16 text,
// 'p' pointer. Two formats with the same description read the same
// arguments. False for anything we refuse to hand to the formatter: "%n"
// (it writes through an argument), positional arguments, unknown
// conversions and a '%' at the end.
bool describeArguments(const char* format, std::string& arguments)
{
    // The caller hands in the same string for row after row, so what the previous row left must go
    // first. On a false return the string may hold the letters gathered so far, which is why the
    // result has to be tested before the description is used.
    arguments.clear();
    const char* p = format;
    // Each round handles one plain character, one "%%" or one whole conversion. For "%s-%s / %i-%i
    // Hz; %s" the rounds add s, s, i, i and s, giving "ssiis". A text without a percent sign gives
    // an empty description and still counts as a usable format.
    while (*p) {
        // The pointer moves on in both cases, so after a percent sign it stands on the first
        // character of the specification. Going byte by byte works for UTF-8 because the bytes of
        // a multi-byte character are never equal to an ASCII character such as '%'.
        if (*p++ != '%')
            continue;
        // A doubled percent sign prints one and takes no argument, so it adds no letter. Only the
        // direct pair counts: in "%5%" the second sign is reached as a conversion letter and the
        // format is refused.
        if (*p == '%') {
            ++p;
            continue;
        }
        // The test for the end of the text has to come first, because strchr also finds the
        // terminating zero of its search string and the loop would run past the end. Flags change
        // only the look of the output, so they are not recorded. In "%08d" the 0 is taken here as
        // a flag and the 8 below as the width.
        while (*p && std::strchr("-+ #0'", *p))
            ++p;
        // A width given as '*' is read from the argument list as an int ahead of the value itself,
        // so "%*d" is described as "ii". A translation that drops the star would shift each later
        // argument by one.
        if (*p == '*') {
            arguments += 'i';
            ++p;
        } else {
            // A width written as digits takes no argument and is skipped without a trace, so "%5d"
            // and "%d" are both described as "i" and a translator may change the column width.
            while (*p >= '0' && *p <= '9')
                ++p;
            // Digits followed by '$' pick an argument by its position, as in "%2$s". The
            // description lists arguments in reading order and cannot express that, so the whole
            // format is refused. After a '*' the digits of such a form are not skipped, and they
            // end in the refusal for unknown conversions.
            if (*p == '$')
                return false;
        }
        // The precision follows the same rule as the width. "%.1f" and "%.3f" both give "f", while
        // "%.*f" gives "if" because the number of decimals is itself an argument. A lone point, as
        // in "%.f", is accepted too, since the digit loop may run zero times.
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                arguments += 'i';
                ++p;
            } else {
                while (*p >= '0' && *p <= '9')
                    ++p;
            }
        }
        // Holds the letter of the size class that the length modifier asks for, and zero means the
        // default size. The modifier comes before the conversion letter in the format, so it has
        // to be remembered until the kind of value is known.
        char length = 0;
        switch (*p) {
        // Nothing is recorded for "h" and "hh": char and short values are promoted to int when
        // passed through an ellipsis, so "%hd" takes the same argument as "%d".
        case 'h':
            ++p;
            if (*p == 'h')
                ++p;
            break;
        // One l and two l are kept apart because long and long long can differ in size between
        // platforms. "%ld" is described as "l" and "%lld" as "L".
        case 'l':
            ++p;
            length = 'l';
            if (*p == 'l') {
                ++p;
                length = 'L';
            }
            break;
        case 'q':
        case 'j':
            ++p;
            length = 'L';
            break;
        case 'z':
        case 't':
            ++p;
            length = 'l';
            break;
        // This 'L' comes from the format and asks for a long double, so it is stored as 'D'. The
        // letter 'L' in the description already stands for the long long class.
        case 'L':
            ++p;
            length = 'D';
            break;
        default:
            break;
        }
        // The conversion letter decides which kind of value is fetched, and the remembered length
        // then refines it. The accepted letters are listed one by one, so a letter that is not
        // named here leads to a refusal rather than a guess.
        switch (*p) {
        case 'd':
        case 'i':
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            // A long double modifier in front of an integer conversion, as in "%Ld", has no entry
            // in the description, so the format is refused.
            if (length == 'D')
                return false;
            // Signed, unsigned, octal and hexadecimal conversions of one size share a letter,
            // because they fetch an argument of the same width. A translation may therefore write
            // "%i" where the English text has "%d".
            arguments += length ? length : 'i';
            break;
        case 'c':
            // Read as an int whatever the length modifier says.
            arguments += 'i';
            break;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            // Only 'L' changes what is fetched here. A float is promoted to double in a variable
            // argument list, so "%f" and "%lf" mean the same and both give "f". Notation is not
            // compared either: "%g" matches "%.2f".
            arguments += length == 'D' ? 'D' : 'f';
            break;
        case 's':
            // Both forms fetch a pointer, but the text behind it is read in different units, so
            // they must not be taken for each other: "%s" gives "s" and "%ls" gives "w".
            arguments += length == 'l' ? 'w' : 's';
            break;
        case 'p':
            arguments += 'p';
            break;
        default:
            // Several refused forms meet here. For "Display %1" the digit was skipped as a width
            // and the end of the text stands where a conversion letter should be. That keeps the
            // %1 of such texts in place, and the caller can fill it with QString::arg after a
            // plain lookup.
            return false;
        }
        // Steps over the conversion letter. This cannot pass the end of the text, because a
        // terminating zero in this place has already led to the refusal above.
        ++p;
    }
    return true;
}

// Shared by both formatting methods, so that the argument list is handed to Qt in one place. The
// format must be one that formatFor has released, since the formatter takes arguments as the
// format dictates and cannot tell what the caller really passed. After the call the list is used
// up, and the caller may only end it with va_end.
QString formatText(const QByteArray& format, va_list arguments)
{
    return QString::vasprintf(format.constData(), arguments);
}
}

// Has no QObject parent, so no other Qt object deletes the table and its owner has to. The texts
// come from the translators installed at this moment. One that is installed afterwards changes
// nothing here until retranslate runs again.
StringTableQt::StringTableQt()
    : QObject(nullptr)
{
    // Already current (StringTable's constructor); filled here so that a
    // constructed table is complete.
    retranslate();
}

StringTableQt::~StringTableQt() = default;

// Gives the text of the current language in UTF-8, with any conversions still in it: without a
// translation, id 2 comes out as "%i channels". An id outside the table clears the output, so a
// text from an earlier call does not remain in it.
void StringTableQt::getStdString(StringID id, std::string& out)
{
    if (!isInRange(id)) {
        out.clear();
        return;
    }
    out = texts[int(id)].toUtf8().toStdString();
}

// va_start on the reference parameter before the ellipsis is what the
// interface prescribes; GCC and Clang pass it as a pointer, which va_start
// handles.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif

// Fills in the text of an id and returns it in UTF-8. The arguments must fit the English text of
// that id in number, order and type, because the compiler does not see the format and cannot
// compare them. Id 6, "%.1f %s remaining (%s)", needs a double followed by two pointers to UTF-8
// text. The translation never asks for anything else, since retranslate lets it serve as a format
// only when it takes the same arguments.
void StringTableQt::formatStdString(StringID id, std::string& out, ...)
{
    QByteArray format;
    QString unformatted;
    // On refusal the variable arguments are not opened at all. The output becomes empty for an id
    // outside the table, or the plain text for a row that is no usable format.
    if (!formatFor(id, format, unformatted)) {
        out = unformatted.toUtf8().toStdString();
        return;
    }
    va_list arguments;
    va_start(arguments, out);
    // The result is built in a local string and the output is written only after the list is
    // closed. An argument that points into the old content of the output therefore remains
    // readable while the text is being formatted.
    const QString result = formatText(format, arguments);
    va_end(arguments);
    out = result.toUtf8().toStdString();
}

// Does the same as formatStdString but leaves the result as a QString, which saves the way through
// UTF-8. The arguments follow the same rules; in particular "%s" still takes a pointer to UTF-8
// characters and not a QString, which cannot be read from a variable argument list.
void StringTableQt::formatString(StringID id, QString& out, ...)
{
    QByteArray format;
    QString unformatted;
    if (!formatFor(id, format, unformatted)) {
        out = unformatted;
        return;
    }
    va_list arguments;
    va_start(arguments, out);
    // The format bytes belong to the local array above, which outlives this call. The right side
    // is complete before the assignment replaces the old output.
    out = formatText(format, arguments);
    va_end(arguments);
}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

// Works on names and not on ids: the name goes to the translator member, and neither the text
// table nor the cached formats take part. For the same reason retranslate has no effect on that
// member.
std::string StringTableQt::translate(const std::string& name)
{
    return translator.translate(name);
}

// Writes into the caller's string and returns that same string, so the call can stand inside a
// larger expression. The returned reference is valid only as long as the caller's string. As in
// getStdString, an id outside the table clears the output and conversions stay unfilled.
QString& StringTableQt::getText(StringID id, QString& out)
{
    if (isInRange(id))
        out = texts[int(id)];
    else
        out.clear();
    return out;
}

// Returns the text by value, so it stays as it is when retranslate later replaces the table. For
// an id outside the table the result is a null QString, which also counts as empty.
QString StringTableQt::getString(StringID id)
{
    return isInRange(id) ? texts[int(id)] : QString();
}

QString StringTableQt::emptyString()
{
    return QString();
}

// Rebuilds both caches from the translators installed now. Afterwards texts and formatSources have
// one entry per source row, in table order, so an id is an index into either of them. The lookups
// test an id against stringIdCount and not against the current length of the lists. They must
// therefore not run while the lists are being refilled, and a call from another thread during a
// lookup is not allowed.
void StringTableQt::retranslate()
{
    // Both lists are emptied together because the loop only appends. Without this a second call
    // would put the new language behind the old one, and the lookups would go on finding the old
    // entries at the front.
    texts.clear();
    formatSources.clear();
    // The final length is known from the id count, so the lists get their room once and do not
    // grow step by step.
    texts.reserve(stringIdCount);
    formatSources.reserve(stringIdCount);
    // Declared outside the loop so that their memory is used again for each row; describeArguments
    // clears them itself.
    std::string sourceArguments;
    std::string translatedArguments;
    for (const char* source : sourceTexts) {
        // Uses the class name as the context, the same "StringTableQt" that marks the table rows
        // for extraction. There is no disambiguation and -1 means no plural form, so rows with
        // equal text, such as "Period plus octave" under 544 and 552, get the same translation.
        // When no translator knows the text, Qt returns the English source. The English wording is
        // thus the key: changing it in the table loses the translation until the catalogues
        // follow.
        const QString text = staticMetaObject.tr(source, nullptr, -1);
        texts.append(text);
        // Decided once per language so that a formatted lookup parses nothing.
        FormatSource choice = FormatSource::None;
        // The English row is judged first because callers choose their arguments by it. If it is
        // no usable format, as with "Display %1", the choice stays None whatever the translation
        // looks like, and the text is handed out unfilled.
        if (describeArguments(source, sourceArguments)) {
            // The translation has to be described before the comparison, or the letters of the
            // previous row would be compared. Take the English "%s-%s / %i-%i Hz; %s", described
            // as "ssiis": a translation that moves the numbers to the front gives "iisss" and does
            // not match. Formatting with it would read an int as a pointer. Wording, widths and
            // fixed precisions may differ freely.
            const bool matches = describeArguments(text.toUtf8().constData(), translatedArguments)
                                 && sourceArguments == translatedArguments;
            // A translation that does not match is given up for formatted lookups only. The plain
            // getters still return it, so the same id can show the translation in one place and
            // the English text in another.
            choice = matches ? FormatSource::Translation : FormatSource::English;
        }
        // Appended for each row, also when the choice is None, because a skipped entry would shift
        // the choices of all later ids.
        formatSources.append(choice);
    }
}

// Hands out the very object that translate uses, so a change made through the reference shows in
// later calls of translate. The table keeps ownership, and the reference must not be used after
// the table is gone.
UserContentTranslator& StringTableQt::userContentTranslator()
{
    return translator;
}

// Returns the English text whatever language is current. The pointer leads to a string literal, so
// it stays valid across retranslate and must not be freed. It is null for an id outside the table,
// and isTranslationInAnyCatalogue accepts that null, so the result can be passed straight on.
const char* StringTableQt::sourceText(StringID id)
{
    return isInRange(id) ? sourceTexts[int(id)] : nullptr;
}

// Decides for both formatting methods whether they may read their arguments. On true only format
// is set, and it takes exactly the arguments of the English text. On false only unformatted is
// set, and it is the finished result. Callers must look at the return value first, since the other
// output keeps whatever it held before.
bool StringTableQt::formatFor(StringID id, QByteArray& format, QString& unformatted) const
{
    if (!isInRange(id)) {
        unformatted.clear();
        return false;
    }
    const int index = int(id);
    // Reads the choice made by retranslate, so no format is parsed here. The switch has no default
    // branch, which lets a compiler that checks enumerations warn when a new kind of source is
    // added without a case.
    switch (formatSources[index]) {
    case FormatSource::Translation:
        // The formatter expects its format in UTF-8, so accented letters of a translation have to
        // be converted this way. The bytes are made anew at each call and belong to the caller's
        // array.
        format = texts[index].toUtf8();
        return true;
    case FormatSource::English:
        // Used when the translation would take other arguments than the caller passes. The user
        // then sees an English sentence with the right values.
        format = QByteArray(sourceTexts[index]);
        return true;
    case FormatSource::None:
        break;
    }
    // Reached only for rows whose English text is no usable format. The translated text goes out
    // as it stands, so "Record %1" keeps its %1 or whatever the translation has in its place.
    unformatted = texts[index];
    return false;
}

// Builds the resource path of the catalogue for a language. The code is inserted unchanged, so
// "de" gives a name ending in "_de.qm". Whether such a catalogue exists is not tested here; for an
// unknown code the path names nothing, and the caller notices when loading fails.
QString StringTableQt::catalogueResourcePath(const QString& languageCode)
{
    // The catalogues live in this static library; registering them by hand
    // keeps the linker from dropping them and is harmless when repeated.
    static const bool registered = [] {
        // Runs before the first path is returned, so a caller can load the catalogue at once. The
        // name must be the base name of the resource collection file, and renaming that file means
        // changing it here too. Qt does not allow this macro inside a namespace, so the function
        // has to stay outside one.
        Q_INIT_RESOURCE(sonvela_translations);
        return true;
    }();
    (void)registered;
    return QStringLiteral(":/translations/sonvela_%1.qm").arg(languageCode);
}

// Tells whether a text is the German or Polish translation of an English table text. This makes it
// possible to recognise a text that was written while another interface language was in use. The
// catalogues are asked directly, so neither the current language nor the cached texts matter. The
// English text itself does not count as a translation: it gives true only if a catalogue
// translates it by the same words.
bool StringTableQt::isTranslationInAnyCatalogue(const char* english, const std::string& text)
{
    // Loaded at the first call and kept until the program ends, so later calls only search.
    // Initialization of a local static happens once even when several threads arrive together. The
    // pointers are needed because a QTranslator is a QObject and cannot be copied or moved into a
    // vector.
    static const std::vector<std::unique_ptr<QTranslator>> catalogues = [] {
        std::vector<std::unique_ptr<QTranslator>> loaded;
        // A further interface language has to be added to this list, or its translations are not
        // recognised here. English needs no entry because it is the source text.
        for (const char* code : {"de", "pl"}) {
            auto catalogue = std::make_unique<QTranslator>();
            // A catalogue that cannot be loaded is left out, and the search goes on with the
            // others. Since this runs only once, it stays out for the rest of the program run.
            if (catalogue->load(catalogueResourcePath(QString::fromLatin1(code))))
                loaded.push_back(std::move(catalogue));
        }
        return loaded;
    }();
    // Covers the null that sourceText returns for an id outside the table. An empty text is turned
    // away as well, as it cannot identify a translation.
    if (!english || text.empty())
        return false;
    // The text is taken as UTF-8 and converted once, before the loop, because the catalogues
    // answer with QString.
    const QString wanted = QString::fromStdString(text);
    for (const auto& catalogue : catalogues) {
        // Asks this one catalogue instead of the translators installed in the application. The
        // context must be the one used in the table rows, otherwise nothing would be found.
        const QString translated = catalogue->translate("StringTableQt", english);
        // An empty answer means that this catalogue has no entry for the English text, so the next
        // one is tried. The comparison is exact: a difference in case or a trailing blank is
        // enough to miss.
        if (!translated.isEmpty() && translated == wanted)
            return true;
    }
    // Also the answer when no catalogue could be loaded, so false does not prove that the text was
    // never a translation.
    return false;
}
