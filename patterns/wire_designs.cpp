// SPDX-License-Identifier: GPL-2.0-or-later
// The helix is right-handed, as its page says; the discone's and corner's dimensions are
// those of their rows.
#include "patterns/wire_designs.h"

#include "calc/params.h"
#include "calculators/calculator.h"
#include "calculators/corner.h"
#include "calculators/discone.h"
#include "calculators/helical.h"
#include "nec/deck.h"
#include "patterns/nec_simulation.h"

namespace {

constexpr float MetresPerMm = 0.001f;

HelixDesign PageHelix() {
  const HelicalResults& r = LastHelicalResults();
  return {r.frequencyGhz,
          (r.insideDiameterMm + r.conductorDiameterMm) * MetresPerMm,
          r.turnSpacingMm * MetresPerMm,
          r.turns,
          r.conductorDiameterMm * MetresPerMm,
          r.groundPlaneDiameterMm * MetresPerMm,
          r.groundPlaneSpacingMm * MetresPerMm,
          true};
}

DisconeDesign PageDiscone() {
  const DisconeResults& r = LastDisconeResults();
  return {r.frequencyGhz,
          r.heightHMm * MetresPerMm,
          r.gapSMm * MetresPerMm,
          r.slantLMm * MetresPerMm,
          r.widthWMm * MetresPerMm,
          r.discDiameterAMm * MetresPerMm,
          r.coneDiameterBMm * MetresPerMm};
}

CornerDesign PageCorner() {
  const CornerResults& r = LastCornerResults();
  return {r.frequencyGhz,
          r.dipoleLengthDMm * MetresPerMm,
          r.spacingSMm * MetresPerMm,
          r.lengthLMm * MetresPerMm,
          r.widthWMm * MetresPerMm,
          r.veeAngleDeg};
}

struct Model {
  NecModel operator()(const HelixDesign& d) const { return HelixModel(d); }
  NecModel operator()(const DisconeDesign& d) const { return DisconeModel(d); }
  NecModel operator()(const CornerDesign& d) const { return CornerModel(d); }
};

struct Run {
  NecRun operator()(const HelixDesign& d) const { return HelixRun(d); }
  NecRun operator()(const DisconeDesign& d) const { return DisconeRun(d); }
  NecRun operator()(const CornerDesign& d) const { return CornerRun(d); }
};

struct Name {
  const char* operator()(const HelixDesign&) const { return "helix"; }
  const char* operator()(const DisconeDesign&) const { return "discone"; }
  const char* operator()(const CornerDesign&) const { return "corner"; }
};

}  // namespace

std::optional<WireDesign> CurrentWireDesign() {
  switch (CurrentCalc) {
    case HelicalCalculator: return PageHelix();
    case DisconeCalculator: return PageDiscone();
    case CornerReflectorCalculator: return PageCorner();
    default: return std::nullopt;
  }
}

std::string WireDeck(const WireDesign& design) {
  return NecDeckText(std::visit(Model{}, design), std::visit(Run{}, design));
}

const char* WireName(const WireDesign& design) { return std::visit(Name{}, design); }

Expected<WireSimulation> SimulateCurrentWireAntenna() {
  const std::optional<WireDesign> page = CurrentWireDesign();
  if (!page) return Result::Failed("No simulation: this page has no wire antenna");
  const std::string name = std::string("veldran_") + WireName(*page) + ".nec";
  const Expected<std::string> output = SimulateDeck(WireDeck(*page), name);
  if (output.IsFailed()) return output.Status();
  Expected<NecReport> report = WireReport(*page, output.Value());
  if (report.IsFailed()) return report.Status();
  return WireSimulation{*page, std::move(report).Value()};
}
