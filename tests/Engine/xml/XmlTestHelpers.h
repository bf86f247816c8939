#pragma once
// Small helpers shared by the XML tests.
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"
#include "xml/ParsingException.h"
#include "xml/WriteContext.h"

#include <memory>
#include <string>

namespace XmlTest
{
inline std::unique_ptr<AdvXMLParser::Document> parse(const std::string& text)
{
    AdvXMLParser::Parser parser;
    return std::unique_ptr<AdvXMLParser::Document>(parser.parse(text.c_str(), static_cast<int>(text.size())));
}

// The error code of parsing the text, or -1 when it parses.
inline int parseError(const std::string& text)
{
    try {
        parse(text);
    } catch (const AdvXMLParser::ParsingException& error) {
        return error.code;
    }
    return -1;
}

inline std::string write(const AdvXMLParser::Document& document, int flags = 0, const char* indent = nullptr)
{
    std::string out;
    AdvXMLParser::WriteContext context(out, indent, flags);
    document.write(context);
    return out;
}

inline const char* declaration() { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"; }
} // namespace XmlTest
