// SPDX-License-Identifier: GPL-2.0-or-later
// Cards in the free-field layout: blanks between the fields, lengths in metres,
// frequencies in MHz. The printing of the segment currents is switched off (PT -1): only
// the input parameters and the patterns are read back.
#include "nec/deck.h"

#include <cstdio>
#include <string>

namespace {

std::string Format(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string WireCard(int tag, const NecWire& w) {
  return Format("GW %d %d %.6f %.6f %.6f %.6f %.6f %.6f %.6f\n", tag, w.segments, w.from.xM,
                w.from.yM, w.from.zM, w.to.xM, w.to.yM, w.to.zM, w.radiusM);
}

}  // namespace

std::string NecDeckText(const NecModel& model, const NecRun& run) {
  std::string deck = "CM " + model.title + "\nCE\n";
  for (size_t i = 0; i < model.wires.size(); ++i) {
    deck += WireCard(static_cast<int>(i + 1), model.wires[i]);
  }
  const int wires = static_cast<int>(model.wires.size());
  if (model.rotationSectors > 1) deck += Format("GR %d %d\n", wires, model.rotationSectors);
  deck += "GE 0\n";
  for (int k = 0; k < model.rotationSectors; ++k) {
    deck += Format("EX 0 %d %d 0 1 0\n", model.fedWire + k * wires, model.fedSegment);
  }
  deck += "PT -1\n";
  if (run.sweepCount > 0) {
    deck += Format("FR 0 %d 0 0 %.4f %.4f\n", run.sweepCount, run.sweepStartMhz, run.sweepStepMhz);
    deck += "XQ\n";
  }
  if (!run.atDesign) return deck + "EN\n";
  deck += Format("FR 0 1 0 0 %.4f 0\n", run.designMhz);
  if (run.cuts.empty()) deck += "XQ\n";
  for (const NecPatternCut& cut : run.cuts) {
    deck += Format("RP 0 %d %d 1000 %.3f %.3f %.3f %.3f\n", cut.thetaCount, cut.phiCount,
                   cut.thetaStartDeg, cut.phiStartDeg, cut.thetaStepDeg, cut.phiStepDeg);
  }
  if (run.averageOverSphere) {
    const NecPatternCut& all = NecWholeSphere;
    deck += Format("RP 0 %d %d 1001 %.3f %.3f %.3f %.3f\n", all.thetaCount, all.phiCount,
                   all.thetaStartDeg, all.phiStartDeg, all.thetaStepDeg, all.phiStepDeg);
  }
  deck += "EN\n";
  return deck;
}
