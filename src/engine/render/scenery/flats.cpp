/*
 * Draws flat pictures in the 3D world, each as a single quad added to the DrawList. A backdrop
 * builds its quad from the field of view or orthographic size of its picture, while sprites and
 * shadows place the shared Mesh::Quad() with a matrix. Backdrops, and sprites that were given no
 * material, use one common transparent material; shadows have their own.
 */
#include "engine/render/scenery/flats.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// A backdrop's edge pixels are smeared this many picture sizes outwards, for views that are
/// wider than it was made for.
constexpr float kBackdropMargin = 1;
/// Keeps a shadow from flickering against the ground that it lies on.
constexpr float kShadowLift = 0.005f;

const std::shared_ptr<Material>& PictureMaterial() {
    static const auto material = std::make_shared<Material>("transparent");
    return material;
}

} // namespace

void Backdrop::Describe(TypeBuilder<Backdrop>& type) {
    type.Field("texture", &Backdrop::texture)
        .Field("fieldOfView", &Backdrop::fieldOfView)
        .Field("orthographicSize", &Backdrop::orthographicSize)
        .Field("distance", &Backdrop::distance)
        .Field("foreground", &Backdrop::foreground)
        .Field("order", &Backdrop::order)
        .Field("color", &Backdrop::color);
}

void Backdrop::Submit(DrawList& list, const Camera&) {
    if (!texture) return;
    // It is shown at about its own size, where smaller levels would only cost time and memory.
    texture->SetMipmaps(false);
    // The height that the picture's view covers at `distance`. The defaults, 60 degrees at 10,
    // give 2 * 10 * tan(30°), about 11.55; a 1920 by 1080 picture is then about 20.53 wide.
    const float height =
        2 * (orthographicSize > 0 ? orthographicSize
                                  : distance * std::tan(glm::radians(fieldOfView) / 2));
    const Vec2 size = Vec2(texture->Width(), texture->Height()) *
                      (height / static_cast<float>(texture->Height()));
    const auto corner = [&](float u, float v) {
        return BatchVertex{{(Vec2(u, v) - 0.5f) * size, distance}, {u, v}, color};
    };
    // The corners run from -1 to 2 in texture coordinates, so the quad is three pictures wide and
    // high, with the picture itself in the middle third.
    constexpr float kLow = -kBackdropMargin, kHigh = 1 + kBackdropMargin;

    Draw draw{
        .transform = Owner()->LocalToWorld(), .material = PictureMaterial(), .texture = texture};
    draw.batch.AddQuad(corner(kLow, kLow), corner(kLow, kHigh), corner(kHigh, kHigh),
                       corner(kHigh, kLow));
    draw.centre = Owner()->ToWorld({0, 0, distance});
    if (foreground) {
        draw.sortingOrder = order;
    } else {
        // Order 0 with a full alpha is opaque; order 1, or an alpha of 0.5, blends. Only `color`
        // is looked at, so transparency in the texture has no say here.
        const Blend blend = order > 0 || color.a < 1 ? Blend::Alpha : Blend::Opaque;
        draw.state = {blend, Cull::None, false, false, RenderOrder::kBackground + order};
    }
    list.Add(std::move(draw));
}

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("texture", &SpriteRenderer::texture)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("billboard", &SpriteRenderer::billboard);
}

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() const { return PictureMaterial(); }

void SpriteRenderer::Submit(DrawList& list, const Camera& camera) {
    const Vec3 position = Owner()->Position();
    // A billboard keeps its object's position and scale but ignores its rotation. The half turn
    // points the quad's +Z against the camera's own, and billboards seen by one camera are all
    // parallel.
    const Mat4 pose =
        billboard ? ComposeMatrix(position, camera.Owner()->Rotation() * AngleAxis(180, kUp),
                                  Owner()->WorldScale())
                  : Owner()->LocalToWorld();
    list.Add({.mesh = Mesh::Quad(),
              .transform = glm::scale(pose, Vec3(size, 1)),
              .material = MaterialFor(0),
              .texture = texture,
              .tint = color,
              .sortingOrder = sortingOrder,
              .centre = position});
}

void ContactShadow::Describe(TypeBuilder<ContactShadow>& type) {
    type.Field("size", &ContactShadow::size)
        .Field("color", &ContactShadow::color)
        .Field("groundHeight", &ContactShadow::groundHeight)
        .Field("fadeHeight", &ContactShadow::fadeHeight);
}

void ContactShadow::Submit(DrawList& list, const Camera&) {
    static const auto material = std::make_shared<Material>("shadow");
    const Vec3 position = Owner()->Position();
    const Vec3 ground(position.x, groundHeight.value_or(position.y) + kShadowLift, position.z);
    // With a fadeHeight of 2, an object 1 above the lifted ground has risen 0.5: the shadow
    // shrinks to 0.75 of its size and keeps half its alpha. Without a groundHeight the ground
    // moves along with the object, so height changes nothing.
    const float risen = InverseLerp(0, fadeHeight, position.y - ground.y);
    const Vec3 scale = glm::abs(Owner()->WorldScale()) * (1 - risen / 2);
    // The quad is laid flat, which turns its y along the world's z; hence size.y goes with
    // scale.z.
    list.Add({.mesh = Mesh::Quad(),
              .transform = ComposeMatrix(ground, AngleAxis(-90, kRight),
                                         {size.x * scale.x, size.y * scale.z, 1}),
              .material = material,
              .tint = color.WithAlpha(color.a * (1 - risen)),
              .centre = ground});
}

} // namespace Engine
