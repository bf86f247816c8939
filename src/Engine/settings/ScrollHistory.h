#pragma once
// A record of (position, time) ticks that can be kept as XML (element
// "ScrollHistory", one "Tick" per tick with "pos" and "time") or exported as
// a semicolon-separated text file.
//
// Its owner fills it with addTick and saves or exports it. Reading empties
// the ticks and takes at most kMaxTicks "Tick" children, in document order;
// numbers are read and written in the C form whatever the locale. A plain
// value; one thread at a time.
#include "settings/LoadableFromXML.h"

#include <cstddef>
#include <string>
#include <vector>

class ScrollHistory : public LoadableFromXML
{
public:
    // A file cannot make the record hold more ticks than this.
    static constexpr std::size_t kMaxTicks = std::size_t(1) << 16;

    struct Tick
    {
        int pos = 0;
        double time = 0.0; // seconds
    };

    ScrollHistory();
    ~ScrollHistory() override;

    void clear();
    void addTick(int pos, double time);

    // Writes "pos;time" and one line "<pos>;<time with 7 decimals>" per tick,
    // every line ending in a line feed, creating the folder of the path. The
    // file is replaced as a whole through a temporary beside it; false, with
    // the old file left as it was, when it cannot be written (nothing else
    // is reported).
    bool writeTextFile(const std::string& path) const;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    // "ScrollHistory".
    std::string getRootElementName() const override;

    std::vector<Tick> ticks;
};
