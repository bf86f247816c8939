#pragma once
// The part of a settings profile that carries the current scheme of one
// collection (M, a SchemaManager of schemes T).
//
// Written, it holds the collection's current name in "current" and, unless
// the scheme is built in (its name suffices then), one scheme element with
// the scheme's own content: the collection's current scheme, or the live
// scheme when the collection has none. Read, a scheme element is imported
// into the live scheme and stored in the collection under the string table's
// "Imported Profile" (replacing a writable scheme of that name, else as a
// numbered copy) and made current; without one, the named scheme becomes
// current and is copied into the live scheme.
//
// The proxy owns neither the collection nor the live scheme; both must
// outlive it. Subclasses (font-and-colour, toolbar) add what applying their
// scheme takes. GUI thread only.
#include "foundation/StringTable.h"
#include "settings/LoadableFromXML.h"
#include "xml/AdvXMLParser.h"

#include <string>

namespace ProfileProxies
{

namespace SchemaManagerProxyDetail
{
// String-table text 65 in the user's language ("Imported Profile" when no
// table exists).
std::string importedSchemeName();
}

template <typename M, typename T>
class SchemaManagerProxy : public LoadableFromXML
{
public:
    SchemaManagerProxy(M* manager, T* liveScheme)
        : manager(manager)
        , liveScheme(liveScheme)
    {
    }
    ~SchemaManagerProxy() override = default;

    std::string getRootElementName() const override { return manager->getRootElementName(); }
    std::string getValueSummary() const override { return manager->currentName; }

    void readFromXML(const AdvXMLParser::Element& element) override
    {
        const std::string currentValue = element.getAttribute("current")->getValue();
        const auto& schemeElement =
            *static_cast<const AdvXMLParser::Element*>(element.getElement(M::schemeElementName()));
        if (AdvXMLParser::isNull(&schemeElement)) {
            manager->setCurrent(currentValue);
            if (manager->current && liveScheme && liveScheme != manager->current)
                *liveScheme = *manager->current;
            return;
        }
        T imported;
        T& target = liveScheme ? *liveScheme : imported;
        target.readFromXML(schemeElement);
        // Built-in schemes come only from the defaults file; one that a
        // profile calls built-in could never be deleted by the user.
        target.isDefault = false;
        std::string name = SchemaManagerProxyDetail::importedSchemeName();
        manager->addScheme(name, target, true);
    }

    void writeToXML(AdvXMLParser::Element& element) const override
    {
        AdvXMLParser::setNodeText(element.getOrAddAttribute("current"), manager->currentName);
        const T* scheme = manager->current ? manager->current : liveScheme;
        if (!scheme || scheme->isDefault)
            return;
        scheme->writeToXML(*element.addElement(M::schemeElementName()));
    }

    M* manager;     // not owning
    T* liveScheme;  // not owning; may be null
};

} // namespace ProfileProxies
