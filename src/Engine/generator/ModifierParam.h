#pragma once
// Base of the tone generator's modifier records (irregularity, sine wave,
// gradient): the "enabled" switch and the hook through which the modulation
// page shows the record of a row. Values; GUI thread, or a private copy on
// the generating thread. XML: attribute "enabled"; subclasses add theirs.
#include "settings/LoadableFromXML.h"

namespace Options
{

class ModifierParam : public LoadableFromXML
{
public:
    // The page that edits one record at a time; called with the target key.
    class Client
    {
    public:
        virtual ~Client();
        virtual void showNoiseParam(int targetKey) = 0;
        virtual void showSineWaveParam(int targetKey) = 0;
        virtual void showGradientParam(int targetKey) = 0;
    };

    explicit ModifierParam(bool enabled = false);
    ~ModifierParam() override;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;

    // Calls the client's operation for this record's class; the base does nothing.
    virtual void showInClient(Client& client, int targetKey) const;

    bool enabled = false;
};

} // namespace Options
