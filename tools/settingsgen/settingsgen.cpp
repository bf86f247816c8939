// Writes the program's defaults file: the "Standard" scheme of the seven
// scheme collections (colour maps, fonts and colours, hot keys, toolbars,
// vocal ranges, tone-generator presets) and, in the profile list, the two
// window-layout profiles the welcome dialog offers. Every other settings
// part keeps its built-in values, so the file holds no machine's folders.
#include "analysis/LinLogConverter.h"
#include "engine/AppEngineImplementation.h"
#include "foundation/FileUtils.h"
#include "generator/ToneGeneratorOptions.h"
#include "generator/ToneGeneratorSchemes.h"
#include "settings/AmbitusData.h"
#include "settings/AmbitusDataSchemaManager.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/ColorGradientModel.h"
#include "settings/ColorGradientModelSchemes.h"
#include "settings/FontAndColorSchema.h"
#include "settings/FontAndColorSchemaSchemes.h"
#include "settings/HotkeySchema.h"
#include "settings/Profile.h"
#include "engine/ProfileProxies.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsSchemaSchemes.h"
#include "settings/ToolbarSchema.h"
#include "settings/ToolbarSchemaSchemes.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"
#include "sliders/SliderData.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Fills the global scheme managers, gathers them with one frequency axis into a Profile, and saves
// the result as text in the folder named on the command line. A second Profile does the same for
// the slider defaults, which go to a file of their own. Most managers pass through addStandard,
// while the profile list is filled directly in main from layoutProfile. For both files the order
// is the same: fill the data, add the parts, call collectParts, then saveToString.
const std::string standardName = "Standard";

// Takes the scheme by value, so setting the flags leaves the caller's object unchanged. The one
// name serves as key, display name and current selection, and these three must agree.
template <typename Manager, typename Scheme>
void addStandard(Manager& manager, Scheme scheme)
{
    // Both flags are set before the scheme is copied into the manager; set afterwards they would
    // change only the local copy.
    scheme.isDefault = true;
    scheme.readOnly = true;
    manager.schemes[standardName] = scheme;
    manager.displayNames[standardName] = standardName;
    manager.setCurrent(standardName);
    manager.writeAll = true;
}

// The desktop's usual keys for the file and edit commands, and the
// transport keys of an audio editor.
HotkeySchema standardHotkeys()
{
    HotkeySchema scheme;
    // Comes before the bindings, so that the keys below are laid over these defaults and not the
    // other way round.
    scheme.setDefaults();
    // Each string must match a row name of the hot-key table. New, Open, Close and Save use Qt's
    // standard keys, which resolve to the first binding of the platform the tool runs on, so main
    // must have created the QGuiApplication by then. The others are spelled out.
    const std::vector<std::pair<const char*, std::vector<QKeySequence>>> bindings = {
        {"New", {QKeySequence(QKeySequence::New)}},
        {"Open", {QKeySequence(QKeySequence::Open)}},
        {"Close", {QKeySequence(QKeySequence::Close)}},
        {"Save", {QKeySequence(QKeySequence::Save)}},
        {"Save As", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {"Exit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}},
        {"Undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"Redo", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        {"Cut", {QKeySequence(Qt::CTRL | Qt::Key_X)}},
        {"Copy", {QKeySequence(Qt::CTRL | Qt::Key_C)}},
        {"Paste", {QKeySequence(Qt::CTRL | Qt::Key_V)}},
        {"Delete", {QKeySequence(Qt::Key_Delete)}},
        {"Select All", {QKeySequence(Qt::CTRL | Qt::Key_A)}},
        {"Zoom in", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
        {"Zoom out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {"Zoom out fully", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
        {"Full Screen", {QKeySequence(Qt::Key_F11)}},
        {"Play and Stop", {QKeySequence(Qt::Key_Space)}},
        {"Stop", {QKeySequence(Qt::Key_Escape)}},
        {"Record", {QKeySequence(Qt::Key_R)}},
        {"Rewind to start", {QKeySequence(Qt::Key_Home)}},
        {"Forward to end", {QKeySequence(Qt::Key_End)}},
        {"Rewind", {QKeySequence(Qt::Key_Left)}},
        {"Forward", {QKeySequence(Qt::Key_Right)}},
        {"Rewind page", {QKeySequence(Qt::Key_PageUp)}},
        {"Forward page", {QKeySequence(Qt::Key_PageDown)}},
        {"Add Marker", {QKeySequence(Qt::Key_M)}},
        {"Go To Previous Marker", {QKeySequence(Qt::CTRL | Qt::Key_Left)}},
        {"Go To Next Marker", {QKeySequence(Qt::CTRL | Qt::Key_Right)}},
        {"Options", {QKeySequence(Qt::CTRL | Qt::Key_Comma)}},
    };
    for (const auto& binding : bindings) {
        const int row = HotkeyTable::HotkeyTableInstance::rowOfName(binding.first);
        // A name without a row is reported and skipped; the remaining bindings are still applied
        // and the exit code stays as it is.
        if (row < 0) {
            std::fprintf(stderr, "no hot-key row \"%s\"\n", binding.first);
            continue;
        }
        // Key positions restart at 0 for each command: Redo gets Ctrl+Shift+Z at 0 and Ctrl+Y at
        // 1.
        int index = 0;
        for (const QKeySequence& key : binding.second)
            scheme.table.setKey(row, index++, key);
    }
    return scheme;
}

// The frequency scale of the logarithmic layout: from C0, where its note
// range reads, not from the 1 Hz floor of a logarithmic axis.
LinLogConverter logarithmicLayoutAxis()
{
    // Used both by the logarithmic profile and by the first-start axis in main, so a change here
    // keeps the two in step. The limits span 5000 / 16.35, about 306 to 1 or a little over eight
    // octaves.
    LinLogConverter axis;
    axis.setScaleMode(1, false);
    axis.setRange(true, 16.35, 5000.0);
    return axis;
}

// A window-layout profile: frequency scale, analyzer view and inner window
// layout.
SettingsSchema layoutProfile(bool logarithmic)
{
    SettingsSchema schema;
    // Each constant is a bit position, so a value of 3 would contribute 8. The same three
    // constants are passed to addPartIfIncluded below; a further part needs its bit here as well.
    schema.included = (1 << SettingsSchema::FrequencyScale) | (1 << SettingsSchema::AnalyzerView) |
                      (1 << SettingsSchema::InnerWindowLayout);
    schema.category = "Window Layouts";
    schema.description = logarithmic
                             ? "Logarithmic frequency scale; spectrogram and spectrum in the same orientation; "
                               "musical staff, piano and fundamental pitch line shown."
                             : "Linear frequency scale; spectrogram and spectrum in different orientations; "
                               "staff, piano and fundamental pitch hidden.";

    LinLogConverter axis = logarithmicLayoutAxis();
    // The linear layout takes its axis from the engine, so it follows the program's default
    // without repeating the numbers.
    if (!logarithmic)
        axis = AppEngineImplementation::defaultFrequencyAxis();

    Options::VarnikGraphOptions options(false);
    // Both views, so that their orientations show.
    options.setAnalyzerDisplayMode(3);
    // A reference, like layout below: the edits must reach options itself, and the address of this
    // very object is later handed to the profile.
    Options::AnalyzerDisplayType& display = options.getAnalyzerDisplayType();
    display.setPitchShown(logarithmic);

    Options::WindowLayout& layout = options.getWindowLayout();
    // Written in both cases, so neither layout depends on the initial state of these four bits.
    // The other bits keep their initial values.
    for (int bit : {0, 1, 21, 22})
        layout.windowVisibility.set(bit, logarithmic);
    // The spectrogram flag is the same in both layouts and only the spectrum flag varies: true and
    // true match in the logarithmic layout, true and false differ in the linear one.
    layout.setSpectrogramFrequencyVertical(true);
    layout.spectrumFrequencyVertical = logarithmic;
    ProfileProxies::InnerWindowLayout inner(&options);

    schema.addPartIfIncluded(SettingsSchema::FrequencyScale, &axis);
    schema.addPartIfIncluded(SettingsSchema::AnalyzerView, &display);
    schema.addPartIfIncluded(SettingsSchema::InnerWindowLayout, &inner);
    schema.profile.collectParts(true, true);
    // The parts are locals of this function and were added by address, while schema is returned
    // and outlives them. They are detached only after collectParts has run.
    for (LoadableFromXML* part : std::vector<LoadableFromXML*>{&axis, &display, &inner})
        schema.profile.removePart(part);
    schema.tag = createUniqueId();
    schema.isDefault = true;
    schema.readOnly = true;
    return schema;
}
bool writeText(const QString& path, const std::string& text)
{
    QFile file(path);
    // The write is tried only if opening succeeded. An error result of -1 and a partial count both
    // differ from the text size, so either counts as failure. Without the Text flag, line ends
    // stay as they are in the string.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // Must precede the QGuiApplication constructor, which reads this variable. The offscreen
    // platform needs no display; a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Checked after QGuiApplication has taken its own options out of argc and argv, so an added
    // "-platform minimal" does not count as an argument.
    if (argc != 2) {
        std::fprintf(stderr, "usage: sonvela_settingsgen <Resources folder>\n");
        return 2;
    }

    ColorGradientModel colorMap;
    colorMap.setDefaults();
    addStandard(colorMapSchemes, colorMap);
    FontAndColorSchema fonts;
    fonts.resetToDefaults();
    addStandard(fontAndColorSchemes, fonts);
    addStandard(hotkeySchemes, standardHotkeys());
    ToolbarSchema toolbars;
    toolbars.setDefaults();
    addStandard(toolbarSchemes, toolbars);
    Options::AmbitusData ranges;
    ranges.setDefaults();
    addStandard(ambitusSchemes, ranges);
    Options::ToneGeneratorOptions tone;
    tone.resetToDefaults();
    addStandard(toneGeneratorSchemes, tone);

    // The string is both key and display name; the flag selects the layoutProfile variant.
    for (const auto& entry : {std::make_pair(std::string("Quennel Log Layout"), true),
                              std::make_pair(std::string("Quennel Lin Layout"), false)}) {
        settingsProfiles.schemes[entry.first] = layoutProfile(entry.second);
        settingsProfiles.displayNames[entry.first] = entry.first;
    }
    // Must be spelled exactly like a key from the loop above. If another layout becomes current,
    // firstStartAxis below has to change with it.
    settingsProfiles.setCurrent("Quennel Log Layout");
    settingsProfiles.writeAll = true;

    // A first start has no user settings and runs on this file alone: its
    // frequency scale is the current layout's, so that the views and the
    // toolbar's range boxes show the range the welcome dialog has checked.
    LinLogConverter firstStartAxis = logarithmicLayoutAxis();
    // Declared after the axis whose address it receives, so it is destroyed before that axis.
    Profile defaults;
    for (LoadableFromXML* part : std::vector<LoadableFromXML*>{&firstStartAxis, &colorMapSchemes, &ambitusSchemes, &fontAndColorSchemes,
                                                               &hotkeySchemes, &toolbarSchemes, &toneGeneratorSchemes,
                                                               &settingsProfiles})
        defaults.addPart(part);
    defaults.collectParts(true, true);
    std::string text;
    defaults.saveToString(text, true);
    // The folder must already exist, since QFile creates files but not directories.
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
    bool ok = writeText(folder + "DefaultSettings.sv", text);

    // The slider layout a new file starts with: the slider data's own
    // defaults.
    SliderData sliders;
    Profile sliderLayout;
    sliderLayout.addPart(&sliders);
    sliderLayout.collectParts(true, true);
    std::string sliderText;
    sliderLayout.saveToString(sliderText, true);
    sliderLayout.removePart(&sliders);
    // writeText stands on the left of && so that the second file is attempted even when the first
    // failed. An earlier false still carries through to exit code 1.
    ok = writeText(folder + "DefaultSliderLayout.sv", sliderText) && ok;
    return ok ? 0 : 1;
}
