/*
 * Keeps the edit as block lists: opening, recording and replacing change `current`, while `saved`
 * holds one sequence per command id. Registration hands out the id and starts an empty saved
 * sequence, which the command then reaches through that id. No audio is touched here; the manager
 * is asked for file lengths alone, and without one the recorded length is derived from the edit
 * itself.
 */
#include "audio/BlockList.h"

#include "audio/FileManagerBase.h"
#include "xml/AdvXMLParser.h"

#include <cstdio>

BlockList::BlockList(FileManagerBase* fileManager) : manager(fileManager) {}

BlockList::BlockList(const BlockList& other)
    : manager(other.manager), current(other.current), saved(other.saved), holes(other.holes),
      nextCommandId(other.nextCommandId), closing(other.closing)
{
}

BlockList& BlockList::operator=(const BlockList& other)
{
    if (this != &other) {
        current = other.current;
        saved = other.saved;
        holes = other.holes;
        nextCommandId = other.nextCommandId;
        closing = other.closing;
    }
    return *this;
}

void BlockList::clear()
{
    current.clear();
    saved.clear();
    holes.clear();
    nextCommandId = 0;
    closing = false;
}

void BlockList::resetToFile(int32_t filen, int32_t length)
{
    clear();
    current.blocks.push_back(Block{0, filen, 0});
    current.endFrame = length;
}

void BlockList::appendRecorded(int32_t filen, int32_t frames)
{
    const int32_t fileLength = manager ? manager->getFileFrameCount(filen) : current.endFrame + frames;
    // The new frames are the file's last ones, so the offset is their file position less their
    // timeline position. With 100 new frames in a file now 500 long and endFrame 300, it is 500 -
    // 100 - 300 = 100, and timeline frame 300 reads file frame 400.
    const int32_t offst = fileLength - frames - current.endFrame;
    if (current.blocks.empty() || !current.blocks.back().continues(Block{0, filen, offst}))
        current.blocks.push_back(Block{current.endFrame, filen, offst});
    current.endFrame += frames;
}

void BlockList::replaceWithFile(const FrameRange& r, int32_t filen, std::vector<Block>* replaced)
{
    // The negative offset makes timeline frame r.start read file frame 0.
    current.replace({Block{r.start, filen, -r.start}}, r, replaced);
}

int32_t BlockList::registerCommand(Command* command, int32_t end)
{
    const int32_t id = nextCommandId++;
    BlockSequence& sequence = saved[id];
    sequence.init(end);
    commands[id] = command;
    return id;
}

void BlockList::unregisterCommand(int32_t id)
{
    saved.erase(id);
    commands.erase(id);
}

void BlockList::dumpXML(AdvXMLParser::Element& element,
                        const std::function<std::string(const Command&)>& className) const
{
    current.writeXML(*element.addElement("Main"));
    AdvXMLParser::Element* commandsElement = element.addElement("Commands");
    for (const auto& entry : saved) {
        AdvXMLParser::Element* commandElement = commandsElement->addElement("Command");
        // Looked up with find because this method is const, and because savedSequence can make a
        // sequence for an id that has no command.
        const auto command = commands.find(entry.first);
        if (command != commands.end() && command->second && className)
            commandElement->getOrAddAttribute("ptr")->addText(className(*command->second));
        entry.second.writeXML(*commandElement);
    }
    std::string files;
    if (manager) {
        std::map<int32_t, int32_t> lengths;
        int32_t next = 0;
        manager->getFileLengths(lengths, next);
        char line[64];
        for (const auto& file : lengths) {
            std::snprintf(line, sizeof line, "File: %i  size: %i\n", file.first, file.second);
            files += line;
        }
    }
    element.addElement("Files")->addText(files);
}
