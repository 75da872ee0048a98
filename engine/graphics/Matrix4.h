#pragma once

#include <array>

// A 4 by 4 matrix in column-major order: row i, column j at index 4j + i, as OpenGL loads it.
struct Matrix4 {
  std::array<float, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 Identity() { return {}; }
  float& At(int row, int column) { return m[4 * column + row]; }
  float At(int row, int column) const { return m[4 * column + row]; }
  float operator[](int index) const { return m[index]; }
  // this := this x other, in place.
  Matrix4& Multiply(const Matrix4& other);

  bool operator==(const Matrix4&) const = default;
};
