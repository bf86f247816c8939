#pragma once
// Window functions of length n over x_i = 2 pi i / (n - 1). The "multiply"
// forms scale an existing array in place; the "fill" forms overwrite it.
// Each leaves the array untouched at lengths where its formula is not
// defined (as stated per function), so a window of ones stays rectangular.
// Values are computed in double and stored as float. No allocation; any
// thread.
namespace dsp
{

// 0.54 - 0.46 cos x_i; n < 3 untouched.
void multiplyHamming(float* window, int n);
// 0.5 - 0.5 cos x_i; n < 3 untouched (n = 3 gives 0, 1, 0).
void multiplyHann(float* window, int n);
// (1 + alpha)/2 - 0.5 cos x_i - (alpha/2) cos 2x_i; n < 4 untouched.
void multiplyBlackman(float* window, int n, float alpha);
// The alpha of the "optimal" Blackman window of length n:
// -(0.5 / cos(pi / (n - 1)))^2, rounded to float. n < 3 gives -0.25.
float optimalBlackmanAlpha(int n);
// 1 - |2i/(n - 1) - 1| (both ends 0); n < 3 untouched.
void multiplyBartlett(float* window, int n);
// Four-term Nuttall: 0.355768 - 0.487396 cos x + 0.144232 cos 2x
// - 0.012604 cos 3x; n < 2 untouched (the formula divides by n - 1).
void fillNuttall(float* window, int n);
// Blackman-Nuttall: 0.3635819 - 0.4891775 cos x + 0.1365995 cos 2x
// - 0.0106411 cos 3x; n < 2 untouched.
void fillBlackmanNuttall(float* window, int n);

} // namespace dsp
