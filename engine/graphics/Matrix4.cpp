/*
 * Multiplies through a separate product, since writing in place would spoil elements later sums
 * read, even when other is this matrix.
 */
#include "engine/graphics/Matrix4.h"

namespace {
constexpr int Size = 4;
}

Matrix4& Matrix4::Multiply(const Matrix4& other) {
  Matrix4 product;
  for (int i = 0; i < Size; ++i) {
    for (int j = 0; j < Size; ++j) {
      float sum = 0;
      for (int k = 0; k < Size; ++k) sum += At(i, k) * other.At(k, j);
      product.At(i, j) = sum;
    }
  }
  *this = product;
  return *this;
}
