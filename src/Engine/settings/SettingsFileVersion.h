#pragma once
// The two first steps of every load of a settings text, shared by
// LoadableFromXML and Profile: how much of the text is parsed, and the
// file-version rule. Called on the loading thread inside its
// SettingsLocaleGuard.
namespace AdvXMLParser
{
class Element;
}

// The byte count to parse: `length` when positive, else the length of the
// zero-terminated `text` (which must not be null), capped at INT_MAX.
int settingsTextLength(const char* text, int length);

// Sets currentFileVersion from the root's "releaseVersion"
// (kSettingsReleaseVersion when absent or empty); throws InvalidXMLException
// (template NewerVersion, with the number) for a version above
// kSettingsReleaseVersion, currentFileVersion then holding that number.
void takeSettingsFileVersion(const AdvXMLParser::Element& root);
