// FFTW's wisdom kept in the cache folder between runs: what one run
// measured, the next gets back from the file; a file that is broken, too
// large or not wisdom at all is ignored (and planning goes on as without
// it).
#include "analysis/FftWisdomFile.h"

#include "dsp/AlignedMemory.h"
#include "dsp/FftPlanCache.h"

#include <QFile>
#include <QTemporaryDir>

#include <fftw3.h>
#include <gtest/gtest.h>

#include <mutex>

namespace
{

constexpr int size = 64;

// A plan of the size below from wisdom alone (nothing measured now), or
// null when the wisdom does not know it.
bool wisdomKnowsTheSize()
{
    std::lock_guard<std::mutex> planning(dsp::FftPlanCache::plannerMutex());
    void* in = dsp::alignedAllocate(sizeof(double) * 2 * size);
    void* out = dsp::alignedAllocate(sizeof(double) * 2 * size);
    fftw_plan plan = fftw_plan_dft_1d(size, static_cast<fftw_complex*>(in), static_cast<fftw_complex*>(out),
                                      FFTW_BACKWARD, FFTW_MEASURE | FFTW_WISDOM_ONLY | FFTW_DESTROY_INPUT);
    const bool known = plan != nullptr;
    if (plan != nullptr)
        fftw_destroy_plan(plan);
    dsp::alignedFree(in);
    dsp::alignedFree(out);
    return known;
}

void forgetWisdom()
{
    std::lock_guard<std::mutex> planning(dsp::FftPlanCache::plannerMutex());
    fftw_forget_wisdom();
    fftwf_forget_wisdom();
}

TEST(FftWisdomFile, WhatOneRunMeasuredTheNextReadsBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Measured here (the tests' planning measures on the asking thread).
    ASSERT_EQ(dsp::FftPlanCache::instance().planningEffort(), dsp::FftPlanCache::Effort::Measure);
    ASSERT_NE(dsp::FftPlanCache::instance().complexBackwardDouble(size), nullptr);
    ASSERT_TRUE(wisdomKnowsTheSize());

    // Into a folder that does not exist yet.
    const QString cache = folder.filePath("cache/Sonvela");
    ASSERT_TRUE(FftWisdomFile::save(cache));
    QFile written(cache + "/fftw-wisdom-double");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("(fftw-"));

    forgetWisdom();
    ASSERT_FALSE(wisdomKnowsTheSize());
    EXPECT_TRUE(FftWisdomFile::load(cache));
    EXPECT_TRUE(wisdomKnowsTheSize());
    // No files at all: nothing to take, nothing wrong.
    EXPECT_TRUE(FftWisdomFile::load(folder.filePath("nowhere")));
}

TEST(FftWisdomFile, ABrokenFileIsIgnored)
{
    struct Case
    {
        const char* what;
        QByteArray content;
    };
    ASSERT_NE(dsp::FftPlanCache::instance().complexBackwardDouble(size), nullptr);
    const QByteArray valid = QByteArray::fromStdString(dsp::FftPlanCache::instance().exportWisdom(true));
    ASSERT_TRUE(valid.startsWith("(fftw-"));
    const Case cases[] = {
        {"not wisdom", "not wisdom at all\n"},
        {"empty", ""},
        {"cut off", valid.left(valid.size() / 2)},
        // FFTW would take the wisdom before the zero (or before the padding)
        // and never see the rest.
        {"wisdom, a zero byte, more", valid + QByteArray(1, '\0') + "more"},
        {"wisdom padded beyond the limit", valid + QByteArray(int(FftWisdomFile::largestFileBytes), ' ')},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath("fftw-wisdom-double"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.content), c.content.size());
        file.close();
        EXPECT_FALSE(FftWisdomFile::load(folder.path())) << c.what;
    }
    // Planning goes on as before.
    EXPECT_NE(dsp::FftPlanCache::instance().complexForwardDouble(size), nullptr);
}

} // namespace
