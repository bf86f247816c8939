/*
 * Moves pieces of live application state into and out of profile elements. The options record, the
 * scheme managers and a host interface supply that state; the proxies hold pointers to them, and
 * the two scheme proxies also hold a private scheme that is read first and then copied to the live
 * tables. The three slider proxies work on the same SliderData and use different flags, so each
 * handles its own part. The host may be null in the proxies that use one.
 */
#include "engine/ProfileProxies.h"

#include "settings/AuxWindowLayout.h"
#include "settings/ColorGradientModel.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "engine/ProfileProxyHost.h"
#include "settings/SearchHistoryData.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/XMLAttributeReaders.h"
#include "sliders/SliderData.h"
#include "xml/AdvXMLParser.h"

#include <QString>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace ProfileProxies
{

namespace
{
const AdvXMLParser::Element& firstChildElement(const AdvXMLParser::Element& parent, const char* name)
{
    return *static_cast<const AdvXMLParser::Element*>(parent.getElement(name));
}
} // namespace

// ---------------------------------------------------------------- window layout

InnerWindowLayout::InnerWindowLayout(Options::VarnikGraphOptions* options)
    : options(options)
{
}

void InnerWindowLayout::readFromXML(const AdvXMLParser::Element& element)
{
    options->getWindowLayout().readFromXML(firstChildElement(element, "Layout"));

    // The present mode is the starting value, so empty or out-of-range text just re-applies it:
    // "2" selects mode 2, while "7" leaves the mode as it was.
    unsigned int mode = options->getAnalyzerDisplayModeBits();
    const std::string modeText = element.getAttribute("analyzerDisplayMode")->getValue();
    if (!modeText.empty()) {
        const int value = xmlTextToInt(modeText);
        // The range is tested on the signed value before the cast, since -1 would otherwise become
        // a huge unsigned mode.
        if (value >= 0 && value <= 3)
            mode = static_cast<unsigned int>(value);
    }
    options->setAnalyzerDisplayMode(mode);

    // The local starts with the present kinds, so a missing attribute writes the same value back.
    unsigned long types = static_cast<unsigned long>(options->getSearchHistory().types);
    readXMLAttribute(types, element, "visibleMarkerTypes");
    options->getSearchHistory().types = types;
    options->readCursorFlags(element);
}

void InnerWindowLayout::writeToXML(AdvXMLParser::Element& element) const
{
    options->getWindowLayout().writeToXML(*element.getOrAddElement("Layout"));
    element.getOrAddAttribute("analyzerDisplayMode")->setInt(static_cast<int>(options->getAnalyzerDisplayModeBits()));
    element.getOrAddAttribute("visibleMarkerTypes")
        ->setUInt64(static_cast<unsigned long long>(options->getSearchHistory().types));
    options->writeCursorFlags(element);
}

std::string InnerWindowLayout::getRootElementName() const
{
    // Stored profiles carry this name, so changing it would leave their elements unmatched.
    return "InnerWindowLayout";
}

// ---------------------------------------------------------------- auxiliary windows

AuxWindowLayoutProxy::AuxWindowLayoutProxy(ProfileProxyHost* host)
    : host(host)
{
}

void AuxWindowLayoutProxy::readFromXML(const AdvXMLParser::Element& element)
{
    // The record is parsed before the host is asked, so errors in the element reach the caller
    // even without a main window.
    Options::AuxWindowLayout layout;
    layout.readFromXML(firstChildElement(element, "AuxWindowLayout"));
    if (host && host->hasMainApplication())
        host->applyAuxWindowLayout(layout);
}

void AuxWindowLayoutProxy::writeToXML(AdvXMLParser::Element& element) const
{
    // Without a main window the element gets no child at all, rather than one filled with default
    // placements.
    if (!host || !host->hasMainApplication())
        return;
    Options::AuxWindowLayout layout;
    host->fillAuxWindowLayout(layout);
    layout.writeToXML(*element.getOrAddElement("AuxWindowLayout"));
}

std::string AuxWindowLayoutProxy::getRootElementName() const
{
    // The child that holds the record has this same name, so the stored form is nested twice.
    return "AuxWindowLayout";
}

// ---------------------------------------------------------------- sliders

SliderSettings::SliderSettings(ProfileProxyHost* host)
    : host(host)
{
}

void SliderSettings::readFromXML(const AdvXMLParser::Element& element)
{
    // The host is asked on each call instead of once, because the current slider data changes with
    // the active file session.
    SliderData* data = host ? host->currentSliderData() : nullptr;
    if (!data)
        return;
    bool temporal = false;
    // The mode comes back through temporal and is applied by the separate setTemporal call.
    data->readDisplaySettings(element, true, temporal);
    data->setTemporal(temporal);
}

void SliderSettings::writeToXML(AdvXMLParser::Element& element) const
{
    const SliderData* data = host ? host->currentSliderData() : nullptr;
    if (!data)
        return;
    // The slider writer puts the display switches beside the layout's own
    // attributes and lists; only the switches and the mode belong here.
    AdvXMLParser::Element scratch("SliderData");
    // The first flag brings in the display switches; the second is the one SliderLayout uses, the
    // third the one RulerLayout uses.
    data->writeTo(scratch, true, true, false);
    // Only attributes are copied, so child elements written to scratch are dropped with it.
    for (const AdvXMLParser::Attribute* node : scratch.attributes) {
        const std::string& name = node->getName();
        if (name == "name" || name == "numSliders")
            continue;
        AdvXMLParser::setNodeText(element.getOrAddAttribute(name), node->getValue());
    }
}

std::string SliderSettings::getRootElementName() const
{
    return "SliderSettings";
}

SliderLayout::SliderLayout(ProfileProxyHost* host)
    : host(host)
{
}

void SliderLayout::readFromXML(const AdvXMLParser::Element& element)
{
    // The same flags as in writeToXML, so reading the sliders leaves the switches and rulers to
    // the other proxies.
    if (SliderData* data = host ? host->currentSliderData() : nullptr)
        data->readFrom(element, false, true, false);
}

void SliderLayout::writeToXML(AdvXMLParser::Element& element) const
{
    if (const SliderData* data = host ? host->currentSliderData() : nullptr)
        data->writeTo(element, false, true, false);
}

std::string SliderLayout::getRootElementName() const
{
    return "SliderLayout";
}

RulerLayout::RulerLayout(ProfileProxyHost* host)
    : host(host)
{
}

void RulerLayout::readFromXML(const AdvXMLParser::Element& element)
{
    if (SliderData* data = host ? host->currentSliderData() : nullptr)
        data->readFrom(element, false, false, true);
}

void RulerLayout::writeToXML(AdvXMLParser::Element& element) const
{
    if (const SliderData* data = host ? host->currentSliderData() : nullptr)
        data->writeTo(element, false, false, true);
}

std::string RulerLayout::getRootElementName() const
{
    return "RulerLayout";
}

// ---------------------------------------------------------------- time zoom

TimeZoom::TimeZoom(ProfileProxyHost* host)
    : host(host)
{
}

void TimeZoom::readFromXML(const AdvXMLParser::Element& element)
{
    // Zero means no request: setDesiredTimeRange then keeps the visible range and only updates the
    // views.
    double span = 0.0;
    readXMLAttribute(span, element, "desiredTimeRange");
    setDesiredTimeRange(span);
}

// Converts seconds to whole frames, lets the view turn them into a width its columns can show, and
// puts half of it on each side of the cursor. At 0.01 s per frame, 2.0 s is 200 frames; if the
// view answers 240 and the cursor is at 1000, frames 880 to 1120 become visible.
void TimeZoom::setDesiredTimeRange(double span)
{
    // NaN fails the comparison with 0 and infinity fails isfinite; the calls below are allowed
    // only with an active view.
    if (host && span > 0.0 && std::isfinite(span) && host->hasActiveView()) {
        const double secondsPerFrame = host->activeViewSecondsPerFrame();
        // A frame length of zero or less gives 0 frames, which the next test refuses, so nothing
        // is divided by zero.
        const double frames = secondsPerFrame > 0.0 ? span / secondsPerFrame : 0.0;
        // A span from a file must not overflow the view's frame arithmetic.
        if (std::isfinite(frames) && frames >= 1.0 && frames < double(INT_MAX / 2)) {
            // lrint rounds ties to even by default, so 2.5 would give 2; the small addition makes
            // it 3.
            const int width = host->activeViewFrameWidthFor(static_cast<int>(std::lrint(frames + 1e-11)));
            const int cursor = host->activeViewCursorFrame();
            // The halves are integers, so width 5 at cursor 10 gives 8 to 12. The ends are not
            // clipped here: a cursor near 0 can give a negative start.
            host->setActiveViewVisibleFrames(cursor - width / 2, cursor + width / 2);
        }
    }
    if (host)
        host->updateAllViews();
}

double TimeZoom::currentSpan() const
{
    // The substitute 1.0 is a span that setDesiredTimeRange accepts when the profile is read back.
    return host && host->hasActiveView() ? host->activeViewTimeSpan() : 1.0;
}

void TimeZoom::writeToXML(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("desiredTimeRange")->setDouble(currentSpan());
}

std::string TimeZoom::getRootElementName() const
{
    return "TimeZoom";
}

std::string TimeZoom::getValueSummary() const
{
    // QString::number formats in the C form, whatever the user's locale.
    return (QString::number(currentSpan(), 'f', 1) + QLatin1Char('s')).toStdString();
}

// ---------------------------------------------------------------- schemes

FontAndColorSchemeProxy::FontAndColorSchemeProxy(FontAndColorSchemaManager* manager,
                                                 Options::VarnikGraphOptions* options)
    : SchemaManagerProxy(manager, &privateScheme)
    , options(options)
{
}

void FontAndColorSchemeProxy::readFromXML(const AdvXMLParser::Element& element)
{
    // The base must read first, because both live tables are filled from privateScheme afterwards.
    SchemaManagerProxy::readFromXML(element);
    ColorTable::applyLinkedColors(privateScheme.colorTable, options->getSpectrogramColorMap().linkedColors);
    FontTable::FontTableInstance& live = FontTable::instance();
    // Fonts are assigned entry by entry into the existing instance, so references to the live
    // table stay valid.
    for (int index = 0; index < FontTable::entryCount; ++index)
        live.fonts[index] = privateScheme.fontTable.fonts[index];
}

ToolbarSchemeProxy::ToolbarSchemeProxy(ToolbarSchemaManager* manager)
    : SchemaManagerProxy(manager, &privateScheme)
{
}

void ToolbarSchemeProxy::readFromXML(const AdvXMLParser::Element& element)
{
    // As with the fonts, the private scheme has to be filled before its rows are copied.
    SchemaManagerProxy::readFromXML(element);
    ToolbarTable::copyToLiveTable(privateScheme.table);
}

} // namespace ProfileProxies
