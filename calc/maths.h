// SPDX-License-Identifier: GPL-2.0-or-later
// The constants and small functions the calculators share. A constant written as a Single
// keeps the Single's value; all of them take part in extended arithmetic.
#pragma once

// The extended (x87 80-bit) type that all arithmetic is done in; values are stored as float.
using Real = long double;

constexpr Real Pi = 3.14159265358979323846264338327950288L;
constexpr Real Ln10 = 2.3025851f;
constexpr Real TenOverLn10 = 4.3429446f;  // decibels of a power ratio per neper
constexpr Real TenOverLn10Extended = 4.342944622L;
constexpr Real TwentyOverLn10 = 8.6858892f;   // decibels of a field ratio per neper
constexpr Real DegreesPerRadian = 57.29578f;  // the calculators' own, as a Single
// Exactly, for what the calculators do not print: the drawings, the physics.
constexpr Real ExactDegreesPerRadian = 180 / Pi;
constexpr Real RadiansPerDegree = Pi / 180;
// The wavelength in metres of 1 GHz.
constexpr Real MetresPerGigahertzWave = 0.299793f;

// 10^(dB/10), the dB first rounded to a Single and the ratio rounded to one.
Real DbToRatio(Real db);
// a to the power b for a positive a, as exp(ln a x b), rounded to a Single.
float Power(float a, float b);
// The Single that a number read from text is stored as, in *stored; false when the number
// lies beyond what a Single holds. Limits are checked against this Single, not the number:
// the text 0.1 is stored as the Single 0.1f, which lies a hair above 0.1.
bool StoredAsSingle(Real value, float* stored);
