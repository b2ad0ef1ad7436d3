/// Writers for the engine's maths types, which are stored as their fields and nothing else,
/// whatever properties the engine gives them.
#pragma once

#include "engine/core/integer_math.h"

namespace Zandrel::Orvo {

class IZanJsonCustomSerializer {
public:
    virtual ~IZanJsonCustomSerializer() = default;

    virtual const Engine::Type& TargetType() const = 0;
    /// The complete JSON text of `obj`, which is of the target type.
    virtual std::string Serialize(const Engine::Value& obj) const = 0;
};

namespace ZanJsonCustomSerializers {

std::string SerializeFields(const Engine::Value& obj);

template <class T>
class FieldSerializer : public IZanJsonCustomSerializer {
public:
    const Engine::Type& TargetType() const override { return Engine::TypeOf<T>(); }
    std::string Serialize(const Engine::Value& obj) const override { return SerializeFields(obj); }
};

using QuaternionSerializer = FieldSerializer<Engine::Quat>;
using Vector4Serializer = FieldSerializer<Engine::Vec4>;
using Vector3Serializer = FieldSerializer<Engine::Vec3>;
using Vector3IntSerializer = FieldSerializer<Engine::Vec3Int>;
using Vector2Serializer = FieldSerializer<Engine::Vec2>;
using Vector2IntSerializer = FieldSerializer<Engine::Vec2Int>;
using RectSerializer = FieldSerializer<Engine::Rect>;
using RectIntSerializer = FieldSerializer<Engine::RectInt>;
using BoundsSerializer = FieldSerializer<Engine::Bounds>;
using BoundsIntSerializer = FieldSerializer<Engine::BoundsInt>;

} // namespace ZanJsonCustomSerializers

} // namespace Zandrel::Orvo
