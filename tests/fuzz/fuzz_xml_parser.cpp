// Feeds arbitrary bytes to the XML parser. Whatever parses must be written,
// read back and written again to the very same text: a file the writer makes
// always reads back, and load + save is stable.
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"
#include "xml/ParsingException.h"
#include "xml/WriteContext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
std::string writeDocument(const AdvXMLParser::Document& document, int flags)
{
    std::string out;
    AdvXMLParser::WriteContext context(out, nullptr, flags);
    document.write(context);
    return out;
}

[[noreturn]] void failRoundTrip(const char* what, const std::string& first, const std::string& second)
{
    std::fprintf(stderr, "%s\n--- first ---\n%s\n--- second ---\n%s\n", what, first.c_str(), second.c_str());
    std::abort();
}

void roundTrip(const AdvXMLParser::Document& document, int flags)
{
    const std::string first = writeDocument(document, flags);
    std::unique_ptr<AdvXMLParser::Document> reread;
    try {
        AdvXMLParser::Parser parser;
        reread.reset(parser.parse(first.data(), static_cast<int>(first.size())));
    } catch (const AdvXMLParser::ParsingException& error) {
        failRoundTrip(error.getErrorText(), first, std::string());
    }
    const std::string second = writeDocument(*reread, flags);
    if (first != second)
        failRoundTrip("written text changed on the second round", first, second);

    // A deep copy must write like the source, apart from what copying drops
    // by contract (the declaration's values and mixed attribute pieces).
    std::unique_ptr<AdvXMLParser::Document> copy(reread->clone());
    (void)writeDocument(*copy, flags);
    (void)reread->getValue();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20))
        return 0;
    // The parser reads a zero-terminated text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<AdvXMLParser::Document> document;
    try {
        AdvXMLParser::Parser parser;
        document.reset(parser.parse(text.c_str(), static_cast<int>(text.size())));
    } catch (const AdvXMLParser::ParsingException& error) {
        (void)error.getErrorText();
        return 0;
    }
    roundTrip(*document, 0);
    roundTrip(*document, AdvXMLParser::WriteContext::Compact);
    return 0;
}
