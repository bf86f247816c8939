#pragma once
// Readers of one attribute into a variable of a settings record.
//
// The rule that makes defaults work throughout the settings model: a record
// puts its defaults in place (unless loadingUserSettings says to keep the
// current values) and then reads whatever attributes are present. So every
// reader leaves the variable unchanged when the attribute is missing (the
// shared null attribute) or its value is empty (blanks only count as empty).
// Otherwise:
//   int            as atoi (leading number, 0 when none), clamped to int
//   unsigned int   as strtoul base 10, kept to its low 32 bits
//   unsigned long  as strtoul base 10
//   bool           true exactly for "true"; any other text gives false
//   double         as strtod, float as atof narrowed to float
//   std::string    the text (UTF-8); QString the text read as UTF-8
// Numbers are parsed in the C numeric form whatever the locale. The readers
// never throw on bad values. The element may be the shared null element.
//
// readXMLEnumAttribute is the rule for enumerated and clamped values: a
// missing attribute gives the default, except that the value is kept while
// loadingUserSettings is set; a present one gives its integer value when that
// lies in [minimum, maximum], else the default (an empty value counts as out
// of range).
//
// Reentrant; callers are the settings readers on the GUI thread.
#include <QString>

#include <string>

namespace AdvXMLParser
{
class Attribute;
class Element;
}

void readXMLAttribute(int& value, const AdvXMLParser::Attribute* attribute);
void readXMLAttribute(unsigned int& value, const AdvXMLParser::Attribute* attribute);
void readXMLAttribute(unsigned long& value, const AdvXMLParser::Attribute* attribute);
void readXMLAttribute(bool& value, const AdvXMLParser::Attribute* attribute);
void readXMLAttribute(double& value, const AdvXMLParser::Attribute* attribute);
void readXMLAttribute(float& value, const AdvXMLParser::Attribute* attribute);
void readXMLAttribute(std::string& value, const AdvXMLParser::Attribute* attribute);
void readXMLAttribute(QString& value, const AdvXMLParser::Attribute* attribute);

void readXMLAttribute(int& value, const AdvXMLParser::Element& element, const std::string& name);
void readXMLAttribute(unsigned int& value, const AdvXMLParser::Element& element, const std::string& name);
void readXMLAttribute(unsigned long& value, const AdvXMLParser::Element& element, const std::string& name);
void readXMLAttribute(bool& value, const AdvXMLParser::Element& element, const std::string& name);
void readXMLAttribute(double& value, const AdvXMLParser::Element& element, const std::string& name);
void readXMLAttribute(float& value, const AdvXMLParser::Element& element, const std::string& name);
void readXMLAttribute(std::string& value, const AdvXMLParser::Element& element, const std::string& name);
void readXMLAttribute(QString& value, const AdvXMLParser::Element& element, const std::string& name);

// A null element pointer reads as the shared null element.
void readXMLAttribute(int& value, const AdvXMLParser::Element* element, const std::string& name);
void readXMLAttribute(unsigned int& value, const AdvXMLParser::Element* element, const std::string& name);
void readXMLAttribute(unsigned long& value, const AdvXMLParser::Element* element, const std::string& name);
void readXMLAttribute(bool& value, const AdvXMLParser::Element* element, const std::string& name);
void readXMLAttribute(double& value, const AdvXMLParser::Element* element, const std::string& name);
void readXMLAttribute(float& value, const AdvXMLParser::Element* element, const std::string& name);
void readXMLAttribute(std::string& value, const AdvXMLParser::Element* element, const std::string& name);
void readXMLAttribute(QString& value, const AdvXMLParser::Element* element, const std::string& name);

void readXMLEnumAttribute(int& value, const AdvXMLParser::Element& element, const std::string& name,
                          int minimum, int maximum, int defaultValue);

// readXMLRangedAttribute is the rule for numbers with a range: a missing or
// empty attribute leaves the value unchanged; a present one gives its value
// when that lies in [minimum, maximum], else fallback (a text that is no
// number, and for doubles NaN or an infinity, counts as out of range). Every
// value put aside is logged as a warning naming the element, the key, the
// text read and the value used instead. Answers whether a usable value was
// read.
bool readXMLRangedAttribute(double& value, const AdvXMLParser::Element& element, const std::string& name,
                            double minimum, double maximum, double fallback);
bool readXMLRangedAttribute(int& value, const AdvXMLParser::Element& element, const std::string& name, int minimum,
                            int maximum, int fallback);
// The warning of a value put aside (the readers above and the enumerated
// reader write it; records with rules of their own, such as powers of two,
// use it too).
void logOutOfRangeSetting(const AdvXMLParser::Element& element, const std::string& name, const std::string& text,
                          const std::string& used);

// The integer value of an attribute text as atoi reads it (clamped to int).
int xmlTextToInt(const std::string& text);
