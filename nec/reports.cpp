// SPDX-License-Identifier: GPL-2.0-or-later
// The planes are taken from the pattern cuts in the order the runs list them
// (helix_model.cpp, discone_model.cpp, corner_model.cpp). The gains are nec2c's power gains:
// over the sphere's average they would be free of the method's error in the input power, but
// would hide it, and that error is in the impedance too; the power balance shows it instead.
#include "nec/reports.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "nec/polarisation.h"

namespace {

constexpr float BandVswr = 2.0f;

float PeakOf(const std::vector<float>& gains) {
  return *std::max_element(gains.begin(), gains.end());
}

// The frequency between points i - 1 and i where the ratio crosses BandVswr, linearly.
float Crossing(const std::vector<float>& ghz, const std::vector<float>& vswr, size_t i) {
  const float a = vswr[i - 1], b = vswr[i];
  return ghz[i - 1] + (BandVswr - a) / (b - a) * (ghz[i] - ghz[i - 1]);
}

// Every run of points within 2:1; an edge at an end of the sweep is the sweep's own end.
std::vector<NecBand> BandsWithin(const std::vector<float>& ghz, const std::vector<float>& vswr) {
  std::vector<NecBand> bands;
  const size_t n = vswr.size();
  size_t i = 0;
  for (;;) {
    while (i < n && vswr[i] > BandVswr) ++i;
    if (i == n) return bands;
    NecBand band{i == 0 ? ghz[0] : Crossing(ghz, vswr, i), 0.0f};
    while (i < n && vswr[i] <= BandVswr) ++i;
    band.highGhz = i == n ? ghz[n - 1] : Crossing(ghz, vswr, i);
    bands.push_back(band);
  }
}

// The feed at the design frequency (after the sweep), the sweep before it, and its bands
// on 50 ohm and on the feed's own resistance.
void AddFeed(const NecOutput& out, const NecRun& run, NecReport* report) {
  const NecImpedance& z = out.impedances[static_cast<size_t>(run.sweepCount)];
  report->resistanceOhm = z.resistanceOhm;
  report->reactanceOhm = z.reactanceOhm;
  report->powerBalance = out.averagePowerGain;
  for (size_t i = 0; i < static_cast<size_t>(run.sweepCount); ++i) {
    const NecImpedance& s = out.impedances[i];
    report->sweepGhz.push_back(s.frequencyMhz / 1000.0f);
    report->sweepVswr.push_back(Vswr(s.resistanceOhm, s.reactanceOhm, NecReferenceOhm));
    report->sweepOwnVswr.push_back(Vswr(s.resistanceOhm, s.reactanceOhm, z.resistanceOhm));
  }
  report->bands = BandsWithin(report->sweepGhz, report->sweepVswr);
  report->ownBands = BandsWithin(report->sweepGhz, report->sweepOwnVswr);
}

// The zero of the quadratic through three (x, y) points nearest the middle one; none where
// it has no real zero.
std::optional<long double> ZeroNear(const long double x[3], const long double y[3]) {
  // y = a (x - x1)^2 + b (x - x1) + c, c = y1.
  const long double h0 = x[0] - x[1], h2 = x[2] - x[1];
  const long double d0 = (y[0] - y[1]) / h0, d2 = (y[2] - y[1]) / h2;
  const long double a = (d2 - d0) / (h2 - h0), b = d0 - a * h0, c = y[1];
  if (std::fabs(a) * (h2 - h0) < 1e-9L * std::fabs(b)) {
    if (b == 0) return std::nullopt;
    return x[1] - c / b;
  }
  const long double disc = b * b - 4 * a * c;
  if (disc < 0) return std::nullopt;
  const long double r1 = (-b + std::sqrt(disc)) / (2 * a), r2 = (-b - std::sqrt(disc)) / (2 * a);
  return x[1] + (std::fabs(r1) < std::fabs(r2) ? r1 : r2);
}

// The resonant length from the design's dipole and the two trials (shorter, longer).
void AddResonance(const NecOutput& out, const NecRun& run, const CornerDesign& design,
                  NecReport* report) {
  const size_t at = static_cast<size_t>(run.sweepCount);
  const NecImpedance* z[3] = {&out.impedances[at + 1], &out.impedances[at],
                              &out.impedances[at + 2]};
  long double length[3], x[3], r[3];
  for (int i = 0; i < 3; ++i) {
    length[i] = CornerTrialDipoleM(design, i - 1);
    x[i] = z[i]->reactanceOhm;
    r[i] = z[i]->resistanceOhm;
  }
  const std::optional<long double> resonant = ZeroNear(length, x);
  if (!resonant) return;
  // The resistance there, on the quadratic through the same three lengths.
  const long double t0 = (*resonant - length[1]) * (*resonant - length[2]) /
                         ((length[0] - length[1]) * (length[0] - length[2]));
  const long double t1 = (*resonant - length[0]) * (*resonant - length[2]) /
                         ((length[1] - length[0]) * (length[1] - length[2]));
  const long double t2 = (*resonant - length[0]) * (*resonant - length[1]) /
                         ((length[2] - length[0]) * (length[2] - length[1]));
  const float resistance = static_cast<float>(t0 * r[0] + t1 * r[1] + t2 * r[2]);
  report->resonantDipoleM = static_cast<float>(*resonant);
  report->resonantResistanceOhm = resistance;
  report->resonantVswr = Vswr(resistance, 0.0f, NecReferenceOhm);
}

}  // namespace

Expected<NecReport> HelixReport(const HelixDesign& design, const std::string& text) {
  const NecRun run = HelixRun(design);
  Expected<NecOutput> parsed = ParseNecOutput(text, run);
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
  r.gainDbi = PeakOf(r.planes[design.rightHanded ? 0 : 1].gainDbi);
  r.axialRatioDb = AxialRatioDb(out.pattern.front());
  r.backTotalDbi = out.pattern.back().totalGainDbi;  // theta 180
  AddFeed(out, run, &r);
  return r;
}

Expected<NecReport> DisconeReport(const DisconeDesign& design, const std::string& text) {
  const NecRun run = DisconeRun(design);
  Expected<NecOutput> parsed = ParseNecOutput(text, run);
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
  r.gainDbi = PeakOf(r.planes[0].gainDbi);
  AddFeed(out, run, &r);
  return r;
}

Expected<NecReport> CornerReport(const CornerDesign& design, const std::string& text) {
  // The simulation's parts end with the trials of the dipole; the deck run on its own (as
  // the user gets it) has none, and no resonance then.
  NecRun run = CornerRun(design);
  run.trials = CornerTrials;
  Expected<NecOutput> parsed = ParseNecOutput(text, run);
  if (parsed.IsFailed()) {
    run.trials = 0;
    Expected<NecOutput> alone = ParseNecOutput(text, run);
    if (alone.IsFailed()) return parsed.Status();
    parsed = std::move(alone);
  }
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
  r.gainDbi = std::max(PeakOf(r.planes[0].gainDbi), PeakOf(r.planes[1].gainDbi));
  AddFeed(out, run, &r);
  if (run.trials == CornerTrials) AddResonance(out, run, design, &r);
  return r;
}
