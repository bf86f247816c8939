#pragma once
// The exceptions of the XML parser and the document model.
//
// Exception: the family's base (no data; not a std::exception).
// ParsingException: thrown by value by Parser::parse on the first error; it
//   carries a code into a fixed table of English texts (getErrorText; the
//   context "ParsingException" translates them when shown), the
//   line (from 1), the byte column on that line (from 0) and the byte offset
//   in the parsed text. offset - column is the offset of the line's first
//   byte. The settings loader turns it into an InvalidXMLException.
// InvalidRefException: thrown by EntityRef(name) for an unknown entity.
#include <string>

namespace AdvXMLParser
{

class Exception
{
public:
    virtual ~Exception();
};

class ParsingException : public Exception
{
public:
    enum Code
    {
        NoError = 0,
        UnexpectedEnd = 1,
        IllegalCharacter = 2,
        NoEqualSign = 3,
        InvalidAttributeValue = 4,
        UnexpectedTag = 5,
        InvalidReference = 6,
        InvalidHexNumber = 7,
        InvalidDecimalNumber = 8,
        UnknownEntity = 9,
        InvalidTagName = 10,
        InvalidEmptyTag = 11,
        InvalidEndTag = 12,
        EndTagMismatch = 13,
        UnknownMarkup = 14,
        CDataEndInContent = 15,
        NoRoot = 16,
        InvalidDeclarationVersion = 17,
        InvalidDeclarationEnd = 18,
        InvalidEncodingDeclaration = 19,
        InvalidEncodingName = 20,
        InvalidStandaloneDeclaration = 21,
        InvalidStandaloneValue = 22,
        DoubleHyphenInComment = 23,
        InvalidPiTarget = 24,
        ReservedPiTarget = 25,
        InvalidUtf8 = 43,
        DataAfterRoot = 44,
        // Elements nested deeper than Parser::maxDepth.
        NestingTooDeep = 45,
        CodeCount = 46
    };

    ParsingException(int code, int line, int column, int offset);
    ~ParsingException() override;

    // The table text of the code ("Unknown error" outside the table).
    const char* getErrorText() const;
    static const char* errorText(int code);

    int code;
    int line;
    int column;
    int offset;
};

class InvalidRefException : public Exception
{
public:
    explicit InvalidRefException(const std::string& entityName);
    ~InvalidRefException() override;

    std::string entityName;
};

} // namespace AdvXMLParser
