/*
 * Turns a binary glTF model held in memory into a `Document` of textures, materials, meshes, nodes
 * and animations. tinygltf parses the container, then `Reader` follows its indices and byte
 * ranges, throwing std::runtime_error at the first fault it finds. Accessor numbers pass through
 * `ReadTable` as floats, whatever their stored type. Space is mirrored along x on the way in, so
 * positions, rotations, matrices, triangle order and animation keys must all be converted alike.
 * Parts are read in a fixed order, since nodes write bind poses into meshes and animation channels
 * look up both.
 */
#include "engine/render/gltf.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <stdexcept>

namespace Engine::Gltf {
namespace {

// Indices pass through floats, which hold every whole number up to 2^24 exactly. Keeping accessors
// below that many elements means that no valid index is rounded to its neighbour.
constexpr size_t kMostElements = size_t{1} << 24;
/// Exporters leave rounding noise on the vertices that a shape does not move.
constexpr float kStillOffset = 1e-6f;
// Flips x, which changes the handedness of space. `Mirrored`, `ReadPose`, `ReadTriangles` and the
// signs in `ReadChannel` make the same flip and must change along with it.
const Vec3 kMirror(-1, 1, 1);

void Require(bool condition, const std::string& fault) {
    if (!condition) throw std::runtime_error(fault);
}

template <class T>
const T& Item(const std::vector<T>& list, int index, const char* what) {
    // std::ssize is signed, so a negative index is compared as it is and refused, like one past
    // the end.
    if (index < 0 || index >= std::ssize(list)) {
        throw std::runtime_error(fmt::format("there is no {} {}", what, index));
    }
    return list[index];
}

template <class T>
int OptionalIndex(const std::vector<T>& list, int index, const char* what) {
    // Called for its check alone: kNone passes as "no reference", while any other index must
    // exist.
    if (index != kNone) Item(list, index, what);
    return index;
}

// The sRGB curve is straight near black and a power above that. Linear 0.5 gives 1.055 * 0.749 -
// 0.055, about 0.735.
float ToSrgb(double linear) {
    return static_cast<float>(linear <= 0.0031308 ? linear * 12.92
                                                  : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

template <class T>
Color ToSrgb(std::span<const T> linear) {
    Require(linear.size() >= 3, "a colour lacks a channel");
    // Alpha is coverage rather than light, so it skips the curve. A colour of three channels is
    // opaque.
    return {ToSrgb(linear[0]), ToSrgb(linear[1]), ToSrgb(linear[2]),
            linear.size() > 3 ? static_cast<float>(linear[3]) : 1};
}

// Flipping on both sides expresses the same transform in mirrored space. A move by (2, 3, 4)
// becomes (-2, 3, 4), turns about y and z reverse, and a plain scale stays as it was.
Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

template <class T>
float ReadNumber(const uint8_t* bytes, bool normalized) {
    T value;
    // Copied rather than cast, since the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // Signed types reach one step further below zero than above it: int8 -128 / 127 is about
    // -1.008, which is held at -1. An unsigned byte of 255 gives 1.
    return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f)
                      : number;
}

// Chosen once for a whole accessor. `Numbers` calls this first, so an unknown type throws before
// its size is asked for.
auto NumberReader(int componentType) -> float (*)(const uint8_t*, bool) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>;
    default: throw std::runtime_error("unknown kind of number");
    }
}

/// The contents of an accessor: `width` numbers for each element.
struct Table {
    // `ReadTable` sets this above zero, which Count relies on when it divides.
    size_t width = 0;
    std::vector<float> numbers;

    size_t Count() const { return numbers.size() / width; }
    std::span<const float> Row(size_t index) const { return {&numbers[index * width], width}; }
};

class Reader {
public:
    explicit Reader(std::string_view glb) {
        tinygltf::TinyGLTF loader;
        // Pictures stay encoded until they are drawn, and a model may not reach for other files.
        loader.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int,
                                 const uint8_t*, int, void*) { return true; },
                              nullptr);
        loader.SetFsCallbacks({});
        std::string error, warning;
        const bool loaded = loader.LoadBinaryFromMemory(
            &model, &error, &warning, reinterpret_cast<const uint8_t*>(glb.data()),
            static_cast<unsigned>(glb.size()));
        Require(loaded, "not a readable model: " + error.substr(0, error.find('\n')));
    }

    // Call it once, as the document is moved out at the end. Nodes come after meshes because
    // `ReadNode` fills in their bind poses; validation waits for those, and animations need both
    // the nodes and the meshes' weights.
    Document Read() {
        for (const auto& texture : model.textures)
            document.textures.push_back(ReadTexture(texture));
        for (const auto& source : model.materials)
            document.materials.push_back(ReadMaterial(source));
        for (const auto& mesh : model.meshes) document.meshes.push_back(ReadMesh(mesh));
        for (const auto& node : model.nodes) document.nodes.push_back(ReadNode(node));
        for (auto& mesh : document.meshes) {
            // Without bind poses no node gave this mesh a skin with joints, so its weights have no
            // bones to follow and it is kept rigid.
            if (mesh.data.bindPoses.empty()) mesh.data.skin.clear();
            mesh.data.Validate();
        }
        FindRoots();
        for (const auto& clip : model.animations)
            document.animations.push_back(ReadAnimation(clip));
        return std::move(document);
    }

private:
    std::span<const uint8_t> Bytes(int viewIndex) const {
        const auto& view = Item(model.bufferViews, viewIndex, "buffer view");
        const auto& data = Item(model.buffers, view.buffer, "buffer").data;
        // The length is compared with what is left after the offset, since adding the two could
        // wrap round.
        Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
                "a buffer view runs past its buffer");
        return std::span(data).subspan(view.byteOffset, view.byteLength);
    }

    std::vector<float> Numbers(int view, size_t offset, int componentType, bool normalized,
                               size_t count, size_t width) const {
        const auto read = NumberReader(componentType);
        const auto bytes = Bytes(view);
        const size_t size = tinygltf::GetComponentSizeInBytes(componentType);
        // A stride of 0 means packed rows, so the row's own size applies. Three rows of three
        // floats then need 2 * 12 + 12 = 36 bytes; with a stride of 32 they need 2 * 32 + 12 = 76,
        // as the last row needs no padding.
        const size_t stride = std::max(model.bufferViews[view].byteStride, size * width);
        // An empty list is refused, which also keeps count - 1 from wrapping.
        Require(count > 0 && count <= bytes.size() && offset <= bytes.size() &&
                    (count - 1) * stride + size * width <= bytes.size() - offset,
                "an accessor runs past its buffer view");
        std::vector<float> numbers(count * width);
        for (size_t row = 0; row < count; ++row) {
            for (size_t i = 0; i < width; ++i) {
                numbers[row * width + i] =
                    read(&bytes[offset + row * stride + i * size], normalized);
            }
        }
        return numbers;
    }

    /// `width` is the expected number of floats in an element, or 0 for any.
    Table ReadTable(int index, size_t width) const {
        const auto& source = Item(model.accessors, index, "accessor");
        const int found = tinygltf::GetNumComponentsInType(source.type);
        Require(found > 0 && (width == 0 || width == static_cast<size_t>(found)) &&
                    source.count < kMostElements,
                "an accessor has the wrong shape");
        width = found;
        // An accessor without a buffer view starts as zeros, which sparse rows may then replace.
        Table table{width, source.bufferView == kNone
                               ? std::vector<float>(source.count * width)
                               : Numbers(source.bufferView, source.byteOffset, source.componentType,
                                         source.normalized, source.count, width)};
        // Sparse rows replace whole elements: with width 3, row 2 overwrites numbers 6 to 8. Their
        // values have the accessor's own number type, while the row numbers have a type of their
        // own and are never normalized.
        if (const auto& sparse = source.sparse; sparse.isSparse) {
            const auto rows = Numbers(sparse.indices.bufferView, sparse.indices.byteOffset,
                                      sparse.indices.componentType, false, sparse.count, 1);
            const auto values =
                Numbers(sparse.values.bufferView, sparse.values.byteOffset, source.componentType,
                        source.normalized, sparse.count, width);
            for (size_t i = 0; i < rows.size(); ++i) {
                std::copy_n(&values[i * width], width,
                            &table.numbers[ToIndex(rows[i], source.count) * width]);
            }
        }
        return table;
    }

    static uint32_t ToIndex(float number, size_t count) {
        // The test is negated so that NaN, which fails both comparisons, is refused too.
        if (!(number >= 0 && number < static_cast<float>(count))) {
            throw std::runtime_error("an index is out of range");
        }
        return static_cast<uint32_t>(number);
    }

    /// Converts each element of a vertex attribute; empty when the attribute is absent.
    template <class Convert>
    auto Attribute(const std::map<std::string, int>& attributes, const char* name, size_t width,
                   Convert convert) const {
        std::vector<decltype(convert(std::span<const float>()))> values;
        if (const auto found = attributes.find(name); found != attributes.end()) {
            const Table table = ReadTable(found->second, width);
            values.reserve(table.Count());
            for (size_t i = 0; i < table.Count(); ++i) values.push_back(convert(table.Row(i)));
        }
        return values;
    }

    std::vector<Vec3> Vectors(const std::map<std::string, int>& attributes,
                              const char* name) const {
        // Also used for blend shape offsets and normals, which flip just as positions do.
        return Attribute(attributes, name, 3,
                         [](auto row) { return glm::make_vec3(row.data()) * kMirror; });
    }

    std::vector<SkinWeights> ReadSkinWeights(const std::map<std::string, int>& attributes) const {
        auto skin = Attribute(attributes, "WEIGHTS_0", 4, [](auto row) {
            return SkinWeights{.weights = glm::make_vec4(row.data())};
        });
        const auto bones = Attribute(attributes, "JOINTS_0", 4, [](auto row) {
            glm::u16vec4 indices;
            for (int i = 0; i < 4; ++i) indices[i] = ToIndex(row[i], UINT16_MAX);
            return indices;
        });
        // A mesh with neither attribute passes with two empty lists and stays unskinned.
        Require(bones.size() == skin.size(), "joints and weights differ in number");
        for (size_t i = 0; i < skin.size(); ++i) skin[i].bones = bones[i];
        return skin;
    }

    // Keeps only the span of vertices that the shape moves. If just 2 and 4 of 6 vertices move,
    // first is 2 and end is 5, so three offsets are stored, with the still one between them. A
    // shape that moves nothing ends with both at 0 and empty lists.
    BlendShape ReadShape(const std::map<std::string, int>& target, std::string name,
                         size_t vertexCount) const {
        auto positions = Vectors(target, "POSITION");
        auto normals = Vectors(target, "NORMAL");
        // A target without positions becomes all zeros, so the scans below have a value for each
        // vertex.
        positions.resize(vertexCount, Vec3(0));
        const auto moves = [&](size_t i) { return glm::length(positions[i]) > kStillOffset; };
        size_t first = 0, end = vertexCount;
        while (end > 0 && !moves(end - 1)) --end;
        while (first < end && !moves(first)) ++first;

        BlendShape shape{std::move(name), static_cast<uint32_t>(first), {}, {}};
        shape.positions.assign(positions.data() + first, positions.data() + end);
        // Normals are cut to the span found from the positions, and dropped unless there is one
        // for each vertex.
        if (normals.size() == vertexCount) {
            shape.normals.assign(normals.data() + first, normals.data() + end);
        }
        return shape;
    }

    std::vector<uint32_t> ReadTriangles(int accessor, size_t vertexCount) const {
        std::vector<uint32_t> triangles;
        if (accessor == kNone) {
            triangles.resize(vertexCount);
            // Without indices, each three vertices in a row form a triangle.
            std::iota(triangles.begin(), triangles.end(), 0);
        } else {
            const Table indices = ReadTable(accessor, 1);
            for (const float index : indices.numbers)
                triangles.push_back(ToIndex(index, vertexCount));
        }
        // Mirroring turns triangles inside out, so (0, 1, 2) becomes (2, 1, 0) to face the right
        // way again.
        for (size_t i = 0; i + 2 < triangles.size(); i += 3)
            std::swap(triangles[i], triangles[i + 2]);
        return triangles;
    }

    static bool IsWord(const tinygltf::Value& extras, const std::string& key,
                       std::string_view word) {
        // A missing key or a value of another type is no match rather than a fault.
        if (!extras.Has(key)) return false;
        const tinygltf::Value& value = extras.Get(key);
        return value.IsString() && value.Get<std::string>() == word;
    }

    static std::string ShapeName(const tinygltf::Mesh& mesh, size_t index) {
        if (mesh.extras.Has("targetNames")) {
            const auto& names = mesh.extras.Get("targetNames");
            if (index < names.ArrayLen()) {
                return names.Get(static_cast<int>(index)).Get<std::string>();
            }
        }
        // A shape that the list does not name is called by its number, such as "3".
        return std::to_string(index);
    }

    // Each triangle primitive is read as a part with one sub-mesh and adds one material. Other
    // kinds, such as lines, are skipped before they add either, so the two stay in step.
    Mesh ReadMesh(const tinygltf::Mesh& source) const {
        Mesh mesh{source.name, {}, {}, {source.weights.begin(), source.weights.end()}};
        for (const auto& primitive : source.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
            const auto& attributes = primitive.attributes;
            MeshData part;
            part.positions = Vectors(attributes, "POSITION");
            part.normals = Vectors(attributes, "NORMAL");
            // glTF measures v from the top of the picture; 1 - v measures it from the bottom.
            part.uvs = Attribute(attributes, "TEXCOORD_0", 2,
                                 [](auto row) { return Vec2(row[0], 1 - row[1]); });
            // Width 0 accepts colours of three channels as well as four.
            part.colors = Attribute(attributes, "COLOR_0", 0, ToSrgb<float>);
            part.skin = ReadSkinWeights(attributes);
            part.subMeshes.push_back(ReadTriangles(primitive.indices, part.positions.size()));
            for (size_t i = 0; i < primitive.targets.size(); ++i) {
                part.blendShapes.push_back(
                    ReadShape(primitive.targets[i], ShapeName(source, i), part.positions.size()));
            }
            if (part.normals.empty()) part.RecalculateNormals();
            mesh.data.Append(part);
            mesh.materials.push_back(
                OptionalIndex(model.materials, primitive.material, "material"));
        }
        // Shapes without a default weight get 0 and spare weights are cut, so `ReadChannel` can
        // take the number of shapes from this list.
        mesh.weights.resize(mesh.data.blendShapes.size());
        return mesh;
    }

    Texture ReadTexture(const tinygltf::Texture& source) const {
        // The picture must lie in a buffer view; one that names none fails in Bytes.
        const auto bytes = Bytes(Item(model.images, source.source, "picture").bufferView);
        // The flag is false only when wrapS clamps to the edge. Without a sampler it is true, as
        // glTF repeats pictures by default.
        return {{bytes.begin(), bytes.end()},
                source.sampler == kNone || Item(model.samplers, source.sampler, "sampler").wrapS !=
                                               TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE};
    }

    Material ReadMaterial(const tinygltf::Material& source) const {
        const auto& surface = source.pbrMetallicRoughness;
        // Masked materials count as blended too, since only OPAQUE is left out. Emission has three
        // channels, so its alpha becomes 1.
        return {.name = source.name,
                .baseColor = ToSrgb<double>(surface.baseColorFactor),
                .emission = ToSrgb<double>(source.emissiveFactor),
                .roughness = static_cast<float>(surface.roughnessFactor),
                .texture = OptionalIndex(model.textures, surface.baseColorTexture.index, "texture"),
                .unlit = source.extensions.contains("KHR_materials_unlit"),
                .blended = source.alphaMode != "OPAQUE",
                .doubleSided = source.doubleSided,
                .litAtVertices = IsWord(source.extras, "light", "vertices")};
    }

    static void ReadPose(const tinygltf::Node& source, Node& node) {
        if (source.matrix.size() == 16) {
            const Mat4 matrix = Mirrored(Mat4(glm::make_mat4(source.matrix.data())));
            glm::mat3 axes(matrix);
            node.position = matrix[3];
            // Column lengths give the scale without signs, so a negative determinant is put on x.
            // A diagonal of (-2, 3, 4) has lengths 2, 3, 4 and determinant -24: the scale becomes
            // (-2, 3, 4), and dividing leaves the identity as rotation. An axis of zero length is
            // divided by 1 instead.
            for (int i = 0; i < 3; ++i) node.scale[i] = glm::length(axes[i]);
            if (glm::determinant(axes) < 0) node.scale.x = -node.scale.x;
            for (int i = 0; i < 3; ++i) axes[i] /= node.scale[i] != 0 ? node.scale[i] : 1;
            node.rotation = glm::normalize(glm::quat_cast(axes));
        }
        if (source.translation.size() == 3) {
            node.position = Vec3(glm::make_vec3(source.translation.data())) * kMirror;
        }
        if (source.rotation.size() == 4) {
            // glTF stores x, y, z, w, while Quat takes w first. Mirroring along x reverses the
            // turns about y and z, hence the two minus signs.
            const Vec4 turn(glm::make_vec4(source.rotation.data()));
            node.rotation = Quat(turn.w, turn.x, -turn.y, -turn.z);
        }
        if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
    }

    Node ReadNode(const tinygltf::Node& source) {
        Node node;
        node.name = source.name;
        node.children = source.children;
        node.mesh = OptionalIndex(model.meshes, source.mesh, "mesh");
        ReadPose(source, node);
        if (node.mesh == kNone || source.skin == kNone) return node;

        const auto& skin = Item(model.skins, source.skin, "skin");
        // Called for the check alone, as the joints are kept as node indices.
        for (const int joint : skin.joints) Item(model.nodes, joint, "joint");
        node.bones = skin.joints;
        // The bones stay with the node, but their bind poses go to the mesh, which must have been
        // read by now.
        auto& bindPoses = document.meshes[node.mesh].data.bindPoses;
        // Identity stands when the skin brings no matrices of its own.
        bindPoses.assign(node.bones.size(), Mat4(1));
        if (skin.inverseBindMatrices != kNone) {
            const Table table = ReadTable(skin.inverseBindMatrices, 16);
            Require(table.Count() >= bindPoses.size(), "a skin lacks bind poses");
            for (size_t i = 0; i < bindPoses.size(); ++i) {
                bindPoses[i] = Mirrored(glm::make_mat4(table.Row(i).data()));
            }
        }
        return node;
    }

    /// Also proves that the nodes form trees, so that walking them ends.
    void FindRoots() {
        std::vector<bool> isChild(document.nodes.size());
        for (const auto& node : document.nodes) {
            for (const int child : node.children) {
                Item(document.nodes, child, "node");
                Require(!isChild[child], "a node has two parents");
                isChild[child] = true;
            }
        }
        for (int i = 0; i < std::ssize(isChild); ++i) {
            if (!isChild[i]) document.roots.push_back(i);
        }
        // The list is both queue and result. With at most one parent, a node enters it once, so
        // the walk ends. Nodes on a loop all have parents and are never reached: if 1 and 2 hold
        // each other and 0 stands alone, only 1 node of 3 is reached.
        auto reached = document.roots;
        for (size_t i = 0; i < reached.size(); ++i) {
            const auto& children = document.nodes[reached[i]].children;
            reached.insert(reached.end(), children.begin(), children.end());
        }
        Require(reached.size() == document.nodes.size(), "a node is its own ancestor");
    }

    /// Each list of times is read once, however many channels use it.
    std::shared_ptr<const std::vector<float>> KeyTimes(int accessor) {
        auto& times = keyTimes[accessor];
        if (!times) {
            times = std::make_shared<const std::vector<float>>(ReadTable(accessor, 1).numbers);
        }
        return times;
    }

    Channel ReadChannel(const tinygltf::AnimationChannel& source,
                        const tinygltf::AnimationSampler& sampler) {
        const Node& node = Item(document.nodes, source.target_node, "node");
        Channel channel;
        channel.node = source.target_node;
        channel.times = KeyTimes(sampler.input);
        // Width 0, since weights are stored as single numbers and the other paths as vectors.
        channel.values = ReadTable(sampler.output, 0).numbers;
        if (sampler.interpolation == "STEP") channel.interpolation = Interpolation::Step;
        if (sampler.interpolation == "CUBICSPLINE") channel.interpolation = Interpolation::Cubic;

        // One sign for each number in a key, with the same flips as in `ReadPose`. Weights do not
        // flip, but their count comes from the node's mesh, which must exist.
        std::vector<float> signs;
        if (source.target_path == "translation") {
            signs = {-1, 1, 1};
        } else if (source.target_path == "rotation") {
            channel.path = Path::Rotation;
            signs = {1, -1, -1, 1};
        } else if (source.target_path == "scale") {
            channel.path = Path::Scale;
            signs = {1, 1, 1};
        } else {
            channel.path = Path::Weights;
            signs.assign(Item(document.meshes, node.mesh, "animated mesh").weights.size(), 1);
        }
        channel.width = signs.size();
        // A cubic key holds an in-tangent, a value and an out-tangent, so ten rotation keys need
        // 10 * 3 * 4 = 120 numbers. A mesh without shapes gives width 0, which cannot match a list
        // that is not empty, so the remainder below never divides by zero.
        const size_t valuesPerKey = channel.interpolation == Interpolation::Cubic ? 3 : 1;
        Require(!channel.values.empty() &&
                    channel.values.size() == channel.times->size() * valuesPerKey * channel.width,
                fmt::format("the keys of '{}' do not match their times", node.name));
        // Tangents flip along with their values, as the signs repeat after each `width` numbers.
        for (size_t i = 0; i < channel.values.size(); ++i)
            channel.values[i] *= signs[i % signs.size()];
        return channel;
    }

    Animation ReadAnimation(const tinygltf::Animation& source) {
        Animation animation{source.name, {}};
        for (const auto& channel : source.channels) {
            animation.channels.push_back(
                ReadChannel(channel, Item(source.samplers, channel.sampler, "clip sampler")));
        }
        return animation;
    }

    tinygltf::Model model;
    Document document;
    // Keyed by accessor. Channels share ownership of the lists, which therefore outlive the
    // reader.
    std::map<int, std::shared_ptr<const std::vector<float>>> keyTimes;
};

} // namespace

// Each model gets a fresh reader, since reading empties it.
Document Read(std::string_view glb) { return Reader(glb).Read(); }

} // namespace Engine::Gltf
