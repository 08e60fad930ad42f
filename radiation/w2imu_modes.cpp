// SPDX-License-Identifier: GPL-2.0-or-later
// Mode matching at a step in a round guide, the modes of azimuthal order one (P. J. B.
// Clarricoats and A. D. Olver, Corrugated Horns for Microwave Antennas, 1984, ch. 5;
// A. Wexler, "Solution of waveguide discontinuities by modal analysis", IEEE Trans. MTT-15,
// 1967). Lengths are in wavelengths, k = 2 pi, admittances over that of free space.
#include "radiation/w2imu_modes.h"

#include <array>
#include <cmath>

#include "radiation/aperture.h"
#include "radiation/bessel.h"
#include "radiation/square_matrix.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double K = 2 * Pi;

// The roots of J1' (TE1n) and of J1 (TM1n), n = 1..6 (Abramowitz and Stegun, table 9.5): with
// more, the mode content changes by less than 0.002 and 0.3 degrees.
constexpr int ModesOfEachKind = 6;
constexpr std::array<double, ModesOfEachKind> TeZeros = {Te11Zero,           5.3314427735250325,
                                                         8.536316366346286,  11.706004902592063,
                                                         14.863588633909032, 18.015527862681804};
constexpr std::array<double, ModesOfEachKind> TmZeros = {Tm11Zero,           7.015586669815619,
                                                         10.173468135062722, 13.323691936314223,
                                                         16.470630050877634, 19.615858510468243};
constexpr int Modes = 2 * ModesOfEachKind;  // TE first, then TM
constexpr int Te11 = 0, Tm11 = ModesOfEachKind;

// The cone's steps: with twice as many, TM11 at its end changes by less than a degree.
constexpr int ConeSteps = 48;

bool IsTe(int mode) { return mode < ModesOfEachKind; }
double Zero(int mode) { return IsTe(mode) ? TeZeros[mode] : TmZeros[mode - ModesOfEachKind]; }
double CutOff(int mode, double radius) { return Zero(mode) / radius; }

struct J1Values {
  double j1, derivative;
};
J1Values J1At(double x) {
  const BesselJ012 j = Bessel012(x);
  return {j.j1, (j.j0 - j.j2) / 2};
}

// Propagation constant: real above cut-off, negative imaginary below (the field decays).
Complex Beta(double cutOff) {
  const double d = K * K - cutOff * cutOff;
  return d > 0 ? Complex(std::sqrt(d), 0) : Complex(0, -std::sqrt(-d));
}

Complex Admittance(int mode, double radius) {
  const Complex beta = Beta(CutOff(mode, radius));
  return IsTe(mode) ? beta / K : K / beta;
}

// int_0^a J1(alpha r) J1(beta r) r dr (Lommel's integrals), from p = J1 and J1' at alpha a
// and q = the same at beta a.
double Lommel(double alpha, double beta, double a, J1Values p, J1Values q) {
  if (std::fabs(alpha - beta) < 1e-12 * alpha) {
    return a * a / 2 *
           (p.derivative * p.derivative + (1 - 1 / (alpha * a * alpha * a)) * p.j1 * p.j1);
  }
  return a * (beta * p.j1 * q.derivative - alpha * p.derivative * q.j1) /
         (alpha * alpha - beta * beta);
}

// The transverse fields: TE from psi = -J1(kc r) sin(phi) as z x grad psi, TM as grad of
// J1(kc r) cos(phi); both point along x on the axis. Their power norm over the guide's own
// cross-section (the integral of |e|^2, by the wall conditions J1'(kc R) = 0 and J1(kc R) = 0)
// does not depend on the radius; rim: J1 and J1' at the mode's root.
double Norm(int mode, J1Values rim) {
  const double x = Zero(mode);
  return IsTe(mode) ? Pi * x * x / 2 * (1 - 1 / (x * x)) * rim.j1 * rim.j1
                    : Pi * x * x / 2 * rim.derivative * rim.derivative;
}

// The integral of e_wide . e_narrow over the narrow guide's cross-section, by Green's
// identities: TE with TE and TM with TM reduce to Lommel's integral, a narrow TM meets no
// wide TE (its potential vanishes on the rim), a narrow TE meets a wide TM along the rim.
// narrowRim: J1 and J1' of the narrow mode at its rim; wideThere: of the wide mode there.
double Overlap(int wide, double b, int narrow, double a, J1Values narrowRim, J1Values wideThere) {
  const double kb = CutOff(wide, b), ka = CutOff(narrow, a);
  if (IsTe(wide) && IsTe(narrow)) return Pi * ka * ka * Lommel(ka, kb, a, narrowRim, wideThere);
  if (!IsTe(wide) && !IsTe(narrow)) return Pi * kb * kb * Lommel(ka, kb, a, narrowRim, wideThere);
  if (IsTe(wide)) return 0;
  return Pi * narrowRim.j1 * wideThere.j1;
}

// A scattering matrix between two guides: port 1 the first, port 2 the second, each with
// its modes' amplitudes normalised to unit power norm.
struct Scattering {
  SquareMatrix s11, s12, s21, s22;
};

// A step from radius a to a wider b: the electric field matched over the whole wide
// section (zero on the annulus), the magnetic field over the narrow one.
Scattering Step(double a, double b) {
  SquareMatrix m(Modes);
  std::vector<Complex> narrowY(Modes), wideY(Modes);
  std::vector<J1Values> rim(Modes), wideThere(Modes);
  std::vector<double> norm(Modes);
  for (int i = 0; i < Modes; ++i) {
    narrowY[i] = Admittance(i, a);
    wideY[i] = Admittance(i, b);
    rim[i] = J1At(Zero(i));
    wideThere[i] = J1At(CutOff(i, b) * a);
    norm[i] = Norm(i, rim[i]);
  }
  for (int i = 0; i < Modes; ++i) {
    for (int j = 0; j < Modes; ++j) {
      m(i, j) = Overlap(i, b, j, a, rim[j], wideThere[i]) / std::sqrt(norm[i] * norm[j]);
    }
  }
  const SquareMatrix y1 = SquareMatrix::Diagonal(narrowY), y2 = SquareMatrix::Diagonal(wideY);
  const SquareMatrix mt = m.Transposed(), w = mt * y2 * m;
  const SquareMatrix inverse = (y1 + w).Inverse(), identity = SquareMatrix::Identity(Modes);
  Scattering s{inverse * (y1 - w), Complex(2) * inverse * mt * y2, SquareMatrix(Modes),
               SquareMatrix(Modes)};
  s.s21 = m * (identity + s.s11);
  s.s22 = m * s.s12 - identity;
  return s;
}

// The cone from guide A up to a step: the modes that TE11 of guide A sends on, and the
// reflection of what comes back to the step (the two parts of the cascade's scattering
// matrix the next step needs).
struct ConeSoFar {
  std::vector<Complex> onward;
  SquareMatrix back;
};

// A length of uniform guide after the cone.
void AddLine(double radius, double length, ConeSoFar* cone) {
  std::vector<Complex> phase(Modes);
  for (int i = 0; i < Modes; ++i) {
    phase[i] = std::exp(Complex(0, -1) * Beta(CutOff(i, radius)) * length);
  }
  for (int i = 0; i < Modes; ++i) {
    cone->onward[i] *= phase[i];
    for (int j = 0; j < Modes; ++j) cone->back(i, j) *= phase[i] * phase[j];
  }
}

// A step after the cone, joined by Redheffer's star product.
void AddStep(const Scattering& step, ConeSoFar* cone) {
  const SquareMatrix identity = SquareMatrix::Identity(Modes);
  const SquareMatrix through = step.s21 * (identity - cone->back * step.s11).Inverse();
  cone->onward = through * cone->onward;
  cone->back = step.s22 + through * cone->back * step.s12;
}

// Propagation constant over the free-space one of a round guide's mode.
double GuideFactor(double zero, double diameter) {
  const double ratio = zero / (Pi * diameter);  // free-space over cut-off wavelength
  return ratio < 1 ? std::sqrt(1 - ratio * ratio) : 0;
}

}  // namespace

ModeContent DualModeContent(const DualModeHorn& horn) {
  const double a = horn.diameterA / 2, b = horn.diameterB / 2;
  if (GuideFactor(Tm11Zero, horn.diameterB) == 0 || !(b > a)) return {0, 0};
  const double stepLength = (b - a) / ConeSteps / std::tan(horn.stepAngleDeg * Pi / 180);
  const Scattering first = Step(a, a + (b - a) / ConeSteps);
  ConeSoFar cone{std::vector<Complex>(Modes), first.s22};
  for (int i = 0; i < Modes; ++i) cone.onward[i] = first.s21(i, Te11);
  for (int i = 1; i < ConeSteps; ++i) {
    const double from = a + (b - a) * i / ConeSteps, to = a + (b - a) * (i + 1) / ConeSteps;
    AddLine(from, stepLength, &cone);
    AddStep(Step(from, to), &cone);
  }
  // TE11 of guide A in: the modes at the start of section B, as the field shapes of RoundMouth
  // (one on the axis: the normalised field there is kc / 2 over the root of the norm).
  auto shape = [&](int mode) {
    return cone.onward[mode] * (CutOff(mode, b) / 2 / std::sqrt(Norm(mode, J1At(Zero(mode)))));
  };
  const Complex ratio = shape(Tm11) / shape(Te11);
  // TM11 has the smaller propagation constant: over length B its phase lags less, so it
  // gains on TE11 by the difference.
  const double drift =
      360 * horn.lengthB *
      (GuideFactor(Te11Zero, horn.diameterB) - GuideFactor(Tm11Zero, horn.diameterB));
  const double phase = std::fmod(std::arg(ratio) * 180 / Pi + drift + 720, 360);
  return {std::abs(ratio), phase};
}
