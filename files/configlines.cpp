// SPDX-License-Identifier: GPL-2.0-or-later
#include "files/configlines.h"

#include <cfloat>
#include <cmath>

#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/maths.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/dish.h"
#include "calculators/helical.h"
#include "calculators/waveguides.h"
#include "files/export.h"
#include "screen/palette.h"

// Fields that only take typed values keep their limits; fields that the program derives or
// clamps itself get room for every value it stores (helix turns from the gain mode, a
// frequency or width set by the waveguide check, the dish results).
// clang-format off
const float ConfigLineMin[LastParam + 1] = {
    0.0f,
    -32768.0f, -32768.0f, -32768.0f, -32768.0f, -32768.0f,  // options and colour steps
    -FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX, -FLT_MAX,       // dish results
    0.1f, 0.01f, 0.001f, 0.2f, 0.0001f, 0.01f,              // dish
    0.52f, 0.1f,                                            // W2IMU F/D, shared frequency
    0.0001f, 0.001f,                                        // mesh
    0.5f, 9.0f, 2.0f, 1.0f,                                 // pyramidal horn
    0.1f, 0.75f, 9.0f,                                      // conical horn
    0.125f, 4.0f, 0.001f, 10.0f,                            // helix
    10.0f, 1.0f, 0.001f, 1.0f, 0.0f, -273.0f, 0.0f,         // noise figure
    0.1f, 0.1f,                                             // discone, corner reflector
    1.0f, 100.0f, 100.0f, 0.01f,                            // offset dish
    1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};                    // receive system
// clang-format on
// clang-format off
const float ConfigLineMax[LastParam + 1] = {
    0.0f,
    32767.0f, 32767.0f, 32767.0f, 32767.0f, 32767.0f,
    FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX, FLT_MAX,
    50.0f, 1000.0f, 1000.0f, 2.0f, 100.0f, 100000.0f,
    0.77f, 50.0f,
    10000.0f, 10000.0f,
    60.0f, 30.0f, 400.0f, 200.0f,
    1000.0f, 50.0f, 30.0f,
    5.0f, 40.0f, 1000.0f, 17.9f,
    999999.0f, 1000000.0f, 100.0f, 100.0f, 100.0f, 1000.0f, 100.0f,
    3.0f, 3.0f,
    50.0f, 3000.0f, 4000.0f, 1000.0f,
    10000.0f, 50.0f, 10.0f, 400.0f, 1000.0f, 60.0f};
// clang-format on

namespace {

// The nearest integer; halves go to the even neighbour.
Real RoundHalfEven(Real x) {
  const Real below = std::floor(x);
  const Real rest = x - below;
  if (rest > 0.5L) return below + 1.0L;
  if (rest < 0.5L) return below;
  return std::fmod(below, 2.0L) == 0.0L ? below : below + 1.0L;
}

// A value is checked as the Single it is stored as, like a typed one: the limits are
// Singles, and the text of a limit, such as 0.1, must load back.
bool InConfigRange(int line, float stored) {
  return ConfigLineMin[line] <= stored && stored <= ConfigLineMax[line];
}

// Whether the F/D ratio that the dish derives from a focal distance, or from a depth, is one
// a line may hold.
bool FocusFits(float diameter, float focus) {
  return diameter > 0.0f && InConfigRange(DishFdRatioParam, DishRatioOfFocus(diameter, focus));
}
bool DepthFits(float diameter, float depth) {
  return depth > 0.0f && InConfigRange(DishFdRatioParam, DishRatioOfDepth(diameter, depth));
}

// The line the save writes for a value.
std::string LineText(float value) { return FormatValue(value, BoxFormat); }

// The F/D line keeps three decimals, but the dish derives its focal distance and depth from
// the ratio: from the ratio as read, a focal distance of 2.902 m saved with a 10 m dish came
// back as 2.900 m. So the ratio is taken from the focal distance saved with it, or else from
// the depth, when that writes the same F/D line and the shape the dish derives from it gives
// back more of the two other lines than the ratio as read does.
void SharpenDishRatio(ConfigState* state) {
  float* value = state->value;
  const float diameter = value[DishDiameterParam];
  const float read = value[DishFdRatioParam];
  const std::string lines[] = {LineText(read), LineText(value[DishFocalDistanceParam]),
                               LineText(value[DishDepthParam])};
  auto linesGivenBack = [&](float ratio) {
    if (!InConfigRange(DishFdRatioParam, ratio) || LineText(ratio) != lines[0]) return -1;
    const float focus = DishFocalDistanceM(diameter, ratio);
    return int{LineText(focus) == lines[1]} +
           int{LineText(DishDepthM(diameter, focus)) == lines[2]};
  };
  int best = linesGivenBack(read);
  for (const float ratio : {DishRatioOfFocus(diameter, value[DishFocalDistanceParam]),
                            DishRatioOfDepth(diameter, value[DishDepthParam])}) {
    const int given = linesGivenBack(ratio);
    if (given > best) {
      best = given;
      value[DishFdRatioParam] = ratio;
    }
  }
}

// The step of a line's last decimal.
Real LastDecimalStep(const std::string& line) {
  const size_t point = line.find('.');
  Real step = 1.0L;
  if (point == std::string::npos) return step;
  for (size_t i = point + 1; i < line.size() && line[i] != ' '; ++i) step /= 10.0L;
  return step;
}

}  // namespace

void TakeConfigState(ConfigState* state) {
  for (int i = 1; i <= LastParam; ++i) state->value[i] = ParamValue[i];
  state->veeAngleChoice = VeeAngleChoice;
  state->lengthChoice = LengthChoice;
  state->currentWaveguide = CurrentWaveguide;
  state->foregroundStep = ForegroundStep;
  state->backgroundStep = BackgroundStep;
}

void ApplyConfigState(const ConfigState& state) {
  for (int i = 1; i <= LastParam; ++i) ParamValue[i] = state.value[i];
  VeeAngleChoice = state.veeAngleChoice;
  LengthChoice = state.lengthChoice;
  CurrentWaveguide = state.currentWaveguide;
  ForegroundStep = state.foregroundStep;
  BackgroundStep = state.backgroundStep;
}

bool ReadConfigLine(int line, const std::string& text, ConfigState* state) {
  int16_t code = 0;
  const Real number = TextToReal(text, &code);
  float stored = 0.0f;
  if (code != 0 || !StoredAsSingle(number, &stored) || !InConfigRange(line, stored)) return false;
  if (line <= BackgroundStepParam) {
    const int16_t whole = static_cast<int16_t>(RoundHalfEven(stored));
    switch (line) {
      case VeeAngleParam:
        if ((whole & 15) > 2) return false;
        state->veeAngleChoice = whole & 15;
        break;
      case LengthParam:
        if ((whole & 15) > 1) return false;
        state->lengthChoice = whole & 15;
        break;
      case WaveguideParam:
        if (whole < FirstWaveguide || whole > UserWaveguide) return false;
        state->currentWaveguide = whole;
        break;
      case ForegroundStepParam: state->foregroundStep = whole & 15; break;
      default: state->backgroundStep = whole & 15; break;
    }
  }
  state->value[line] = stored;
  return true;
}

void MendDishShape(ConfigState* state) {
  float* value = state->value;
  const float diameter = value[DishDiameterParam];
  if (!FocusFits(diameter, value[DishFocalDistanceParam]))
    value[DishFocalDistanceParam] = DishFocalDistanceM(diameter, value[DishFdRatioParam]);
  if (!DepthFits(diameter, value[DishDepthParam]))
    value[DishDepthParam] = DishDepthM(diameter, value[DishFocalDistanceParam]);
  SharpenDishRatio(state);
}

void SharpenHelixTurns(ConfigState* state) {
  float& turns = state->value[HelixTurnsParam];
  const float gain = state->value[HelixGainParam];
  const std::string turnsLine = LineText(turns), gainLine = LineText(gain);
  if (!(turns > 0.0f) || LineText(HelixGainDbi(turns)) == gainLine) return;
  // The turns their line stands for lie within half its last decimal; the gain rises with
  // the turns, so halving finds those that give the saved gain.
  const Real half = LastDecimalStep(turnsLine) / 2.0L;
  Real low = turns - half, high = turns + half;
  for (int i = 0; i < 64; ++i) {
    const Real middle = (low + high) / 2.0L;
    (HelixGainDbi(static_cast<float>(middle)) < gain ? low : high) = middle;
  }
  const float found = static_cast<float>(high);
  if (InConfigRange(HelixTurnsParam, found) && LineText(found) == turnsLine &&
      LineText(HelixGainDbi(found)) == gainLine) {
    turns = found;
  }
}

void WriteConfigLines() {
  for (int i = 1; i <= LastParam; ++i) WriteDataLine(FormatValue(ParamValue[i], BoxFormat));
}
