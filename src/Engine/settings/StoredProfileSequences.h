#pragma once
// Saving the current settings into a stored profile and applying a stored
// profile to the running application, over a StoredProfileHost.
//
// saveCurrentSettings: the schema's profile is emptied and, for each content
// bit its mask selects (bits 0, 1, 3, 2, 10, 9, 11, 4, 7, 5, 12, 15 in that
// order; with bit 6 every user-settings part instead), the live part is
// registered and its value summary becomes the bit's content description;
// the parts are collected into a new document, the tag is renewed when the
// stored text changed, and the registrations are dropped again so that the
// stored entry never points at parts that may go away.
//
// applyStoredProfile: inside the host's update bracket, a copy of the stored
// document gets the live parts the mask selects (nothing else) and applies
// them; folder and file paths of the live settings are kept (see
// keepLiveFolderPaths), and the toolbars are rebuilt when bit 5 is set. A
// stored document without "releaseVersion" is read as the current format
// (7). With bit 6 the parts are applied as the user's own settings file is
// read (loadingUserSettings): the scheme collections keep their built-in
// schemes and take the profile's user schemes over those of the same name,
// the records keep every value the content does not mention (the default
// formant node among them), and a part whose element the content lacks
// stays as it is.
//
// Profiles from outside (an imported file, a profile list entry, the comment
// of an audio file) must never choose where the program records, exports,
// writes data or which library it loads. The rule: an attribute whose name
// ends in "Folder", "Path", "Dir", "Directory" or "File" names a place in
// the file system (namesFileSystemPlace), unless it holds a truth value
// ("true"/"false") on both sides, which makes it a switch such as
// "useRecordingFolder" or "loopEntireFile". keepLiveFolderPaths puts the
// live values of every such attribute, in every registered part and at any
// depth, into the document before it is applied; restrictToEmbeddableParts
// leaves only the slider and marker parts registered on a profile that comes
// from an audio file's comment.
//
// Exceptions of the parts' readers and writers pass to the caller (the
// update bracket is closed first). GUI thread only.
#include <string>

class Profile;
class SettingsSchema;
class StoredProfileHost;

namespace StoredProfileSequences
{

void saveCurrentSettings(SettingsSchema& schema, StoredProfileHost& host);

void applyStoredProfile(const SettingsSchema& schema, StoredProfileHost& host);

// Whether the attribute name ends in "Folder", "Path", "Dir", "Directory"
// or "File" (the place rule above).
bool namesFileSystemPlace(const std::string& attributeName);

// For every registered part whose element the profile's document holds: the
// place attributes of that element and of its children (paired with the
// live ones by name and position) get the values the live part writes now;
// one the live part does not write is removed, one only the live part writes
// is added. Applying the document then leaves those places as they are. The
// registered parts must be alive.
void keepLiveFolderPaths(Profile& profile);

// Whether a part of that element name may come from an audio file's
// comment: "SliderData" and "FileMarkers".
bool isEmbeddablePart(const std::string& elementName);

// Unregisters every part that isEmbeddablePart refuses; the registered parts
// must be alive.
void restrictToEmbeddableParts(Profile& profile);

} // namespace StoredProfileSequences
