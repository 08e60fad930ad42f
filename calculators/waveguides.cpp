// SPDX-License-Identifier: GPL-2.0-or-later
#include "calculators/waveguides.h"

#include <cmath>
#include <string>

#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/calculator.h"
#include "screen/colours.h"
#include "screen/keyboard.h"
#include "screen/keywait.h"
#include "screen/text.h"

namespace {
constexpr int16_t WaveguideAtLoad = 15;  // WR 90
constexpr float UserBandLowAtLoad = 8.2f, UserBandHighAtLoad = 12.4f;
}  // namespace

// Only the band of the user entry ever changes.
// clang-format off
WaveguideEntry WaveguideTable[26] = {
    {},
    {},
    {},
    {975, 0.75f, 1.12f, 247.7f, 123.83f},   {770, 0.96f, 1.45f, 195.6f, 97.79f},
    {650, 1.12f, 1.7f, 165.1f, 82.55f},     {510, 1.45f, 2.2f, 129.5f, 64.77f},
    {430, 1.7f, 2.6f, 109.2f, 54.61f},      {340, 2.2f, 3.3f, 86.36f, 43.18f},
    {284, 2.6f, 3.95f, 72.14f, 34.036f},    {229, 3.3f, 4.9f, 58.16f, 29.08f},
    {187, 3.95f, 5.85f, 47.55f, 22.15f},    {159, 4.9f, 7.05f, 40.39f, 20.19f},
    {137, 5.85f, 8.2f, 34.85f, 15.799f},    {112, 7.05f, 10.0f, 28.5f, 12.62f},
    {90, 8.2f, 12.4f, 22.86f, 10.16f},      {75, 10.0f, 15.0f, 19.05f, 9.525f},
    {62, 12.4f, 18.0f, 15.799f, 7.8994f},   {51, 15.0f, 22.0f, 12.954f, 6.477f},
    {42, 18.0f, 26.5f, 10.669f, 4.318f},    {34, 22.0f, 33.0f, 8.636f, 4.318f},
    {28, 26.5f, 40.0f, 7.112f, 3.556f},     {22, 33.0f, 50.0f, 5.6896f, 2.8448f},
    {19, 40.0f, 60.0f, 4.7752f, 2.3876f},   {15, 50.0f, 75.0f, 3.7592f, 1.8796f},
    // The user guide. Its stored width and height are never used: it keeps the page's own.
    {0, UserBandLowAtLoad, UserBandHighAtLoad, 22.86f, 10.16f},
};
// clang-format on

int16_t CurrentWaveguide = WaveguideAtLoad;

namespace {

const char* const MenuTitle = " Suitable waveguides ";
const char* const MenuPrompt = "A-C to Select, Else exit";

// A configuration file keeps the numbers as shown, so a standard guide's width and height
// may come back from it rounded to their last shown decimal.
constexpr Real SavedDimensionTolerance = 0.001L;

void SetCurrentWaveguide(int16_t k) {
  CurrentWaveguide = k;
  ParamValue[WaveguideParam] = k;
}

bool SameDimension(float shown, float own) {
  return std::fabs(static_cast<Real>(shown) - own) <= own * SavedDimensionTolerance;
}

// Makes the user guide the one in use and fits it, and the frequency, to the field just
// accepted (row 23 frequency, 25 width, 26 height; the gain row keeps all three).
void FitUserWaveguide(int16_t row) {
  SetCurrentWaveguide(UserWaveguide);
  switch (row) {
    case 23:
      ParamValue[PyramidalWidthParam] =
          220.0f / static_cast<Real>(ParamValue[PyramidalFrequencyParam]);
      break;
    case 25:
      ParamValue[PyramidalFrequencyParam] =
          220.0f / static_cast<Real>(ParamValue[PyramidalWidthParam]);
      break;
    case 26:
      ParamValue[PyramidalFrequencyParam] =
          110.0f / static_cast<Real>(ParamValue[PyramidalHeightParam]);
      ParamValue[PyramidalWidthParam] = 2.1L * ParamValue[PyramidalHeightParam];
      break;
  }
  ParamValue[PyramidalHeightParam] = ParamValue[PyramidalWidthParam] / 2.1L;
  UpdateUserWaveguideBand();
}

}  // namespace

void WaveguideName(int16_t k) {
  ScreenText = "User  ";
  if (k < UserWaveguide) {
    ScreenText = "WR " + std::to_string(WaveguideTable[k].WrNumber);
    ScreenText.resize(7, ' ');
  }
}

void UpdateUserWaveguideBand() {
  WaveguideEntry& user = WaveguideTable[UserWaveguide];
  user.BandLow = 180.0f / static_cast<Real>(ParamValue[PyramidalWidthParam]);
  user.BandHigh = 137.0f / static_cast<Real>(ParamValue[PyramidalHeightParam]);
}

void WaveguideMenu() {
  UpdateUserWaveguideBand();
  LimitsShownRow = 0;
  ClearWindow(3, 49, 23, 75, 27);
  TextColour = BoxXorLightRed;
  WriteText(52, 20, MenuTitle);

  int16_t listed[UserWaveguide - FirstWaveguide + 1];
  uint8_t row = 23;
  char letter = 'A' - 1;
  const float f = ParamValue[PyramidalFrequencyParam];
  for (int16_t k = FirstWaveguide; k <= UserWaveguide; ++k) {
    const WaveguideEntry& guide = WaveguideTable[k];
    if (!(guide.BandLow <= f && f <= guide.BandHigh)) continue;
    ++letter;
    WriteText(50, row, std::string(1, letter));
    WaveguideName(k);
    WriteText(52, row, ScreenText);
    WriteText(59, row, FormatValue(guide.BandLow, BoxFormat));
    WriteText(65, row, FormatValue(guide.BandHigh, GhzFormat));
    listed[letter - 'A'] = k;
    ++row;
  }

  std::string prompt = MenuPrompt;
  prompt[2] = letter;
  TextColour = BoxXorGrey;
  WriteText(50, 27, prompt);

  WaitForKey(0, 30);
  const uint8_t key = ReadKey();
  if (key >= 'A' && key <= static_cast<uint8_t>(letter)) {
    const int16_t k = listed[key - 'A'];
    if (k != UserWaveguide) {
      ParamValue[PyramidalWidthParam] = WaveguideTable[k].Width;
      ParamValue[PyramidalHeightParam] = WaveguideTable[k].Height;
    }
    SetCurrentWaveguide(k);
  }

  ClearWindow(3, 49, 23, 75, 27);
  DrawFieldLabels();
  ClearWindow(0, 52, 20, 73, 20);
  WaveguideMenuShown = true;
}

bool PyramidalWaveguideConsistent() {
  const int16_t k = CurrentWaveguide;
  const float f = ParamValue[PyramidalFrequencyParam];
  const Real h = ParamValue[PyramidalHeightParam];
  if (k < FirstWaveguide || k > UserWaveguide) return false;
  if (k == UserWaveguide) {
    // The band of the guide's present size: one left from an earlier size would let a run of
    // width and height entries grow the guide as wide as the aperture.
    UpdateUserWaveguideBand();
  } else if (!SameDimension(ParamValue[PyramidalWidthParam], WaveguideTable[k].Width) ||
             !SameDimension(ParamValue[PyramidalHeightParam], WaveguideTable[k].Height)) {
    return false;
  }
  // The ratio's ends are limits of the width, compared as the Singles a width is stored as:
  // a width typed as exactly 2.5 or 1.8 times the height (22.86 mm on 9.144 mm) fits.
  const float widest = static_cast<float>(2.5f * h), narrowest = static_cast<float>(1.8L * h);
  const WaveguideEntry& guide = WaveguideTable[k];
  return guide.BandLow <= f && f <= guide.BandHigh && ParamValue[PyramidalWidthParam] <= widest &&
         narrowest <= ParamValue[PyramidalWidthParam];
}

void CheckPyramidalWaveguide() {
  if ((CurrentRow == 25 || CurrentRow == 26) && ValCode == 0) SetCurrentWaveguide(UserWaveguide);
  if (PyramidalWaveguideConsistent()) return;
  FitUserWaveguide(CurrentRow);
  // The user guide now suits the new frequency; the standard ones that do are offered too.
  if (CurrentRow == 23) WaveguideMenu();
}

void RepairPyramidalWaveguide() {
  if (!PyramidalWaveguideConsistent()) FitUserWaveguide(23);
}

void ResetWaveguides() {
  WaveguideTable[UserWaveguide].BandLow = UserBandLowAtLoad;
  WaveguideTable[UserWaveguide].BandHigh = UserBandHighAtLoad;
  CurrentWaveguide = WaveguideAtLoad;
}

// W offers the guides for the frequency (unless the new frequency has just offered them).
void ActOnWaveguideKey(uint8_t ch, uint8_t) {
  if (ch != 'W') return;
  if (FieldEdited) TakeEditedField();
  if (!WaveguideMenuShown) WaveguideMenu();
  Recalculate();
}
