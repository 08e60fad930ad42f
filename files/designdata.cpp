// SPDX-License-Identifier: GPL-2.0-or-later
#include "files/designdata.h"

#include "calc/params.h"
#include "calculators/calculator.h"
#include "calculators/design_data.h"
#include "calculators/dish.h"
#include "calculators/w2imu.h"
#include "files/export.h"
#include "screen/text.h"

std::string DataFileHeader(uint8_t dayOfWeek, uint8_t day, uint8_t month, uint16_t year) {
  return std::string("Design data from VELDRAN.EXE  ") + DayNames[dayOfWeek] +
         FormatPadded3(day, ' ') + FormatPadded3(month, '/') + "/" +
         FormatPadded3(static_cast<int16_t>(year), ' ');
}

namespace {

// The dish and its W2IMU feed in one file, recomputed without drawing.
void WriteDishHornData() {
  WriteDataLine(std::string(CalculatorOf(DishCalculator).title) + std::string(10, ' ') +
                CalculatorOf(W2imuHornCalculator).title);
  CalcDish(1);
  DesignW2imuHorn(1);
  ShowDishResults(WriteDataLine);
}

// One page: its input lines as the box shows them, then its result list.
void WritePageData(const Calculator& page) {
  WriteDataLine(page.title);
  WriteDataLine("");
  DrawFieldLabels(WriteDataLine);
  WriteDataLine("");
  for (const std::string& line : ResultListOf(CurrentPageDesign().results)) WriteDataLine(line);
}

}  // namespace

void WriteDesignData(FileKind kind) {
  if (kind == FileKind::DishHorn) {
    WriteDishHornData();
  } else {
    WritePageData(CurrentCalculator());
  }
}
