// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/aperture.h"

#include <cmath>
#include <complex>

#include "radiation/bessel.h"

namespace {

using Complex = std::complex<double>;

constexpr double Pi = 3.14159265358979323846;
constexpr double Radian = Pi / 180;

int SampleCount() { return static_cast<int>(std::lround(180 / ApertureStepDeg)) + 1; }

double ThetaRad(int i) { return i * ApertureStepDeg * Radian; }

// The Huygens element's field factor (1 + cos theta) / 2, and its power factor.
double ObliquityField(double theta) { return (1 + std::cos(theta)) / 2; }
double Obliquity(double theta) { return ObliquityField(theta) * ObliquityField(theta); }

// Simpson's rule over [0, length] with an even number of intervals at least `least`.
template <typename F>
Complex Simpson(double length, int least, F f) {
  const int n = 2 * ((least + 1) / 2);
  const double h = length / n;
  Complex sum = f(0.0) + f(length);
  for (int i = 1; i < n; ++i) sum += (i % 2 == 1 ? 4.0 : 2.0) * f(i * h);
  return sum * (h / 3);
}

// Intervals for an integral over a mouth `size` wavelengths across: about ten per cycle of
// the most rapidly turning term at grazing angles.
int Intervals(double size) { return 16 + static_cast<int>(std::ceil(10 * size)); }

// The lag in cycles at x from the centre of a mouth w wide, along the exact path from the
// apex that the phase error names (its axial distance L = w^2 / (8 p)):
// sqrt(L^2 + x^2) - L, written so that it holds for a mouth in phase (p = 0).
double ApexPathLag(double x, double w, double phaseError) {
  const double curvature = 8 * phaseError / (w * w);  // 1 / L
  return x * x * curvature / (std::sqrt(1 + curvature * curvature * x * x) + 1);
}

// Integral over -w/2..w/2 of amplitude(x) exp(-j 2 pi lag(x)) exp(j 2 pi u x), for a
// field even in x: twice the cosine transform over the half.
template <typename Amplitude>
Complex StripTransform(double w, double phaseError, double u, Amplitude amplitude) {
  return 2.0 * Simpson(w / 2, Intervals(w), [&](double x) {
           return amplitude(x) * std::cos(2 * Pi * u * x) *
                  std::polar(1.0, -2 * Pi * ApexPathLag(x, w, phaseError));
         });
}

// A transform tabulated over u = 0..1 (sin theta), read by linear interpolation.
struct Table {
  std::vector<Complex> values;
  Complex At(double u) const {
    const double x = std::fabs(u) * (values.size() - 1);
    const size_t i = std::min(static_cast<size_t>(x), values.size() - 2);
    const double f = x - i;
    return values[i] * (1 - f) + values[i + 1] * f;
  }
};

template <typename Amplitude>
Table Tabulate(double w, double phaseError, Amplitude amplitude) {
  // Forty samples across a lobe, 1 / w wide in u: linear interpolation then misses the
  // field by less than a thousandth.
  const int n = std::max(400, static_cast<int>(std::ceil(40 * w)));
  Table t;
  t.values.resize(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; ++i)
    t.values[static_cast<size_t>(i)] =
        StripTransform(w, phaseError, static_cast<double>(i) / n, amplitude);
  return t;
}

// The phase of a plane's field, unwrapped (each step taken as the smallest turn that
// gives it), relative to the axis.
std::vector<double> PhaseOnAxisZero(const std::vector<Complex>& field) {
  std::vector<double> phase;
  double previous = 0, unwrapped = 0;
  for (size_t i = 0; i < field.size(); ++i) {
    const double raw = std::arg(field[i]);
    if (i > 0) unwrapped += std::remainder(raw - previous, 2 * Pi);
    previous = raw;
    phase.push_back(unwrapped);
  }
  return phase;
}

// Turns the planes' far fields into gains and phases, given the power radiated over the
// whole sphere in the fields' units squared (times 4 pi).
PlaneGains Normalised(const std::vector<Complex>& e, const std::vector<Complex>& h, double sphere) {
  PlaneGains g;
  const int n = SampleCount();
  for (int i = 0; i < n; ++i) {
    g.thetaDeg.push_back(i * ApertureStepDeg);
    g.e.push_back(std::norm(e[static_cast<size_t>(i)]) * 4 * Pi / sphere);
    g.h.push_back(std::norm(h[static_cast<size_t>(i)]) * 4 * Pi / sphere);
  }
  g.phaseE = PhaseOnAxisZero(e);
  g.phaseH = PhaseOnAxisZero(h);
  return g;
}

}  // namespace

PlaneGains RectangularMouthPattern(const RectangularMouth& mouth) {
  const double a = mouth.widthH, b = mouth.heightE;
  const Table across =
      Tabulate(a, mouth.phaseErrorH, [a](double x) { return std::cos(Pi * x / a); });
  const Table along = Tabulate(b, mouth.phaseErrorE, [](double) { return 1.0; });

  const int n = SampleCount();
  std::vector<Complex> e(static_cast<size_t>(n)), h(static_cast<size_t>(n));
  const Complex onAxisH = across.At(0), onAxisE = along.At(0);
  for (int i = 0; i < n; ++i) {
    const double theta = ThetaRad(i), s = std::sin(theta);
    e[static_cast<size_t>(i)] = ObliquityField(theta) * onAxisH * along.At(s);
    h[static_cast<size_t>(i)] = ObliquityField(theta) * across.At(s) * onAxisE;
  }
  // The sphere: Simpson's rule in theta (the integrand's slope at the axis would cost the
  // trapezoidal rule a term in the square of the step), the midpoint rule in phi over one
  // quadrant (the field is even in both transverse directions, so the rule is exact for its
  // smooth periodic dependence on phi).
  const int thetaSteps = n - 1, phiSteps = 180;
  const double dTheta = Pi / thetaSteps, dPhi = (Pi / 2) / phiSteps;
  double sphere = 0;
  for (int i = 1; i < thetaSteps; ++i) {
    const double theta = i * dTheta, s = std::sin(theta);
    double ring = 0;
    for (int j = 0; j < phiSteps; ++j) {
      const double phi = (j + 0.5) * dPhi;
      ring += std::norm(across.At(s * std::cos(phi))) * std::norm(along.At(s * std::sin(phi)));
    }
    sphere += (i % 2 == 1 ? 4 : 2) * Obliquity(theta) * ring * s;
  }
  sphere *= 4 * dTheta / 3 * dPhi;
  return Normalised(e, h, sphere);
}

PlaneGains RoundMouthPattern(const RoundMouth& mouth) {
  const double r = mouth.diameter / 2;
  const Complex tm = std::polar(mouth.tmToTe, mouth.tmPhaseDeg * Radian);
  const int intervals = Intervals(mouth.diameter);
  // The field at the radius of each quadrature point: Ex = g0 + g2 cos 2phi,
  // Ey = g2 sin 2phi, with the mouth's phase error.
  struct Ring {
    double rho;
    Complex g0, g2;
  };
  const int points = 2 * ((intervals + 1) / 2) + 1;
  std::vector<Ring> rings;
  for (int i = 0; i < points; ++i) {
    const double rho = r * i / (points - 1), q = rho / r;
    const BesselJ012 te = Bessel012(Te11Zero * q), tmj = Bessel012(Tm11Zero * q);
    const Complex phase =
        std::polar(1.0, -2 * Pi * ApexPathLag(rho, mouth.diameter, mouth.phaseError));
    rings.push_back({rho, (0.5 * te.j0 + tm * (0.5 * tmj.j0)) * phase,
                     (0.5 * te.j2 - tm * (0.5 * tmj.j2)) * phase});
  }
  // The transforms A = 2 pi int g0 J0(w) rho drho and B = 2 pi int g2 J2(w) rho drho, with
  // w = 2 pi rho sin theta: the E plane is A - B, the H plane A + B, and the power over a
  // ring of the sphere is pi (|E|^2 + |H|^2).
  const int n = SampleCount();
  std::vector<Complex> e(static_cast<size_t>(n)), h(static_cast<size_t>(n));
  double sphere = 0;
  const double step = r / (points - 1);
  for (int i = 0; i < n; ++i) {
    const double theta = ThetaRad(i), s = std::sin(theta);
    Complex a = 0, b = 0;
    for (int k = 0; k < points; ++k) {
      const Ring& ring = rings[static_cast<size_t>(k)];
      const double weight = (k == 0 || k == points - 1) ? 1 : (k % 2 == 1 ? 4 : 2);
      const BesselJ012 j = Bessel012(2 * Pi * ring.rho * s);
      a += weight * ring.rho * j.j0 * ring.g0;
      b += weight * ring.rho * j.j2 * ring.g2;
    }
    a *= 2 * Pi * step / 3;
    b *= 2 * Pi * step / 3;
    e[static_cast<size_t>(i)] = ObliquityField(theta) * (a - b);
    h[static_cast<size_t>(i)] = ObliquityField(theta) * (a + b);
  }
  // The sphere by Simpson's rule over the samples (both ends are zero in sin theta).
  const double dTheta = ApertureStepDeg * Radian;
  for (int i = 1; i < n - 1; ++i)
    sphere += (i % 2 == 1 ? 4 : 2) *
              (std::norm(e[static_cast<size_t>(i)]) + std::norm(h[static_cast<size_t>(i)])) *
              std::sin(ThetaRad(i));
  sphere *= Pi * dTheta / 3;
  return Normalised(e, h, sphere);
}
