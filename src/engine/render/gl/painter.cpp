/*
 * Plans a draw list into sorted passes and issues the GL calls for each. Plan turns a draw into
 * one pass or more; Paint, PaintingOrder and LeadingFlats all go through it, so their orders
 * agree. Run picks the program, binds the geometry and sets state and uniforms before the draw
 * call, while Filter skips the planning and runs one quad. Passes point into the draw list and its
 * materials, which must stay unchanged while they are in use.
 */
#include "engine/render/gl/painter.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/gl/shader_frame.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Gl {
namespace {

constexpr float kLeastShapeWeight = 0.05f;
// SetProperties counts up from this unit, so a material's first sampler lands on unit 1 and the
// shape texture stays bound.
constexpr int kShapeUnit = 0;
/// Faded solids all write depth and only then blend, so that their insides never show.
constexpr int kFadedDepthOrder = RenderOrder::kTransparent + 1;
constexpr int kFadedColorOrder = RenderOrder::kTransparent + 2;

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetState(const RenderState& state, const Draw& draw) {
    Switch(GL_BLEND, state.blend == Blend::Alpha || state.blend == Blend::Additive);
    // Colours are premultiplied, so one function serves both blends: a source alpha of 0 leaves
    // what is beneath whole and adds to it. Run's uBlend tells the shader which is wanted.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const bool visible = state.blend != Blend::Invisible;
    glColorMask(visible, visible, visible, visible);

    // GL writes no depth while the test is off, so a pass that only writes keeps it on and lets
    // GL_ALWAYS accept everything.
    Switch(GL_DEPTH_TEST, state.depthTest || state.depthWrite);
    glDepthFunc(state.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(state.depthWrite);

    // A negative determinant mirrors the mesh and reverses its winding, so the front side is
    // swapped to keep culling right. For a skinned draw the first bone speaks for all.
    const bool mirrored = glm::determinant(draw.skin.empty() ? draw.transform : draw.skin[0]) < 0;
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void SetViewpoint(const Program& program, const Viewpoint& viewpoint) {
    const Mat4& pose = viewpoint.cameraToWorld;
    const Mat4 viewProjection = viewpoint.WorldToClip();
    glUniformMatrix4fv(program["uViewProjection"], 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The w tells the cases apart: 0 with the direction back towards an orthographic camera, 1
    // with the position of a perspective one.
    const Vec4 eye = viewpoint.orthographic ? -pose[2] : pose[3];
    glUniform4fv(program["uEye"], 1, glm::value_ptr(eye));
    glUniform1f(program["uTime"], static_cast<float>(Time::Now()));

    const LightRig& lights = viewpoint.lights;
    // Given relative to the camera, so the key light turns with the view; the w of 0 keeps the
    // camera's position out of it.
    const Vec3 key = glm::normalize(Vec3(pose * Vec4(lights.keyDirection * Vec3(1, 1, -1), 0)));
    glUniform3fv(program["uKeyDirection"], 1, glm::value_ptr(key));
    for (const auto& [name, color] : {std::pair{"uKeyColor", lights.keyColor},
                                      {"uSkyColor", lights.skyColor},
                                      {"uGroundColor", lights.groundColor},
                                      {"uRimColor", lights.rimColor}}) {
        glUniform3f(program[name], color.r, color.g, color.b);
    }
}

/// Hands the shader only the shapes that are in use, the strongest first.
void SetShapes(const Program& program, const Draw& draw, const GpuMesh& gpu) {
    const auto& shapes = draw.mesh->Data().blendShapes;
    std::vector<Vec4> active;
    for (size_t i = 0; i < std::min(shapes.size(), draw.shapeWeights.size()); ++i) {
        if (std::abs(draw.shapeWeights[i]) > kLeastShapeWeight) {
            active.emplace_back(shapes[i].firstVertex, shapes[i].positions.size(),
                                gpu.firstTexels[i], draw.shapeWeights[i] / kFullShapeWeight);
        }
    }
    std::ranges::sort(active, std::greater(), [](const Vec4& shape) { return std::abs(shape.w); });
    const int count = std::min(static_cast<int>(active.size()), kMostActiveShapes);
    glUniform1i(program["uShapeCount"], count);
    if (count > 0) glUniform4fv(program["uShapes[0]"], count, glm::value_ptr(active[0]));
    glUniform1i(program["uShapeOffsets"], kShapeUnit);
    glActiveTexture(GL_TEXTURE0 + kShapeUnit);
    glBindTexture(GL_TEXTURE_2D, gpu.shapeOffsets);
}

// A deformation counts only if the draw brings its values and the mesh has the data: shape weights
// on a mesh without blend shapes add no flag.
unsigned DeformationOf(const Draw& draw) {
    if (!draw.mesh) return 0;
    return (draw.skin.empty() || draw.mesh->Data().skin.empty() ? 0u : kSkinned) |
           (draw.shapeWeights.empty() || draw.mesh->Data().blendShapes.empty() ? 0u : kMorphed);
}

} // namespace

Painter::Painter() : plainMaterial(std::make_shared<Material>("transparent")) {
    constexpr size_t kStride = sizeof(BatchVertex);
    // Constructing batchGeometry left its layout and vertex buffer bound, and these calls record
    // into them.
    SetAttribute(kPosition, 3, GL_FLOAT, kStride, offsetof(BatchVertex, position));
    SetAttribute(kUv, 2, GL_FLOAT, kStride, offsetof(BatchVertex, uv));
    SetAttribute(kColor, 4, GL_FLOAT, kStride, offsetof(BatchVertex, color));
    // Batches have no normals. Their layout leaves that array off, so the shader reads this
    // constant, which belongs to the context and not to the layout.
    glVertexAttrib3f(kNormal, 0, 0, 1);
    glDisable(GL_DITHER);
}

void Painter::Clear(const std::optional<Color>& color) {
    // glClear obeys the colour and depth masks, so they are reset before it.
    SetState({}, {});
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::ClearColor(const Color& color) {
    SetState({}, {});
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::Paint(const DrawList& list, const Viewpoint& viewpoint,
                    const std::function<bool(size_t)>& isPainted) {
    for (const Pass& pass : Plan(list, viewpoint)) {
        // The pass points into the list's own array, so its distance from the start is the draw's
        // place. All passes of one draw share it and are skipped together.
        if (isPainted && !isPainted(static_cast<size_t>(pass.draw - list.Draws().data()))) continue;
        // Caught inside the loop, so a bad index in a batch or too long a skeleton costs that pass
        // alone. A draw with several passes is tried, and logged, for each.
        try {
            Run(pass, viewpoint);
            // The software rasteriser's threads fill the backdrop while this one sets up the
            // meshes.
            if (pass.state.order == RenderOrder::kBackground) glFlush();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("Cannot draw {}: {}",
                                   pass.draw->mesh ? pass.draw->mesh->name : "a batch",
                                   error.what()));
        }
    }
    SetState({}, {});
}

std::vector<size_t> Painter::PaintingOrder(const DrawList& list, const Viewpoint& viewpoint) const {
    std::vector<size_t> order;
    for (const Pass& pass : Plan(list, viewpoint))
        order.push_back(static_cast<size_t>(pass.draw - list.Draws().data()));
    return order;
}

size_t Painter::LeadingFlats(const DrawList& list, const Viewpoint& viewpoint) const {
    const std::vector<Pass> passes = Plan(list, viewpoint);
    const auto isFlat = [](const Pass& pass) {
        return pass.state.order < RenderOrder::kOpaque && !pass.state.depthTest &&
               !pass.state.depthWrite && pass.state.blend != Blend::Invisible && !pass.outline;
    };
    // Take the passes A, B, the outline of B, C. The outline is the first that is not flat, so the
    // run is A and B; but B comes again after it, so the answer is 1.
    const auto end = std::ranges::find_if_not(passes, isFlat);
    // A draw with another pass later on is not drawn whole beneath the others.
    for (auto pass = passes.begin(); pass != end; ++pass) {
        if (std::ranges::any_of(end, passes.end(),
                                [&](const Pass& later) { return later.draw == pass->draw; })) {
            return static_cast<size_t>(pass - passes.begin());
        }
    }
    return static_cast<size_t>(end - passes.begin());
}

void Painter::Filter(const ColorTarget& source, const std::shared_ptr<Material>& material,
                     std::optional<Blend> blend, bool isNearest) {
    Draw draw;
    // The viewpoint given to Run below has identity matrices, so a u of 0 or 1 becomes -1 or 1, an
    // edge of clip space.
    const auto corner = [](float u, float v) {
        return BatchVertex{{u * 2 - 1, v * 2 - 1, 0}, {u, v}, kWhite};
    };
    draw.batch.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    RenderState state{
        .blend = blend.value_or(material->state.blend), .depthTest = false, .depthWrite = false};
    const auto sample = [&](GLenum filter) {
        glBindTexture(GL_TEXTURE_2D, source.texture);
        SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
    };
    if (isNearest) sample(GL_NEAREST);
    Run({&draw, material.get(), state}, {}, source.texture);
    // As every target is sampled otherwise.
    if (isNearest) sample(GL_LINEAR);
}

std::vector<Painter::Pass> Painter::Plan(const DrawList& list, const Viewpoint& viewpoint) const {
    const Mat4& pose = viewpoint.cameraToWorld;
    std::vector<Pass> passes;
    for (const Draw& draw : list.Draws()) {
        const Material& material = draw.material ? *draw.material : *plainMaterial;
        Pass pass{&draw, &material, draw.state.value_or(material.state)};
        // Depth along the camera's z axis, not the straight distance: from an unturned camera at z
        // = -10, a centre at the origin is 10 away.
        pass.distance = glm::dot(draw.centre - Vec3(pose[3]), Vec3(pose[2]));
        // An _Alpha of 1 with a tint alpha of 0.5 comes to 0.5, so the draw is split: the first
        // pass has its colours masked off, the second blends them.
        if (pass.state.blend == Blend::Opaque && material.GetFloat("_Alpha") * draw.tint.a < 1) {
            pass.state.blend = Blend::Invisible;
            pass.state.order = kFadedDepthOrder;
            passes.push_back(pass);
            pass.state.SetBlend(Blend::Alpha);
            pass.state.order = kFadedColorOrder;
        }
        passes.push_back(pass);
        // Copied from the last pass, so the outline of a faded draw is faded too. Their sort keys
        // are equal, and the stable sort keeps the outline after it.
        if (material.GetFloat("_Outline2") > 0) {
            pass.outline = true;
            pass.state.cull = Cull::Front;
            passes.push_back(pass);
        }
    }
    std::ranges::stable_sort(passes, {}, [](const Pass& pass) {
        const bool transparent = pass.state.order > RenderOrder::kLastOpaque;
        // sortingOrder counts for transparent passes alone and outranks the order there. Opaque
        // passes run from near to far, so that hidden pixels fail the depth test early, the others
        // from far to near: distances 3 and 7 sort as 3, 7 or as -7, -3.
        return std::tuple(transparent, transparent ? pass.draw->sortingOrder : 0, pass.state.order,
                          pass.state.blend == Blend::Opaque ? pass.distance : -pass.distance);
    });
    return passes;
}

void Painter::Run(const Pass& pass, const Viewpoint& viewpoint, GLuint mainTexture) {
    const Draw& draw = *pass.draw;
    const bool textured = mainTexture || draw.texture || pass.material->MainTexture();
    // Only front faces are drawn lit at their vertices, which know nothing of facing.
    const bool isLitAtVertices =
        pass.state.light == Light::Vertices && pass.state.cull == Cull::Back && !pass.outline;
    const unsigned features = DeformationOf(draw) |
                              (pass.outline ? kOutline
                               : textured   ? kTextured
                                            : 0u) |
                              (isLitAtVertices ? kLitAtVertices : 0u);
    const Program* program = resources.Find(pass.material->GetShader(), features);
    if (!program) return;
    program->Use();

    size_t first = 0, count = draw.batch.indices.size();
    if (draw.mesh) {
        const GpuMesh& gpu = resources.Bind(draw.mesh);
        // Throws for a sub-mesh that does not exist, before the unchecked lookup of its size.
        first = gpu.firstIndices.at(draw.subMesh);
        count = draw.mesh->Data().subMeshes[draw.subMesh].size();
        if (features & kMorphed) SetShapes(*program, draw, gpu);
        if (features & kSkinned) SetSkeleton(draw.skin);
    } else {
        Upload(draw.batch);
    }
    SetState(pass.state, draw);
    SetViewpoint(*program, viewpoint);
    SetProperties(*program, pass, mainTexture);
    glUniformMatrix4fv((*program)["uModel"], 1, GL_FALSE, glm::value_ptr(draw.transform));
    glUniform4f((*program)["uTint"], draw.tint.r, draw.tint.g, draw.tint.b, draw.tint.a);
    // Opaque gives (0, 1), Alpha (1, 1) and Additive (1, 0).
    glUniform2f((*program)["uBlend"], pass.state.blend != Blend::Opaque,
                pass.state.blend != Blend::Additive);
    // The offset is in bytes: a sub-mesh that starts at index 300 starts 1200 bytes in.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(uint32_t)));
}

void Painter::Upload(const Batch& batch) {
    if (std::ranges::any_of(batch.indices, [&](size_t i) { return i >= batch.vertices.size(); })) {
        throw std::out_of_range("a triangle names a vertex that does not exist");
    }
    glBindVertexArray(batchGeometry.layout);
    glBindBuffer(GL_ARRAY_BUFFER, batchGeometry.vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(batch.vertices).size_bytes(), batch.vertices.data(),
                 GL_STREAM_DRAW);
    // No index buffer is bound here, because that binding is part of the layout, unlike the vertex
    // buffer's.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(batch.indices).size_bytes(),
                 batch.indices.data(), GL_STREAM_DRAW);
}

void Painter::SetProperties(const Program& program, const Pass& pass, GLuint mainTexture) {
    int unit = kShapeUnit;
    for (const auto& [name, location, type] : program.Properties()) {
        if (type == GL_FLOAT) {
            glUniform1f(location, pass.material->GetFloat(name));
        } else if (type == GL_INT) {
            glUniform1i(location, pass.material->GetInt(name));
        } else if (type == GL_FLOAT_VEC4) {
            glUniform4fv(location, 1, glm::value_ptr(pass.material->GetVector(name)));
        } else if (type == GL_SAMPLER_2D) {
            glUniform1i(location, ++unit);
            glActiveTexture(GL_TEXTURE0 + unit);
            const bool isMain = name == "_MainTex";
            // For _MainTex the texture given to Run wins, then the draw's own, then the
            // material's, then white.
            const auto texture =
                isMain && pass.draw->texture ? pass.draw->texture : pass.material->GetTexture(name);
            if (isMain && mainTexture) {
                glBindTexture(GL_TEXTURE_2D, mainTexture);
            } else {
                resources.Bind(texture ? texture : Texture::White());
            }
        }
    }
}

void Painter::SetSkeleton(const std::vector<Mat4>& skin) {
    if (skin.size() > kMostBones) throw std::length_error("the mesh has too many bones");
    // GL wants a buffer at least as large as the shader's uniform block, so the size is the same
    // however few bones come.
    std::vector<glm::mat3x4> rows(kMostBones);
    // The last row of an affine matrix is 0, 0, 0, 1, so only three are sent: 48 bytes a bone and
    // not 64.
    std::ranges::transform(skin, rows.begin(),
                           [](const Mat4& bone) { return glm::mat3x4(glm::transpose(bone)); });
    // This also binds the buffer to the plain target, which is the one that glBufferData fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, skeleton);
    glBufferData(GL_UNIFORM_BUFFER, std::span(rows).size_bytes(), rows.data(), GL_STREAM_DRAW);
}

} // namespace Engine::Gl
