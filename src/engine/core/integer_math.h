/// Whole-number counterparts of the vectors and boxes of math.h.
#pragma once

#include "engine/reflect/type.h"

namespace Engine {

// Plain whole-number value types, zero by default. Each lists its fields by name to a TypeBuilder
// through a static Describe, so a field added to a struct stays unknown to that description until
// it is added there too.
struct Vec2Int {
    int x = 0, y = 0;

    static void Describe(TypeBuilder<Vec2Int>& type) {
        type.Field("x", &Vec2Int::x).Field("y", &Vec2Int::y);
    }
};

struct Vec3Int {
    int x = 0, y = 0, z = 0;

    static void Describe(TypeBuilder<Vec3Int>& type) {
        type.Field("x", &Vec3Int::x).Field("y", &Vec3Int::y).Field("z", &Vec3Int::z);
    }
};

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    static void Describe(TypeBuilder<RectInt>& type) {
        type.Field("x", &RectInt::x).Field("y", &RectInt::y);
        type.Field("width", &RectInt::width).Field("height", &RectInt::height);
    }
};

struct BoundsInt {
    Vec3Int position, size;

    static void Describe(TypeBuilder<BoundsInt>& type) {
        // Both fields are Vec3Int, which brings its own description of x, y and z.
        type.Field("position", &BoundsInt::position).Field("size", &BoundsInt::size);
    }
};

} // namespace Engine
