// SPDX-License-Identifier: GPL-2.0-or-later
// The table of design inputs with their limits, the per-calculator tables and the
// wavelength of the page frequency. Tables are indexed from the numbers the user sees.
#pragma once
#include <cstdint>

extern float ParamValue[51];  // 1..50
extern float ParamMin[48];    // 11..47
extern float ParamMax[48];
// The values the configuration file's first lines keep in their order; the offset dish's
// and the receive system's inputs follow them.
constexpr int LastSpecifiedParam = 40;
constexpr int LastParam = 50;

// One name for each parameter; the table itself (calc/params.cpp) is the only place that
// counts them by number. Each calculator's inputs lie at ParamValue[valueBase + row] (see
// InputLayout), so a page's parameters follow one another in the order of its rows.
enum Param : int {
  VeeAngleParam = 1,  // the corner reflector's choices
  LengthParam = 2,
  WaveguideParam = 3,  // the pyramidal horn's guide
  ForegroundStepParam = 4,
  BackgroundStepParam = 5,
  // The dish's results, kept in the table and in the configuration file.
  DishBeamwidthParam = 6,
  DishGainParam = 7,
  DishFeedAngleParam = 8,
  DishRimTaperParam = 9,
  DishMeshHoleParam = 10,
  DishFrequencyParam = 11,  // one design frequency, shown on the dish and the W2IMU page
  DishDiameterParam = 12,
  DishFocalDistanceParam = 13,
  DishFdRatioParam = 14,
  DishDepthParam = 15,
  DishCurveStepParam = 16,
  W2imuFdParam = 17,
  HornFrequencyParam = 18,  // the W2IMU horn's and the mesh page's frequency
  MeshWireParam = 19,
  MeshSpacingParam = 20,
  PyramidalFrequencyParam = 21,
  PyramidalGainParam = 22,
  PyramidalWidthParam = 23,
  PyramidalHeightParam = 24,
  ConicalGuideParam = 25,
  ConicalFrequencyParam = 26,
  ConicalGainParam = 27,
  HelixFrequencyParam = 28,
  HelixTurnsParam = 29,
  HelixConductorParam = 30,
  HelixGainParam = 31,
  NoiseHotParam = 32,
  NoiseColdParam = 33,
  NoiseYFactorParam = 34,
  NoiseLnaGainParam = 35,
  NoiseCableLossParam = 36,
  NoiseCableTempParam = 37,
  NoiseReceiverNfParam = 38,
  DisconeFrequencyParam = 39,
  CornerFrequencyParam = 40,
  OffsetFrequencyParam = 41,  // the offset dish of the dish page's F6 screen
  OffsetWidthParam = 42,      // W, mm: the rim's smaller axis
  OffsetHeightParam = 43,     // H, mm: the larger
  OffsetDepthParam = 44,      // d, mm
  // The receive system of the noise-figure page's F4 screen.
  ReceiveSolarFluxParam = 45,    // solar flux units at the dish's frequency
  ReceiveSurfaceRmsParam = 46,   // mm
  ReceiveFeedLossParam = 47,     // dB
  ReceiveGroundParam = 48,       // K
  ReceiveSkyParam = 49,          // K; 0: the zenith sky at the frequency
  ReceiveMeasuredSunParam = 50,  // dB; 0: none measured
};

// The limits are numbered apart from the values: ParamMin/ParamMax[limitBase + row]. The two
// horn pages share their frequency and gain limits, the discone and the corner reflector
// their frequency limits.
enum ParamLimit : int {
  DishFrequencyLimit = 11,
  DishDiameterLimit = 12,
  DishFocalDistanceLimit = 13,
  DishFdRatioLimit = 14,
  DishDepthLimit = 15,
  DishCurveStepLimit = 16,
  W2imuFdLimit = 17,
  HornFrequencyLimit = 18,  // W2IMU horn and mesh
  MeshWireLimit = 19,
  MeshSpacingLimit = 20,
  ConicalGuideLimit = 21,
  HornDesignFrequencyLimit = 22,  // pyramidal and conical horn
  HornGainLimit = 23,
  PyramidalWidthLimit = 24,
  PyramidalHeightLimit = 25,
  HelixFrequencyLimit = 26,
  HelixTurnsLimit = 27,
  HelixConductorLimit = 28,
  HelixGainLimit = 29,
  NoiseHotLimit = 30,
  NoiseColdLimit = 31,
  NoiseYFactorLimit = 32,
  NoiseLnaGainLimit = 33,
  NoiseCableLossLimit = 34,
  NoiseCableTempLimit = 35,
  NoiseReceiverNfLimit = 36,
  WireFrequencyLimit = 37,  // discone and corner reflector
  OffsetFrequencyLimit = 38,
  OffsetWidthLimit = 39,
  OffsetHeightLimit = 40,
  OffsetDepthLimit = 41,
  ReceiveSolarFluxLimit = 42,
  ReceiveSurfaceRmsLimit = 43,
  ReceiveFeedLossLimit = 44,
  ReceiveGroundLimit = 45,
  ReceiveSkyLimit = 46,
  ReceiveMeasuredSunLimit = 47,
};

// Where a calculator page's input rows (firstRow..26) keep their values and limits, and where
// the limits of the selected row are shown.
struct InputLayout {
  int8_t valueBase;     // row r is ParamValue[valueBase + r]
  int8_t limitBase;     // and ParamMin/ParamMax[limitBase + r]
  uint8_t firstRow;     // 0: no calculator page
  uint8_t limitColumn;  // the lower limit; the upper follows limitStep columns on
  uint8_t limitStep;
  // Non-zero: a value found outside new limits goes back to this many wavelengths (in mm)
  // instead of to the limit it broke.
  float resetWavelengths = 0.0f;
};

// Row `row`'s value and limits in a layout.
float& InputValue(const InputLayout& inputs, int16_t row);
float& InputMin(const InputLayout& inputs, int16_t row);
float& InputMax(const InputLayout& inputs, int16_t row);

// The input layout of the current page; the calculators layer sets it with CurrentCalc.
extern InputLayout CurrentInputs;
// The calculator on the screen (see calculators/calculator.h), or MainScreen.
extern int16_t CurrentCalc;
constexpr int16_t MainScreen = 10;
extern float WavelengthM;
extern float WavelengthMm;
extern bool DishTooSmall;

// Row `row` of the current page gets new limits, and its value is pulled back inside them
// when it lies more than the tolerance outside.
void SetFieldLimits(int16_t row, float min, float max);
// The same for the rows of another page's layout (the dish's, whichever page is current).
void SetFieldLimitsIn(const InputLayout& inputs, int16_t row, float min, float max);

void ResetParams();
