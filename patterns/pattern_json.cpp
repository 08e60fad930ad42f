// SPDX-License-Identifier: GPL-2.0-or-later
#include "patterns/pattern_json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Values as decimals of the precision they mean something to: the stored Single printed
// in full would show digits that are not there.
double Rounded(float value, int decimals) {
  // With two decimals 12.346 becomes 1234.6, then 1235, then 12.35.
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(static_cast<double>(value) * scale) / scale;
  // -0.004 at two decimals rounds to negative zero, which compares equal to 0 and is replaced by a
  // plain 0.
  return rounded == 0 ? 0 : rounded;  // no "-0"
}

// An angle as the Single holds it, in the fewest digits that give it back: a dish's beam can
// be a few thousandths of a degree wide.
double Exact(float value) {
  // Room for nine digits with sign, point and exponent.
  char text[32];
  // Nine significant digits are enough to tell any two finite Singles apart, so a finite value is
  // matched by the last pass at the latest. 10.4 fails with one digit (1e+01) and two (10) and
  // matches with three.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    // Read back as a Single: as a double, 10.4 would differ from the widened value, which is
    // nearer 10.3999996.
    if (std::strtof(text, nullptr) == value) break;
  }
  // Read as a double this time, so that the JSON writer prints 10.4 and not the widened Single's
  // long tail.
  return std::strtod(text, nullptr);
}

constexpr int DbDecimals = 2, RatioDecimals = 4;
// Marks the members written by Exact (angles and frequencies).
constexpr int AngleDecimals = -1;

// AngleDecimals is negative so that it cannot be mistaken for a real number of decimals.
double Written(float value, int decimals) {
  return decimals == AngleDecimals ? Exact(value) : Rounded(value, decimals);
}

// A missing value keeps its member and is written as null, unlike the members that PatternJson
// leaves out altogether.
Json Optional(const std::optional<float>& value, int decimals) {
  return value ? Json(Written(*value, decimals)) : Json(nullptr);
}

// Starts as an array so that an empty list is written as [] and not null.
Json Values(const std::vector<float>& values, int decimals) {
  Json list = Json::array();
  for (float v : values) list.push_back(Written(v, decimals));
  return list;
}

Json Planes(const PatternReport& report) {
  Json planes = Json::array();
  for (const PatternPlane& plane : report.planes) {
    Json p;
    p["name"] = plane.name;
    p["theta_deg"] = Values(plane.thetaDeg, AngleDecimals);
    p["gain_dbi"] = Values(plane.gainDbi, DbDecimals);
    // Planes without phases get no phase_deg member, so a reader must not expect one in each
    // plane.
    if (!plane.phaseDeg.empty()) p["phase_deg"] = Values(plane.phaseDeg, DbDecimals);
    planes.push_back(p);
  }
  return planes;
}

// `member` points to one of the optional figures in PlaneFigures, so one function serves both
// beamwidths and the sidelobe. The result is keyed by plane name: two planes of the same name
// would leave just the later one's value. Cross-polar planes do not appear, as AddPlaneFigures
// makes no figures for them.
template <typename Member>
Json ByPlane(const PatternReport& report, Member member, int decimals) {
  Json byPlane = Json::object();
  for (const PlaneFigures& f : report.figures) byPlane[f.plane] = Optional(f.*member, decimals);
  return byPlane;
}

// Used for decibels and for millimetres alike, both to two decimals.
Json EAndH(float e, float h) {
  return {{"E", Rounded(e, DbDecimals)}, {"H", Rounded(h, DbDecimals)}};
}

// The design F/D and the phase centre's members are optional; the taper, the efficiency table and
// the best F/D are written for every feed block.
Json Feed(const FeedBlock& feed) {
  Json f;
  f["f_over_d_of_dish"] = Rounded(feed.dishPage.fOverD, DbDecimals);
  if (feed.design) f["design_f_over_d"] = Rounded(feed.design->fOverD, DbDecimals);
  f["edge_taper_db"] = EAndH(feed.dishPage.edgeTaperEDb, feed.dishPage.edgeTaperHDb);
  Json rows = Json::array();
  for (const FeedEfficiencyRow& row : feed.efficiency) {
    // The library turns a braced list of pairs that each start with a string into an object, so
    // each row becomes an object with named members.
    rows.push_back({{"f_over_d", Rounded(row.fOverD, DbDecimals)},
                    {"spillover", Rounded(row.spillover, RatioDecimals)},
                    {"illumination", Rounded(row.illumination, RatioDecimals)},
                    {"total", Rounded(row.total, RatioDecimals)}});
  }
  f["efficiency"] = rows;
  f["best_f_over_d"] = Rounded(feed.bestFOverD, DbDecimals);
  // The phase centre, the efficiency with the mouth at the focus and the defocus table come from
  // one block, so they appear or are missing together.
  if (feed.phaseCentre) {
    const PhaseCentreBlock& c = *feed.phaseCentre;
    Json centre = EAndH(c.eMm, c.hMm);
    // Added after E and H, and written after them because ordered_json keeps the order of
    // insertion.
    centre["mean"] = Rounded(c.meanMm, DbDecimals);
    f["phase_centre_mm"] = centre;
    f["efficiency_mouth_at_focus"] = Rounded(c.totalReferenceAtFocus, RatioDecimals);
    Json defocus = Json::array();
    for (const DefocusRow& row : c.defocus)
      defocus.push_back({{"offset_mm", Rounded(row.offsetMm, DbDecimals)},
                         {"total", Rounded(row.total, RatioDecimals)}});
    f["defocus"] = defocus;
  }
  return f;
}

// Frequencies go through Exact and not a fixed number of decimals, so a reader gets back the very
// Single the program used.
Json Feeds(const std::vector<DishFeed>& feeds) {
  Json list = Json::array();
  for (const DishFeed& feed : feeds) {
    Json centre = EAndH(feed.phaseCentreEMm, feed.phaseCentreHMm);
    centre["mean"] = Rounded(feed.phaseCentreMeanMm, DbDecimals);
    list.push_back({{"feed", feed.feed},
                    {"frequency_ghz", Exact(feed.frequencyGhz)},
                    {"scaled", feed.scaled},
                    {"total", Rounded(feed.total, RatioDecimals)},
                    {"gain_dbi", Rounded(feed.gainDbi, DbDecimals)},
                    {"edge_taper_db", EAndH(feed.edgeTaperEDb, feed.edgeTaperHDb)},
                    {"phase_centre_mm", centre}});
  }
  return list;
}

Json Dish(const DishBlock& dish) {
  Json d;
  d["feed"] = dish.feed;
  d["spillover"] = Rounded(dish.spillover, RatioDecimals);
  d["illumination"] = Rounded(dish.illumination, RatioDecimals);
  d["total"] = Rounded(dish.total, RatioDecimals);
  d["total_with_blockage"] = Rounded(dish.totalWithBlockage, RatioDecimals);
  d["blockage_diameter_mm"] = Rounded(dish.blockageDiameterMm, 1);
  d["gain_dbi"] = Rounded(dish.gainDbi, DbDecimals);
  // Null when the dish's pattern has no first sidelobe figure; the member itself stays.
  d["first_sidelobe_db"] = Optional(dish.firstSidelobeDb, DbDecimals);
  d["feeds"] = Feeds(dish.feeds);
  return d;
}

// Writes its members straight into the file's top-level object through j, where PatternJson's Dish
// block gets a nested object of its own.
Json OffsetDish(const OffsetDishResults& r, Json* j) {
  (*j)["inputs"] = {{"frequency_ghz", Exact(r.frequencyGhz)},
                    {"width_mm", Rounded(r.widthMm, 1)},
                    {"height_mm", Rounded(r.heightMm, 1)},
                    {"depth_mm", Rounded(r.depthMm, 2)}};
  (*j)["focal_length_mm"] = Rounded(r.focalLengthMm, 1);
  (*j)["offset_angle_deg"] = Rounded(r.offsetAngleDeg, DbDecimals);
  (*j)["parent_f_over_d"] = Rounded(r.parentFOverD, 3);
  (*j)["focus_from_bottom_edge_mm"] = Rounded(r.focusFromBottomEdgeMm, 1);
  (*j)["focus_from_top_edge_mm"] = Rounded(r.focusFromTopEdgeMm, 1);
  (*j)["feed_aim_deg"] = Rounded(r.feedAimDeg, DbDecimals);
  (*j)["subtended_half_angles_deg"] = {
      {"vertical", Rounded(r.halfAngleVerticalDeg, DbDecimals)},
      {"horizontal", Rounded(r.halfAngleHorizontalDeg, DbDecimals)}};
  (*j)["feed_beamwidth_10db_deg"] = {
      {"vertical", Rounded(r.feedBeamwidthVerticalDeg, DbDecimals)},
      {"horizontal", Rounded(r.feedBeamwidthHorizontalDeg, DbDecimals)}};
  // Written even when no feed was found, then as an empty array.
  Json feeds = Json::array();
  for (const OffsetFeedFigures& f : r.feeds.feeds) {
    feeds.push_back({{"feed", f.feed},
                     {"frequency_ghz", Exact(f.frequencyGhz)},
                     {"scaled", f.scaled},
                     {"spillover", Rounded(f.spillover, RatioDecimals)},
                     {"illumination", Rounded(f.illumination, RatioDecimals)},
                     {"total", Rounded(f.total, RatioDecimals)},
                     {"gain_dbi", Rounded(f.gainDbi, DbDecimals)}});
  }
  (*j)["feeds"] = feeds;
  // A negative index means that no feed was found; best_feed and aim_sweep are then left out. The
  // test must also guard the lookup, as the index is cast to an unsigned type.
  if (r.feeds.best >= 0) {
    (*j)["best_feed"] = r.feeds.feeds[static_cast<size_t>(r.feeds.best)].feed;
    Json sweep = Json::array();
    for (const OffsetAimPoint& p : r.feeds.aimCurve)
      sweep.push_back({{"feed_aim_deg", Rounded(p.aimDeg, DbDecimals)},
                       {"total", Rounded(p.total, RatioDecimals)}});
    (*j)["aim_sweep"] = sweep;
  }
  return *j;
}

}  // namespace

// The order of the statements is the order of the members in the file, since ordered_json does not
// sort its keys. Moving a block therefore changes the file.
std::string PatternJson(const PatternReport& report) {
  Json j;
  j["format_version"] = PatternFileFormatVersion;
  j["calculator"] = report.calculator;
  j["frequency_ghz"] = Exact(report.frequencyGhz);
  j["method"] = report.method;
  if (!report.phaseReference.empty()) j["phase_reference"] = report.phaseReference;
  j["gain_dbi"] = Rounded(report.gainDbi, DbDecimals);
  j["planes"] = Planes(report);
  // The same flag makes AddPlaneFigures skip its work, so without it these members are left out
  // and not written empty.
  if (report.principalFigures) {
    j["beamwidth_3db_deg"] = ByPlane(report, &PlaneFigures::beamwidth3Db, AngleDecimals);
    j["beamwidth_10db_deg"] = ByPlane(report, &PlaneFigures::beamwidth10Db, AngleDecimals);
    j["first_sidelobe_db"] = ByPlane(report, &PlaneFigures::firstSidelobeDb, DbDecimals);
    j["front_to_back_db"] = Optional(report.frontToBackDb, DbDecimals);
  }
  if (report.feed) j["feed"] = Feed(*report.feed);
  if (report.dish) j["dish"] = Dish(*report.dish);
  // Needs both parts, and writes them as a two-number array: resistance first, then reactance.
  if (report.impedanceRealOhm && report.impedanceImaginaryOhm)
    j["impedance_ohm"] = {Rounded(*report.impedanceRealOhm, DbDecimals),
                          Rounded(*report.impedanceImaginaryOhm, DbDecimals)};
  if (report.vswr) {
    j["vswr"] = {{"reference_ohm", Rounded(report.vswr->referenceOhm, DbDecimals)},
                 {"frequency_ghz", Values(report.vswr->frequencyGhz, AngleDecimals)},
                 {"vswr", Values(report.vswr->vswr, 3)}};
    // When the flag is set, a sweep with no band gives an empty array, which differs from the
    // member being absent.
    if (report.vswr->bandsInFile) {
      Json bands = Json::array();
      // Two numbers, not pairs led by a string, so each band becomes an array [low, high].
      for (const auto& [low, high] : report.vswr->bands) bands.push_back({Exact(low), Exact(high)});
      j["bands_below_2"] = bands;
    }
  }
  if (report.powerBalance) j["power_balance"] = Rounded(*report.powerBalance, RatioDecimals);
  // All three values are needed, so a partly known resonance is left out whole. The reactance is
  // written as 0, as it vanishes at resonance.
  if (report.resonantDipoleMm && report.resonantResistanceOhm && report.resonantVswr) {
    j["resonant_dipole_mm"] = Rounded(*report.resonantDipoleMm, 1);
    j["resonant_impedance_ohm"] = {Rounded(*report.resonantResistanceOhm, DbDecimals), 0.0};
    j["resonant_vswr"] = Rounded(*report.resonantVswr, DbDecimals);
  }
  if (report.quarterWaveMatchOhm)
    j["quarter_wave_transformer_ohm"] = Rounded(*report.quarterWaveMatchOhm, DbDecimals);
  if (report.axialRatioDb) j["axial_ratio_db"] = Rounded(*report.axialRatioDb, DbDecimals);
  if (report.offsetDish) OffsetDish(*report.offsetDish, &j);
  // dump() without an indent puts the whole object on one line. It throws on text that is not
  // valid UTF-8, so names in the report must not hold code page characters, and it writes numbers
  // that are not finite as null.
  return j.dump() + "\n";
}
