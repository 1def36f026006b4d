/*
 * Plain value types for points, boxes and placements, with the arithmetic that layout, collision
 * and drawing share. Placement::apply carries a local point through scale, rotation and
 * translation, and Rect answers point and overlap queries. Nothing here checks its input, so a
 * Rect needs each min no greater than its max.
 */
#pragma once
// Small vector types for placement and layout.
#include <cmath>

namespace sk {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Exact comparison, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Axis-aligned box in world units (or design pixels for the canvas).
struct Rect {
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    // Edges count as inside, unlike in overlaps, where boxes that merely share an edge do not
    // meet.
    bool contains(Vec2 p) const { return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax; }
    bool overlaps(const Rect& o) const {
        return xmin < o.xmax && o.xmin < xmax && ymin < o.ymax && o.ymin < ymax;
    }
};

// 2D placement after parents: position, rotation (degrees about z), scale.
struct Placement {
    Vec3 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    // Scale comes first, then rotation, then translation. With position (10, 0), rotation 90 and
    // scale (2, 1), local (1, 0) becomes (2, 0), then (0, 2), and ends at (10, 2).
    Vec3 apply(Vec3 local) const {
        const float r = rotation * 3.14159265358979f / 180.0f;
        const float c = std::cos(r), s = std::sin(r);
        const float lx = local.x * scale.x, ly = local.y * scale.y;
        return {position.x + lx * c - ly * s, position.y + lx * s + ly * c, position.z + local.z};
    }
};

}  // namespace sk
