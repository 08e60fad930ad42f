// SPDX-License-Identifier: GPL-2.0-or-later
#include "files/designdata.h"

#include "calc/format.h"
#include "calc/page.h"
#include "calc/params.h"
#include "calculators/dish.h"
#include "calculators/w2imu.h"
#include "files/export.h"
#include "screen/text.h"
#include "shell/mainmenu.h"

const uint8_t ExportResultColumn[10] = {0, 0, 0, 0, 1, 1, 8, 1, 1, 11};
const uint8_t ExportResultFirstRow[10] = {0, 0, 0, 0, 17, 17, 17, 28, 28, 20};

std::string DataFileHeader(uint8_t dayOfWeek, uint8_t day, uint8_t month, uint16_t year) {
  return std::string("Design data from VELDRAN.EXE  ") + DayNames[dayOfWeek] + FormatPadded3(day, ' ') +
         FormatPadded3(month, '/') + "/" + FormatPadded3(static_cast<int16_t>(year), ' ');
}

namespace {

// The dish and its W2IMU feed in one file, recomputed without drawing.
void WriteDishHornData() {
  WriteDataLine(std::string(MenuTitles[1]) + std::string(10, ' ') + MenuTitles[2]);
  CalcDish(1);
  DesignW2imuHorn(1);
  ShowDishResults(58);
}

// One page: its input lines as the box shows them, then its result block read off the screen.
void WritePageData(int16_t page) {
  WriteDataLine(MenuTitles[page]);
  WriteDataLine("");
  DrawFieldLabels(false);
  WriteDataLine("");
  for (int row = ExportResultFirstRow[page]; row <= 27; ++row) {
    ReadScreenText(ExportResultColumn[page], static_cast<uint8_t>(row), 28);
    WriteDataLine(ScreenText);
  }
}

}  // namespace

void WriteDesignData(uint8_t fileKind) {
  if (fileKind == 1) {
    WriteDishHornData();
  } else {
    WritePageData(CurrentCalc);
  }
}
