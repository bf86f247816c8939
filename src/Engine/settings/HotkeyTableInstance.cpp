/*
 * Ties table rows to commands, keys and profiles, and stores the keys in XML by name instead of
 * row number. Rows below firstProfileSlotRow are fixed commands and group headings; the rows after
 * them are slots handed to profile names as they turn up. Keys lie in one flat array, keysPerRow
 * places to a row. A slot assignment is recorded in profileSlots, slotProfiles and slotUsed, which
 * have to change together. Reading clears the table and assigns slots anew, so a profile may come
 * back on another row.
 */
#include "settings/HotkeyTableInstance.h"

#include "commands/CommandIds.h"
#include "settings/HotkeyProfileLookup.h"
#include "xml/AdvXMLParser.h"

#include <QString>

#include <cstdio>

namespace HotkeyTable
{

namespace
{
// One fixed row. Its position matters as well: name ids are firstNameId + row, so inserting a row
// shifts the id of each row after it, and the string table has to follow.
struct RowDefinition
{
    // Also the key in stored files, so a renamed row no longer finds the shortcuts saved under its
    // old name.
    const char* name;
    // CommandIdCount stands in for a command id in the group headings and in a few ordinary rows
    // such as "Loop playback".
    int commandId;
    bool isGroup;
};

// Slot rows get their command ids by counting up from ID_PROFILES_PROFILE00; with more rows than
// profile commands the count would run past the last of them.
static_assert(HotkeyTableInstance::profileSlotCount == ProfileSlotCount,
              "one table row per profile command");

// The command rows, in table order; the profile slots follow them.
const RowDefinition commandRows[HotkeyTableInstance::firstProfileSlotRow] = {
    {"File", CommandIdCount, true},
    {"New", ID_FILE_NEW, false},
    {"Open", ID_FILE_OPEN, false},
    {"Close", ID_FILE_CLOSE, false},
    {"LoadedFileInfo", ID_FILE_FILEINFO, false},
    {"Save", ID_FILE_SAVE, false},
    {"Save As", ID_FILE_SAVE_AS, false},
    {"Save All", ID_FILE_SAVEALL, false},
    {"Save Slider Layout", ID_FILE_SAVESLIDERLAYOUT, false},
    {"Export Image", ID_FILE_SAVESCREENSHOT, false},
    {"Export Data", ID_FILE_EXPORTDATA, false},
    {"Screenshot Hotkey", ID_TAKE_SCREENSHOT, false},
    {"Export Data Hotkey", ID_FILE_SAVEDATAPOINT, false},
    {"Exit", ID_APP_EXIT, false},
    {"Edit", CommandIdCount, true},
    {"Undo", ID_EDIT_UNDO, false},
    {"Redo", ID_EDIT_REDO, false},
    {"Cut", ID_EDIT_CUT, false},
    {"Copy", ID_EDIT_COPY, false},
    {"Paste", ID_EDIT_PASTE, false},
    {"Delete", ID_EDIT_CLEAR, false},
    {"Crop to selection", ID_EDIT_CROPTOSELECTION, false},
    {"Select All", ID_EDIT_SELECT_ALL, false},
    {"Select Visible", ID_SELECTVISIBLERANGE, false},
    {"Select Add Left", ID_SHIFTADDSELECTIONLEFT, false},
    {"Select Add Right", ID_SHIFTADDSELECTIONRIGHT, false},
    {"Set selection", ID_EDIT_SETSELECTION, false},
    {"Reset selection", ID_TOOLS_CLEARSELECTION, false},
    {"Lock selection", ID_EDIT_LOCKSELECTION, false},
    {"Normalize", ID_EDIT_NORMALIZEVOLUME, false},
    {"FadeIn", ID_EDIT_FADEIN, false},
    {"FadeOut", ID_EDIT_FADEOUT, false},
    {"Replace with silence", ID_EDIT_REPLACEWITHSILENCE, false},
    {"Insert silence", ID_EDIT_INSERTSILENCE, false},
    {"Reinsert silence", ID_EDIT_REINSERTSILENCE, false},
    {"Generate sound", ID_EDIT_GENERATESOUND, false},
    {"View", CommandIdCount, true},
    {"Zoom in", ID_TOOLS_ZOOMIN, false},
    {"Zoom out", ID_TOOLS_ZOOMOUT, false},
    {"Zoom to fit selection", ID_TOOLS_ZOOMTOSELECTION, false},
    {"Zoom out fully", ID_VIEW_ZOOMOUTFULLY, false},
    {"Center on reticule", ID_TOOLS_CENTER_ON_RETICULE, false},
    {"Timeline", ID_VIEW_TIMERULER, false},
    {"Waveform", ID_VIEW_WAVEVIEW, false},
    {"Staff View", ID_VIEW_AMBITUSVIEW, false},
    {"Piano View", ID_VIEW_PIANO, false},
    {"Status Bar", ID_VIEW_STATUSBAR, false},
    {"FileMarkerList", ID_VIEW_MARKERLIST, false},
    {"VowelChart", ID_VIEW_VOWELCHART, false},
    {"AnalysisView", ID_VIEW_ANALYSIS, false},
    {"Waveform Time Scale", CommandIdCount, false},
    {"Frequency Scale", ID_VIEW_FREQUENCYSCALE, false},
    {"Spectrum Intensity Scale", ID_VIEW_INTENSITYSCALE, false},
    {"Spectrogram Time Scale", ID_VIEW_FREQVIEWSCALE, false},
    {"Reset Window Layout", ID_VIEW_RESETWINDOWLAYOUT, false},
    {"Delete All Rulers", ID_FREQSCALE_DELETEALLRULERS, false},
    {"Toggle Language", ID_TOGGLE_LANGUAGE, false},
    {"Reload Language", ID_HELP_RELOAD_TRANSLATION, false},
    {"Full Screen", ID_VIEW_FULLSCREEN, false},
    {"Filters", CommandIdCount, true},
    {"Add Filter", ID_FILTER_ADD_FILTER, false},
    {"Delete All Filters", ID_FILTER_DELETEALL, false},
    {"Enable Realtime Preview", ID_FILTER_FILTERPLAYBACK, false},
    {"Apply Filters Permanently", ID_FILTER_APPLYFILTERS, false},
    {"Filter Additively", ID_FILTER_ISINCLUSIVE, false},
    {"Filter Subtractively", ID_FILTER_ISEXCLUSIVE, false},
    {"Create Spectrum Filters", ID_FILTER_CREATE_LTAS_FILTERS, false},
    {"Markers", CommandIdCount, true},
    {"Add and edit Marker", ID_MARKER_ADDANDEDIT, false},
    {"Add Marker", ID_MARKER_ADD, false},
    {"Add Range Marker", ID_MARKER_INSERTRANGEMARKER, false},
    {"Add Thumb up Marker", ID_MARKER_THUMB_UP, false},
    {"Add Thumb down Marker", ID_MARKER_THUMB_DOWN, false},
    {"Delete Marker", ID_MARKER_DELETE, false},
    {"Go To Previous Marker", ID_MARKER_PREVIOUS, false},
    {"Go To Next Marker", ID_MARKER_NEXT, false},
    {"Zoom To Previous Marker", ID_MARKERS_ZOOMTOPREVIOUSMARKER, false},
    {"Zoom To Next Marker", ID_MARKERS_ZOOMTONEXTMARKER, false},
    {"Merge Markers", ID_MARKERS_MERGE, false},
    {"Search Markers", ID_MARKER_SEARCH, false},
    {"Edit Current Marker", ID_MARKER_EDITCURRENT, false},
    {"Edit File Description", ID_MARKER_EDITFILEDESCRIPTION, false},
    {"Zoom to Current Marker", ID_MARKERS_ZOOMTOCURRENTMARKER, false},
    {"Activate Marker 1", ID_MARKER_ACTIVATEMARKER1, false},
    {"Activate Marker 2", ID_MARKER_ACTIVATEMARKER2, false},
    {"Activate Marker 3", ID_MARKER_ACTIVATEMARKER3, false},
    {"Activate Marker 4", ID_MARKER_ACTIVATEMARKER4, false},
    {"Activate Marker 5", ID_MARKER_ACTIVATEMARKER5, false},
    {"Activate Marker 6", ID_MARKER_ACTIVATEMARKER6, false},
    {"Activate Marker 7", ID_MARKER_ACTIVATEMARKER7, false},
    {"Activate Marker 8", ID_MARKER_ACTIVATEMARKER8, false},
    {"Activate Marker 9", ID_MARKER_ACTIVATEMARKER9, false},
    {"Activate Marker 10", ID_MARKER_ACTIVATEMARKER10, false},
    {"Tools", CommandIdCount, true},
    {"Rewind to start of file", ID_TOOLS_REWIND_START_OF_FILE, false},
    {"Rewind to start", ID_TOOLS_REWIND_TO_START, false},
    {"Rewind page", ID_TOOLS_REWIND_PAGE, false},
    {"Rewind", ID_TOOLS_REWIND, false},
    {"Play and Stop", ID_TOOLS_PLAY, false},
    {"Stop", ID_TOOLS_STOPANALYZER, false},
    {"Record", ID_TOOLS_STARTANALYZER, false},
    {"Forward", ID_TOOLS_FORWARD, false},
    {"Forward page", ID_TOOLS_FORWARD_PAGE, false},
    {"Forward to end", ID_TOOLS_FORWARD_TO_END, false},
    {"Forward to end of file", ID_TOOLS_FORWARD_END_OF_FILE, false},
    {"Replay last take", ID_REPLAYLASTTAKE, false},
    {"UseVideo", ID_TOOLS_USE_VIDEO, false},
    {"Loop playback", CommandIdCount, false},
    {"Play Selected Tones", ID_TOOLS_STARTTONEGENERATOR, false},
    {"Stop Playing Tones", ID_TOOLS_STOPTONEGENERATOR, false},
    {"Deselect all Tones", ID_TOOLS_DESELECTALLTONES, false},
    {"ProfileManager", ID_TOOLS_MANAGEPROFILES, false},
    {"Options", ID_TOOLS_OPTIONS, false},
    {"Volume", CommandIdCount, true},
    {"Increase input volume", ID_VOLUME_INCREASEINPUT, false},
    {"Decrease input volume", ID_VOLUME_DECREASEINPUT, false},
    {"Increase output volume", ID_VOLUME_INCREASEOUTPUT, false},
    {"Decrease output volume", ID_VOLUME_DECREASEOUTPUT, false},
    {"Video", CommandIdCount, true},
    {"Go To Previous Frame", ID_VIDEO_GOTO_PREVIOUS_FRAME, false},
    {"Go To Next Frame", ID_VIDEO_GOTO_NEXT_FRAME, false},
    {"Window", CommandIdCount, true},
    {"NewWindowOnCurrentSelection", ID_WINDOW_NEWWINDOWOFCURRENTFILE, false},
    {"Tile horizontally", ID_WINDOW_TILEHORIZONTALLY, false},
    {"Tile vertically", ID_WINDOW_TILEVERTICALLY, false},
    {"Maximize current window", ID_WINDOW_TILING_OFF, false},
    {"Close all", ID_WINDOW_CLOSE_ALL, false},
    {"Close all but active", ID_WINDOW_CLOSEALLBUTACTIVE, false},
    {"Rovarezi Sliders", CommandIdCount, true},
    {"Show Sliders", ID_SLIDERS_SHOWSLIDERS, false},
    {"Insert Rovarezi Slider", ID_INSERTNOTESLIDER, false},
    {"Use Note Transcription Tool", ID_USE_TRANSCRIBE_TOOL, false},
    {"Fix Sliders on Screen", ID_TOOLBAR_FIXSLIDERSONSCREEN, false},
    {"Display", CommandIdCount, true},
    {"Toggle Spectrum", ID_TOOLBAR_ANALYZER_SPECTRUM, false},
    {"Toggle Spectrogram", ID_DISPLAY_SPECTROGRAM, false},
    {"Toggle Pitch", ID_DISPLAY_PITCH, false},
    {"Toggle Average Spectrum", ID_DISPLAY_AVERAGESPECTRUM, false},
    {"Toggle Normalized Spectrum", ID_NORMALIZESPECTRUM, false},
    {"Disable Analyzer Display", ID_DISPLAY_ANALYZER_OFF, false},
    {"Show Spectrogram", ID_DISPLAY_SHOWONLYSPECTROGRAM, false},
    {"Show Spectrum", ID_DISPLAY_SHOWONLYSPECTRUM, false},
    {"Show Spectrogram and Spectrum", ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM, false},
    {"Linear Scale", ID_TOOLBAR_SCALELINEAR, false},
    {"Log Scale", ID_TOOLBAR_SCALELOG, false},
    {"Vertical Scale", CommandIdCount, false},
    {"Horizontal Scale", CommandIdCount, false},
    {"Show Notename", ID_TOOLBAR_SHOW_NOTENAME, false},
    {"Show Frequency", ID_TOOLBAR_SHOW_FREQUENCY, false},
    {"Use sharp accidental", ID_USESHARPACCIDENTAL, false},
    {"Transparent Sliders", ID_TOOLBAR_DRAW_TRANSPARENT, false},
    {"Snap to tempered", ID_TOOLBAR_SNAPTOTEMPERED, false},
    {"Draw tempered lines", ID_TOOLBAR_DRAWTEMPERED, false},
    {"Option Pages", CommandIdCount, true},
    {"Recording Settings", ID_OPTIONS_AUDIO, false},
    {"Playback Settings", ID_OPTIONS_DEVICE, false},
    {"Analyzer Settings", ID_OPTIONS_ANALYZER, false},
    {"Analyzer View", ID_OPTIONS_ANALYZERVIEW, false},
    {"Colormap Editor", ID_OPTIONS_COLORMAP, false},
    {"Scale", ID_OPTIONS_SCALE, false},
    {"Sliders", ID_OPTIONS_SLIDERS, false},
    {"Quennel", CommandIdCount, true},
    {"Quennel Options", ID_TOOLS_QUENNELOPTIONS, false},
    {"Display F1", ID_QN_DISPLAY_F1, false},
    {"Display F2", ID_QN_DISPLAY_F2, false},
    {"Display F3", ID_QN_DISPLAY_F3, false},
    {"Display F4", ID_QN_DISPLAY_F4, false},
    {"Display F5", ID_QN_DISPLAY_F5, false},
    {"Display F6", ID_QN_DISPLAY_F6, false},
    {"Display F7", ID_QN_DISPLAY_F7, false},
    {"Display F8", ID_QN_DISPLAY_F8, false},
    {"Help", ID_HELP, false},
    {"Raise Criterion Level", ID_QN_RAISECRITERIONLEVEL, false},
    {"Lower Criterion Level", ID_QN_LOWERCRITERIONLEVEL, false},
    {"Scroll EGG Audio Left", ID_QN_SCROLL_EGGAUDIO_LEFT, false},
    {"Scroll EGG Audio Right", ID_QN_SCROLL_EGGAUDIO_RIGHT, false},
    {"File Export", CommandIdCount, true},
    {"Save As Wav", ID_FILE_SAVEAS_WAV, false},
    {"Save As Flac", ID_FILE_SAVEAS_FLAC, false},
    {"Save As Ogg", ID_FILE_SAVEAS_OGG, false},
    {"Save As Mp3", ID_FILE_SAVEAS_MP3, false},
    {"Save As Mp4 Video", ID_FILE_SAVEAS_MP4, false},
    {"Send Email As Ogg", ID_SENDEMAIL_AS_OGG, false},
    {"Send Email As Mp3", ID_SENDEMAIL_AS_MP3, false},
    {"Save Copy As Ogg", ID_SAVE_COPY_AS_OGG, false},
    {"Save Copy As Mp3", ID_SAVE_COPY_AS_MP3, false},
    {"Profiles", CommandIdCount, true},
};

// Builds the slot names once and keeps them, so that rowName can return a plain pointer for slot
// rows too. Slot 0 is "SelectProfile00", slot 7 "SelectProfile07".
struct SlotNames
{
    // Sixteen characters fit exactly: 13 for "SelectProfile", two digits and the terminator. A
    // three-digit slot would be cut short, 100 ending up with the same name as slot 10.
    char names[HotkeyTableInstance::profileSlotCount][16];
    SlotNames()
    {
        for (int slot = 0; slot < HotkeyTableInstance::profileSlotCount; ++slot)
            std::snprintf(names[slot], sizeof names[slot], "SelectProfile%02d", slot);
    }
};

const SlotNames& slotNames()
{
    static const SlotNames names;
    return names;
}

// The reverse of rowName, built on first use. It covers the slot names as well as the command
// names. emplace keeps the first row of a name, so names must be unique for each row to be found.
const std::map<std::string, int>& rowsByName()
{
    static const std::map<std::string, int> rows = [] {
        std::map<std::string, int> byName;
        for (int row = 0; row < HotkeyTableInstance::rowCount; ++row)
            byName.emplace(HotkeyTableInstance::rowName(row), row);
        return byName;
    }();
    return rows;
}

bool isValidInstanceRow(int row)
{
    return row >= 0 && row < HotkeyTableInstance::rowCount;
}

// A text that names no key gives an empty sequence or one holding
// Qt::Key_unknown; neither may take one of the row's places.
bool isUsableKey(const QKeySequence& key)
{
    if (key.isEmpty())
        return false;
    // A sequence can hold several key combinations, and one unknown part rejects the whole. The
    // modifier bits are masked off first, so that Ctrl with an unknown key is caught too.
    for (int i = 0; i < key.count(); ++i) {
        if ((key[i] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown)
            return false;
    }
    return true;
}

void setTextAttribute(AdvXMLParser::Element& element, const std::string& name, const std::string& value)
{
    AdvXMLParser::setNodeText(element.getOrAddAttribute(name), value);
}

bool startsWithValue(const std::string& attributeName)
{
    // Accepts "value", "value1" and "value12" alike. A name shorter than five characters just
    // compares unequal, and position 0 is valid even for an empty one.
    return attributeName.compare(0, 5, "value") == 0;
}
} // namespace

HotkeyTableInstance::HotkeyTableInstance()
{
    for (int row = 0; row < rowCount; ++row) {
        nameIds[row] = firstNameId + row;
        if (row < firstProfileSlotRow) {
            commandIds[row] = commandRows[row].commandId;
            isGroup[row] = commandRows[row].isGroup;
        } else {
            // The profile command ids must be consecutive: the third slot row, firstProfileSlotRow
            // + 2, gets ID_PROFILES_PROFILE00 + 2.
            commandIds[row] = ID_PROFILES_PROFILE00 + (row - firstProfileSlotRow);
            isGroup[row] = false;
        }
        slotUsed[row] = false;
    }
}

HotkeyTableInstance::~HotkeyTableInstance() = default;

const char* HotkeyTableInstance::rowName(int row)
{
    // Callers must rule out a bad row or test for null before building a std::string from the
    // result.
    if (!isValidInstanceRow(row))
        return nullptr;
    if (row < firstProfileSlotRow)
        return commandRows[row].name;
    return slotNames().names[row - firstProfileSlotRow];
}

int HotkeyTableInstance::rowOfName(const std::string& name)
{
    const auto& rows = rowsByName();
    auto found = rows.find(name);
    return found == rows.end() ? -1 : found->second;
}

// Empties the keys and all three records of the slot assignments. Name ids, command ids and group
// flags are left alone.
void HotkeyTableInstance::clear()
{
    for (QKeySequence& key : keys)
        key = QKeySequence();
    profileSlots.clear();
    slotProfiles.clear();
    for (bool& used : slotUsed)
        used = false;
}

// Gives the profile the lowest free slot row. Nothing happens when it already has one or when the
// slots are full, and neither case is reported; profileSlotOf tells the outcome. If the first two
// slots are taken and the first is then released, the next new profile gets the first.
void HotkeyTableInstance::assignProfileSlot(const std::string& profileName)
{
    if (profileSlots.size() >= static_cast<std::size_t>(profileSlotCount) ||
        profileSlots.find(profileName) != profileSlots.end())
        return;
    for (int row = firstProfileSlotRow; row < rowCount; ++row) {
        if (slotUsed[row])
            continue;
        slotUsed[row] = true;
        // Both directions are stored: reading looks up the row by profile, writing looks up the
        // profile by row.
        profileSlots[profileName] = row;
        slotProfiles[row] = profileName;
        return;
    }
}

// readFromXML passes the result straight to its row check, so noProfileSlot has to lie outside the
// valid rows.
int HotkeyTableInstance::profileSlotOf(const std::string& profileName) const
{
    auto found = profileSlots.find(profileName);
    return found == profileSlots.end() ? noProfileSlot : found->second;
}

// Undoes assignProfileSlot in all three records and makes the row available again. Only the
// binding goes; the keys in the row stay. An unknown profile name changes nothing.
void HotkeyTableInstance::releaseProfileSlot(const std::string& profileName)
{
    auto found = profileSlots.find(profileName);
    if (found == profileSlots.end())
        return;
    const int row = found->second;
    if (isValidInstanceRow(row))
        slotUsed[row] = false;
    slotProfiles.erase(row);
    profileSlots.erase(found);
}

std::string HotkeyTableInstance::getProfileNameForSlot(int row) const
{
    auto found = slotProfiles.find(row);
    return found == slotProfiles.end() ? std::string() : found->second;
}

// Null has three causes: no lookup is registered, the row has no profile name, or no stored
// profile has that name. The profile is looked up afresh on each call, so a deleted one is not
// handed out from a stale pointer.
SettingsSchema* HotkeyTableInstance::getProfileForSlot(int row) const
{
    const HotkeyProfileLookup* lookup = HotkeyProfileLookup::current();
    if (!lookup)
        return nullptr;
    const std::string profileName = getProfileNameForSlot(row);
    if (profileName.empty())
        return nullptr;
    return lookup->findProfile(profileName);
}

// Finds the lowest empty place, which may be a gap before places still in use. The result -1
// stands for a full row as well as for a row outside the table.
int HotkeyTableInstance::firstFreeKeyIndex(int row) const
{
    if (!isValidInstanceRow(row))
        return -1;
    for (int index = 0; index < keysPerRow; ++index) {
        // Place 1 of row 3, for example, is element 3 * keysPerRow + 1.
        if (keys[row * keysPerRow + index].isEmpty())
            return index;
    }
    return -1;
}

// Frees a key in the whole table, slot rows included. Only an equal sequence matches: removing
// "Ctrl+K" leaves "Ctrl+K, Ctrl+C" in place. Later keys do not move up, so place 0 of a row can be
// empty while place 1 is not.
void HotkeyTableInstance::removeKeyEverywhere(const QKeySequence& key)
{
    if (key.isEmpty())
        return;
    for (QKeySequence& place : keys) {
        if (place == key)
            place = QKeySequence();
    }
}

QKeySequence HotkeyTableInstance::keyAt(int row, int index) const
{
    if (!isValidInstanceRow(row) || index < 0 || index >= keysPerRow)
        return QKeySequence();
    return keys[row * keysPerRow + index];
}

// Overwrites the place, and an empty key clears it. Whether another row already uses the key is
// not checked; to keep a key unique, call removeKeyEverywhere before this.
void HotkeyTableInstance::setKey(int row, int index, const QKeySequence& key)
{
    if (!isValidInstanceRow(row) || index < 0 || index >= keysPerRow)
        return;
    keys[row * keysPerRow + index] = key;
}

void HotkeyTableInstance::readFromXML(const AdvXMLParser::Element& element)
{
    // Keys are only added to free places below, so old ones left here would mix with the new and
    // take up their room.
    clear();
    for (const AdvXMLParser::XMLNode* node : element.children) {
        if (!node->isType(AdvXMLParser::ELEMENT_NODE))
            continue;
        const auto* child = static_cast<const AdvXMLParser::Element*>(node);
        const std::string name = child->getAttribute("name")->getValue();
        if (name.empty())
            continue;
        // Stays -1 for an element that is neither "Hotkey" nor "Profile", which the row check
        // below then skips.
        int row = -1;
        if (child->getName() == "Hotkey") {
            row = rowOfName(name);
        } else if (child->getName() == "Profile") {
            // Assigning returns nothing, so the row is looked up afterwards. That also lets a
            // second "Profile" element of the same name reach the row it already has, and skips
            // the element when no slot is left.
            assignProfileSlot(name);
            row = profileSlotOf(name);
        }
        if (!isValidInstanceRow(row))
            continue;
        // Every "value..." attribute counts, wherever "name" stands among
        // them; a second element for the same row fills the places left.
        for (const AdvXMLParser::Attribute* attribute : child->attributes) {
            if (!startsWithValue(attribute->getName()))
                continue;
            const std::string text = attribute->getValue();
            if (text.empty())
                continue;
            // The portable form is the one writeToXML produces. Native text varies with platform
            // and language, so a file could not be read back everywhere.
            const QKeySequence key = QKeySequence::fromString(QString::fromUtf8(text.c_str()),
                                                              QKeySequence::PortableText);
            if (!isUsableKey(key))
                continue;
            // The order of the attributes decides the place, not the number in their names: a lone
            // "value2" lands in place 0. Once the row is full, its remaining keys are dropped.
            const int index = firstFreeKeyIndex(row);
            if (index < 0)
                break;
            keys[row * keysPerRow + index] = key;
        }
    }
}

void HotkeyTableInstance::writeToXML(AdvXMLParser::Element& element) const
{
    // May be null while the profile list is not available; the slot rows below then follow a
    // different rule.
    const HotkeyProfileLookup* lookup = HotkeyProfileLookup::current();
    for (int row = 0; row < rowCount; ++row) {
        // A slot without keys is left out too, so its profile binding is not stored and does not
        // survive a round trip.
        if (isGroup[row] || rowIsEmpty(row))
            continue;
        const bool slotRow = isProfileSlotRow(row);
        std::string name;
        if (slotRow) {
            // With a lookup, the slot needs a name whose profile still exists. Without one,
            // existence cannot be tested and slotUsed alone decides, so saving at such a time does
            // not lose the bindings.
            name = getProfileNameForSlot(row);
            // A slot whose profile was deleted would bind the keys to a
            // profile that a later file may bring under the same name.
            if (lookup ? (name.empty() || !lookup->findProfile(name)) : !slotUsed[row])
                continue;
        } else {
            // Never null here, because the loop stays within the table.
            name = rowName(row);
        }
        AdvXMLParser::Element& child = *element.addElement(slotRow ? "Profile" : "Hotkey");
        setTextAttribute(child, "name", name);
        int counter = 0;
        for (int index = 0; index < keysPerRow; ++index) {
            const QKeySequence& key = keys[row * keysPerRow + index];
            if (key.isEmpty())
                continue;
            // The number counts the keys written after place 0, not the place. If place 0 is
            // empty, the key in place 1 is written as "value1" and, as the first attribute read,
            // comes back in place 0.
            const std::string attributeName = index == 0 ? std::string("value") : "value" + std::to_string(++counter);
            setTextAttribute(child, attributeName, key.toString(QKeySequence::PortableText).toUtf8().toStdString());
        }
    }
}

// Looks at all places, since the first can be empty while a later one holds a key. A row outside
// the table counts as empty, because keyAt answers an empty key for it.
bool HotkeyTableInstance::rowIsEmpty(int row) const
{
    for (int index = 0; index < keysPerRow; ++index) {
        if (!keyAt(row, index).isEmpty())
            return false;
    }
    return true;
}

std::string HotkeyTableInstance::getRootElementName() const
{
    // The table's own element name; within a scheme the table is stored in a child called
    // "Hotkeys2" instead.
    return "HotkeyTable2";
}

} // namespace HotkeyTable
