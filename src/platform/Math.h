/*
 * Small value types for vectors, rotations, affine transforms and colours, shared by code that
 * places and tints things. Vectors feed both Quaternion, which holds a rotation, and Matrix4,
 * which joins rotation, scale and position for use on points and directions. Default values are
 * neutral: zero vectors, identity rotation and matrix, opaque white. Comparisons with == are
 * exact, so computed floats are better compared through Approximately.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform {

constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    // z may be left out, so {x, y} makes a vector in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vector2 never turns into a Vector3 unnoticed.
    constexpr explicit Vector3(Vector2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // A vector of length 1e-12 or less gives zero instead of dividing by almost nothing, so the
    // result isn't unit length in every case.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-12f ? *this / m : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: x cross y is +z, while y cross x is -z.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // t is not clamped: 1.5 goes half the distance beyond b.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Lands on target exactly rather than overshooting, so == can detect arrival. From x = 0 to 10
    // with a maxDelta of 3, the calls give 3, 6, 9, then 10. A negative maxDelta moves away from
    // target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        if (m <= maxDelta || m < 1e-12f) return target;
        return current + d / m * maxDelta;
    }
};

constexpr Vector3 Vector3One{1, 1, 1};

// Unit quaternion (x, y, z, w). Euler angles are degrees applied in z, x, y order
// (roll, then pitch, then yaw), so a rotation of (0, 180, 0) mirrors a sprite left/right.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    Vector3 EulerAngles() const;  // degrees, each in [0, 360)

    // a * b rotates by b first, then by a.
    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;
    // The conjugate, which equals the inverse only at unit length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees from 0 to 180, whichever sign either quaternion carries.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // t is clamped to 0..1, unlike the Lerp functions here.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Compares components, so q and -q differ here though they rotate alike; Angle treats them as
    // equal.
    bool operator==(const Quaternion&) const = default;
};

// Column-major 4x4 affine matrix.
struct Matrix4 {
    // The element at a row and column is m[column * 4 + row], which puts the translation in m[12]
    // to m[14]. The bottom row stays 0, 0, 0, 1, and the point and vector methods don't read it.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 TRS(Vector3 t, const Quaternion& r, Vector3 s);
    Matrix4 operator*(const Matrix4& o) const;
    // Applies the translation too; MultiplyVector leaves it out, as suits directions and offsets,
    // but still applies scale.
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Vector3 Translation() const { return {m[12], m[13], m[14]}; }
    Matrix4 InverseAffine() const;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    // Channel by channel: a tint.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is blended like the other channels, without premultiplying.
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    std::uint8_t R8() const { return To8(r); }
    std::uint8_t G8() const { return To8(g); }
    std::uint8_t B8() const { return To8(b); }
    std::uint8_t A8() const { return To8(a); }

private:
    // Channels may leave 0..1 through tinting or blending, so the clamp comes before the narrowing
    // cast: 1.2 gives 255, not a wrapped value. Rounding is to nearest, so 0.5 becomes 127.5 and
    // then 128.
    static std::uint8_t To8(float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is absolute, not relative. Near 1000 neighbouring floats are about 6e-5 apart, so
// the default eps accepts only equal values there; pass a larger one for big numbers.
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }

}  // namespace Platform
