// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/receive_system_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "calculators/dish.h"
#include "calculators/horns.h"
#include "calculators/mesh.h"
#include "calculators/noisefigure.h"
#include "calculators/offset_dish.h"
#include "patterns/aperture_reports.h"
#include "patterns/pattern_json.h"

namespace {

// A feed of the dish's list or of the offset dish's, with its figures on that dish.
template <typename Feed>
void TakeFeed(const Feed& best, ReceiveSystemStation* s) {
  // The template needs only that both feed types spell these five fields alike. The name is
  // copied, so the station does not depend on the list the feed came from.
  s->feed = best.feed;
  s->feedScaled = best.scaled;
  s->feedFrequencyGhz = best.frequencyGhz;
  // The feed's total efficiency on the dish enters the station's sum as its aperture efficiency.
  // The spillover goes in separately, and ReceiveSystemJson reads both back from inputs.
  s->inputs.apertureEfficiency = best.total;
  s->inputs.spillover = best.spillover;
}

// The prime-focus dish as its page computes it from what it holds, whichever page is current,
// with the best of the feeds the pages hold, each with its phase centre at the focus.
bool PrimeFocusDish(ReceiveSystemStation* s, std::string* why) {
  // Has to come before LastDishResults, which would otherwise give the figures of an earlier
  // computation.
  CalcDish(1);
  const DishResults& dish = LastDishResults();
  PatternReport report;
  const FeedPages horns = {LastPyramidalHornResults(), LastConicalHornResults()};
  // The order matters: report.dish is optional and is tested before its feeds are looked at. An
  // empty list must stop here, because max_element would return its end and the next statement
  // dereferences that.
  if (!DishReport(dish, horns, &report) || !report.dish || report.dish->feeds.empty()) {
    *why = "no receive system: the dish page's results are not usable";
    return false;
  }
  const std::vector<DishFeed>& feeds = report.dish->feeds;
  // Of equal totals the first in the list wins: 0.55, 0.61, 0.61 gives the second feed. The
  // reference points into report, so it holds only inside this function.
  const DishFeed& best =
      *std::max_element(feeds.begin(), feeds.end(),
                        [](const DishFeed& a, const DishFeed& b) { return a.total < b.total; });
  // The height and focal length are not set here; they stay at the zeros of the caller's reset,
  // and the file's prime-focus branch does not write them.
  s->frequencyGhz = dish.frequencyGhz;
  s->diameterM = dish.diameterM;
  s->fdRatio = dish.fdRatio;
  s->beamwidthDeg = dish.beamwidthDeg;
  TakeFeed(best, s);
  return true;
}

// The offset dish as its screen last computed it, with the best of its feeds, aimed along the
// bisector of the rim's angles.
bool OffsetDish(ReceiveSystemStation* s, std::string* why) {
  const OffsetDishResults& dish = LastOffsetDishResults();
  // A negative best means that no feed was chosen. It must be caught before the cast to size_t
  // below, which would turn -1 into a huge index.
  if (!dish.section || dish.feeds.best < 0) {
    *why = "no offset dish: compute it with F6 on the dish page first";
    return false;
  }
  const OffsetFeedFigures& best = dish.feeds.feeds[static_cast<size_t>(dish.feeds.best)];
  s->frequencyGhz = dish.frequencyGhz;
  // The width stands for the diameter in everything that follows, the height being kept only for
  // the file. 1200 mm becomes 1.2 m.
  s->diameterM = dish.widthMm / 1000.0f;
  s->heightM = dish.heightMm / 1000.0f;
  s->focalLengthM = dish.focalLengthMm / 1000.0f;
  s->fdRatio = dish.parentFOverD;
  // Needs diameterM from above. The quotient is the wavelength in metres, the same unit as the
  // diameter.
  s->beamwidthDeg = DishBeamwidthDeg(MetresPerGigahertzWave / dish.frequencyGhz, s->diameterM);
  TakeFeed(best, s);
  return true;
}

}  // namespace

// Builds the station in steps that rely on each other: the dish gives the frequency, which then
// decides the surface limit, whether the mesh counts and the model sky. After a false return the
// station is already overwritten and its figures are not computed.
bool ReceiveSystemOfPages(const ReceiveSystemEntries& entries, ReceiveSystemStation* station,
                          std::string* why) {
  ReceiveSystemStation& s = *station;
  // Clears what an earlier call left, such as a mesh note or a measured sun noise. entries must
  // not refer into *station, since it would be cleared before it is copied.
  s = {};
  s.entries = entries;
  if (!(entries.offsetDish ? OffsetDish(&s, why) : PrimeFocusDish(&s, why))) return false;
  // The limit in millimetres at the dish's frequency: at 10 GHz the wave is about 30 mm, so a
  // quarter of it is about 7.5 mm. An error of exactly the limit still passes.
  const Real largestRmsMm =
      LargestSurfaceRmsWavelengths * MetresPerGigahertzWave * 1000.0L / s.frequencyGhz;
  if (entries.surfaceRmsMm > largestRmsMm) {
    *why = "no receive system: a surface error over a quarter wavelength leaves no dish";
    return false;
  }

  const MeshResults& mesh = LastMeshResults();
  s.meshFrequencyGhz = mesh.frequencyGhz;
  // The frequencies must be equal exactly, since the mesh's figures are taken over without
  // scaling. The test for zero keeps out a page not yet computed.
  s.meshUsed = mesh.frequencyGhz > 0 && mesh.frequencyGhz == s.frequencyGhz;
  if (!s.meshUsed) {
    char note[64];
    if (mesh.frequencyGhz > 0) {
      // Four significant digits: 10.368 GHz reads 10.37 here, though the test above compares the
      // full values.
      std::snprintf(note, sizeof note, "none: page 3 is at %.4g GHz",
                    static_cast<double>(mesh.frequencyGhz));
    } else {
      std::snprintf(note, sizeof note, "none: page 3 not computed");
    }
    s.meshNote = note;
  }

  // Exactly 0 is the mark for the model, so a sky of 0 K cannot be typed; 0.1 already counts as
  // typed.
  s.skyFromModel = entries.skyK == 0.0f;
  // TakeFeed has already put the efficiency and spillover in these inputs, so they must not be
  // reset here.
  ReceiveSystemInputs& in = s.inputs;
  in.frequencyGhz = s.frequencyGhz;
  in.diameterM = s.diameterM;
  in.beamwidth3DbDeg = s.beamwidthDeg;
  // Without a usable mesh the dish loses no gain through it and picks up no ground noise.
  in.meshGainLossDb = s.meshUsed ? mesh.gainLossDb : 0.0f;
  in.meshGroundNoiseK = s.meshUsed ? mesh.groundNoiseK : 0.0f;
  in.receiverTempK = LastNoiseFigureResults().systemTempK;
  in.solarFluxSfu = entries.solarFluxSfu;
  in.surfaceRmsMm = entries.surfaceRmsMm;
  in.feedLossDb = entries.feedLossDb;
  in.groundK = entries.groundK;
  in.skyK = s.skyFromModel ? ZenithSkyTempK(s.frequencyGhz) : Real{entries.skyK};
  // Left empty for 0, so that the file shows null and not a measurement of 0 dB.
  if (entries.measuredSunNoiseDb > 0.0f) in.measuredSunNoiseDb = entries.measuredSunNoiseDb;
  s.figures = ReceiveSystemOf(in);
  return true;
}

namespace {

using Json = nlohmann::ordered_json;

// Figures to the hundredth (dB, K), ratios to four decimals: what they mean something to.
double To(Real value, int decimals) {
  // Scales, rounds halves away from zero and scales back: 12.345678 to 2 decimals is 1234.5678,
  // then 1235, then 12.35. Narrowing to double comes last.
  const Real scale = std::pow(10.0L, decimals);
  return static_cast<double>(std::round(value * scale) / scale);
}

// The key stays in the file with null, so a reader finds the same keys with or without a
// measurement.
Json OrNull(const std::optional<Real>& value, int decimals) {
  return value ? Json(To(*value, decimals)) : Json(nullptr);
}

}  // namespace

// Expects a station that ReceiveSystemOfPages has filled successfully. The ordered JSON type keeps
// keys as they are first assigned, so the order of these statements is the order in the file.
std::string ReceiveSystemJson(const ReceiveSystemStation& s) {
  const ReceiveSystemInputs& in = s.inputs;
  const ReceiveSystemFigures& f = s.figures;
  Json inputs;
  inputs["solar_flux_sfu"] = To(in.solarFluxSfu, 2);
  inputs["surface_rms_mm"] = To(in.surfaceRmsMm, 3);
  inputs["feed_loss_db"] = To(in.feedLossDb, 3);
  inputs["ground_k"] = To(in.groundK, 2);
  // The temperature actually used, whether typed or from the model; sky_from tells which.
  inputs["sky_k"] = To(in.skyK, 2);
  inputs["sky_from"] = s.skyFromModel ? "zenith clear sky at the frequency" : "typed";
  inputs["measured_sun_noise_db"] = OrNull(in.measuredSunNoiseDb, 2);
  inputs["from_pages"] = {{"dish", s.entries.offsetDish ? "1, its offset dish (F6)" : "1"},
                          {"feed", "the best of the dish's feeds"},
                          {"mesh", s.meshUsed ? Json(3) : Json(nullptr)},
                          {"receiver_temperature", 9}};
  Json j;
  j["format_version"] = PatternFileFormatVersion;
  j["calculator"] = "receive system";
  j["frequency_ghz"] = To(in.frequencyGhz, 6);
  j["inputs"] = inputs;
  // Both kinds keep their size in diameterM and their ratio in fdRatio; only the keys differ,
  // since an offset dish's ratio is that of its parent paraboloid.
  if (s.entries.offsetDish) {
    j["dish"] = {{"kind", "offset"},
                 {"width_m", To(s.diameterM, 4)},
                 {"height_m", To(s.heightM, 4)},
                 {"focal_length_m", To(s.focalLengthM, 4)},
                 {"parent_f_over_d", To(s.fdRatio, 4)}};
  } else {
    j["dish"] = {{"kind", "prime focus"},
                 {"diameter_m", To(s.diameterM, 4)},
                 {"f_over_d", To(s.fdRatio, 4)}};
  }
  j["feed"] = {{"feed", s.feed},
               {"frequency_ghz", To(s.feedFrequencyGhz, 6)},
               {"scaled", s.feedScaled},
               {"total", To(in.apertureEfficiency, 4)},
               {"spillover", To(in.spillover, 4)}};
  // Null tells a mesh that was not counted from one whose loss is zero.
  j["mesh"] = s.meshUsed ? Json{{"gain_loss_db", To(in.meshGainLossDb, 4)},
                                {"ground_noise_k", To(in.meshGroundNoiseK, 3)}}
                         : Json(nullptr);
  j["receiver_temperature_k"] = To(in.receiverTempK, 3);
  j["gain_dbi"] = To(f.gainDbi, 2);
  j["beamwidth_3db_deg"] = To(in.beamwidth3DbDeg, 4);
  j["ruze_loss_db"] = To(f.ruzeLossDb, 3);
  j["mesh_loss_db"] = To(f.meshLossDb, 3);
  j["antenna_temperature_k"] = To(f.antennaTempK, 2);
  j["receiver_at_feed_k"] = To(f.receiverAtFeedK, 2);
  j["system_temperature_k"] = To(f.systemTempK, 2);
  j["g_over_t_db_per_k"] = To(f.gOverTDbPerK, 2);
  j["sun_beam_factor"] = To(f.sunBeamFactor, 4);
  j["sun_noise_db"] = To(f.sunNoiseDb, 2);
  j["moon_noise_db"] = To(f.moonNoiseDb, 2);
  j["assumed"] = {{"sun_disc_deg", To(SunDiscDeg, 2)},
                  {"moon_disc_deg", To(MoonDiscDeg, 2)},
                  {"moon_brightness_k", To(MoonBrightnessK, 1)},
                  {"line_temperature_k", To(ReferenceTempK, 1)}};
  j["measured_sun_noise_db"] = OrNull(in.measuredSunNoiseDb, 2);
  j["g_over_t_from_sun_db_per_k"] = OrNull(f.gOverTFromSunDbPerK, 2);
  j["efficiency_from_sun"] = OrNull(f.efficiencyFromSun, 4);
  // Without an indent argument dump writes everything on one line; a figure that is not finite
  // comes out as null.
  return j.dump() + "\n";
}
