/// A parsed content file: a JSON tree in which every node knows its file and key, so that any
/// complaint can point at the spot. Comments are allowed; objects keep their order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Data {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    /// Throws `ContentError`, naming `file`.
    static Data Parse(std::string_view text, std::string_view file);

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    /// These throw `ContentError` when the node is of another kind.
    bool Bool() const;
    double Number() const;
    float Float() const { return static_cast<float>(Number()); }
    const std::string& String() const;
    const std::vector<Data>& Items() const;
    const std::vector<Data>& Members() const;

    /// A member's name.
    const std::string& Key() const { return key; }
    /// An object's member, or null.
    const Data* Find(std::string_view name) const;
    /// An object's member; throws when it is absent.
    const Data& operator[](std::string_view name) const;
    /// Throws when the object has a member that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// Throws `ContentError`: "hub/hub.scene.json: objects[2].position: `problem`". Called while
    /// an error is handled, it keeps the unreadable file that the error names.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend struct DataBuilder;

    /// A file's name, or a step below `parent`.
    struct Place {
        std::shared_ptr<const Place> parent;
        std::string step;
    };

    void Expect(Kind expected, std::string_view what) const;

    Kind kind = Kind::Null;
    double number = 0;
    std::string text;
    std::string key;
    std::vector<Data> children;
    std::shared_ptr<const Place> place;
};

} // namespace Engine
