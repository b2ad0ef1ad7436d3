#include "engine/render/redraw.h"

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace Engine {
namespace {

/// Pixels beyond a box's triangles that their smoothing may reach.
constexpr int kMargin = 2;

void AddState(Fingerprint& print, const RenderState& state) {
    print.Add(state.blend);
    print.Add(state.cull);
    print.Add(state.depthTest);
    print.Add(state.depthWrite);
    print.Add(state.order);
    print.Add(state.light);
}

/// The points that a draw's triangles span, unless its shader, bones or shapes move them.
std::optional<std::vector<Vec3>> CornersOf(const Draw& draw) {
    const Material* material = draw.material.get();
    if (!draw.skin.empty() || !draw.shapeWeights.empty()) return std::nullopt;
    if (material &&
        (!material->GetShader()->VertexCode().empty() || material->GetFloat("_Outline2") > 0)) {
        return std::nullopt;
    }
    if (!draw.mesh) {
        std::vector<Vec3> points;
        points.reserve(draw.batch.vertices.size());
        for (const BatchVertex& vertex : draw.batch.vertices) points.push_back(vertex.position);
        return points;
    }
    if (draw.mesh->Data().positions.empty()) return std::vector<Vec3>();
    const auto corners = Engine::CornersOf(draw.mesh->LocalBounds());
    return std::vector<Vec3>(corners.begin(), corners.end());
}

/// The pixels round the points, placed by `transform`.
class Box {
public:
    void Add(const Mat4& transform, const Vec3& point) {
        const Vec4 placed = transform * Vec4(point, 1);
        low = glm::min(low, Vec2(placed));
        high = glm::max(high, Vec2(placed));
    }

    /// Whole when a point was not finite.
    PixelRect Pixels(PixelSize size) const {
        if (low.x > high.x) return {};
        if (!std::isfinite(low.x + low.y + high.x + high.y)) return {0, 0, size.width, size.height};
        const glm::ivec2 screen(size.width, size.height);
        const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(low)) - kMargin, glm::ivec2(0));
        const glm::ivec2 last =
            glm::min(glm::ivec2(glm::ceil(glm::min(high, Vec2(screen)))) + kMargin, screen);
        if (last.x <= first.x || last.y <= first.y) return {};
        return {first.x, first.y, last.x - first.x, last.y - first.y};
    }

private:
    Vec2 low{std::numeric_limits<float>::infinity()}, high{-low};
};

/// Where two batches that differ only in their triangles differ: round the triangles that are
/// not alike in both, found side by side when there are as many, else between the runs of alike
/// ones at either end.
PixelRect Moved(const Draw& before, const Draw& after, PixelSize size) {
    const auto isSound = [](const Batch& batch) {
        return std::ranges::all_of(batch.indices,
                                   [&](uint32_t i) { return i < batch.vertices.size(); });
    };
    if (!isSound(before.batch) || !isSound(after.batch)) return {0, 0, size.width, size.height};
    const auto corner = [](const Draw& draw, size_t triangle, size_t k) -> const BatchVertex& {
        return draw.batch.vertices[draw.batch.indices[triangle * 3 + k]];
    };
    const auto alike = [&](size_t old, size_t now) {
        for (size_t k = 0; k < 3; ++k) {
            const BatchVertex &was = corner(before, old, k), &is = corner(after, now, k);
            if (was.position != is.position || was.uv != is.uv || was.color != is.color)
                return false;
        }
        return true;
    };
    Box box;
    const auto add = [&](const Draw& draw, size_t triangle) {
        for (size_t k = 0; k < 3; ++k) box.Add(draw.transform, corner(draw, triangle, k).position);
    };
    const size_t old = before.batch.indices.size() / 3, now = after.batch.indices.size() / 3;
    if (old == now) {
        for (size_t t = 0; t < now; ++t) {
            if (alike(t, t)) continue;
            add(before, t);
            add(after, t);
        }
        return box.Pixels(size);
    }
    const size_t shorter = std::min(old, now);
    size_t first = 0;
    while (first < shorter && alike(first, first)) ++first;
    size_t last = 0;
    while (last < shorter - first && alike(old - 1 - last, now - 1 - last)) ++last;
    for (size_t t = first; t < old - last; ++t) add(before, t);
    for (size_t t = first; t < now - last; ++t) add(after, t);
    return box.Pixels(size);
}

/// Low and high corners of a box of points; empty while low lies above high.
struct Span {
    Vec3 low{std::numeric_limits<float>::infinity()}, high{-low};

    bool IsEmpty() const { return low.x > high.x; }
    void Add(const Vec3& point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
};

/// What of a mesh's vertices each bone moves, and how far its shapes may push them.
struct MeshReach {
    std::vector<Span> bones;
    /// The vertices that its weights leave partly to the draw's own transform.
    Span unweighted;
    /// Whether some weights are not shares of one, so that the bones do not bound the vertices.
    bool isUnbounded = false;
    /// Each shape's offsets, with no offset among them.
    std::vector<Span> shapes;
};

const MeshReach& MeshReachOf(const Mesh& mesh) {
    // Revisions are never handed out twice, so an entry never stands for another mesh.
    static auto* cache = new std::unordered_map<uint64_t, MeshReach>;
    constexpr size_t kMostKept = 64;
    if (cache->size() > kMostKept && !cache->contains(mesh.Revision())) cache->clear();
    const auto [found, isNew] = cache->try_emplace(mesh.Revision());
    MeshReach& reach = found->second;
    if (!isNew) return reach;
    const MeshData& data = mesh.Data();
    for (size_t vertex = 0; vertex < std::min(data.skin.size(), data.positions.size()); ++vertex) {
        const SkinWeights& skin = data.skin[vertex];
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            const float weight = skin.weights[k];
            if (weight == 0) continue;
            if (!(weight > 0)) reach.isUnbounded = true;
            total += weight;
            if (reach.bones.size() <= skin.bones[k]) reach.bones.resize(skin.bones[k] + 1);
            reach.bones[skin.bones[k]].Add(data.positions[vertex]);
        }
        constexpr float kWhole = 0.9999f, kOver = 1.0001f;
        if (!(total <= kOver)) reach.isUnbounded = true;
        if (total < kWhole) reach.unweighted.Add(data.positions[vertex]);
    }
    for (const BlendShape& shape : data.blendShapes) {
        Span& offsets = reach.shapes.emplace_back();
        offsets.Add(Vec3(0));
        for (const Vec3& offset : shape.positions) offsets.Add(offset);
    }
    return reach;
}

/// Grows `span` by as far as the draw's shapes may push a vertex.
void AddShapes(Span& span, const MeshReach& reach, std::span<const float> weights) {
    if (span.IsEmpty()) return;
    for (size_t i = 0; i < std::min(reach.shapes.size(), weights.size()); ++i) {
        const float share = weights[i] / kFullShapeWeight;
        const Vec3 a = reach.shapes[i].low * share, b = reach.shapes[i].high * share;
        span.low += glm::min(a, b);
        span.high += glm::max(a, b);
    }
}

/// Points of the world whose hull holds all of a draw's triangles: none when it has none.
/// Corners are kept as they are placed rather than boxed in the world again, since a box of the
/// world round a turned box, seen from an angle, reaches far beyond what the box itself covers.
struct Hull {
    std::vector<Vec3> points;

    /// The corners of `local`, placed by `transform`.
    void AddPlaced(const Span& local, const Mat4& transform) {
        if (local.IsEmpty()) return;
        for (const Vec3& corner : Engine::CornersOf(Bounds::FromCorners(local.low, local.high)))
            points.push_back(Vec3(transform * Vec4(corner, 1)));
    }
    /// Grows the hull by `distance` along each axis of the world.
    void Grow(float distance) {
        const auto offsets =
            Engine::CornersOf(Bounds::FromCorners(Vec3(-distance), Vec3(distance)));
        std::vector<Vec3> grown;
        grown.reserve(points.size() * offsets.size());
        for (const Vec3& point : points) {
            for (const Vec3& offset : offsets) grown.push_back(point + offset);
        }
        points = std::move(grown);
    }
};

/// The hull in the world of all of the draw's triangles, or of a batch's among `corners` when
/// they are given; nothing when it cannot be known.
std::optional<Hull> WorldHullOf(const Draw& draw, std::span<const BatchVertex> corners = {}) {
    const Material* material = draw.material.get();
    // Vertex code keeps to the stretch that its shader promises; a mesh that bends is placed by
    // its bones after that, which no box of the mesh's own follows.
    const bool isDisplaced = material && !material->GetShader()->VertexCode().empty();
    const float stretch = isDisplaced ? material->GetShader()->Stretch() : 1;
    if (isDisplaced && (stretch == 0 || !draw.mesh || !draw.skin.empty())) return std::nullopt;
    Hull world;
    if (!draw.mesh) {
        const std::span<const BatchVertex> vertices =
            corners.empty() ? draw.batch.vertices : corners;
        world.points.reserve(vertices.size());
        for (const BatchVertex& vertex : vertices)
            world.points.emplace_back(draw.transform * Vec4(vertex.position, 1));
    } else if (!draw.mesh->Data().positions.empty()) {
        const MeshData& data = draw.mesh->Data();
        const std::span<const float> weights =
            data.blendShapes.empty() ? std::span<const float>() : draw.shapeWeights;
        if (draw.skin.empty() || data.skin.empty()) {
            const Bounds bounds = draw.mesh->LocalBounds();
            Span local;
            local.Add(bounds.Min());
            local.Add(bounds.Max());
            // Only a mesh that bends is looked through, so rigid ones stay out of the cache.
            if (!weights.empty()) AddShapes(local, MeshReachOf(*draw.mesh), weights);
            if (isDisplaced && !local.IsEmpty()) {
                local.Add(Vec3(0));
                local.low *= stretch;
                local.high *= stretch;
            }
            world.AddPlaced(local, draw.transform);
        } else {
            // Each vertex lies between where its bones would each put it, so within the hull of
            // its bones' boxes, each placed by its own bone.
            const MeshReach& reach = MeshReachOf(*draw.mesh);
            if (reach.isUnbounded) return std::nullopt;
            for (size_t bone = 0; bone < reach.bones.size(); ++bone) {
                Span local = reach.bones[bone];
                if (local.IsEmpty()) continue;
                AddShapes(local, reach, weights);
                // A bone beyond the skeleton's counts as none, which puts its share at the origin.
                if (bone < draw.skin.size()) {
                    world.AddPlaced(local, draw.skin[bone]);
                } else {
                    world.points.emplace_back(0);
                }
            }
            Span unweighted = reach.unweighted;
            AddShapes(unweighted, reach, weights);
            world.AddPlaced(unweighted, draw.transform);
        }
    }
    const float outline = material ? material->GetFloat("_Outline2") : 0;
    if (outline > 0) world.Grow(outline);
    for (const Vec3& point : world.points) {
        if (!std::isfinite(point.x + point.y + point.z)) return std::nullopt;
    }
    return world;
}

/// The screen pixels of a hull of the world, with a margin.
PixelRect ScreenBoxOf(const Hull* world, const Mat4& viewProjection, PixelSize size) {
    const PixelRect whole{0, 0, size.width, size.height};
    if (!world) return whole;
    Box box;
    for (const Vec3& point : world->points) {
        const Vec4 clip = viewProjection * Vec4(point, 1);
        // A point behind the eye may be seen anywhere.
        constexpr float kLeastDepth = 1e-6f;
        if (!(clip.w > kLeastDepth)) return whole;
        const Vec2 device = Vec2(clip) / clip.w;
        box.Add(Mat4(1), Vec3((device * 0.5f + 0.5f) * Vec2(size.width, size.height), 0));
    }
    return box.Pixels(size);
}

} // namespace

PixelRect ReachOf(const Draw& draw, const Mat4& viewProjection, PixelSize size) {
    const auto world = WorldHullOf(draw);
    return ScreenBoxOf(world ? &*world : nullptr, viewProjection, size);
}

namespace {

/// The quads of a batch made only of quads, each two triangles of its own four corners, boxed by
/// `boxOf` (nothing to give up) and gathered into a coarse grid of the screen by their centres, so
/// that a great many quads cost little to merge. None for any other draw, and no box when no quad
/// reaches the screen.
template <class BoxOf>
std::optional<std::vector<PixelRect>> GatherQuads(const Draw& draw, PixelSize size, BoxOf boxOf) {
    const std::vector<BatchVertex>& vertices = draw.batch.vertices;
    const std::vector<uint32_t>& indices = draw.batch.indices;
    const size_t quads = vertices.size() / 4;
    if (draw.mesh || quads < 2 || vertices.size() % 4 != 0 || indices.size() != quads * 6)
        return std::nullopt;
    constexpr int kCells = 4;
    std::vector<PixelRect> cells(kCells * kCells);
    for (size_t quad = 0; quad < quads; ++quad) {
        for (size_t i = quad * 6; i < quad * 6 + 6; ++i) {
            if (indices[i] / 4 != quad) return std::nullopt;
        }
        const std::optional<PixelRect> box = boxOf(std::span(vertices).subspan(quad * 4, 4));
        if (!box) return std::nullopt;
        if (IsEmpty(*box)) continue;
        const int column =
            std::clamp((box->x + box->width / 2) * kCells / size.width, 0, kCells - 1);
        const int row =
            std::clamp((box->y + box->height / 2) * kCells / size.height, 0, kCells - 1);
        PixelRect& cell = cells[static_cast<size_t>(row) * kCells + static_cast<size_t>(column)];
        cell = Union(cell, *box);
    }
    std::erase_if(cells, [](const PixelRect& cell) { return IsEmpty(cell); });
    return cells;
}

/// Adds the boxes that a changed draw is mended in: its pieces when it has them, else its reach.
template <class Mark>
void AddMended(std::vector<PixelRect>& boxes, const Mark& mark) {
    if (!mark.pieces.empty()) {
        boxes.insert(boxes.end(), mark.pieces.begin(), mark.pieces.end());
    } else if (!IsEmpty(mark.reach)) {
        boxes.push_back(mark.reach);
    }
}

} // namespace

std::vector<PixelRect> PiecesOf(const Draw& draw, const PixelRect& reach,
                                const Mat4& viewProjection, PixelSize size, size_t most) {
    auto cells = GatherQuads(draw, size, [&](std::span<const BatchVertex> quad) {
        const auto world = WorldHullOf(draw, quad);
        return world ? std::optional(ScreenBoxOf(&*world, viewProjection, size)) : std::nullopt;
    });
    if (!cells) return {};
    std::vector<PixelRect> pieces = Merge(std::move(*cells), most);
    // The quads' corners are all of the batch's vertices, so its reach is their box.
    if (AreaOf(pieces) >= AreaOf(reach)) return {};
    return pieces;
}

std::optional<std::vector<PixelRect>> SceneDamage(std::span<const CameraFrame> before,
                                                  std::span<const CameraFrame> after) {
    if (before.size() != after.size()) return std::nullopt;
    std::vector<PixelRect> boxes;
    for (size_t camera = 0; camera < before.size(); ++camera) {
        const CameraFrame& old = before[camera];
        const CameraFrame& now = after[camera];
        if (old.setting != now.setting) return std::nullopt;
        // A draw that both frames painted as often is alike in both; any other may differ.
        std::unordered_map<uint64_t, std::pair<int, int>> counts;
        for (const SceneMark& mark : old.marks) ++counts[mark.fingerprint].first;
        for (const SceneMark& mark : now.marks) ++counts[mark.fingerprint].second;
        const auto isAlike = [&](const SceneMark& mark) {
            const auto& [inOld, inNow] = counts.at(mark.fingerprint);
            return inOld == inNow;
        };
        std::vector<uint64_t> alike[2];
        bool isChanged = false;
        for (int side = 0; side < 2; ++side) {
            for (const SceneMark& mark : (side == 0 ? old : now).marks) {
                if (isAlike(mark)) {
                    alike[side].push_back(mark.fingerprint);
                } else {
                    isChanged = true;
                    AddMended(boxes, mark);
                }
            }
        }
        // Alike draws painted in another order may differ wherever they overlap.
        if (alike[0] != alike[1]) return std::nullopt;
        if (isChanged && !(old.isMendable && now.isMendable)) return std::nullopt;
    }
    return boxes;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return !IsEmpty(a) && !IsEmpty(b) && a.x < b.x + b.width && b.x < a.x + a.width &&
           a.y < b.y + b.height && b.y < a.y + a.height;
}

namespace {

/// Adds what of `box` lies outside `hole`: at most four boxes.
void AddOutside(std::vector<PixelRect>& out, const PixelRect& box, const PixelRect& hole) {
    const PixelRect within = Intersection(box, hole);
    if (IsEmpty(within)) {
        out.push_back(box);
        return;
    }
    const int left = box.x, right = box.x + box.width, bottom = box.y, top = box.y + box.height;
    const int holeLeft = within.x, holeRight = within.x + within.width;
    const int holeBottom = within.y, holeTop = within.y + within.height;
    if (holeBottom > bottom) out.push_back({left, bottom, box.width, holeBottom - bottom});
    if (top > holeTop) out.push_back({left, holeTop, box.width, top - holeTop});
    if (holeLeft > left) out.push_back({left, holeBottom, holeLeft - left, holeTop - holeBottom});
    if (right > holeRight)
        out.push_back({holeRight, holeBottom, right - holeRight, holeTop - holeBottom});
}

/// Adds `box` to boxes that do not overlap, cutting away what they already cover.
void AddApart(std::vector<PixelRect>& apart, const PixelRect& box) {
    std::vector<PixelRect> rest{box}, next;
    for (const PixelRect& other : apart) {
        next.clear();
        for (const PixelRect& piece : rest) AddOutside(next, piece, other);
        std::swap(rest, next);
    }
    apart.insert(apart.end(), rest.begin(), rest.end());
}

/// The boxes on a grid whose lines are their own edges: a cell is covered or not at all.
class BoxGrid {
public:
    explicit BoxGrid(std::span<const PixelRect> boxes) {
        for (const PixelRect& box : boxes) {
            xs.insert(xs.end(), {box.x, box.x + box.width});
            ys.insert(ys.end(), {box.y, box.y + box.height});
        }
        for (auto* lines : {&xs, &ys}) {
            std::ranges::sort(*lines);
            lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
        }
        columns = xs.size() - 1;
        // Each box adds one at its first cell and takes it away beyond its last; summing along
        // both axes then counts the boxes over every cell.
        const size_t stride = columns + 1;
        std::vector<int> count(stride * ys.size());
        const auto at = [](const std::vector<int>& lines, int line) {
            return static_cast<size_t>(std::ranges::lower_bound(lines, line) - lines.begin());
        };
        for (const PixelRect& box : boxes) {
            const size_t left = at(xs, box.x), right = at(xs, box.x + box.width);
            const size_t bottom = at(ys, box.y), top = at(ys, box.y + box.height);
            ++count[bottom * stride + left];
            --count[bottom * stride + right];
            --count[top * stride + left];
            ++count[top * stride + right];
        }
        covered.resize(columns * (ys.size() - 1));
        for (size_t row = 0; row + 1 < ys.size(); ++row) {
            for (size_t column = 0; column < columns; ++column) {
                int& here = count[row * stride + column];
                if (column > 0) here += count[row * stride + column - 1];
                if (row > 0) here += count[(row - 1) * stride + column];
                if (row > 0 && column > 0) here -= count[(row - 1) * stride + column - 1];
                covered[row * columns + column] = here > 0;
            }
        }
    }

    /// A range of cells, from the first to one past the last along each axis.
    struct Cells {
        size_t left = 0, right = 0, bottom = 0, top = 0;
        bool IsEmpty() const { return left >= right || bottom >= top; }
    };

    /// Every cell. The outermost lines are the edges of boxes, so it is as tight as can be.
    Cells All() const { return {0, columns, 0, ys.size() - 1}; }

    PixelRect Pixels(const Cells& cells) const {
        if (cells.IsEmpty()) return {};
        return {xs[cells.left], ys[cells.bottom], xs[cells.right] - xs[cells.left],
                ys[cells.top] - ys[cells.bottom]};
    }

    long Area(const Cells& cells) const { return AreaOf(Pixels(cells)); }

    /// The best place to cut `cells` in two, across either axis, and the area that it saves.
    struct Cut {
        Cells first, second;
        long saved = 0;
    };
    Cut BestCut(const Cells& cells) const {
        Cut best;
        for (const bool across : {false, true}) {
            // For each line of cells along the cut's axis, the span of its covered cells across.
            const size_t low = across ? cells.bottom : cells.left;
            const size_t count = (across ? cells.top : cells.right) - low;
            std::vector<Span> lines(count);
            for (size_t row = cells.bottom; row < cells.top; ++row) {
                for (size_t column = cells.left; column < cells.right; ++column) {
                    if (!IsCovered(column, row)) continue;
                    lines[(across ? row : column) - low].Add(across ? column : row);
                }
            }
            // What lies before each line, and what from it on.
            std::vector<Span> before(count + 1), after(count + 1);
            for (size_t i = 0; i < count; ++i) {
                before[i + 1] = before[i];
                before[i + 1].Add(lines[i]);
                after[count - 1 - i] = after[count - i];
                after[count - 1 - i].Add(lines[count - 1 - i]);
            }
            const auto part = [&](size_t from, size_t to, const Span& span) {
                if (span.IsEmpty()) return Cells{};
                // The first and last lines that hold anything.
                while (lines[from - low].IsEmpty()) ++from;
                while (lines[to - 1 - low].IsEmpty()) --to;
                if (across) return Cells{span.low, span.high, from, to};
                return Cells{from, to, span.low, span.high};
            };
            for (size_t line = 1; line < count; ++line) {
                const Cells first = part(low, low + line, before[line]);
                const Cells second = part(low + line, low + count, after[line]);
                const long saved = Area(cells) - Area(first) - Area(second);
                if (saved > best.saved) best = {first, second, saved};
            }
        }
        return best;
    }

private:
    /// The cells from `low` to one before `high` along one axis; empty while `low` is not less.
    struct Span {
        size_t low = std::numeric_limits<size_t>::max(), high = 0;
        bool IsEmpty() const { return low >= high; }
        void Add(size_t cell) { low = std::min(low, cell), high = std::max(high, cell + 1); }
        void Add(const Span& other) {
            low = std::min(low, other.low), high = std::max(high, other.high);
        }
    };

    bool IsCovered(size_t column, size_t row) const { return covered[row * columns + column]; }

    std::vector<int> xs, ys;
    size_t columns = 0;
    std::vector<unsigned char> covered;
};

/// At most `most` boxes apart that hold all of `boxes`: the box round them all, cut in two again
/// and again wherever a cut leaves least beside them. However many boxes there are, the cuts
/// follow the shape that they make together, such as a band with a few things jutting out of it.
std::vector<PixelRect> CutApart(std::span<const PixelRect> boxes, size_t most) {
    if (boxes.empty()) return {};
    const BoxGrid grid(boxes);
    std::vector<BoxGrid::Cells> parts{grid.All()};
    std::vector<BoxGrid::Cut> cuts{grid.BestCut(parts.front())};
    while (parts.size() < most) {
        const auto best = std::ranges::max_element(cuts, {}, &BoxGrid::Cut::saved);
        if (best->saved <= 0) break;
        const size_t i = static_cast<size_t>(best - cuts.begin());
        const BoxGrid::Cut cut = *best;
        parts[i] = cut.first;
        cuts[i] = grid.BestCut(cut.first);
        parts.push_back(cut.second);
        cuts.push_back(grid.BestCut(cut.second));
    }
    std::vector<PixelRect> pixels;
    for (const BoxGrid::Cells& part : parts) pixels.push_back(grid.Pixels(part));
    return pixels;
}

} // namespace

std::vector<PixelRect> Merge(std::vector<PixelRect> boxes, size_t most) {
    std::erase_if(boxes, [](const PixelRect& box) { return IsEmpty(box); });
    most = std::max<size_t>(most, 1);
    for (;;) {
        // Overlapping boxes always become one; then, while there are too many, the two whose
        // union adds least.
        size_t first = 0, second = 0;
        long leastAdded = std::numeric_limits<long>::max();
        for (size_t i = 0; i < boxes.size() && leastAdded > 0; ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (Overlap(boxes[i], boxes[j])) {
                    first = i, second = j, leastAdded = 0;
                    break;
                }
                const long added =
                    AreaOf(Union(boxes[i], boxes[j])) - AreaOf(boxes[i]) - AreaOf(boxes[j]);
                if (added < leastAdded) first = i, second = j, leastAdded = added;
            }
        }
        if (first == second || (leastAdded > 0 && boxes.size() <= most)) return boxes;
        boxes[first] = Union(boxes[first], boxes[second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

std::vector<PixelRect> Cover(std::vector<PixelRect> boxes, size_t most) {
    std::erase_if(boxes, [](const PixelRect& box) { return IsEmpty(box); });
    most = std::max<size_t>(most, 1);
    // Boxes merged where they overlap, or the box round them all cut in two where that saves
    // most, again and again: whichever leaves less besides.
    std::vector<PixelRect> fallback = Merge(boxes, most);
    if (std::vector<PixelRect> cut = CutApart(boxes, most); AreaOf(cut) < AreaOf(fallback))
        fallback = std::move(cut);
    // Largest first, so that the boxes that overlap it are the ones cut.
    std::ranges::stable_sort(boxes, std::greater{},
                             [](const PixelRect& box) { return AreaOf(box); });
    std::vector<PixelRect> apart;
    for (const PixelRect& box : boxes) AddApart(apart, box);
    // While there are too many, the two whose box adds least become it, and what else it covers
    // is cut away. Cutting may leave more, so after a few rounds the fallback is taken instead.
    constexpr int kMostRounds = 32;
    for (int round = 0; apart.size() > most; ++round) {
        if (round == kMostRounds) return fallback;
        size_t first = 0, second = 1;
        long leastAdded = std::numeric_limits<long>::max();
        for (size_t i = 0; i < apart.size(); ++i) {
            for (size_t j = i + 1; j < apart.size(); ++j) {
                const long added =
                    AreaOf(Union(apart[i], apart[j])) - AreaOf(apart[i]) - AreaOf(apart[j]);
                if (added < leastAdded) first = i, second = j, leastAdded = added;
            }
        }
        const PixelRect joined = Union(apart[first], apart[second]);
        std::vector<PixelRect> rest{joined};
        for (size_t i = 0; i < apart.size(); ++i) {
            if (i != first && i != second) AddOutside(rest, apart[i], joined);
        }
        apart = std::move(rest);
    }
    // Cutting in one place may leave boxes that join worse elsewhere.
    return AreaOf(apart) <= AreaOf(fallback) ? apart : fallback;
}

PixelRect Grown(const PixelRect& box, int margin, PixelSize size) {
    if (IsEmpty(box)) return {};
    const int left = std::max(box.x - margin, 0), bottom = std::max(box.y - margin, 0);
    const int right = std::min(box.x + box.width + margin, size.width);
    const int top = std::min(box.y + box.height + margin, size.height);
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

void Fingerprint::AddBytes(const void* data, size_t size) {
    constexpr uint64_t kOdd = 0x9e3779b97f4a7c15;
    // Each step is a bijection of the state for a given word and of the word for a given state,
    // so lists that differ in one word never collide.
    const auto mix = [](uint64_t state, uint64_t word) {
        return std::rotl(state ^ word, 29) * kOdd;
    };
    const auto* bytes = static_cast<const unsigned char*>(data);
    uint64_t state = mix(value, size);
    size_t done = 0;
    for (; done + sizeof(uint64_t) <= size; done += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + done, sizeof word);
        state = mix(state, word);
    }
    uint64_t tail = 0;
    if (done < size) std::memcpy(&tail, bytes + done, size - done);
    state = mix(state, tail);
    value = state ^ (state >> 31);
}

void Fingerprint::Add(const LightRig& lights) {
    Add(lights.keyDirection);
    for (const Color& color :
         {lights.keyColor, lights.skyColor, lights.groundColor, lights.rimColor})
        Add(color);
}

void Fingerprint::Add(const Material& material) {
    Add(material.Revision());
    AddState(*this, material.state);
    material.ForEachTexture([&](const Texture& texture) { Add(texture); });
    if (material.GetShader()->ReadsTime()) Add(Time::Now());
}

void Fingerprint::Add(const Texture& texture) {
    Add(texture.Revision());
    Add(texture.wrap);
    Add(texture.filter);
}

namespace {

/// All of a draw that shows, but for its batch's triangles.
Fingerprint BeyondTriangles(const Draw& draw) {
    Fingerprint print;
    if (draw.mesh) {
        print.Add(draw.mesh->Revision());
        print.Add(draw.subMesh);
    }
    print.AddAll(std::span(draw.skin));
    print.AddAll(draw.shapeWeights);
    print.Add(draw.transform);
    if (draw.material) print.Add(*draw.material);
    if (draw.texture) print.Add(*draw.texture);
    print.Add(draw.tint);
    print.Add(draw.state.has_value());
    if (draw.state) AddState(print, *draw.state);
    print.Add(draw.sortingOrder);
    print.Add(draw.centre);
    return print;
}

/// The rest of it: the batch's triangles.
void AddTriangles(Fingerprint& print, const Draw& draw) {
    print.AddAll(std::span(draw.batch.vertices));
    print.AddAll(std::span(draw.batch.indices));
}

} // namespace

uint64_t FingerprintOf(const Draw& draw) {
    Fingerprint print = BeyondTriangles(draw);
    AddTriangles(print, draw);
    return print.Value();
}

OverlayFrame::OverlayFrame(DrawList list, PixelSize size) : draws(std::move(list)), size(size) {
    marks.reserve(draws.Draws().size());
    for (const Draw& draw : draws.Draws()) {
        OverlayMark& mark = marks.emplace_back();
        Fingerprint print = BeyondTriangles(draw);
        mark.beyondTriangles = print.Value();
        AddTriangles(print, draw);
        mark.fingerprint = print.Value();
        const auto corners = CornersOf(draw);
        mark.isBoxed = corners.has_value();
        mark.isBatch = !draw.mesh;
        if (!corners) {
            mark.reach = {0, 0, size.width, size.height};
            continue;
        }
        Box box;
        for (const Vec3& corner : *corners) box.Add(draw.transform, corner);
        mark.reach = box.Pixels(size);
        if (!mark.isBatch) continue;
        const auto cells = GatherQuads(draw, size, [&](std::span<const BatchVertex> quad) {
            Box piece;
            for (const BatchVertex& vertex : quad) piece.Add(draw.transform, vertex.position);
            return std::optional(piece.Pixels(size));
        });
        if (!cells) continue;
        // Quads round the screen, none of them on it, touch nothing of it. Those round a hole
        // meet at their corners, where merging them would fill it.
        if (cells->empty()) mark.reach = {};
        std::vector<PixelRect> pieces = Cover(*cells, kMostPieces);
        if (AreaOf(pieces) < AreaOf(mark.reach)) mark.pieces = std::move(pieces);
    }
}

void OverlayFrame::Forget() {
    DrawList kept;
    for (const Draw& draw : draws.Draws()) {
        Draw batch;
        batch.batch = draw.batch;
        batch.transform = draw.transform;
        kept.Add(std::move(batch));
    }
    draws = std::move(kept);
}

std::vector<PixelRect> Damage(const OverlayFrame& before, const OverlayFrame& after,
                              size_t* firstChanged) {
    const std::span<const OverlayMark> old = before.marks, now = after.marks;
    std::vector<PixelRect> damage;
    size_t unused = 0;
    size_t& changed = firstChanged ? *firstChanged : unused;
    changed = now.size();
    const auto differ = [](const OverlayMark& a, const OverlayMark& b) {
        return a.fingerprint != b.fingerprint;
    };
    if (old.size() == now.size()) {
        for (size_t i = 0; i < old.size(); ++i) {
            if (!differ(old[i], now[i])) continue;
            changed = std::min(changed, i);
            const Draw& draw = after.draws.Draws()[i];
            const bool onlyMoved = old[i].beyondTriangles == now[i].beyondTriangles &&
                                   now[i].isBoxed && now[i].isBatch && old[i].isBatch &&
                                   before.size == after.size;
            if (onlyMoved) {
                const PixelRect moved = Moved(before.draws.Draws()[i], draw, after.size);
                if (!IsEmpty(moved)) damage.push_back(moved);
            } else {
                AddMended(damage, old[i]);
                AddMended(damage, now[i]);
            }
        }
        return damage;
    }
    // Draws came or went: what lies between the alike ones at each end may differ.
    const size_t shorter = std::min(old.size(), now.size());
    size_t first = 0;
    while (first < shorter && !differ(old[first], now[first])) ++first;
    changed = first;
    size_t last = 0;
    while (last < shorter - first &&
           !differ(old[old.size() - 1 - last], now[now.size() - 1 - last])) {
        ++last;
    }
    for (const auto marks : {old, now}) {
        for (const OverlayMark& mark : marks.subspan(first, marks.size() - first - last))
            AddMended(damage, mark);
    }
    return damage;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int top = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

} // namespace Engine
