/*
 * Collects ticks in insertion order in one vector and carries them to and from XML or out to a
 * text file. Writing leaves the vector as it is, while reading XML replaces it. The size limit
 * applies only to reading; addTick does not check it.
 */
#include "settings/ScrollHistory.h"

#include "foundation/FileUtils.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

ScrollHistory::ScrollHistory() = default;
ScrollHistory::~ScrollHistory() = default;

void ScrollHistory::clear()
{
    ticks.clear();
}

void ScrollHistory::addTick(int pos, double time)
{
    ticks.push_back(Tick{pos, time});
}

bool ScrollHistory::writeTextFile(const std::string& path) const
{
    if (path.empty())
        return false;
    createDirectoryForFile(path.c_str());
    QByteArray text("pos;time\n");
    for (const Tick& tick : ticks) {
        // A tick at 120 and 1.5 gives the line "120;1.5000000".
        text += QByteArray::number(tick.pos);
        text += ';';
        text += QByteArray::number(tick.time, 'f', 7);
        text += '\n';
    }
    QSaveFile file(QString::fromUtf8(path.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short count or -1 means the text is incomplete; cancelling keeps a partial export from
    // replacing the old file.
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void ScrollHistory::readFromXML(const AdvXMLParser::Element& element)
{
    ticks.clear();
    for (const AdvXMLParser::XMLNode* child : element.children) {
        // Only stored ticks count towards the limit, so children of other names use up none of the
        // 65536 places.
        if (ticks.size() >= kMaxTicks)
            break;
        if (!child->isType(AdvXMLParser::ELEMENT_NODE) || child->getName() != "Tick")
            continue;
        const auto& tickElement = *static_cast<const AdvXMLParser::Element*>(child);
        // A fresh tick per child keeps a missing attribute from taking over the previous tick's
        // value.
        Tick tick;
        readXMLAttribute(tick.pos, tickElement, "pos");
        readXMLAttribute(tick.time, tickElement, "time");
        ticks.push_back(tick);
    }
}

void ScrollHistory::writeToXML(AdvXMLParser::Element& element) const
{
    for (const Tick& tick : ticks) {
        AdvXMLParser::Element* tickElement = element.addElement("Tick");
        tickElement->getOrAddAttribute("pos")->setInt(tick.pos);
        tickElement->getOrAddAttribute("time")->setDouble(tick.time);
    }
}

std::string ScrollHistory::getRootElementName() const
{
    return "ScrollHistory";
}
