// SPDX-License-Identifier: GPL-2.0-or-later
// Writing VELDRAN_.CFG: a line of seven characters for each value, and every value written comes
// back by a load as the number the line shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/fieldedit.h"
#include "calc/format.h"
#include "calc/params.h"
#include "files/config.h"
#include "files/export.h"
#include "tests/support/export_support.h"
#include "tests/support/headless_run.h"

namespace {

TEST(ConfigSave, TheDefaultsMakeALineOfSevenCharactersEach) {
  RunHeadless({"Alt+F2"});
  EXPECT_EQ(ReadBytes(LastRunDir() + "/VELDRAN_.CFG"), CrLfLines(DefaultConfigLines));
}

// A value comes back rounded to the decimals of its line.
TEST(ConfigSave, ValuesComeBackAsTheirLinesShowThem) {
  struct RoundTrip {
    int line;
    float stored, loaded;
  };
  // clang-format off
  const std::vector<RoundTrip> cases = {
      {31, 14.547f, 14.55f}, {19, 0.0314f, 0.031f}, {16, 2501.25f, 2501.0f}, {29, 4.8271f, 4.827f},
      {32, 999999.0f, 999999.0f}, {37, -273.0f, -273.0f}, {6, -1.9437f, -1.944f}, {7, 40.1374f, 40.14f},
      {21, 0.69841f, 0.698f}, {5, 15.0f, 15.0f}, {36, 0.0f, 0.0f},
  };
  // clang-format on
  RunHeadless({});
  for (const RoundTrip& c : cases) {
    ParamValue[c.line] = c.stored;
    SaveDataFile(FileKind::Config);
    ASSERT_EQ(FileStatus, 0);
    ParamValue[c.line] = 1.0f;
    LoadConfig();
    ASSERT_EQ(FileStatus, 1);
    EXPECT_EQ(ParamValue[c.line], c.loaded) << c.line;
  }
}

// Values that the pages set themselves, beyond the limits a field takes when typed: turns
// below 5 from the gain mode, a frequency and width set by the waveguide check, a tiny dish
// whose depth the user typed at its lowest limit.
TEST(ConfigSave, EverythingThePagesStoreLoadsBack) {
  RunHeadless(
      {"6",    "Up",         "type:11.00", "Enter",      "Esc",                  // helix for 11 dBi
       "4",    "Up",         "type:170.0", "Enter",      "Esc",                  // a tall guide
       "1",    "type:50.00", "Enter",      "Down",       "type:0.024", "Enter",  // 50 GHz, 24 mm
       "Down", "Down",       "Down",       "type:0.002", "Enter",      "Esc",    // the shallowest
       "8",    "F7",         "F8",         "Esc",        "F11",        "F9",    "Alt+F2"});
  const std::vector<std::string> lines = DosLines(ReadBytes(LastRunDir() + "/VELDRAN_.CFG"));
  ASSERT_EQ(lines.size(), size_t{LastParam});
  EXPECT_LT(ParamValue[HelixTurnsParam], 5.0f);
  EXPECT_LT(ParamValue[PyramidalFrequencyParam], 0.75f);
  EXPECT_GT(ParamValue[PyramidalWidthParam], 315.0f);
  for (int i = 1; i <= LastParam; ++i) ParamValue[i] = -12345.0f;
  LoadConfig();
  ASSERT_EQ(FileStatus, 1);
  for (int i = 1; i <= LastParam; ++i) {
    int16_t code = 0;
    const float written = float(TextToReal(lines[i - 1].substr(0, 6), &code));
    ASSERT_EQ(code, 0) << lines[i - 1];
    // The F/D and the helix turns may come back sharper, from the depth or the gain saved
    // with them; they write the same lines.
    if (i == DishFdRatioParam || i == HelixTurnsParam) {
      EXPECT_EQ(FormatValue(ParamValue[i], BoxFormat), lines[i - 1]);
    } else {
      EXPECT_EQ(ParamValue[i], written) << "line " << i << " [" << lines[i - 1] << "]";
    }
  }
}

}  // namespace
