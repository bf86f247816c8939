// The program's FFT planning while transforms run: a transform set up with
// an estimated plan keeps running on a worker thread while the background
// thread measures a better plan and swaps it into the same slot. Every
// transform before, during and after the swap must be right, and the worker
// goes on through the swap without being set up again. (Under
// ThreadSanitizer this is the check that the swap is a clean hand-over.)
#include "dsp/AlignedBuffer.h"
#include "dsp/ComplexFft.h"
#include "dsp/FftPlanCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace
{

TEST(FftPlanSwap, TransformsStayRightWhileTheMeasuredPlanReplacesTheEstimatedOne)
{
    using Cache = dsp::FftPlanCache;
    Cache& cache = Cache::instance();
    cache.setPlanningEffort(Cache::Effort::EstimateThenMeasure);
    cache.holdMeasuring(true);
    // A kind and size nothing else in this program asks for, so that it is
    // new to the cache.
    constexpr int n = 256;
    dsp::ComplexFft<double> fft;
    ASSERT_TRUE(fft.init(n));
    const dsp::FftPlanSlot* forward = cache.slot(Cache::Kind::ComplexForwardDouble, n);
    ASSERT_NE(forward, nullptr);
    ASSERT_FALSE(forward->isMeasured());

    std::atomic<bool> stop{false};
    std::atomic<long> transforms{0};
    std::atomic<long> wrong{0};
    std::atomic<long> onMeasured{0};
    std::thread worker([&] {
        dsp::AlignedBuffer<double> input(2 * n);
        dsp::AlignedBuffer<double> spectrum(2 * n);
        dsp::AlignedBuffer<double> back(2 * n);
        for (int i = 0; i < 2 * n; ++i)
            input.data()[i] = std::sin(0.37 * i) + 0.25 * std::cos(1.3 * i);
        while (!stop.load()) {
            const bool measuredBefore = forward->isMeasured();
            fft.forward(input.data(), spectrum.data());
            fft.backward(spectrum.data(), back.data());
            for (int i = 0; i < 2 * n; ++i)
                if (!(std::fabs(back.data()[i] - n * input.data()[i]) < 1e-9 * n)) {
                    ++wrong;
                    break;
                }
            ++transforms;
            if (measuredBefore)
                ++onMeasured;
        }
    });
    while (transforms.load() < 20)
        std::this_thread::yield();
    cache.holdMeasuring(false);
    const bool measured = cache.waitForMeasurements(std::chrono::seconds(60));
    // Some transforms on the measured plans too, then stop.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (onMeasured.load() < 20 && std::chrono::steady_clock::now() < limit)
        std::this_thread::yield();
    stop = true;
    worker.join();
    cache.setPlanningEffort(Cache::Effort::Measure);

    EXPECT_TRUE(measured);
    EXPECT_TRUE(forward->isMeasured());
    EXPECT_GE(onMeasured.load(), 20);
    EXPECT_EQ(wrong.load(), 0) << "of " << transforms.load() << " transforms";
}

} // namespace
