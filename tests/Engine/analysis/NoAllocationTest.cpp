// Once an analyzer and its pitch detector are initialised, the spectrum and
// pitch calls must neither allocate nor plan: they run on the update
// threads for every column. This program replaces malloc and its relatives
// and fftw_malloc, so that operator new, containers, FFTW's planner and our
// aligned buffers are all counted on the calling thread while a test
// watches.
#include "analysis/DisplayBinMap.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/LinLogConverter.h"
#include "analysis/Tartini3.h"
#include "foundation/NumericHelpers.h"
#include "settings/AnalyzerData.h"
#include "support/CountingHeap.h"

#include <fftw3.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <vector>


namespace
{
// Keeps an allocation from being optimised away.
void benchmarkSink(void* p)
{
    asm volatile("" : : "r"(p) : "memory");
}

struct AllocationWatch : HeapCounting::HeapWatch
{
    long count() const { return allocationCount(); }
};

// The watch sees every way an allocation can come back into the hot path.
TEST(NoAllocation, TheWatchSeesMallocFftwAndPlanning)
{
    struct Case
    {
        const char* name;
        std::function<void()> allocate;
    };
    const Case cases[] = {
        {"malloc", [] { void* volatile p = std::malloc(24); std::free(p); }},
        {"calloc", [] { void* volatile p = std::calloc(3, 8); std::free(p); }},
        {"posix_memalign", [] { void* p = nullptr; if (posix_memalign(&p, 64, 256) == 0) std::free(p); }},
        {"fftw_malloc", [] { void* volatile p = fftw_malloc(256); fftw_free(p); }},
        {"fftwf_malloc", [] { void* volatile p = fftwf_malloc(256); fftwf_free(p); }},
        {"operator new", [] { std::vector<double> v(100); benchmarkSink(v.data()); }},
        {"analyzer set-up", [] { FrequencyAnalyzer a; a.init(4096, 4096, 6, 44100.0, 0.0); }},
    };
    for (const Case& c : cases) {
        AllocationWatch watch;
        c.allocate();
        EXPECT_GT(watch.count(), 0) << c.name;
    }
}

TEST(NoAllocation, SpectrumAndPitchCallsAllocateNothing)
{
    for (int rate : {44100, 48000}) {
        Options::AnalyzerData settings;
        tartini::Tartini3 detector;
        detector.initFromSettings(rate, settings);
        FrequencyAndPitchAnalyzer analyzer;
        analyzer.setPitchFilter(&detector);
        analyzer.init(8192, settings.getPointsPerTransform(rate), 6, rate, 0.0);
        analyzer.setDisplayRange(-20.0, 60.0);
        LinLogConverter axis;
        axis.setPixelSize(600);
        DisplayBinMap map;
        map.build(600, analyzer.binCount, rate, axis, 0);
        std::vector<float> column(static_cast<std::size_t>(map.getOutputCount()));
        std::vector<float> bins(4096);
        std::vector<float> raw(8192);
        std::vector<double> values(4096, 1.0);
        // A harmonic block, so that the harmonic choice with several key
        // maxima and candidates runs too.
        std::vector<float> block(8192, 0.0f), partial(8192);
        for (int h = 1; h <= 6; ++h) {
            generateTestTone(partial.data(), 8192, rate, 220.0f * h, 0.3f / h);
            for (int i = 0; i < 8192; ++i)
                block[static_cast<std::size_t>(i)] += partial[static_cast<std::size_t>(i)];
        }
        const std::vector<float> silence(8192, 0.0f);

        AllocationWatch watch;
        double pitch = 0.0;
        for (int round = 0; round < 3; ++round) {
            analyzer.analyze(block.data(), column.data(), map, &pitch, static_cast<float>(pitch));
            analyzer.analyze(silence.data(), column.data(), map, &pitch, 0.0f);
            analyzer.powerSpectrumDb(block.data(), bins.data());
            analyzer.powerSpectrum(block.data(), bins.data());
            analyzer.computePowerSpectrum(block.data());
            analyzer.powerToDb(values.data());
            analyzer.rawSpectrum(block.data(), raw.data(), round % 2 == 0);
            analyzer.clearBuffers();
            detector.process(block.data(), &pitch, 220.0f);
        }
        EXPECT_EQ(watch.count(), 0) << rate;
        EXPECT_GT(detector.lastKeyMaxima().size(), 1u);
    }
}

} // namespace
