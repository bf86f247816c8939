/*
 * Exercises a small store of named slider layouts: its size limit, its order and its trip through
 * XML text. A layout goes in with store() under a key that becomes its name, and find() returns it
 * or null when the key is not held.
 */
#include "sliders/SliderDataCache.h"

#include "sliders/SliderData.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The parameter really sets the temporal flag, which serves as a mark for telling two stored
// layouts apart.
SliderData layoutWith(bool showNoteNames)
{
    SliderData data;
    data.temporal = showNoteNames;
    return data;
}

// Lists keys from oldest to newest, so one comparison covers both eviction and order.
std::vector<std::string> names(const SliderDataCache& cache)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < cache.size(); ++i)
        out.push_back(cache.at(i).name);
    return out;
}

} // namespace

TEST(SliderDataCache, KeepsTheSixNewestKeys)
{
    SliderDataCache cache;
    // Seven keys are one too many, so the first is pushed out.
    for (int i = 1; i <= 7; ++i)
        cache.store("file" + std::to_string(i), SliderData());
    EXPECT_EQ(names(cache), (std::vector<std::string>{"file2", "file3", "file4", "file5", "file6", "file7"}));
    EXPECT_EQ(cache.find("file1"), nullptr);
    ASSERT_NE(cache.find("file4"), nullptr);
    EXPECT_GT(cache.find("file4")->timestamp, 0u);
}

TEST(SliderDataCache, StoringAKeyAgainMovesItAndReplacesItsContent)
{
    SliderDataCache cache;
    cache.store("a", layoutWith(false));
    cache.store("b", layoutWith(false));
    cache.store("a", layoutWith(true));
    EXPECT_EQ(names(cache), (std::vector<std::string>{"b", "a"}));
    ASSERT_NE(cache.find("a"), nullptr);
    EXPECT_TRUE(cache.find("a")->temporal);
    EXPECT_EQ(cache.find("a")->name, "a");

    cache.store("", layoutWith(true));
    EXPECT_EQ(cache.size(), 2u) << "an empty key stores nothing";
    EXPECT_EQ(cache.find(""), nullptr);
}

TEST(SliderDataCache, RoundTripsThroughItsElement)
{
    SliderDataCache cache;
    cache.store("first.wav", layoutWith(true));
    cache.store("second.wav", layoutWith(false));
    std::string text;
    cache.saveToString(text, true);
    EXPECT_NE(text.find("<SliderDataCache"), std::string::npos);

    SliderDataCache read;
    ASSERT_TRUE(read.loadFromString(text.c_str()));
    ASSERT_EQ(names(read), (std::vector<std::string>{"first.wav", "second.wav"}));
    EXPECT_TRUE(read.find("first.wav")->temporal);
    EXPECT_EQ(read.find("second.wav")->timestamp, cache.find("second.wav")->timestamp);
    // Reading appends to what is held.
    ASSERT_TRUE(read.loadFromString(text.c_str()));
    // Two held plus two read make four: unlike store(), loading does not replace entries with
    // equal keys.
    EXPECT_EQ(read.size(), 4u);
}
