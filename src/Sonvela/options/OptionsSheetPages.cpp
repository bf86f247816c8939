// The application's pages of the options sheet, in list order. Rows of pages
// not yet built are absent; their ids keep their place in the orders below.
#include "customize/ColorSchemeDialog.h"
#include "customize/CustomizeAmbitusViewDialog.h"
#include "customize/CustomizeFontsAndColorsDialog.h"
#include "customize/CustomizeHotkeysDialog.h"
#include "customize/CustomizeOtherDialog.h"
#include "options/AnalyzerInputOptionsDialog.h"
#include "options/AnalyzerOutputOptionsDialog.h"
#include "options/AnalyzerViewSettingsParent.h"
#include "options/NavigationOptionsDialog.h"
#include "options/OptionsSheet.h"
#include "options/PlaybackSettingsDialog.h"
#include "options/RecordingSettingsDialog.h"
#include "options/ScaleOptionsDialog.h"
#include "options/SliderOptionsDialog.h"

namespace
{
QString iconPath(const char* name)
{
    return QStringLiteral(":/res/icohd_%1_512@2x.png").arg(QLatin1String(name));
}

QString highlightedIconPath(const char* name)
{
    return QStringLiteral(":/res/icohd_%1_512_h@2x.png").arg(QLatin1String(name));
}

// Fills the parts that every row has and derives both icons from the one name. helpTopicOf and
// deviceListener stay empty, so a page that needs them sets them on the returned row before it is
// pushed into the table.
OptionsPageRow row(int id, const char* icon, const char* helpTopic,
                   std::function<OptionsPage*(OptionsSheet& sheet)> make)
{
    OptionsPageRow entry;
    entry.id = id;
    entry.make = std::move(make);
    entry.icon = iconPath(icon);
    entry.highlightedIcon = highlightedIconPath(icon);
    entry.helpTopic = QString::fromLatin1(helpTopic);
    return entry;
}
} // namespace

// Builds a new table at each call. The makers and links are only stored here and run later, when
// they are given a sheet. The order of the push_back calls is the list order, and it differs from
// the ids: page 7 is row 6, page 10 row 7, page 13 row 8, page 8 row 9, page 9 row 10 and page 11
// row 11. Code that needs a row must look it up by id.
OptionsPageTable OptionsSheet::standardPages()
{
    OptionsPageTable table;

    OptionsPageRow recording = row(1, "record_opt", "main_recording_settings", [](OptionsSheet& sheet) {
        return new RecordingSettingsParent(sheet.deviceParent(), &sheet.services());
    });
    // The listener here is the inner dialog, not the page that the maker returns. The static_cast
    // holds only while this row's maker builds a RecordingSettingsParent, so change the two
    // together.
    recording.deviceListener = [](OptionsPage* page) -> DeviceOptionsDialogListener* {
        return static_cast<RecordingSettingsParent*>(page)->recordingDialog();
    };
    table.rows.push_back(recording);

    OptionsPageRow playback = row(2, "playback_opt", "main_playback_settings", [](OptionsSheet& sheet) {
        return new PlaybackSettingsDialog(sheet.deviceParent());
    });
    // This page is its own listener. The cast to the concrete class is needed first, because
    // OptionsPage alone does not lead to the listener base.
    playback.deviceListener = [](OptionsPage* page) -> DeviceOptionsDialogListener* {
        return static_cast<PlaybackSettingsDialog*>(page);
    };
    table.rows.push_back(playback);

    OptionsPageRow analyzer = row(3, "analyzer_opt", "main_analyzer_settings", [](OptionsSheet& sheet) {
        return new AnalyzerInputOptionsDialog(sheet.deviceParent());
    });
    analyzer.deviceListener = [](OptionsPage* page) -> DeviceOptionsDialogListener* {
        return static_cast<AnalyzerInputOptionsDialog*>(page);
    };
    table.rows.push_back(analyzer);

    OptionsPageRow analyzerView = row(4, "analyzer_view", "main_analyzer_output", [](OptionsSheet& sheet) {
        return new AnalyzerViewSettingsParent(&sheet);
    });
    // Reads the tab at the time of the call, so the topic follows the tab that is open. Index 1
    // gives "main_egg_display"; any other index, also -1 for no tab, gives the row's usual topic.
    analyzerView.helpTopicOf = [](OptionsPage* page) {
        auto* view = static_cast<AnalyzerViewSettingsParent*>(page);
        return view->m_tabWidget->currentIndex() == 1 ? QStringLiteral("main_egg_display")
                                                      : QStringLiteral("main_analyzer_output");
    };
    table.rows.push_back(analyzerView);

    table.rows.push_back(row(5, "colorscheme", "main_colormap_editor", [](OptionsSheet& sheet) {
        return new ColorSchemeDialog(&sheet);
    }));

    table.rows.push_back(row(6, "scale", "main_scale_settings", [](OptionsSheet& sheet) {
        return new ScaleOptionsDialog(&sheet, sheet.services());
    }));

    table.rows.push_back(row(7, "notes", "main_note_sliders", [](OptionsSheet& sheet) {
        return new SliderOptionsDialog(&sheet);
    }));

    table.rows.push_back(row(10, "ambitus", "main_ambitus", [](OptionsSheet& sheet) {
        return new CustomizeAmbitusViewDialog(&sheet);
    }));

    table.rows.push_back(row(13, "navigation", "main_navigation", [](OptionsSheet& sheet) {
        return new NavigationOptionsDialog(&sheet, sheet.services());
    }));

    table.rows.push_back(row(8, "keyboard", "main_keyboard_shortcuts", [](OptionsSheet& sheet) {
        return new CustomizeHotkeysDialog(&sheet, sheet.services());
    }));

    table.rows.push_back(row(9, "fonts", "main_fonts_and_colors", [](OptionsSheet& sheet) {
        return new CustomizeFontsAndColorsDialog(&sheet);
    }));

    table.rows.push_back(row(11, "advanced_settings", "main_advanced_settings", [](OptionsSheet& sheet) {
        return new CustomizeOtherDialog(&sheet, sheet.services());
    }));
    // A colour picked on the Acoustic tab's swatches is an edit of the fonts
    // and colours page's scheme.
    table.linkPages = [](OptionsSheet& sheet) {
        // The casts give null when a page is absent or of another class, as with a table that has
        // other rows. The link is made only when both ends exist, which is why it has to wait
        // until all pages are built.
        auto* view = dynamic_cast<AnalyzerViewSettingsParent*>(sheet.page(4));
        auto* fonts = dynamic_cast<CustomizeFontsAndColorsDialog*>(sheet.page(9));
        if (view && fonts)
            view->m_acousticSettings->setSchemeEditor(fonts);
    };
    // Start code 12 opens the advanced settings at their vowel-chart options.
    table.afterStart = [](OptionsSheet& sheet, int startCode) {
        if (startCode == 12)
            if (auto* advanced = dynamic_cast<CustomizeOtherDialog*>(sheet.page(11)))
                advanced->scrollToVowelChartOptions();
    };

    // Navigation, colour map, advanced settings, fundamental ranges, fonts
    // and colours, keyboard shortcuts, overtone sliders, frequency scale,
    // analyzer view, analyzer settings, recording, playback.
    table.deletionOrder = {13, 5, 11, 10, 9, 8, 7, 6, 4, 3, 1, 2};
    return table;
}
