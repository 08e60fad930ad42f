// SPDX-License-Identifier: GPL-2.0-or-later
// The planes are taken from the pattern cuts in the order the runs list them
// (helix_model.cpp, discone_model.cpp, corner_model.cpp).
#include "nec/reports.h"

#include <algorithm>
#include <cmath>

#include "nec/polarisation.h"

namespace {

constexpr float BandVswr = 2.0f;

// The method's power gain over its average on the whole sphere: the directivity, which for
// these lossless models is the gain, free of the method's error in the input power (largest
// at the discone's short feed segment).
void Normalise(const NecOutput& out, std::vector<NecPlane>* planes) {
  const float offsetDb = static_cast<float>(10.0L * std::log10(out.averagePowerGain));
  for (NecPlane& plane : *planes) {
    for (float& g : plane.gainDbi) g -= offsetDb;
  }
}

float PeakOf(const std::vector<float>& gains) {
  return *std::max_element(gains.begin(), gains.end());
}

void AddFeed(const NecOutput& out, NecReport* report) {
  const NecImpedance& z = out.impedances.back();
  report->resistanceOhm = z.resistanceOhm;
  report->reactanceOhm = z.reactanceOhm;
  for (const NecImpedance& s : out.impedances) {
    report->sweepGhz.push_back(s.frequencyMhz / 1000.0f);
    report->sweepVswr.push_back(Vswr(s.resistanceOhm, s.reactanceOhm, NecReferenceOhm));
  }
}

// The frequency between two sweep points where the ratio crosses BandVswr, linearly.
float Crossing(const NecReport& r, size_t i) {
  const float a = r.sweepVswr[i - 1], b = r.sweepVswr[i];
  return r.sweepGhz[i - 1] + (BandVswr - a) / (b - a) * (r.sweepGhz[i] - r.sweepGhz[i - 1]);
}

// The first run of sweep points within 2:1; an edge at the end of the sweep is the sweep's
// own end.
void AddBand(NecReport* r) {
  const size_t n = r->sweepVswr.size();
  size_t i = 0;
  while (i < n && r->sweepVswr[i] > BandVswr) ++i;
  if (i == n) return;
  r->bandLowGhz = i == 0 ? r->sweepGhz[0] : Crossing(*r, i);
  while (i < n && r->sweepVswr[i] <= BandVswr) ++i;
  r->bandHighGhz = i == n ? r->sweepGhz[n - 1] : Crossing(*r, i);
}

}  // namespace

Expected<NecReport> HelixReport(const HelixDesign& design, const std::string& text) {
  Expected<NecOutput> parsed = ParseNecOutput(text, HelixRun(design));
  if (parsed.IsFailed()) return parsed.Status();
  const NecOutput& out = parsed.Value();
  NecReport r{};
  NecPlane right{"RHCP", {}, {}}, left{"LHCP", {}, {}};
  for (const NecPatternPoint& p : out.pattern) {
    const CircularGains g = CircularGainsOf(p);
    right.angleDeg.push_back(p.thetaDeg);
    right.gainDbi.push_back(g.rightDbi);
    left.angleDeg.push_back(p.thetaDeg);
    left.gainDbi.push_back(g.leftDbi);
  }
  (design.rightHanded ? left : right).crossPolar = true;
  r.planes = {right, left};
  Normalise(out, &r.planes);
  r.gainDbi = PeakOf(r.planes[design.rightHanded ? 0 : 1].gainDbi);
  r.axialRatioDb = AxialRatioDb(out.pattern.front());
  AddFeed(out, &r);
  r.ownResistanceVswr = Vswr(r.resistanceOhm, r.reactanceOhm, r.resistanceOhm);
  return r;
}

Expected<NecReport> DisconeReport(const DisconeDesign& design, const std::string& text) {
  Expected<NecOutput> parsed = ParseNecOutput(text, DisconeRun(design));
  if (parsed.IsFailed()) return parsed.Status();
  const NecOutput& out = parsed.Value();
  NecReport r{};
  // theta 180 (straight down) first: elevation 90 - theta rises.
  NecPlane elevation{"elevation", {}, {}};
  for (auto p = out.pattern.rbegin(); p != out.pattern.rend(); ++p) {
    elevation.angleDeg.push_back(90.0f - p->thetaDeg);
    elevation.gainDbi.push_back(p->totalGainDbi);
  }
  r.planes = {elevation};
  Normalise(out, &r.planes);
  r.gainDbi = PeakOf(r.planes[0].gainDbi);
  AddFeed(out, &r);
  // The design frequency's own point closes the list; the sweep is what comes before it.
  r.sweepGhz.pop_back();
  r.sweepVswr.pop_back();
  AddBand(&r);
  return r;
}

Expected<NecReport> CornerReport(const CornerDesign& design, const std::string& text) {
  const NecRun run = CornerRun(design);
  Expected<NecOutput> parsed = ParseNecOutput(text, run);
  if (parsed.IsFailed()) return parsed.Status();
  const NecOutput& out = parsed.Value();
  NecReport r{};
  // From the beam (theta 90 at phi 0) up over the top (theta 0) and down the back (phi 180).
  const int front = run.cuts[0].thetaCount, back = run.cuts[1].thetaCount;
  NecPlane e{"E", {}, {}}, h{"H", {}, {}};
  for (int i = front - 1; i >= 0; --i) {
    e.angleDeg.push_back(90.0f - out.pattern[i].thetaDeg);
    e.gainDbi.push_back(out.pattern[i].totalGainDbi);
  }
  for (int i = front + 1; i < front + back; ++i) {
    e.angleDeg.push_back(90.0f + out.pattern[i].thetaDeg);
    e.gainDbi.push_back(out.pattern[i].totalGainDbi);
  }
  for (size_t i = front + back; i < out.pattern.size(); ++i) {
    h.angleDeg.push_back(out.pattern[i].phiDeg);
    h.gainDbi.push_back(out.pattern[i].totalGainDbi);
  }
  r.planes = {e, h};
  Normalise(out, &r.planes);
  r.gainDbi = std::max(PeakOf(r.planes[0].gainDbi), PeakOf(r.planes[1].gainDbi));
  AddFeed(out, &r);
  return r;
}
