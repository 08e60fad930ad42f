// SPDX-License-Identifier: GPL-2.0-or-later
// Small square matrices of complex numbers, for the scattering matrices of waveguide steps.
#pragma once
#include <complex>
#include <vector>

using Complex = std::complex<double>;

class SquareMatrix {
 public:
  explicit SquareMatrix(int size) : size_(size), values_(static_cast<size_t>(size) * size) {}
  static SquareMatrix Identity(int size);
  static SquareMatrix Diagonal(const std::vector<Complex>& diagonal);

  int Size() const { return size_; }
  Complex& operator()(int row, int column) { return values_[row * size_ + column]; }
  Complex operator()(int row, int column) const { return values_[row * size_ + column]; }

  SquareMatrix Transposed() const;
  // The inverse by Gauss-Jordan elimination with partial pivoting; the matrix must be regular.
  SquareMatrix Inverse() const;

 private:
  int size_;
  std::vector<Complex> values_;
};

SquareMatrix operator*(const SquareMatrix& a, const SquareMatrix& b);
SquareMatrix operator+(const SquareMatrix& a, const SquareMatrix& b);
SquareMatrix operator-(const SquareMatrix& a, const SquareMatrix& b);
SquareMatrix operator*(Complex factor, const SquareMatrix& a);
std::vector<Complex> operator*(const SquareMatrix& a, const std::vector<Complex>& v);
