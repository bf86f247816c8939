// Parse and write a settings-like document of a few hundred KB: the work of
// loading and saving the user's settings file at start-up and exit.
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"
#include "xml/WriteContext.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace
{
// Schemes of colours, fonts and hot keys, as the settings writers lay them out.
AdvXMLParser::Document* buildSettings()
{
    auto* document = new AdvXMLParser::Document("Settings");
    AdvXMLParser::Element* root = document->getRoot();
    root->getOrAddAttribute("releaseVersion")->setInt(7);
    for (int scheme = 0; scheme < 200; ++scheme) {
        AdvXMLParser::Element* schemeElement = root->addElement("ColorScheme");
        setNodeText(schemeElement->getOrAddAttribute("name"), "Scheme \"" + std::to_string(scheme) + "\" & co");
        schemeElement->getOrAddAttribute("readOnly")->setBool(scheme % 3 == 0);
        for (int entry = 0; entry < 20; ++entry) {
            AdvXMLParser::Element* color = schemeElement->addElement("Color");
            color->getOrAddAttribute("id")->setInt(entry);
            color->getOrAddAttribute("value")->setUInt(0x102030u * static_cast<unsigned>(entry));
            color->getOrAddAttribute("alpha")->setDouble(entry / 7.0);
            color->getOrAddAttribute("width")->setFloat(static_cast<float>(entry) * 0.25f);
        }
        schemeElement->addElement("Description")->addText("A scheme with <markup> in its description, line " +
                                                          std::to_string(scheme));
    }
    return document;
}

std::string writeDocument(const AdvXMLParser::Document& document)
{
    std::string out;
    AdvXMLParser::WriteContext context(out);
    document.write(context);
    return out;
}

void BM_ParseSettings(benchmark::State& state)
{
    std::unique_ptr<AdvXMLParser::Document> source(buildSettings());
    const std::string text = writeDocument(*source);
    for (auto _ : state) {
        AdvXMLParser::Parser parser;
        std::unique_ptr<AdvXMLParser::Document> document(parser.parse(text.c_str(), static_cast<int>(text.size())));
        benchmark::DoNotOptimize(document.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseSettings)->Unit(benchmark::kMillisecond);

void BM_WriteSettings(benchmark::State& state)
{
    std::unique_ptr<AdvXMLParser::Document> document(buildSettings());
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string text = writeDocument(*document);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}
BENCHMARK(BM_WriteSettings)->Unit(benchmark::kMillisecond);

void BM_BuildWithSetters(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<AdvXMLParser::Document> document(buildSettings());
        benchmark::DoNotOptimize(document.get());
    }
}
BENCHMARK(BM_BuildWithSetters)->Unit(benchmark::kMillisecond);
// One element of many attributes, as an outside file may bring: reading and
// copying it must grow linearly with the count ("attributes_per_s" stays
// flat from 50,000 to 200,000). BM_ManyAttributesGrowLinearly parses and
// copies both counts in one run and says whether the larger one's rate per
// attribute kept at least half the smaller one's: a cost that grows with the
// square of the count gives a quarter, while the caches alone, which four
// times the data outgrows, take 10 to 40 % here.
std::string manyAttributesText(int count)
{
    std::string text = "<Settings";
    for (int index = 0; index < count; ++index)
        text += " a" + std::to_string(index) + "=\"" + std::to_string(index) + "\"";
    text += "/>";
    return text;
}

void reportPerAttribute(benchmark::State& state)
{
    state.counters["attributes_per_s"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ParseManyAttributes(benchmark::State& state)
{
    const std::string text = manyAttributesText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        AdvXMLParser::Parser parser;
        std::unique_ptr<AdvXMLParser::Document> document(parser.parse(text.c_str(), static_cast<int>(text.size())));
        benchmark::DoNotOptimize(document.get());
    }
    reportPerAttribute(state);
}
BENCHMARK(BM_ParseManyAttributes)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_CopyManyAttributes(benchmark::State& state)
{
    const std::string text = manyAttributesText(static_cast<int>(state.range(0)));
    AdvXMLParser::Parser parser;
    std::unique_ptr<AdvXMLParser::Document> document(parser.parse(text.c_str(), static_cast<int>(text.size())));
    for (auto _ : state) {
        std::unique_ptr<AdvXMLParser::Document> copy(document->clone());
        benchmark::DoNotOptimize(copy.get());
    }
    reportPerAttribute(state);
}
BENCHMARK(BM_CopyManyAttributes)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

// Seconds per attribute of parsing and copying `count` attributes once.
double secondsPerAttribute(const std::string& text, int count)
{
    const auto start = std::chrono::steady_clock::now();
    AdvXMLParser::Parser parser;
    std::unique_ptr<AdvXMLParser::Document> document(parser.parse(text.c_str(), static_cast<int>(text.size())));
    std::unique_ptr<AdvXMLParser::Document> copy(document->clone());
    benchmark::DoNotOptimize(copy.get());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / count;
}

void BM_ManyAttributesGrowLinearly(benchmark::State& state)
{
    const std::string small = manyAttributesText(50000);
    const std::string large = manyAttributesText(200000);
    double smallSeconds = 0.0;
    double largeSeconds = 0.0;
    for (auto _ : state) {
        smallSeconds += secondsPerAttribute(small, 50000);
        largeSeconds += secondsPerAttribute(large, 200000);
    }
    const double ratio = largeSeconds > 0.0 ? smallSeconds / largeSeconds : 0.0;
    state.counters["rate_200k_over_50k"] = ratio;
    state.SetLabel(ratio >= 0.5 ? "linear growth: met" : "linear growth: MISSED");
}
BENCHMARK(BM_ManyAttributesGrowLinearly)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
