// Image export options: output instances and their default-skipping writer,
// the capture record's base name and placeholder rules, copying by flags,
// the snapshot profile, and the export record with its two captures.
#include "settings/ImageExportOptions.h"
#include "settings/SettingsGlobals.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Options::ImageData;
using Options::ImageExportOptions;

namespace
{
// Ownership of the parsed tree passes to the caller. Tests that keep references to elements hold
// the document in a named variable, because the references die with it.
std::unique_ptr<AdvXMLParser::Document> imageExportOptionsParse(const std::string& text)
{
    AdvXMLParser::Parser parser;
    return std::unique_ptr<AdvXMLParser::Document>(parser.parse(text.c_str(), static_cast<int>(text.size())));
}

// Works for any record with saveToString and returns the whole document text, which
// imageExportOptionsParse can take straight back in for round trips.
template <typename T>
std::string write(const T& record)
{
    std::string text;
    record.saveToString(text);
    return text;
}

// Holds the global flag for the lifetime of the object. The destructor sets it to false instead of
// restoring an earlier value, so two of these must not be nested.
class LoadingUserSettings
{
public:
    LoadingUserSettings() { loadingUserSettings = true; }
    ~LoadingUserSettings() { loadingUserSettings = false; }
};

// A minimal profile part with one number. Its element name is Options, the same as the element in
// the snapshot test's document, and that is what ties the two together there.
class NumberPart : public LoadableFromXML
{
public:
    void readFromXML(const AdvXMLParser::Element& element) override { readXMLAttribute(value, element, "value"); }
    void writeToXML(AdvXMLParser::Element& element) const override
    {
        element.getOrAddAttribute("value")->setInt(value);
    }
    std::string getRootElementName() const override { return "Options"; }
    int value = 0;
};
} // namespace

TEST(ImageExportOptionsTest, OutputInstanceAspectModeOutOfRangeOrMissingReadsAsTwo)
{
    // The value before reading matters as much as the text: a missing attribute turns 1 into 2 in
    // a normal load, but leaves the 1 in place while user settings are loading.
    struct Case
    {
        const char* xml;
        bool userSettings;
        int before;
        int expected;
    };
    const Case cases[] = {
        {"<OutputInstance aspectMode=\"7\"/>", false, 0, 2},
        {"<OutputInstance aspectMode=\"-1\"/>", false, 0, 2},
        {"<OutputInstance aspectMode=\"3\"/>", false, 0, 3},
        {"<OutputInstance/>", false, 1, 2},
        {"<OutputInstance/>", true, 1, 1},
    };
    for (const Case& c : cases) {
        // Created before the read and destroyed at the end of each round, so the flag from one
        // case cannot leak into the next. The pointer stays null when the case wants a normal
        // load.
        std::unique_ptr<LoadingUserSettings> flag(c.userSettings ? new LoadingUserSettings : nullptr);
        ImageData::OutputInstance output;
        output.aspectMode = c.before;
        output.readFromXML(*imageExportOptionsParse(c.xml)->getRoot());
        EXPECT_EQ(output.aspectMode, c.expected) << c.xml;
    }
}

TEST(ImageExportOptionsTest, OutputInstanceWritesDefaultsSparinglyAndReadsBack)
{
    ImageData::OutputInstance plain;
    // The text is parsed again so that the attributes can be counted and checked in order, without
    // depending on spacing or on the values written.
    const auto plainDocument = imageExportOptionsParse(write(plain));
    const AdvXMLParser::Element& element = *plainDocument->getRoot();
    // Fatal on purpose, as the next lines index entries 0 to 3. A fifth attribute would mean that
    // some default value was written after all.
    ASSERT_EQ(element.attributes.size(), 4u) << write(plain);
    EXPECT_EQ(element.attributes[0]->getName(), "name");
    EXPECT_EQ(element.attributes[1]->getName(), "cx");
    EXPECT_EQ(element.attributes[2]->getName(), "cy");
    EXPECT_EQ(element.attributes[3]->getName(), "aspectMode");

    // 5000000000 is above 2147483647, the largest 32-bit signed value, so the width survives only
    // if both writing and reading use 64 bits.
    ImageData::OutputInstance full("%name%_large", 5000000000LL, 1080, false, 90, 1);
    // The constructor takes no scaling quality, so it is set on its own to have a value to look
    // for after reading.
    full.scalingQuality = 3;
    ImageData::OutputInstance back;
    back.readFromXML(*imageExportOptionsParse(write(full))->getRoot());
    EXPECT_EQ(back.name, "%name%_large");
    EXPECT_EQ(back.cx, 5000000000LL);
    EXPECT_EQ(back.cy, 1080);
    EXPECT_FALSE(back.isActive);
    EXPECT_EQ(back.compressionLevel, 90);
    EXPECT_EQ(back.scalingQuality, 3);
    EXPECT_EQ(back.aspectMode, 1);
}

TEST(ImageExportOptionsTest, BaseNameFromPathKeepsInnerPointsAndLowersTheSuffix)
{
    // The last point splits the name: "Take.One" stays as it is, "WAV" becomes "wav", and the two
    // are joined without the point. The folder part is dropped.
    EXPECT_EQ(ImageData::baseNameFromPath("/a/b/Take.One.WAV"), "Take.Onewav");
    EXPECT_EQ(ImageData::baseNameFromPath("/a/b/Take"), "Take");
    EXPECT_EQ(ImageData::baseNameFromPath("Song.Flac"), "Songflac");
}

TEST(ImageExportOptionsTest, ApplyBaseNameAndRestorePlaceholder)
{
    ImageData data;
    // The two preconditions are tested one at a time: first neither outputs nor a base name, then
    // an output but still no base name. Either gap gives false.
    EXPECT_FALSE(data.applyBaseName()) << "no outputs";
    data.addOutputInstance("%name%_x", 1, 1, true, 50, 2);
    EXPECT_FALSE(data.applyBaseName()) << "no base name";
    data.baseName = "/rec/Take.WAV";
    // The return value is the index of the new output, 1 for the second one. Its name holds the
    // placeholder twice to show that each occurrence is replaced.
    EXPECT_EQ(data.addOutputInstance("%name%-%name%", 2, 2, true, 50, 2), 1u);
    // Besides filling in the output names, the call reduces the stored base name itself, here from
    // "/rec/Take.WAV" to "Takewav".
    EXPECT_TRUE(data.applyBaseName());
    EXPECT_EQ(data.baseName, "Takewav");
    EXPECT_EQ(data.outputs[0].name, "Takewav_x");
    EXPECT_EQ(data.outputs[1].name, "Takewav-Takewav");

    ImageData single;
    // The placeholder contains the letter a, which is also the base name here. A search that
    // started over after each replacement would find it inside "%name%" and never settle.
    single.addOutputInstance("a_x", 1, 1, true, 50, 2);
    EXPECT_TRUE(single.restorePlaceholder("a"));
    EXPECT_EQ(single.outputs[0].name, "%name%_x") << "the a of the placeholder is not searched again";

    ImageData partly;
    partly.addOutputInstance("a1", 1, 1, true, 50, 2);
    partly.addOutputInstance("b2", 1, 1, true, 50, 2);
    partly.addOutputInstance("a3", 1, 1, true, 50, 2);
    // False does not mean that nothing changed: the first output already carries the placeholder
    // when the second one, "b2", ends the loop. A caller that needs all or nothing must keep its
    // own copy.
    EXPECT_FALSE(partly.restorePlaceholder("a"));
    EXPECT_EQ(partly.outputs[0].name, "%name%1");
    EXPECT_EQ(partly.outputs[1].name, "b2");
    EXPECT_EQ(partly.outputs[2].name, "a3") << "stops at the first output without the base name";
    // An empty base name would match at every position, so it is refused.
    EXPECT_FALSE(partly.restorePlaceholder(""));
}

TEST(ImageExportOptionsTest, ResetOutputsWritesOneInstanceWithCompressionSeventyAndAspectThree)
{
    ImageData data;
    // This older output has compression 50 and aspect mode 2, so the 70 and 3 checked below cannot
    // be leftovers from it.
    data.addOutputInstance("old", 1, 1, true, 50, 2);
    data.resetOutputs("%name%");
    const std::string text = write(data);
    const auto document = imageExportOptionsParse(text);
    const auto& list = *static_cast<const AdvXMLParser::Element*>(document->getRoot()->getElement("OutputInstances"));
    // A missing element is recognised with isNull, and the assertion is fatal because the next
    // line searches inside the list.
    ASSERT_FALSE(AdvXMLParser::isNull(&list));
    const auto& output = *static_cast<const AdvXMLParser::Element*>(list.getElement("OutputInstance"));
    ASSERT_FALSE(AdvXMLParser::isNull(&output)) << text;
    // Index 1 asks for a second element of that name; finding none proves that the old output was
    // removed and not just pushed back.
    EXPECT_TRUE(AdvXMLParser::isNull(list.getElement("OutputInstance", 1))) << "exactly one: " << text;
    EXPECT_EQ(output.getAttribute("compressionLevel")->getValue(), "70");
    EXPECT_EQ(output.getAttribute("aspectMode")->getValue(), "3");
    EXPECT_EQ(output.getAttribute("name")->getValue(), "%name%");
}

TEST(ImageExportOptionsTest, ImageDataRoundTripAndADocumentWithoutOutputsEmptiesThem)
{
    ImageData data;
    data.sourceMode = 1;
    // The highest of the 32 bits is set, so the value does not fit a signed int. Writing or
    // reading it as signed could clamp it or change its bits.
    data.sourceWindows = Options::WindowVisibility(0x8816054Fu);
    data.x = -20;
    data.cx = 1920;
    data.ecy = 1200;
    data.isMaximized = true;
    data.useRecordingFilename = false;
    data.baseName = "take";
    // The ampersand has to be escaped in the written text and turned back on reading, otherwise
    // the document would not parse.
    data.description = "before & after";
    data.monitorInfo = "DP-1";
    data.addOutputInstance("%name%", 800, 600, true, 50, 2);

    ImageData back;
    back.readFromXML(*imageExportOptionsParse(write(data))->getRoot());
    EXPECT_EQ(back.sourceMode, 1);
    EXPECT_EQ(back.sourceWindows.bits(), 0x8816054Fu) << "the top bit survives";
    EXPECT_EQ(back.x, -20);
    EXPECT_EQ(back.cx, 1920);
    EXPECT_EQ(back.ecy, 1200);
    EXPECT_TRUE(back.isMaximized);
    EXPECT_FALSE(back.useRecordingFilename);
    EXPECT_EQ(back.baseName, "take");
    EXPECT_EQ(back.description, "before & after");
    EXPECT_EQ(back.monitorInfo, "DP-1");
    ASSERT_EQ(back.outputs.size(), 1u);
    EXPECT_EQ(back.outputs[0].cx, 800);

    // Reading into the already filled object separates three rules: the outputs are emptied, the
    // mode becomes 0 (neither the old 1 nor the 4 in the text), and the base name remains.
    back.readFromXML(*imageExportOptionsParse("<ImageData sourceMode=\"4\"/>")->getRoot());
    EXPECT_TRUE(back.outputs.empty());
    EXPECT_EQ(back.sourceMode, 0) << "out of range";
    EXPECT_EQ(back.baseName, "take") << "missing texts are kept";
}

TEST(ImageExportOptionsTest, SnapshotProfileAppliesRegisteredPartsAndKeepsForeignElements)
{
    // Declared before the image data, so it outlives the profile that is given its address.
    NumberPart options;
    ImageData data;
    data.profile.addPart(&options);
    data.readFromXML(*imageExportOptionsParse("<ImageData><Profile><Options value=\"12\"/><SliderData name=\"s\"/></Profile>"
                            "</ImageData>")
                          ->getRoot());
    EXPECT_EQ(options.value, 12) << "reading applies the registered parts";

    // Changing the part after the load shows that saving asks the part for its present value. Text
    // kept from the document would still say 12.
    options.value = 13;
    const std::string text = write(data);
    EXPECT_NE(text.find("value=\"13\""), std::string::npos) << text;
    EXPECT_NE(text.find("<SliderData name=\"s\""), std::string::npos) << "kept: " << text;
    // Takes the part's address out of the profile again before the objects go out of scope.
    data.profile.removePart(&options);
}

TEST(ImageExportOptionsTest, CopyFromTakesOnlyTheFlaggedParts)
{
    ImageData source;
    // The source is filled by reading, which leaves profile elements that no registered part
    // claims. Options has two children so that a flag for just one of them can be told from a copy
    // of the whole element.
    source.readFromXML(*imageExportOptionsParse("<ImageData x=\"5\" cx=\"640\" baseName=\"source\" description=\"never copied\">"
                              "<OutputInstances><OutputInstance name=\"%name%_big\"/></OutputInstances>"
                              "<Profile><Options><AnalyzerInput a=\"1\"/><AnalyzerDisplayType b=\"2\"/></Options>"
                              "<SliderData c=\"3\"/><ColorTable/><FontTable/></Profile></ImageData>")
                            ->getRoot());

    ImageData target;
    // The target's own base name goes into the copied outputs: "%name%_big" becomes "mine_big",
    // not "source_big".
    target.baseName = "mine";
    // The flags combine with a bitwise or. Placement is not among them, so x must stay 0 although
    // the source has 5.
    target.copyFrom(source, ImageData::CopyOutputs | ImageData::CopyAnalyzerInput | ImageData::CopySliderData);
    ASSERT_EQ(target.outputs.size(), 1u);
    EXPECT_EQ(target.outputs[0].name, "mine_big");
    EXPECT_EQ(target.x, 0) << "source placement not selected";
    EXPECT_EQ(target.description, "");
    const std::string text = write(target);
    EXPECT_NE(text.find("<AnalyzerInput a=\"1\""), std::string::npos) << text;
    // Options is copied child by child: its analyzer input arrives, while the sibling whose flag
    // is not set stays behind.
    EXPECT_EQ(text.find("AnalyzerDisplayType"), std::string::npos) << text;
    EXPECT_NE(text.find("<SliderData c=\"3\""), std::string::npos) << text;
    EXPECT_EQ(text.find("ColorTable"), std::string::npos) << text;

    // A second copy into the same target adds the groups left out before, with colours and fonts
    // sharing one flag.
    target.copyFrom(source, ImageData::CopySource | ImageData::CopyColorsAndFonts);
    EXPECT_EQ(target.x, 5);
    EXPECT_EQ(target.cx, 640);
    const std::string again = write(target);
    EXPECT_NE(again.find("<ColorTable"), std::string::npos);
    EXPECT_NE(again.find("<FontTable"), std::string::npos);
}

TEST(ImageExportOptionsTest, ExportOptionsRoundTripAndCanExport)
{
    ImageExportOptions options;
    options.exportPath = "/pictures/sonvela";
    options.reExportSourcePath = "/in";
    options.jpgCompressLevel = 80;
    options.keepAspectRatio = false;
    options.captureCursor = true;
    options.overrideProperties = 3;
    options.lastRequestedCx = 1024;
    options.lastRequestedCy = 768;
    // Exporting needs a base name and at least one output in the current capture. They are added
    // one after the other, so each is shown to be insufficient alone.
    EXPECT_FALSE(options.canExport());
    options.currentImageData.baseName = "take";
    EXPECT_FALSE(options.canExport()) << "no output";
    options.currentImageData.resetOutputs("%name%");
    EXPECT_TRUE(options.canExport());
    // The template gets a different output name from the current capture, so reading the two
    // captures the wrong way round would be noticed.
    options.imageDataTemplate.resetOutputs("template");

    ImageExportOptions back;
    back.readFromXML(*imageExportOptionsParse(write(options))->getRoot());
    EXPECT_EQ(back.exportPath, "/pictures/sonvela");
    EXPECT_EQ(back.reExportSourcePath, "/in");
    EXPECT_EQ(back.jpgCompressLevel, 80);
    EXPECT_FALSE(back.keepAspectRatio);
    EXPECT_TRUE(back.captureCursor);
    EXPECT_EQ(back.overrideProperties, 3);
    EXPECT_EQ(back.lastRequestedCx, 1024);
    EXPECT_EQ(back.lastRequestedCy, 768);
    ASSERT_EQ(back.imageDataTemplate.outputs.size(), 1u);
    EXPECT_EQ(back.imageDataTemplate.outputs[0].name, "template");
    EXPECT_TRUE(back.canExport());

    // Reads over the filled record. The absent captures are treated like empty ones, which clears
    // their outputs but keeps the base name "take"; canExport is therefore false again for want of
    // an output.
    back.readFromXML(*imageExportOptionsParse("<ImageExport exportPath=\"\"/>")->getRoot());
    EXPECT_EQ(back.exportPath, "/pictures/sonvela") << "an empty path is kept";
    EXPECT_TRUE(back.currentImageData.outputs.empty()) << "a missing capture empties its outputs";
    EXPECT_EQ(back.currentImageData.baseName, "take");
    EXPECT_FALSE(back.canExport());
}
