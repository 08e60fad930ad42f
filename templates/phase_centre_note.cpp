// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/phase_centre_note.h"

#include <cmath>

#include "calc/maths.h"
#include "radiation/phase_centre.h"
#include "templates/drawing.h"

// Turns a feed horn's gains into a signed distance in millimetres, then into the note lines for
// the builder. An empty optional passes through both steps and ends as no lines.
std::optional<float> PhaseCentreFromMouthMm(const std::optional<PageFeed>& horn) {
  if (!horn) return std::nullopt;
  const std::optional<PhaseCentres> centres = FeedPhaseCentres(horn->gains);
  if (!centres) return std::nullopt;
  // The mean is in wavelengths: at 10 GHz one is about 30 mm, so -0.5 becomes about -15 mm.
  const double wavelengthMm = MetresPerGigahertzWave * 1000 / horn->frequencyGhz;
  return static_cast<float>(centres->mean * wavelengthMm);
}

std::vector<std::string> PhaseCentreNote(std::optional<float> fromMouthMm) {
  if (!fromMouthMm) return {};
  const float mm = *fromMouthMm;
  return {"Phase centre " + Fixed(std::fabs(mm), 1) + " mm " + (mm < 0 ? "inside" : "in front of") +
              " the mouth: put this",
          "point at the dish's focus."};
}
