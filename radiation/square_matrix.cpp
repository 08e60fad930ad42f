// SPDX-License-Identifier: GPL-2.0-or-later
#include "radiation/square_matrix.h"

#include <utility>

namespace {

// The product without the checks for infinities of std::complex's operator, which the
// WebAssembly build would call for every term: these numbers are all finite.
Complex Times(Complex a, Complex b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

}  // namespace

SquareMatrix SquareMatrix::Identity(int size) {
  // Only the diagonal is written here, so the result relies on the constructor zeroing the rest.
  SquareMatrix m(size);
  for (int i = 0; i < size; ++i) m(i, i) = 1;
  return m;
}

SquareMatrix SquareMatrix::Diagonal(const std::vector<Complex>& diagonal) {
  SquareMatrix m(static_cast<int>(diagonal.size()));
  for (int i = 0; i < m.Size(); ++i) m(i, i) = diagonal[i];
  return m;
}

SquareMatrix SquareMatrix::Transposed() const {
  SquareMatrix t(size_);
  for (int i = 0; i < size_; ++i) {
    // A plain transpose: complex entries are not conjugated.
    for (int j = 0; j < size_; ++j) t(j, i) = (*this)(i, j);
  }
  return t;
}

// Gauss-Jordan elimination: each row operation that turns a into the identity is also applied to a
// matrix that starts as the identity and so ends as the inverse. The matrix must be invertible.
SquareMatrix SquareMatrix::Inverse() const {
  SquareMatrix a = *this, inverse = Identity(size_);
  for (int column = 0; column < size_; ++column) {
    // Taking the largest remaining entry of the column as pivot avoids dividing by a zero or tiny
    // diagonal and limits rounding error.
    int pivot = column;
    for (int row = column + 1; row < size_; ++row) {
      if (std::abs(a(row, column)) > std::abs(a(pivot, column))) pivot = row;
    }
    for (int j = 0; j < size_; ++j) {
      std::swap(a(column, j), a(pivot, j));
      std::swap(inverse(column, j), inverse(pivot, j));
    }
    // Taken before the loop, which overwrites the pivot with 1 on the way.
    const Complex scale = 1.0 / a(column, column);
    for (int j = 0; j < size_; ++j) {
      a(column, j) = Times(a(column, j), scale);
      inverse(column, j) = Times(inverse(column, j), scale);
    }
    for (int row = 0; row < size_; ++row) {
      // Rows above the pivot are cleared as well as those below, so no back substitution follows.
      if (row == column) continue;
      // A copy, because the pass at j == column cancels this entry while later columns still need
      // it.
      const Complex factor = a(row, column);
      for (int j = 0; j < size_; ++j) {
        a(row, j) -= Times(factor, a(column, j));
        inverse(row, j) -= Times(factor, inverse(column, j));
      }
    }
  }
  return inverse;
}

// The size comes from a alone, so b must match it.
SquareMatrix operator*(const SquareMatrix& a, const SquareMatrix& b) {
  SquareMatrix p(a.Size());
  for (int i = 0; i < a.Size(); ++i) {
    for (int k = 0; k < a.Size(); ++k) {
      const Complex aik = a(i, k);
      for (int j = 0; j < a.Size(); ++j) p(i, j) += Times(aik, b(k, j));
    }
  }
  return p;
}

std::vector<Complex> operator*(const SquareMatrix& a, const std::vector<Complex>& v) {
  // The elements start at zero, which the sums below build on.
  std::vector<Complex> p(a.Size());
  for (int i = 0; i < a.Size(); ++i) {
    for (int k = 0; k < a.Size(); ++k) p[i] += Times(a(i, k), v[k]);
  }
  return p;
}

SquareMatrix operator+(const SquareMatrix& a, const SquareMatrix& b) {
  SquareMatrix s(a.Size());
  for (int i = 0; i < a.Size(); ++i) {
    for (int j = 0; j < a.Size(); ++j) s(i, j) = a(i, j) + b(i, j);
  }
  return s;
}

// Costs a scaled temporary of b before the addition.
SquareMatrix operator-(const SquareMatrix& a, const SquareMatrix& b) { return a + Complex(-1) * b; }

SquareMatrix operator*(Complex factor, const SquareMatrix& a) {
  SquareMatrix s(a.Size());
  for (int i = 0; i < a.Size(); ++i) {
    for (int j = 0; j < a.Size(); ++j) s(i, j) = factor * a(i, j);
  }
  return s;
}
