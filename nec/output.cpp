// SPDX-License-Identifier: GPL-2.0-or-later
#include "nec/output.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Finite also as the floats they are kept in (1e39 is a double but no float).
bool Finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(static_cast<float>(v))) return false;
  }
  return true;
}

// "FREQUENCY : 4.3500E+02 MHz" (or with '='), the heading of each frequency's results.
bool FrequencyLine(const std::string& line, size_t* mark) {
  const size_t at = line.find("FREQUENCY");
  if (at == std::string::npos) return false;
  *mark = line.find_first_of(":=", at);
  return *mark != std::string::npos;
}

// The number after the mark.
bool ReadNumberAfter(const std::string& line, size_t mark, float* value) {
  char* end = nullptr;
  const double number = std::strtod(line.c_str() + mark + 1, &end);
  if (end == line.c_str() + mark + 1 || !Finite({number})) return false;
  *value = static_cast<float>(number);
  return true;
}

// TAG SEG, the voltage, the current, the impedance, ...
bool ReadInput(const std::string& line, float mhz, NecImpedance* z) {
  std::istringstream fields(line);
  double tag, segment, vr, vi, ir, ii, zr, zi;
  if (!(fields >> tag >> segment >> vr >> vi >> ir >> ii >> zr >> zi)) return false;
  if (!Finite({zr, zi})) return false;
  *z = {mhz, static_cast<float>(zr), static_cast<float>(zi)};
  return true;
}

// A number that fills the whole word.
bool Number(const std::string& word, double* value) {
  char* end = nullptr;
  *value = std::strtod(word.c_str(), &end);
  return !word.empty() && end == word.c_str() + word.size() && Finite({*value});
}

// THETA PHI VERTC HORIZ TOTAL AXIAL-RATIO TILT SENSE E(THETA) phase E(PHI) phase; the sense
// is left blank where there is no field.
bool ReadPatternPoint(const std::string& line, NecPatternPoint* p) {
  std::istringstream fields(line);
  std::vector<std::string> words;
  for (std::string w; fields >> w;) words.push_back(w);
  NecSense sense = NecSense::Linear;
  if (words.size() == 12) {
    if (words[7] == "RIGHT") {
      sense = NecSense::Right;
    } else if (words[7] == "LEFT") {
      sense = NecSense::Left;
    } else if (words[7] != "LINEAR") {
      return false;
    }
    words.erase(words.begin() + 7);
  } else if (words.size() != 11) {
    return false;
  }
  double v[11];
  for (int i = 0; i < 11; ++i) {
    if (!Number(words[i], &v[i])) return false;
  }
  if (v[7] < 0 || v[9] < 0) return false;  // the fields' magnitudes
  *p = {static_cast<float>(v[0]),
        static_cast<float>(v[1]),
        static_cast<float>(v[4]),
        static_cast<float>(v[5]),
        sense,
        static_cast<float>(v[7]),
        static_cast<float>(v[8]),
        static_cast<float>(v[9]),
        static_cast<float>(v[10])};
  return true;
}

bool Near(float a, long double b, long double tolerance) { return std::fabs(a - b) <= tolerance; }

std::string Number(long double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6Lg", value);
  return text;
}

Result FitsRun(const NecOutput& out, const NecRun& run, const std::vector<NecPatternCut>& cuts) {
  const size_t impedances =
      static_cast<size_t>(run.sweepCount + (run.atDesign ? 1 : 0) + run.trials);
  if (out.impedances.size() != impedances) {
    return Result::Failed(std::to_string(out.impedances.size()) +
                          " input impedances where the run asks for " + std::to_string(impedances));
  }
  for (int i = 0; i < static_cast<int>(impedances); ++i) {
    const long double mhz = i < run.sweepCount
                                ? run.sweepStartMhz + static_cast<long double>(run.sweepStepMhz) * i
                                : run.designMhz;
    if (!Near(out.impedances[i].frequencyMhz, mhz, 1e-3L * mhz)) {
      return Result::Failed("impedance " + std::to_string(i + 1) + " at " +
                            Number(out.impedances[i].frequencyMhz) +
                            " MHz where the run asks for " + Number(mhz) + " MHz");
    }
  }
  size_t k = 0;
  for (const NecPatternCut& cut : cuts) {
    for (int i = 0; i < cut.phiCount; ++i) {
      for (int j = 0; j < cut.thetaCount; ++j, ++k) {
        if (k >= out.pattern.size()) {
          return Result::Failed("the patterns end after " + std::to_string(k) + " points");
        }
        const NecPatternPoint& p = out.pattern[k];
        const long double theta =
            cut.thetaStartDeg + static_cast<long double>(cut.thetaStepDeg) * j;
        const long double phi = cut.phiStartDeg + static_cast<long double>(cut.phiStepDeg) * i;
        if (!Near(p.thetaDeg, theta, 0.01L) || !Near(p.phiDeg, phi, 0.01L)) {
          return Result::Failed("pattern point " + std::to_string(k + 1) + " at theta " +
                                Number(p.thetaDeg) + " phi " + Number(p.phiDeg) +
                                " where the run asks for theta " + Number(theta) + " phi " +
                                Number(phi));
        }
      }
    }
  }
  if (k != out.pattern.size()) {
    return Result::Failed(std::to_string(out.pattern.size()) +
                          " pattern points where the run asks for " + std::to_string(k));
  }
  return Result::Ok();
}

// nec2c prints a gain to a hundredth of a dB, so that neighbouring points of a broad beam
// print alike; their fields it prints to five figures. Every point's gain is taken as the
// strongest point's, scaled by the power of its field (the ratio is the same for every
// direction of one run).
void RefineGains(std::vector<NecPatternPoint>* points) {
  auto power = [](const NecPatternPoint& p) {
    return static_cast<long double>(p.eThetaVPerM) * p.eThetaVPerM +
           static_cast<long double>(p.ePhiVPerM) * p.ePhiVPerM;
  };
  const NecPatternPoint* strongest = nullptr;
  for (const NecPatternPoint& p : *points) {
    if (strongest == nullptr || power(p) > power(*strongest)) strongest = &p;
  }
  if (strongest == nullptr || power(*strongest) <= 0.0L) return;
  const long double top = power(*strongest), topDb = strongest->totalGainDbi;
  for (NecPatternPoint& p : *points) {
    const long double share = power(p) / top;
    if (share > 0.0L) p.totalGainDbi = static_cast<float>(topDb + 10.0L * std::log10(share));
  }
}

}  // namespace

Expected<NecOutput> ParseNecOutput(const std::string& text, const NecRun& run) {
  NecOutput out;
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  auto next = [&] {
    if (!std::getline(lines, line)) return false;
    ++lineNumber;
    return true;
  };
  auto failedAt = [&](const std::string& what) {
    return Result::Failed(what).Within("line " + std::to_string(lineNumber));
  };
  float mhz = 0.0f;
  bool haveFrequency = false;
  while (next()) {
    size_t mark;
    if (FrequencyLine(line, &mark)) {
      if (!ReadNumberAfter(line, mark, &mhz)) return failedAt("no number after FREQUENCY");
      haveFrequency = true;
    } else if (line.find("ANTENNA INPUT PARAMETERS") != std::string::npos) {
      if (!haveFrequency) return failedAt("input parameters with no frequency before them");
      NecImpedance z;
      // Two heading lines, then the source's line.
      for (int i = 0; i < 3 && next(); ++i) {
      }
      if (!ReadInput(line, mhz, &z)) return failedAt("no finite input impedance");
      // Sources alike in parallel: the feed takes the current of them all.
      z.resistanceOhm /= static_cast<float>(run.sources);
      z.reactanceOhm /= static_cast<float>(run.sources);
      out.impedances.push_back(z);
      haveFrequency = false;
    } else if (line.find("AVERAGE POWER GAIN") != std::string::npos) {
      const size_t mark = line.find_first_of(":=");
      if (mark == std::string::npos || !ReadNumberAfter(line, mark, &out.averagePowerGain) ||
          !(out.averagePowerGain > 0.0f)) {
        return failedAt("no average power gain above 0");
      }
    } else if (line.find("RADIATION PATTERNS") != std::string::npos) {
      NecPatternPoint p;
      // Headings until the first point; the block ends at the first line that is not one.
      bool started = false;
      while (next()) {
        if (ReadPatternPoint(line, &p)) {
          out.pattern.push_back(p);
          started = true;
        } else if (started) {
          break;
        }
      }
    }
  }
  std::vector<NecPatternCut> cuts = run.cuts;
  if (run.averageOverSphere) cuts.push_back(NecWholeSphere);
  if (run.averageOverSphere && !(out.averagePowerGain > 0.0f)) {
    return Result::Failed("no average power gain where the run asks for one");
  }
  if (!run.averageOverSphere && out.averagePowerGain > 0.0f) {
    return Result::Failed("an average power gain that the run does not ask for");
  }
  if (Result fits = FitsRun(out, run, cuts); fits.IsFailed()) return fits;
  if (run.averageOverSphere) {
    out.pattern.resize(out.pattern.size() - NecWholeSphere.thetaCount * NecWholeSphere.phiCount);
  }
  RefineGains(&out.pattern);
  return out;
}
