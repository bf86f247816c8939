#pragma once
// The parts of a stored profile that are pieces of the live state rather
// than settings records of their own. Each proxy is a LoadableFromXML with a
// fixed element name: reading an element changes the live state, writing
// fills an element from it, so a Profile collects and applies it like any
// other part.
//
//  InnerWindowLayout       "InnerWindowLayout": the options record's window
//                          layout (child "Layout"), the analyzer display mode,
//                          the visible marker kinds and the cursor flags
//  AuxWindowLayoutProxy    "AuxWindowLayout": the placement of the auxiliary
//                          windows, through the host's main window
//  SliderSettings          "SliderSettings": label and display switches of
//                          the current slider data and fixed/temporal mode
//  SliderLayout            "SliderLayout": its sliders
//  RulerLayout             "RulerLayout": its rulers, filters and file format
//  TimeZoom                "TimeZoom": the active view's visible time span
//  FontAndColorSchemeProxy the current font-and-colour scheme (also laid
//                          onto the live colour and font tables)
//  ToolbarSchemeProxy      the current toolbar scheme (also copied into the
//                          live toolbar table)
//
// None refuses saving. Missing elements and attributes leave the live state
// as it was, except that the time zoom asks for a view update and the window
// layout re-applies the display mode; errors of the records' own readers
// pass to the caller. The proxies own nothing they adapt (the scheme proxies
// own one private scheme); the options record, the collections and the host
// must outlive them. GUI thread only.
#include "settings/FontAndColorSchemaSchemes.h"
#include "settings/LoadableFromXML.h"
#include "settings/SchemaManagerProxy.h"
#include "settings/ToolbarSchemaSchemes.h"

#include <string>

class ProfileProxyHost;

namespace Options
{
class VarnikGraphOptions;
}

namespace ProfileProxies
{

class InnerWindowLayout : public LoadableFromXML
{
public:
    explicit InnerWindowLayout(Options::VarnikGraphOptions* options);
    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

private:
    Options::VarnikGraphOptions* options; // not owning
};

class AuxWindowLayoutProxy : public LoadableFromXML
{
public:
    explicit AuxWindowLayoutProxy(ProfileProxyHost* host);
    void readFromXML(const AdvXMLParser::Element& element) override;
    // Writes nothing without a main window.
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

private:
    ProfileProxyHost* host; // not owning
};

class SliderSettings : public LoadableFromXML
{
public:
    explicit SliderSettings(ProfileProxyHost* host);
    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

private:
    ProfileProxyHost* host; // not owning
};

class SliderLayout : public LoadableFromXML
{
public:
    explicit SliderLayout(ProfileProxyHost* host);
    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

private:
    ProfileProxyHost* host; // not owning
};

class RulerLayout : public LoadableFromXML
{
public:
    explicit RulerLayout(ProfileProxyHost* host);
    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

private:
    ProfileProxyHost* host; // not owning
};

class TimeZoom : public LoadableFromXML
{
public:
    explicit TimeZoom(ProfileProxyHost* host);
    // "desiredTimeRange" above 0 with an active view: that span centred on
    // the view's cursor. Always asks for a view update.
    void readFromXML(const AdvXMLParser::Element& element) override;
    // The same for a span in seconds.
    void setDesiredTimeRange(double seconds);
    // The active view's span, 1.0 without one.
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;
    // The span as "%.1fs" ("1.0s" without a view).
    std::string getValueSummary() const override;

private:
    double currentSpan() const;
    ProfileProxyHost* host; // not owning
};

class FontAndColorSchemeProxy : public SchemaManagerProxy<FontAndColorSchemaManager, FontAndColorSchema>
{
public:
    FontAndColorSchemeProxy(FontAndColorSchemaManager* manager, Options::VarnikGraphOptions* options);
    FontAndColorSchemeProxy(const FontAndColorSchemeProxy&) = delete;
    FontAndColorSchemeProxy& operator=(const FontAndColorSchemeProxy&) = delete;
    // Then the live colour table becomes the scheme's colours with the
    // spectrogram colour map's linked colours laid over them, and the live
    // fonts the scheme's fonts.
    void readFromXML(const AdvXMLParser::Element& element) override;

    FontAndColorSchema privateScheme;

private:
    Options::VarnikGraphOptions* options; // not owning
};

class ToolbarSchemeProxy : public SchemaManagerProxy<ToolbarSchemaManager, ToolbarSchema>
{
public:
    explicit ToolbarSchemeProxy(ToolbarSchemaManager* manager);
    ToolbarSchemeProxy(const ToolbarSchemeProxy&) = delete;
    ToolbarSchemeProxy& operator=(const ToolbarSchemeProxy&) = delete;
    // Then the live toolbar table gets the scheme's rows.
    void readFromXML(const AdvXMLParser::Element& element) override;

    ToolbarSchema privateScheme;
};

} // namespace ProfileProxies
