// The FFTW wrapper, aligned storage, vector kernels and window shapes.
#include "dsp/AlignedBuffer.h"
#include "dsp/FftPlanCache.h"
#include "dsp/RealFft.h"
#include "dsp/VectorOps.h"
#include "dsp/WindowFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace
{

constexpr double pi = 3.14159265358979323846;

TEST(AlignedBuffer, StorageIs64ByteAlignedAndZeroed)
{
    for (int count : {1, 3, 17, 8194}) {
        dsp::AlignedBuffer<float> floats(count);
        dsp::AlignedBuffer<double> doubles(count);
        ASSERT_EQ(floats.size(), count);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(floats.data()) % 64, 0u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(doubles.data()) % 64, 0u);
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(floats[i], 0.0f);
    }
    dsp::AlignedBuffer<float> empty(0);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.data(), nullptr);
    dsp::AlignedBuffer<float> moved(std::move(dsp::AlignedBuffer<float>(5)));
    EXPECT_EQ(moved.size(), 5);
}

// Unscaled forward transform against a direct DFT, and the round trip
// forward + inverse giving N times the input, in both precisions.
template <typename Real>
void checkTransform(int n, double tolerance)
{
    dsp::RealFft<Real> fft;
    ASSERT_TRUE(fft.init(n));
    dsp::AlignedBuffer<Real> input(n), spectrum(n + 2), output(n);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    for (int i = 0; i < n; ++i)
        input[i] = static_cast<Real>(uniform(random));
    fft.forward(input.data(), spectrum.data());
    for (int k : {0, 1, n / 4, n / 2}) {
        double re = 0.0, im = 0.0;
        for (int j = 0; j < n; ++j) {
            re += input[j] * std::cos(2.0 * pi * k * j / n);
            im -= input[j] * std::sin(2.0 * pi * k * j / n);
        }
        EXPECT_NEAR(spectrum[2 * k], re, tolerance * n) << "bin " << k;
        EXPECT_NEAR(spectrum[2 * k + 1], im, tolerance * n) << "bin " << k;
    }
    EXPECT_EQ(spectrum[1], 0.0);
    EXPECT_NEAR(spectrum[n + 1], 0.0, tolerance);
    fft.inverse(spectrum.data(), output.data());
    for (int i = 0; i < n; ++i)
        ASSERT_NEAR(output[i], n * input[i], tolerance * n) << i;
}

TEST(RealFft, FloatAndDoubleTransformsAreUnscaled)
{
    checkTransform<float>(256, 1e-5);
    checkTransform<double>(512, 1e-12);
}

TEST(RealFft, RefusesSizesFftwCannotPlanHere)
{
    dsp::RealFft<float> fft;
    for (int n : {0, 1, -8, 1000, (1 << 26) * 2})
        EXPECT_FALSE(fft.init(n)) << n;
    EXPECT_FALSE(fft.isValid());
}

TEST(FftPlanCache, OnePlanPerSizeAlsoFromManyThreads)
{
    std::vector<fftwf_plan> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &seen] { seen[t] = dsp::FftPlanCache::instance().forwardFloat(2048); });
    for (auto& thread : threads)
        thread.join();
    for (fftwf_plan plan : seen) {
        EXPECT_NE(plan, nullptr);
        EXPECT_EQ(plan, seen[0]);
    }
}

// The program's planning: a size asked for the first time gets an estimated
// plan at once, however long measuring takes, and the measured plan that
// replaces it later (through the same slot, so that a transform set up
// before sees it) computes the same transform. Sizes and kinds no other test
// here asks for, so that they are new to the cache.
TEST(FftPlanCache, NewSizeIsAnsweredAtOnceAndMeasuredInTheBackground)
{
    using Cache = dsp::FftPlanCache;
    Cache& cache = Cache::instance();
    const int measuredHereBefore = cache.measuredOnAskingThreads();
    const int measuredBehindBefore = cache.measuredInBackground();
    cache.setPlanningEffort(Cache::Effort::EstimateThenMeasure);
    // Nothing is measured while held: the asking thread must not wait for it.
    cache.holdMeasuring(true);
    constexpr int n = 1 << 10;
    const dsp::FftPlanSlot* forward = cache.slot(Cache::Kind::RealForwardDouble, n);
    const dsp::FftPlanSlot* inverse = cache.slot(Cache::Kind::RealInverseDouble, n);
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(inverse, nullptr);
    EXPECT_NE(forward->plan(), nullptr);
    EXPECT_NE(inverse->plan(), nullptr);
    EXPECT_FALSE(forward->isMeasured());
    EXPECT_FALSE(inverse->isMeasured());
    EXPECT_EQ(cache.measuredOnAskingThreads(), measuredHereBefore);
    EXPECT_GE(cache.pendingMeasurements(), 2);
    // Asked again: the same slot, still nothing measured here.
    EXPECT_EQ(cache.slot(Cache::Kind::RealForwardDouble, n), forward);
    dsp::RealFft<double> fft;
    ASSERT_TRUE(fft.init(n));

    dsp::AlignedBuffer<double> signal(n);
    dsp::AlignedBuffer<double> spectrum(n + 2);
    dsp::AlignedBuffer<double> scratch(n + 2);
    dsp::AlignedBuffer<double> back(n);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> values(-1.0, 1.0);
    for (int i = 0; i < n; ++i)
        signal.data()[i] = values(random);
    const auto transformBoth = [&](std::vector<double>& bins, std::vector<double>& samples) {
        fft.forward(signal.data(), spectrum.data());
        bins.assign(spectrum.data(), spectrum.data() + n + 2);
        std::copy(bins.begin(), bins.end(), scratch.data());
        fft.inverse(scratch.data(), back.data());
        samples.assign(back.data(), back.data() + n);
    };
    std::vector<double> estimatedBins, estimatedSamples;
    transformBoth(estimatedBins, estimatedSamples);
    void* const estimatedForward = forward->plan();

    cache.holdMeasuring(false);
    ASSERT_TRUE(cache.waitForMeasurements(std::chrono::seconds(60)));
    cache.setPlanningEffort(Cache::Effort::Measure);
    EXPECT_TRUE(forward->isMeasured());
    EXPECT_TRUE(inverse->isMeasured());
    EXPECT_NE(forward->plan(), estimatedForward);
    EXPECT_GE(cache.measuredInBackground(), measuredBehindBefore + 2);
    EXPECT_EQ(cache.measuredOnAskingThreads(), measuredHereBefore);

    std::vector<double> measuredBins, measuredSamples;
    transformBoth(measuredBins, measuredSamples);
    for (int k = 0; k < n + 2; ++k)
        EXPECT_NEAR(measuredBins[k], estimatedBins[k], 1e-12 * n) << "bin value " << k;
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(measuredSamples[i], estimatedSamples[i], 1e-12 * n) << i;
        EXPECT_NEAR(measuredSamples[i], n * signal.data()[i], 1e-10 * n) << i;
    }
}

TEST(VectorOps, NaturalLogMatchesTheLibrary)
{
    std::vector<float> values;
    for (float v = FLT_MIN; v < 1e30f; v *= 1.37f)
        values.push_back(v);
    for (float v : {0.5f, 0.70710677f, 0.70710683f, 1.0f, 1.0000001f, 2.0f, 3.0f, FLT_MAX})
        values.push_back(v);
    std::vector<float> logs(values.size());
    dsp::naturalLog(values.data(), logs.data(), static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double exact = std::log(static_cast<double>(values[i]));
        EXPECT_NEAR(logs[i], exact, 2e-7 * std::max(1.0, std::fabs(exact))) << values[i];
        EXPECT_EQ(dsp::naturalLog(values[i]), logs[i]);
    }
}

TEST(VectorOps, LogScaledFloorsZeroAndDenormalsAndHandlesTails)
{
    // Odd lengths exercise the partial last group of eight.
    for (int n : {1, 7, 8, 9, 23}) {
        std::vector<float> values(static_cast<std::size_t>(n), 0.0f);
        values[0] = 1e-42f;
        dsp::logScaled(values.data(), values.data(), n, FLT_MIN, 4.3429446f, 10.0f);
        const float expected = std::log(FLT_MIN) * 4.3429446f + 10.0f;
        for (float v : values)
            EXPECT_NEAR(v, expected, 1e-4f);
    }
}

// The levels' logarithm: within 0.001 dB of 10 log10 over the whole float
// range, floored like logScaled, the same for every tail length; the
// in-place power form leaves the power behind.
TEST(VectorOps, FastDecibelsStayWithinAThousandthOfADecibel)
{
    std::vector<float> values;
    for (float v = FLT_MIN; v < 1e37f; v *= 1.0371f)
        values.push_back(v);
    for (float v : {0.0f, -1.0f, 1e-42f, 1.0f, 1.9999999f, 2.0f, FLT_MAX})
        values.push_back(v);
    for (int n : {static_cast<int>(values.size()), 1, 7, 9, 23}) {
        std::vector<float> out(static_cast<std::size_t>(n));
        dsp::fastLogScaled(values.data(), out.data(), n, FLT_MIN, 4.3429446f, -3.0f);
        for (int i = 0; i < n; ++i) {
            const double v = std::max(static_cast<double>(values[static_cast<std::size_t>(i)]), double(FLT_MIN));
            EXPECT_NEAR(out[static_cast<std::size_t>(i)], 10.0 * std::log10(v) - 3.0, 1e-3)
                << values[static_cast<std::size_t>(i)];
        }
    }
    for (int bins : {1, 8, 13, 64}) {
        std::vector<float> spectrum;
        for (int k = 0; k < bins; ++k) {
            spectrum.push_back(float(k) * 0.5f);
            spectrum.push_back(float(k % 3));
        }
        std::vector<float> out(static_cast<std::size_t>(bins));
        dsp::powerInPlaceLogScaled(spectrum.data(), out.data(), bins, FLT_MIN, 4.3429446f, 0.0f);
        for (int k = 0; k < bins; ++k) {
            const double power = std::max(0.25 * k * k + double((k % 3) * (k % 3)), double(FLT_MIN));
            EXPECT_FLOAT_EQ(spectrum[static_cast<std::size_t>(k)], static_cast<float>(power)) << bins << " " << k;
            EXPECT_NEAR(out[static_cast<std::size_t>(k)], 10.0 * std::log10(power), 1e-3) << bins << " " << k;
        }
    }
}

// The decibel levels of the analyzer and the displays, against 10 log10 in
// double for every float a spectrum can hold: every 7th float of one octave,
// every 1021st float from FLT_MIN to FLT_MAX, and the values that are no
// level at all. NaN, zero, negatives and denormals read as the floor, +inf
// as +inf; a floor below FLT_MIN counts as FLT_MIN. Both the level form and
// the in-place power form are checked, every special value also in the
// partial last group of eight.
namespace levels
{

constexpr float scale = 4.3429446f; // 10 / ln 10
constexpr float offset = 47.5f;
constexpr double allowedDb = 0.01;

double expectedLevel(float value, float lowest)
{
    const double floor = std::max(static_cast<double>(lowest), static_cast<double>(FLT_MIN));
    if (std::isinf(value) && value > 0.0f)
        return HUGE_VAL;
    const double v = std::isnan(value) ? floor : std::max(static_cast<double>(value), floor);
    return 10.0 * std::log10(v) + offset;
}

struct Worst
{
    double error = 0.0;
    float value = 0.0f;
    void take(float got, double expected, float of)
    {
        double error = std::isinf(expected) ? (got == expected ? 0.0 : HUGE_VAL) : std::fabs(got - expected);
        if (std::isnan(error))
            error = HUGE_VAL;
        if (error > this->error) {
            this->error = error;
            value = of;
        }
    }
};

// Level form and power form (re = sqrt(v), im = 0, so that the power is v
// within rounding) over the same values.
void checkBoth(const std::vector<float>& values, float lowest, Worst& levelWorst, Worst& powerWorst,
               Worst& storedWorst)
{
    const int n = static_cast<int>(values.size());
    std::vector<float> out(values.size());
    dsp::fastLogScaled(values.data(), out.data(), n, lowest, scale, offset);
    for (std::size_t i = 0; i < values.size(); ++i)
        levelWorst.take(out[i], expectedLevel(values[i], lowest), values[i]);

    std::vector<float> spectrum(2 * values.size(), 0.0f);
    std::vector<float> powers(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float re = values[i] < 0.0f ? -std::sqrt(-values[i]) : std::sqrt(values[i]);
        spectrum[2 * i] = std::isnan(values[i]) ? values[i] : re;
        powers[i] = spectrum[2 * i] * spectrum[2 * i];
    }
    dsp::powerInPlaceLogScaled(spectrum.data(), out.data(), n, lowest, scale, offset);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float floor = std::max(lowest, FLT_MIN);
        const float stored = std::isnan(powers[i]) || powers[i] < floor ? floor : powers[i];
        storedWorst.take(spectrum[i], stored, values[i]);
        powerWorst.take(out[i], expectedLevel(powers[i], lowest), values[i]);
    }
}

} // namespace levels

TEST(VectorOps, DecibelLevelsStayWithinAHundredthOfADecibelOfLog10)
{
    using levels::Worst;
    Worst level, power, stored;
    std::vector<float> values;
    auto flush = [&](float lowest) {
        levels::checkBoth(values, lowest, level, power, stored);
        values.clear();
    };
    auto fromBits = [](std::uint32_t bits) {
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    };
    // Every 7th float of 1 .. 2 (the polynomial's whole range), then floats
    // of every exponent.
    for (std::uint32_t mantissa = 0; mantissa < (1u << 23); mantissa += 7u) {
        values.push_back(fromBits(127u << 23 | mantissa));
        if (values.size() == 65541) // not a multiple of eight
            flush(FLT_MIN);
    }
    for (std::uint32_t bits = 0x00800000u; bits <= 0x7f7fffffu; bits += 1021u) {
        values.push_back(fromBits(bits));
        if (values.size() == 65541)
            flush(FLT_MIN);
    }
    values.push_back(FLT_MAX);
    flush(FLT_MIN);
    EXPECT_LE(level.error, levels::allowedDb) << "level of " << level.value;
    EXPECT_LE(power.error, levels::allowedDb) << "power level of " << power.value;
    EXPECT_EQ(stored.error, 0.0) << "stored power of " << stored.value;

    // Values that are no level, at every position of a short array (the
    // whole groups of eight and the partial last one), at two floors.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> specials = {0.0f,    -0.0f,  -1.0f,   -FLT_MAX, -inf, nan, -nan,
                                         FLT_TRUE_MIN, 1e-42f, std::nextafter(FLT_MIN, 0.0f), FLT_MIN,
                                         std::nextafter(FLT_MIN, 1.0f), 1e-13f, 1e-12f, 1e-11f, 1.0f,
                                         std::nextafter(2.0f, 0.0f), 2.0f, FLT_MAX, inf};
    for (float lowest : {FLT_MIN, 1e-12f, 0.0f}) {
        for (std::size_t n = 1; n <= specials.size(); ++n) {
            for (std::size_t first = 0; first < specials.size(); ++first) {
                values.assign(n, 1.0f);
                for (std::size_t i = 0; i < n; ++i)
                    values[i] = specials[(first + i) % specials.size()];
                Worst special, specialPower, specialStored;
                levels::checkBoth(values, lowest, special, specialPower, specialStored);
                ASSERT_LE(special.error, levels::allowedDb)
                    << "floor " << lowest << ", length " << n << ": level of " << special.value;
                ASSERT_LE(specialPower.error, levels::allowedDb)
                    << "floor " << lowest << ", length " << n << ": power level of " << specialPower.value;
                ASSERT_EQ(specialStored.error, 0.0)
                    << "floor " << lowest << ", length " << n << ": stored power of " << specialStored.value;
            }
        }
    }
    values.clear();
}

// The real transform's power and levels from the half-length complex
// transform, against FFTW's real transform of the same input: sizes whose
// pairs fill whole blocks of eight and sizes with a rest, a tone beside
// noise (power to 1e-6 of the peak, levels to 0.01 dB of the power's), and
// NaN input, which reads as the floor everywhere.
TEST(VectorOps, SplitHalfTransformGivesTheRealTransformsPowerAndLevels)
{
    if (!dsp::hasSplitKernel())
        GTEST_SKIP() << "the processor has no AVX2 and FMA; the analyzer uses the real transform";
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 1e-3f);
    for (int n : {64, 128, 256, 1024, 8192, 32768}) {
        dsp::AlignedBuffer<float> input(n + 2), spectrum(n + 2), half(n + 2);
        for (int i = 0; i < n; ++i)
            input.data()[i] = static_cast<float>(0.5 * std::sin(2.0 * pi * 37.3 * i / n)) + noise(random);
        dsp::RealFft<float> real;
        ASSERT_TRUE(real.init(n, false));
        real.forward(input.data(), spectrum.data());
        fftwf_plan plan = dsp::FftPlanCache::instance().forwardComplexFloat(n / 2);
        ASSERT_NE(plan, nullptr);
        std::vector<float> twiddles(static_cast<std::size_t>(dsp::splitTwiddleCount(n)));
        dsp::makeSplitTwiddles(twiddles.data(), n);
        std::vector<float> power(static_cast<std::size_t>(n / 2), -1.0f), levels(power.size(), -1.0f);
        fftwf_execute_dft(plan, reinterpret_cast<fftwf_complex*>(input.data()),
                          reinterpret_cast<fftwf_complex*>(half.data()));
        dsp::splitPowerLevels(half.data(), power.data(), levels.data(), n, twiddles.data(), FLT_MIN, 4.3429446f,
                              -6.0f);
        double peak = 0.0;
        for (int k = 0; k < n / 2; ++k)
            peak = std::max(peak, double(spectrum.data()[2 * k]) * spectrum.data()[2 * k]
                                      + double(spectrum.data()[2 * k + 1]) * spectrum.data()[2 * k + 1]);
        for (int k = 0; k < n / 2; ++k) {
            const double re = spectrum.data()[2 * k], im = spectrum.data()[2 * k + 1];
            const float got = power[static_cast<std::size_t>(k)];
            ASSERT_NEAR(got, re * re + im * im, 1e-6 * peak) << n << " bin " << k;
            ASSERT_GE(got, FLT_MIN) << n << " bin " << k;
            ASSERT_NEAR(levels[static_cast<std::size_t>(k)], 10.0 * std::log10(double(got)) - 6.0, 0.01)
                << n << " bin " << k;
        }
        input.data()[n / 3] = std::numeric_limits<float>::quiet_NaN();
        fftwf_execute_dft(plan, reinterpret_cast<fftwf_complex*>(input.data()),
                          reinterpret_cast<fftwf_complex*>(half.data()));
        dsp::splitPowerLevels(half.data(), power.data(), levels.data(), n, twiddles.data(), FLT_MIN, 4.3429446f,
                              -6.0f);
        const float floor = static_cast<float>(10.0 * std::log10(double(FLT_MIN)) - 6.0);
        for (int k = 0; k < n / 2; ++k) {
            ASSERT_EQ(power[static_cast<std::size_t>(k)], FLT_MIN) << n << " bin " << k;
            ASSERT_NEAR(levels[static_cast<std::size_t>(k)], floor, 0.01) << n << " bin " << k;
        }
    }
}

// The power-only split (the display and spectrum paths) against the real
// transform's power, with and without a floor, whole blocks and a rest.
TEST(VectorOps, SplitHalfTransformGivesTheRealTransformsPower)
{
    if (!dsp::hasSplitKernel())
        GTEST_SKIP() << "the processor has no AVX2 and FMA; the analyzer uses the real transform";
    std::mt19937 random(11);
    std::normal_distribution<float> noise(0.0f, 1e-3f);
    for (int n : {64, 128, 512, 2048, 8192, 16384}) {
        dsp::AlignedBuffer<float> input(n + 2), spectrum(n + 2), half(n + 2);
        for (int i = 0; i < n; ++i)
            input.data()[i] = static_cast<float>(0.5 * std::sin(2.0 * pi * 21.7 * i / n)
                                                 + 0.05 * std::cos(2.0 * pi * (n / 4 - 3.2) * i / n))
                              + noise(random);
        dsp::RealFft<float> real;
        ASSERT_TRUE(real.init(n, false));
        real.forward(input.data(), spectrum.data());
        fftwf_plan plan = dsp::FftPlanCache::instance().forwardComplexFloat(n / 2);
        ASSERT_NE(plan, nullptr);
        std::vector<float> twiddles(static_cast<std::size_t>(dsp::splitTwiddleCount(n)));
        dsp::makeSplitTwiddles(twiddles.data(), n);
        fftwf_execute_dft(plan, reinterpret_cast<fftwf_complex*>(input.data()),
                          reinterpret_cast<fftwf_complex*>(half.data()));
        double peak = 0.0;
        for (int k = 0; k < n / 2; ++k)
            peak = std::max(peak, double(spectrum.data()[2 * k]) * spectrum.data()[2 * k]
                                      + double(spectrum.data()[2 * k + 1]) * spectrum.data()[2 * k + 1]);
        for (float lowest : {0.0f, FLT_MIN, 1e-3f}) {
            // One float past the bins must stay untouched.
            std::vector<float> power(static_cast<std::size_t>(n / 2 + 1), -1.0f);
            dsp::splitPower(half.data(), power.data(), n, twiddles.data(), lowest);
            for (int k = 0; k < n / 2; ++k) {
                const double re = spectrum.data()[2 * k], im = spectrum.data()[2 * k + 1];
                const double expected = std::max(re * re + im * im, double(lowest));
                ASSERT_NEAR(power[static_cast<std::size_t>(k)], expected, 1e-6 * peak)
                    << n << " bin " << k << " floor " << lowest;
                ASSERT_GE(power[static_cast<std::size_t>(k)], lowest) << n << " bin " << k;
            }
            EXPECT_EQ(power.back(), -1.0f) << n;
        }
    }
}

TEST(VectorOps, PowerSpectrumInPlace)
{
    std::vector<float> spectrum;
    for (int k = 0; k < 21; ++k) {
        spectrum.push_back(float(k));
        spectrum.push_back(float(-2 * k));
    }
    dsp::powerSpectrum(spectrum.data(), spectrum.data(), 21);
    for (int k = 0; k < 21; ++k)
        EXPECT_EQ(spectrum[static_cast<std::size_t>(k)], float(5 * k * k)) << k;
}

// Window shapes: formula values at the ends, the middle and a quarter, and
// the lengths at which a window stays rectangular.
TEST(WindowFunctions, ShapesAndShortLengths)
{
    const int n = 9;
    struct Case
    {
        const char* name;
        void (*apply)(float*, int);
        double first, quarter, middle;
    };
    const Case cases[] = {
        {"Hamming", dsp::multiplyHamming, 0.08, 0.54, 1.0},
        {"Hann", dsp::multiplyHann, 0.0, 0.5, 1.0},
        {"Bartlett", dsp::multiplyBartlett, 0.0, 0.5, 1.0},
        {"Nuttall", dsp::fillNuttall, 0.355768 - 0.487396 + 0.144232 - 0.012604, 0.355768 - 0.144232, 1.0},
        {"Blackman-Nuttall", dsp::fillBlackmanNuttall, 0.3635819 - 0.4891775 + 0.1365995 - 0.0106411,
         0.3635819 - 0.1365995, 1.0},
    };
    for (const Case& c : cases) {
        std::vector<float> w(n, 1.0f);
        c.apply(w.data(), n);
        EXPECT_NEAR(w[0], c.first, 1e-6) << c.name;
        EXPECT_NEAR(w[n - 1], c.first, 1e-6) << c.name;
        EXPECT_NEAR(w[2], c.quarter, 1e-6) << c.name;
        EXPECT_NEAR(w[4], c.middle, 1e-6) << c.name;
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(w[i], w[n - 1 - i], 1e-6) << c.name;
    }
    // Too short for the formula: left as it was (the Nuttall forms divide
    // by n - 1, so one sample must not become NaN).
    std::vector<float> two(2, 1.0f);
    dsp::multiplyHamming(two.data(), 2);
    dsp::multiplyHann(two.data(), 2);
    dsp::multiplyBartlett(two.data(), 2);
    EXPECT_EQ(two, std::vector<float>(2, 1.0f));
    std::vector<float> three(3, 1.0f);
    dsp::multiplyBlackman(three.data(), 3, dsp::optimalBlackmanAlpha(3));
    EXPECT_EQ(three, std::vector<float>(3, 1.0f));
    dsp::multiplyHann(three.data(), 3);
    EXPECT_EQ(three, (std::vector<float>{0.0f, 1.0f, 0.0f}));
    float one = 1.0f;
    dsp::fillNuttall(&one, 1);
    dsp::fillBlackmanNuttall(&one, 1);
    EXPECT_EQ(one, 1.0f);
}

TEST(WindowFunctions, BlackmanWithItsOptimalAlpha)
{
    const int n = 101;
    const float alpha = dsp::optimalBlackmanAlpha(n);
    const double c = 0.5 / std::cos(pi / (n - 1));
    EXPECT_EQ(alpha, static_cast<float>(-(c * c)));
    std::vector<float> w(n, 1.0f);
    dsp::multiplyBlackman(w.data(), n, alpha);
    // Ends: (1 + a)/2 - 0.5 - a/2 = 0; middle: (1 + a)/2 + 0.5 - a/2 = 1.
    EXPECT_NEAR(w[0], 0.0, 1e-6);
    EXPECT_NEAR(w[50], 1.0, 1e-6);
    const double x = 2 * pi * 10 / (n - 1);
    EXPECT_NEAR(w[10], (1 + alpha) / 2.0 - 0.5 * std::cos(x) - alpha / 2.0 * std::cos(2 * x), 1e-6);
}

} // namespace
