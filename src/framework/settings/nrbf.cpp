/*
 * Converts a settings dictionary to and from MS-NRBF records. `Writer` appends header, dictionary,
 * comparer, pairs and end mark to one buffer, linking them by ids. `Reader` goes through its input
 * twice over: it first turns the records into nodes, then starts at the root node and follows
 * references to build the dictionary. Both use the same codes and class names, so changing one of
 * these affects the reading of existing files too. Input that breaks a rule ends in a
 * `FormatError` from `Require`.
 */
#include "framework/settings/nrbf.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <map>

#include "engine/core/error.h"

namespace Zandrel::Orvo::Nrbf {
namespace {

// `PutOne` and `Take` copy numbers straight from and to memory, while the format is little-endian.
static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie");

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
};

// `PrimitiveArray` must stay the largest, since `TakeTypeDetails` rejects what lies above it. The
// values 5 and 6 have no name here but pass, as types that no details follow.
enum class MemberType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

// The class names that files of every earlier version carry.
#define CORE_TYPE(name)                                                                            \
    "[System." name ", mscorlib, Version=4.0.0.0, Culture=neutral, "                               \
    "PublicKeyToken=b77a5c561934e089]"
constexpr std::string_view kDictionaryClass =
    "System.Collections.Generic.Dictionary`2[" CORE_TYPE("String") "," CORE_TYPE("Object") "]";
constexpr std::string_view kPairClass =
    "System.Collections.Generic.KeyValuePair`2[" CORE_TYPE("String") "," CORE_TYPE("Object") "]";
constexpr std::string_view kComparerClass =
    "System.Collections.Generic.GenericEqualityComparer`1[" CORE_TYPE("String") "]";
#undef CORE_TYPE

// The reader skips library records and tells a `JsonSetting` by its class name alone.
constexpr std::string_view kOwnLibrary = "zan-orvo";
constexpr std::string_view kJsonSettingClass = "Zandrel.Orvo.JsonSetting";

// Good for one dictionary: the buffer is moved out at the end, and the ids go on counting.
class Writer {
public:
    std::vector<std::uint8_t> Write(const SettingsDictionary& dictionary) {
        const int count = static_cast<int>(dictionary.size());
        const int hashSize = count == 0 ? 0 : PrimeAtLeast(count);
        // The root's id, the header's own id, then format version 1.0, which `Reader::Read`
        // insists on.
        Put(Record::Header, kDictionaryId, -1, 1, 0);

        // An empty dictionary has no "KeyValuePairs" member at all.
        Put(Record::SystemClassWithMembersAndTypes, kDictionaryId, kDictionaryClass, count ? 4 : 3,
            "Version", "Comparer", "HashSize");
        // Names, types, type details and values describe the members in the same order. The fourth
        // member joins each of these parts under the same condition, which must agree with the
        // count of 4 or 3 above, or a reader loses its place.
        if (count) Put("KeyValuePairs");
        Put(MemberType::Primitive, MemberType::SystemClass, MemberType::Primitive);
        if (count) Put(MemberType::SystemClass);
        Put(Primitive::Int32, kComparerClass, Primitive::Int32);
        if (count) Put(fmt::format("{}[]", kPairClass));
        Put(count, Record::Reference, kComparerId, hashSize);
        if (count) Put(Record::Reference, kPairsId);

        Put(Record::SystemClassWithMembersAndTypes, kComparerId, kComparerClass, 0);
        if (count) PutPairs(dictionary);
        Put(Record::End);
        return std::move(bytes);
    }

private:
    static constexpr int kDictionaryId = 1, kComparerId = 2, kPairsId = 3;
    static constexpr int kFirstPairId = -4; // Records of value types have negative ids.

    // Tries odd numbers from `number` upwards, starting no lower than 3. A candidate is prime once
    // the divisor's square exceeds it. For 8, the first candidate is 8 | 1 = 9, which 3 divides;
    // next comes 11, which 3 does not divide, and 5 * 5 is above 11, so the answer is 11.
    static int PrimeAtLeast(int number) {
        for (int candidate = std::max(number, 3) | 1;; candidate += 2) {
            int divisor = 3;
            while (divisor * divisor <= candidate && candidate % divisor != 0) divisor += 2;
            if (divisor * divisor > candidate) return candidate;
        }
    }

    void PutPairs(const SettingsDictionary& dictionary) {
        constexpr std::uint8_t kSingleDimension = 0;
        Put(Record::BinaryArray, kPairsId, kSingleDimension, 1, static_cast<int>(dictionary.size()),
            MemberType::SystemClass, kPairClass);
        for (const auto& [key, value] : dictionary) {
            // The first pair describes the class and the later ones refer to it by id. Pairs,
            // texts and objects draw on one counter that starts at 3, so no number repeats: two
            // integer settings get -4 for the first pair, 5 for its key, -6 for the second pair
            // and 7 for its key.
            if (const int id = -++lastId; id == kFirstPairId) {
                Put(Record::SystemClassWithMembersAndTypes, id, kPairClass, 2, "key", "value",
                    MemberType::String, MemberType::Object);
            } else {
                Put(Record::ClassWithId, id, kFirstPairId);
            }
            PutValue(key);
            // A new alternative of `SettingValue` needs an overload of `PutValue` as well as
            // support in `Reader`.
            std::visit([this](const auto& alternative) { PutValue(alternative); }, value);
        }
    }

    void PutValue(std::monostate) { Put(Record::Null); }
    void PutValue(bool value) { Put(Record::TypedPrimitive, Primitive::Boolean, value); }
    void PutValue(std::int32_t value) { Put(Record::TypedPrimitive, Primitive::Int32, value); }
    void PutValue(std::int64_t value) { Put(Record::TypedPrimitive, Primitive::Int64, value); }
    void PutValue(float value) { Put(Record::TypedPrimitive, Primitive::Single, value); }
    void PutValue(double value) { Put(Record::TypedPrimitive, Primitive::Double, value); }
    void PutValue(const std::string& value) { Put(Record::String, ++lastId, value); }

    void PutValue(const JsonSetting& value) {
        // The library is declared once, ahead of the first object that names it. Zero can mean
        // "not yet", since the counter gives out ids above 3.
        if (libraryId == 0) {
            libraryId = ++lastId;
            Put(Record::Library, libraryId, kOwnLibrary);
        }
        Put(Record::ClassWithMembersAndTypes, ++lastId, kJsonSettingClass, 1, "json",
            MemberType::String, libraryId);
        PutValue(value.json);
    }

    template <class... Parts>
    void Put(const Parts&... parts) {
        (PutOne(parts), ...);
    }

    template <class T>
    void PutOne(const T& part) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            const std::string_view text = part;
            // The length goes out in groups of 7 bits, lowest first, and a set high bit says that
            // more follow. 300 becomes AC 02: its low 7 bits are 2C, with the high bit AC, and 300
            // >> 7 is 2.
            std::size_t length = text.size();
            for (; length > 0x7F; length >>= 7) bytes.push_back((length & 0x7F) | 0x80);
            bytes.push_back(static_cast<std::uint8_t>(length));
            bytes.insert(bytes.end(), text.begin(), text.end());
        } else {
            // The argument's type decides how many bytes are written: one for a record code, four
            // for an `int`. Sizes are therefore cast to `int` before they get here.
            const auto* first = reinterpret_cast<const std::uint8_t*>(&part);
            bytes.insert(bytes.end(), first, first + sizeof(T));
        }
    }

    std::vector<std::uint8_t> bytes;
    int lastId = kPairsId;
    int libraryId = 0;
};

void Require(bool condition, std::string_view problem) {
    if (!condition) throw Engine::FormatError(fmt::format("Bad settings data: {}", problem));
}

/// Reads the records into plain nodes first, since references may point forwards. Every node
/// costs at least a byte of input, so no count in the stream can make it allocate more.
class Reader {
public:
    // The names in `classes` are views into `bytes`, which must outlive the call of `Read`.
    explicit Reader(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    SettingsDictionary Read() {
        Require(Take<Record>() == Record::Header, "no stream header");
        const int rootId = Take<int>();
        Take<int>(); // The header's own id.
        Require(Take<int>() == 1 && Take<int>() == 0, "unknown format version");
        // The results are dropped here, because `Find` gets at the nodes by id once all records
        // are in.
        for (Record record; (record = Take<Record>()) != Record::End;) ReadRecord(record, 0);
        return ToDictionary(Find(rootId));
    }

private:
    // Objects and arrays recurse, so this bounds the use of the call stack. Output of `Writer`
    // gets as far as depth 3: the array at 0, a pair at 1, a `JsonSetting` at 2 and its text at 3.
    static constexpr int kMaxDepth = 16;
    /// Any number of entries may refer to one long string; this bounds what they add up to.
    static constexpr std::size_t kMaxTextBytes = std::size_t{64} << 20;

    struct Member {
        std::string_view name;
        std::optional<Primitive> primitive = {}; // Written bare, without a record around it.
    };

    struct Class {
        std::string_view name;
        std::vector<Member> members = {};
    };

    // A `Value` uses `value`, a `Reference` uses `target`, an `Object` uses `type` and `parts`,
    // and an `Array` uses `parts`. The defaults make a null value.
    struct Node {
        enum class Kind { Value, Reference, Object, Array } kind = Kind::Value;
        SettingValue value = {};
        int target = 0;
        const Class* type = nullptr;
        std::vector<const Node*> parts = {};
    };

    // Input is consumed nowhere else, so this one length check covers the other `Take` methods.
    std::span<const std::uint8_t> TakeBytes(std::size_t count) {
        Require(count <= rest.size(), "it ends too early");
        const auto taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    template <class T>
    T Take() {
        T value;
        // Copied, not cast, because a number may start at an address that is not aligned for its
        // type.
        std::memcpy(&value, TakeBytes(sizeof(T)).data(), sizeof(T));
        return value;
    }

    std::string_view TakeText() {
        std::size_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Allows five bytes, with shifts from 0 to 28. AC 02 gives 2C, which is 44, plus 2 <<
            // 7, which is 256: 300 in all.
            Require(shift < 35, "bad text length");
            const auto byte = Take<std::uint8_t>();
            length |= std::size_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) break;
        }
        return {reinterpret_cast<const char*>(TakeBytes(length).data()), length};
    }

    SettingValue TakePrimitive(Primitive type) {
        switch (type) {
        // Read as a number first, since a byte other than 0 or 1 must not be copied into a `bool`.
        case Primitive::Boolean: return Take<std::uint8_t>() != 0;
        case Primitive::Int32: return Take<std::int32_t>();
        case Primitive::Int64: return Take<std::int64_t>();
        case Primitive::Single: return Take<float>();
        case Primitive::Double: return Take<double>();
        }
        Require(false, "unsupported kind of number");
        return {};
    }

    // Consumes the details even where they are of no use, or the next read would start in the
    // wrong place. The answer is set for primitives alone.
    std::optional<Primitive> TakeTypeDetails(MemberType type) {
        Require(type <= MemberType::PrimitiveArray, "unknown member type");
        if (type == MemberType::Primitive) return Take<Primitive>();
        if (type == MemberType::PrimitiveArray) Take<Primitive>();
        if (type == MemberType::SystemClass || type == MemberType::Class) TakeText();
        if (type == MemberType::Class) Take<int>();
        return std::nullopt;
    }

    Node& Add(Node node) { return nodes.emplace_back(std::move(node)); }

    Node& Add(int id, Node node) {
        Node& added = Add(std::move(node));
        Require(nodesById.emplace(id, &added).second, "an id is used twice");
        return added;
    }

    const Node* ReadRecord(Record record, int depth) {
        Require(depth < kMaxDepth, "nested too deeply");
        // A library record may come before any other, even between a pair's key and its value,
        // where `Writer` puts it ahead of the first `JsonSetting`. It yields no node of its own.
        for (; record == Record::Library; record = Take<Record>()) {
            Take<int>();
            TakeText();
        }
        switch (record) {
        case Record::Null: return &Add({});
        case Record::TypedPrimitive: return &Add({.value = TakePrimitive(Take<Primitive>())});
        case Record::Reference: return &Add({.kind = Node::Kind::Reference, .target = Take<int>()});
        case Record::String: {
            // Taken in a statement of its own, because the order in which function arguments are
            // evaluated is not fixed.
            const int id = Take<int>();
            return &Add(id, {.value = std::string(TakeText())});
        }
        case Record::BinaryArray: return ReadArray(depth);
        case Record::ClassWithId:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes: return ReadObject(record, depth);
        default: Require(false, "unsupported record"); return nullptr;
        }
    }

    const Class* ReadClass(Record record) {
        if (record == Record::ClassWithId) {
            // Unlike other references, this one must point backwards: without the class, the
            // members that follow cannot be read.
            const Class* type = Find(Take<int>()).type;
            Require(type != nullptr, "unknown class id");
            return type;
        }
        Class& type = classes.emplace_back(Class{TakeText()});
        for (auto count = Take<std::uint32_t>(); count > 0; --count) {
            type.members.push_back({TakeText()});
        }
        // The type bytes of all members come first, then their details in the same order.
        const auto memberTypes = TakeBytes(type.members.size());
        for (std::size_t i = 0; i < memberTypes.size(); ++i) {
            type.members[i].primitive = TakeTypeDetails(MemberType{memberTypes[i]});
        }
        if (record == Record::ClassWithMembersAndTypes) Take<int>(); // Its library.
        return &type;
    }

    const Node* ReadObject(Record record, int depth) {
        const int id = Take<int>();
        Node& object = Add(id, {.kind = Node::Kind::Object, .type = ReadClass(record)});
        for (const Member& member : object.type->members) {
            // One part per member, in the same order; `FindMember` relies on equal positions.
            object.parts.push_back(member.primitive
                                       ? &Add({.value = TakePrimitive(*member.primitive)})
                                       : ReadRecord(Take<Record>(), depth + 1));
        }
        return &object;
    }

    const Node* ReadArray(int depth) {
        Node& array = Add(Take<int>(), {.kind = Node::Kind::Array});
        // Accepts the single-dimension kind with a rank of 1, so exactly one length follows.
        Require(Take<std::uint8_t>() == 0 && Take<int>() == 1, "not a plain array");
        auto count = Take<std::uint32_t>();
        Require(!TakeTypeDetails(Take<MemberType>()), "an array of numbers");
        for (; count > 0; --count) array.parts.push_back(ReadRecord(Take<Record>(), depth + 1));
        return &array;
    }

    const Node& Find(int id) const {
        const auto found = nodesById.find(id);
        Require(found != nodesById.end(), "a reference leads nowhere");
        return *found->second;
    }

    // One step is enough: reference nodes are added without an id, so `Find` cannot lead to
    // another reference.
    const Node& Resolve(const Node& node) const {
        return node.kind == Node::Kind::Reference ? Find(node.target) : node;
    }

    // Answers null when the class has no such member. `ToDictionary` takes that for an empty
    // dictionary, while `ToText` and `ToValue` reject it.
    const Node* FindMember(const Node& object, std::string_view name) const {
        Require(object.kind == Node::Kind::Object, "an object was expected");
        const auto& members = object.type->members;
        const auto found = std::ranges::find(members, name, &Member::name);
        return found == members.end() ? nullptr : &Resolve(*object.parts[found - members.begin()]);
    }

    std::string ToText(const Node* node) {
        const auto* text = node ? std::get_if<std::string>(&node->value) : nullptr;
        Require(text != nullptr, "a text was expected");
        // Counted at each use, not once per node: a text of 1 MiB that 65 values refer to exceeds
        // the limit.
        textBytes += text->size();
        Require(textBytes <= kMaxTextBytes, "too much text");
        return *text;
    }

    SettingValue ToValue(const Node* node) {
        // Must come before the check for plain values, since a `JsonSetting` is an object node.
        if (node && node->type && node->type->name == kJsonSettingClass) {
            return JsonSetting{ToText(FindMember(*node, "json"))};
        }
        Require(node && node->kind == Node::Kind::Value, "unsupported kind of value");
        if (std::holds_alternative<std::string>(node->value)) return ToText(node);
        return node->value;
    }

    SettingsDictionary ToDictionary(const Node& root) {
        // The version numbers inside the name differ from writer to writer.
        const std::string_view name = root.type ? root.type->name : "";
        // Compares the name up to its first comma, which ends in "[[System.String,", and then
        // looks for the start of the second type argument. What stands between the two is free to
        // differ.
        Require(name.starts_with(kDictionaryClass.substr(0, kDictionaryClass.find(',') + 1)) &&
                    name.find("],[System.Object,") != std::string_view::npos,
                "not a text-to-object dictionary");

        SettingsDictionary dictionary;
        const Node* pairs = FindMember(root, "KeyValuePairs");
        if (!pairs) return dictionary;
        Require(pairs->kind == Node::Kind::Array, "an array was expected");
        for (const Node* element : pairs->parts) {
            const Node& pair = Resolve(*element);
            // Also turns away null elements, whose nodes have no parts.
            Require(pair.parts.size() == 2, "a pair was expected");
            const std::string key = ToText(FindMember(pair, "key"));
            Require(dictionary.emplace(key, ToValue(FindMember(pair, "value"))).second,
                    "a key is given twice");
        }
        return dictionary;
    }

    std::span<const std::uint8_t> rest;
    // Deques, because appending leaves pointers to their elements valid. `Node::type`,
    // `Node::parts` and `nodesById` depend on that, as does the node that `ReadObject` holds while
    // it adds others.
    std::deque<Class> classes;
    std::deque<Node> nodes;
    std::map<int, const Node*> nodesById;
    std::size_t textBytes = 0;
};

} // namespace

std::vector<std::uint8_t> Write(const SettingsDictionary& dictionary) {
    return Writer().Write(dictionary);
}

SettingsDictionary Read(std::span<const std::uint8_t> bytes) { return Reader(bytes).Read(); }

} // namespace Zandrel::Orvo::Nrbf
