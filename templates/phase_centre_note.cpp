// SPDX-License-Identifier: GPL-2.0-or-later
#include "templates/phase_centre_note.h"

#include <cmath>

#include "calc/maths.h"
#include "radiation/phase_centre.h"
#include "templates/drawing.h"

std::vector<std::string> PhaseCentreNote(const std::optional<PageFeed>& horn) {
  if (!horn) return {};
  const std::optional<PhaseCentres> centres = FeedPhaseCentres(horn->gains);
  if (!centres) return {};
  const double wavelengthMm = MetresPerGigahertzWave * 1000 / horn->frequencyGhz;
  const float mm = static_cast<float>(centres->mean * wavelengthMm);
  return {"Phase centre " + Fixed(std::fabs(mm), 1) + " mm " + (mm < 0 ? "inside" : "in front of") +
              " the mouth: put this",
          "point at the dish's focus."};
}
