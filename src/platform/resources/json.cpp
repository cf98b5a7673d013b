/*
 * Reads and writes JSON by way of nlohmann's library, with Json as the tree that the rest of the
 * program sees. Parse lets the library build its own tree, which Convert then copies level by
 * level; Dump goes the other way, through JsonWriter. The accessors look into the variant and
 * answer nothing, or a shared empty value, on a mismatch, so lookups can be chained without checks
 * between them.
 */
#include "platform/resources/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace gp {
namespace {

template <class T, class Variant>
std::optional<T> Get(const Variant& value) {
    const T* held = std::get_if<T>(&value);
    return held ? std::optional{*held} : std::nullopt;
}

template <class T, class Variant>
const T& GetOrEmpty(const Variant& value) {
    // One empty value per type lives as long as the program, so the reference outlasts the call.
    static const T kEmpty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : kEmpty;
}

/// False when `source` holds more than `depth` levels of arrays and objects.
bool Convert(const nlohmann::json& source, int depth, Json& target) {
    // The depth counts down from kMaxDepth, so 64 nested arrays pass and a 65th is refused even
    // when empty, while a plain value passes at depth 0.
    if (source.is_structured() && depth == 0) return false;
    // Null matches none of these cases and leaves the target as it was made, which is null too.
    if (source.is_boolean()) target = source.get<bool>();
    if (source.is_number()) target = source.get<double>();
    if (source.is_string()) target = source.get<std::string>();
    if (source.is_array()) {
        Json::Array items;
        for (const auto& item : source) {
            if (!Convert(item, depth - 1, items.emplace_back())) return false;
        }
        target = std::move(items);
    }
    if (source.is_object()) {
        Json::Object members;
        for (const auto& [name, member] : source.items()) {
            // The library keeps members in a sorted map, so a repeated name arrives here once,
            // with its last value.
            if (!Convert(member, depth - 1, members.emplace_back(name, Json{}).second)) return false;
        }
        target = std::move(members);
    }
    return true;
}

}  // namespace

struct JsonWriter {
    using Output = nlohmann::ordered_json;

    Output Write(const Json& json) const { return std::visit(*this, json.value); }

    Output operator()(std::monostate) const { return nullptr; }
    Output operator()(bool flag) const { return flag; }
    Output operator()(const std::string& text) const { return text; }
    Output operator()(double number) const {
        constexpr double kLargestExactWhole = 0x1p53;
        // 3.0 is written as 3, but 0.5 as it is. NaN and infinity fail the test too and are dumped
        // as null.
        const bool whole = std::abs(number) <= kLargestExactWhole && std::trunc(number) == number;
        return whole ? Output(static_cast<std::int64_t>(number)) : Output(number);
    }
    Output operator()(const Json::Array& items) const {
        Output::array_t output;
        for (const Json& item : items) output.push_back(Write(item));
        return output;
    }
    Output operator()(const Json::Object& members) const {
        Output::object_t output;
        output.reserve(members.size());
        // Appending does not look for an equal key, so a name that is held twice is written twice.
        for (const auto& [name, member] : members) output.emplace_back(name, Write(member));
        return output;
    }
};

std::optional<Json> Json::Parse(std::string_view text) {
    const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    std::optional<Json> json{std::in_place};
    // A refused tree may be half converted by now; the reset drops it.
    if (parsed.is_discarded() || !Convert(parsed, kMaxDepth, *json)) json.reset();
    return json;
}

std::optional<bool> Json::AsBool() const {
    return Get<bool>(value);
}

std::optional<int> Json::AsInt() const {
    using Limits = std::numeric_limits<int>;
    const double* number = std::get_if<double>(&value);
    // The range is checked before the cast, which would be undefined for 2147483648. NaN differs
    // from itself and fails too.
    if (!number || std::trunc(*number) != *number || *number < Limits::min() || *number > Limits::max()) return {};
    return static_cast<int>(*number);
}

std::optional<float> Json::AsFloat() const {
    const double* number = std::get_if<double>(&value);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return {};
    return static_cast<float>(*number);
}

std::optional<std::string> Json::AsString() const {
    return Get<std::string>(value);
}

const Json::Array& Json::Items() const {
    return GetOrEmpty<Array>(value);
}

const Json::Object& Json::Members() const {
    return GetOrEmpty<Object>(value);
}

const Json& Json::operator[](std::string_view name) const {
    static const Json kNull;
    // The first match wins. Both calls of Members() answer the same object, even for a value that
    // is not an object, so the iterators can be compared.
    const auto found = std::ranges::find(Members(), name, &Object::value_type::first);
    return found == Members().end() ? kNull : found->second;
}

std::string Json::Dump(bool indented) const {
    return JsonWriter{}.Write(*this).dump(indented ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace gp
