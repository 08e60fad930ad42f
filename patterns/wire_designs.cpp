// SPDX-License-Identifier: GPL-2.0-or-later
// The helix is wound the hand its page says; the discone's and corner's dimensions are
// those of their rows.
#include "patterns/wire_designs.h"

#include "nec/deck.h"
#include "patterns/nec_simulation.h"

namespace {

// The pages hold millimetres and the designs metres, so each length is scaled once, in the three
// conversions below.
constexpr float MetresPerMm = 0.001f;

// One overload for each alternative of WireDesign: std::visit does not compile if a new design
// type is added without one.
struct Job {
  NecJob operator()(const HelixDesign& d) const { return HelixJob(d); }
  NecJob operator()(const DisconeDesign& d) const { return DisconeJob(d); }
  NecJob operator()(const CornerDesign& d) const { return CornerJob(d); }
};

// The same choice for the run split into several jobs.
struct Jobs {
  std::vector<NecJob> operator()(const HelixDesign& d) const { return HelixJobs(d); }
  std::vector<NecJob> operator()(const DisconeDesign& d) const { return DisconeJobs(d); }
  std::vector<NecJob> operator()(const CornerDesign& d) const { return CornerJobs(d); }
};

// The page's wire antenna: none on the other pages.
struct OfPage {
  // std::visit needs an overload for each page and one common return type, so pages without a wire
  // antenna answer with an empty option.
  std::optional<WireDesign> operator()(const DishResults&) const { return std::nullopt; }
  std::optional<WireDesign> operator()(const W2imuResults&) const { return std::nullopt; }
  std::optional<WireDesign> operator()(const MeshResults&) const { return std::nullopt; }
  std::optional<WireDesign> operator()(const PyramidalHornResults&) const { return std::nullopt; }
  std::optional<WireDesign> operator()(const ConicalHornResults&) const { return std::nullopt; }
  std::optional<WireDesign> operator()(const HelicalResults& r) const { return HelixDesignOf(r); }
  std::optional<WireDesign> operator()(const DisconeResults& r) const { return DisconeDesignOf(r); }
  std::optional<WireDesign> operator()(const CornerResults& r) const { return CornerDesignOf(r); }
  std::optional<WireDesign> operator()(const NoiseFigureResults&) const { return std::nullopt; }
  std::optional<WireDesign> operator()(const OffsetDishResults&) const { return std::nullopt; }
};

}  // namespace

HelixDesign HelixDesignOf(const HelicalResults& r) {
  // The values are matched to the design's fields by position, so their order must follow its
  // declaration. The winding's diameter is taken between conductor centres, half a conductor on
  // either side: 100 mm inside with a 5 mm conductor gives 0.105 m. The turns and the hand are not
  // lengths and go over unscaled.
  return {r.frequencyGhz,
          (r.insideDiameterMm + r.conductorDiameterMm) * MetresPerMm,
          r.turnSpacingMm * MetresPerMm,
          r.turns,
          r.conductorDiameterMm * MetresPerMm,
          r.groundPlaneDiameterMm * MetresPerMm,
          r.groundPlaneSpacingMm * MetresPerMm,
          r.rightHanded};
}

DisconeDesign DisconeDesignOf(const DisconeResults& r) {
  // Filled by position as well; only the frequency is not scaled.
  return {r.frequencyGhz,
          r.heightHMm * MetresPerMm,
          r.gapSMm * MetresPerMm,
          r.slantLMm * MetresPerMm,
          r.widthWMm * MetresPerMm,
          r.discDiameterAMm * MetresPerMm,
          r.coneDiameterBMm * MetresPerMm};
}

CornerDesign CornerDesignOf(const CornerResults& r) {
  // The angle between the reflector's sides stays in degrees.
  return {r.frequencyGhz,
          r.dipoleLengthDMm * MetresPerMm,
          r.spacingSMm * MetresPerMm,
          r.lengthLMm * MetresPerMm,
          r.widthWMm * MetresPerMm,
          r.veeAngleDeg};
}

std::optional<WireDesign> WireDesignOf(const PageDesign& design) {
  return std::visit(OfPage{}, design.results);
}

std::string WireDeck(const WireDesign& design) {
  const NecJob job = std::visit(Job{}, design);
  return NecDeckText(job.model, job.run);
}

std::vector<std::string> WireDeckParts(const WireDesign& design) {
  std::vector<std::string> decks;
  // The jobs' vector is a temporary that the loop keeps alive to its end; the decks come out in
  // the jobs' order.
  for (const NecJob& job : std::visit(Jobs{}, design))
    decks.push_back(NecDeckText(job.model, job.run));
  return decks;
}

// Hands over both forms of the run, the whole deck and its parts, then reads the output against
// the same design.
Expected<NecReport> SimulateWireAntenna(const WireDesign& design, const std::string& deckName) {
  const Expected<std::string> output =
      SimulateDeck(WireDeck(design), WireDeckParts(design), deckName);
  // The failure is passed on with its own reason, and no output is read.
  if (output.IsFailed()) return output.Status();
  return WireReport(design, output.Value());
}
