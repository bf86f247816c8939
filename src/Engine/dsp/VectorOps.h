#pragma once
// The loops over sample and spectrum arrays that the analyzers and pitch
// detectors run per block. Plain functions on caller-owned arrays of n
// elements (n <= 0 does nothing); none allocates, locks or throws, so all
// may run on worker and audio threads. Arrays need no particular alignment.
//
// Spectra are in the interleaved layout of RealFft (re, im per bin).
namespace dsp
{

// out[i] = a[i] * b[i]; out may be a or b.
void multiply(const float* a, const float* b, float* out, int n);

void zero(float* values, int n);
void zero(double* values, int n);

// power[k] = re_k^2 + im_k^2 for k < bins. power may be the spectrum
// itself (the results then fill its first `bins` floats).
void powerSpectrum(const float* spectrum, float* power, int bins);

// out[k] = sqrt(re_k^2 + im_k^2) for k < bins; out may be the spectrum.
void magnitudes(const float* spectrum, float* out, int bins);

// values[i] = max(values[i], lowest).
void threshold(float* values, int n, float lowest);

// Natural logarithm for positive normal floats, within about two ulps of
// std::log. Zero, denormals, infinities and NaN give finite but meaningless
// values: callers threshold first (logScaled does).
float naturalLog(float x);
// out[i] = naturalLog(in[i]); out may be in.
void naturalLog(const float* in, float* out, int n);

// values[i] = values[i] * scale + offset.
void scaleAndOffset(float* values, int n, float scale, float offset);

// out[i] = naturalLog(max(in[i], lowest)) * scale + offset, the same float
// operations as threshold, naturalLog and scaleAndOffset in turn, in one
// pass. out may be in. With lowest >= FLT_MIN the result is never NaN or
// infinite for finite input.
void logScaled(const float* in, float* out, int n, float lowest, float scale, float offset);

// logScaled for levels (decibels, display values): the logarithm within
// 9e-5 of log2 (0.0003 dB), at about half the cost. Every float has a
// level: NaN, zero, negatives and anything below lowest read as
// ln(lowest) * scale + offset, +infinity as +infinity. A lowest below
// FLT_MIN counts as FLT_MIN.
void fastLogScaled(const float* in, float* out, int n, float lowest, float scale, float offset);
// The power spectrum with the levels of fastLogScaled in one pass, and the
// power (NaN and anything below lowest as lowest) written back over the
// first `bins` floats of the spectrum, so that both the levels and the
// power stay.
void powerInPlaceLogScaled(float* spectrum, float* out, int bins, float lowest, float scale, float offset);
// The power and the levels of a real transform of N points from the
// complex transform of its N/2 pairs z[n] = x[2n] + i x[2n + 1], a much
// cheaper transform than the real one: power[k] = |X_k|^2 (NaN and anything
// below lowest as lowest) for k < N/2, and out[k] its level as
// fastLogScaled gives it, in one pass. `half` holds the N/2 complex results
// (N floats); power and out hold N/2 floats each; none of the three
// overlaps. The twiddles (splitTwiddleCount floats) come from
// makeSplitTwiddles for the same N, a power of two of at least 64. Only
// where hasSplitKernel() (the processor has AVX2 and FMA); elsewhere the
// real transform and powerInPlaceLogScaled give the same values.
bool hasSplitKernel();
int splitTwiddleCount(int points);
void makeSplitTwiddles(float* twiddles, int points);
void splitPowerLevels(const float* half, float* power, float* out, int points, const float* twiddles, float lowest,
                      float scale, float offset);
// splitPowerLevels without the levels: only power[k] (NaN and anything
// below lowest as lowest; a lowest of 0 or less keeps zero power as 0).
void splitPower(const float* half, float* power, int points, const float* twiddles, float lowest);
// out[k] = naturalLog(max(re_k^2 + im_k^2, lowest)) * scale + offset: the
// power spectrum and logScaled in one pass. out may be the spectrum.
void powerLogScaled(const float* spectrum, float* out, int bins, float lowest, float scale,
                    float offset);

// The largest of n values (n >= 1).
float maximum(const float* values, int n);

} // namespace dsp
