#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace gp {

/// A JSON value. Asking it for something it is not answers nothing, so untrusted text needs no other checks.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    /// Deeper text is refused: copying or destroying it would overflow the stack.
    static constexpr int kMaxDepth = 64;

    /// Nothing when the text is not JSON or nests too deeply. Members come sorted by name.
    static std::optional<Json> Parse(std::string_view text);

    /// Null.
    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(static_cast<double>(number)) {}
    Json(double number) : value(number) {}
    Json(const char* text) : value(std::string{text}) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    std::optional<bool> AsBool() const;
    /// Only a whole number that fits.
    std::optional<int> AsInt() const;
    /// Only a number that fits.
    std::optional<float> AsFloat() const;
    std::optional<std::string> AsString() const;
    /// Empty for anything but an array.
    const Array& Items() const;
    /// Empty for anything but an object.
    const Object& Members() const;
    /// Null when there is no such member.
    const Json& operator[](std::string_view name) const;

    /// Members keep their order. Bytes that are not UTF-8 are replaced.
    std::string Dump(bool indented = false) const;

private:
    friend struct JsonWriter;

    std::variant<std::monostate, bool, double, std::string, Array, Object> value;
};

}  // namespace gp
