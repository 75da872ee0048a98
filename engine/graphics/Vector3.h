#pragma once

// A point of the drawing layer: screen pixels and a depth (2 for every quad of the layer).
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  Vector3 operator+(const Vector3& other) const { return {x + other.x, y + other.y, z + other.z}; }
  Vector3 operator-(const Vector3& other) const { return {x - other.x, y - other.y, z - other.z}; }
  Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  float LengthSquared() const { return x * x + y * y + z * z; }
};

inline Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
