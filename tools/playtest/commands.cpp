/*
 * Turns a line of text into a call on the game harness, and the outcome into a line of JSON.
 * RunCommand() passes the line to Dispatch(), which finds the command in a table and checks the
 * number of words before its handler runs. Handlers read their words through Arguments, which
 * throws on bad input, and add their results to a shared answer. RunCommand() turns such an
 * exception into an error text in that answer. ParsePreference() stands apart and reads KEY=JSON
 * assignments.
 */
#include "playtest/commands.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/strings.h"
#include "platform/desktop/launch.h"
#include "playtest/harness.h"

namespace gp {
namespace {

using Json = nlohmann::ordered_json;

// In seconds: one day, 86400.
constexpr float kLongestWait = 24 * 60 * 60;
constexpr float kFarthestPoint = 1e6f;
constexpr int kLastFinger = 31;

/// The words after a command's name. Asking for one that is missing or malformed throws.
class Arguments {
public:
    // `text` is a view, so the line must outlive this object, while `words` holds copies.
    explicit Arguments(std::string_view text) : text(Trim(text)), words(SplitWords(text)) {}

    std::size_t Count() const { return words.size(); }
    /// For names that may hold spaces.
    std::string Whole() const { return std::string{text}; }
    // Relies on `text` being trimmed, so that the last word ends where it ends: "two words 0.5"
    // gives "two words". There must be at least one word.
    std::string AllButLast() const { return std::string{Trim(text.substr(0, text.size() - words.back().size()))}; }

    float Number(std::size_t index, float low = -kFarthestPoint, float high = kFarthestPoint) const {
        return InRange(ParseFloat(words.at(index)), index, "a number", low, high);
    }
    int Integer(std::size_t index, int low, int high) const {
        return InRange(ParseInt(words.at(index)), index, "a whole number", low, high);
    }
    Vec2 Point() const { return {Number(0), Number(1)}; }
    // The finger is the optional third word: "10 20" means finger 0 and "10 20 3" finger 3.
    int Finger() const { return Count() > 2 ? Integer(2, 0, kLastFinger) : 0; }

private:
    template <class T>
    T InRange(std::optional<T> value, std::size_t index, std::string_view kind, T low, T high) const {
        // Both bounds are allowed. NaN fails the comparisons and is refused like a word that is no
        // number.
        if (value && *value >= low && *value <= high) return *value;
        throw std::runtime_error(fmt::format("\"{}\" is not {} from {} to {}", words[index], kind, low, high));
    }

    std::string_view text;
    std::vector<std::string> words;
};

template <class T>
T Known(std::optional<T> found, std::string_view kind, const std::string& name) {
    if (!found) throw std::runtime_error(fmt::format("There is no {} \"{}\"", kind, name));
    return *found;
}

Key KeyNamed(const std::string& name) {
    return Known(KeyByName(name), "button or key", name);
}

Axis AxisNamed(const std::string& name) {
    return Known(AxisByName(name), "axis", name);
}

/// 0.1f is written as 0.1, not as the double nearest to it.
Json ToJson(float value) {
    // JSON has no infinity or NaN, so these become null.
    return std::isfinite(value) ? Json(std::strtod(fmt::format("{}", value).c_str(), nullptr)) : Json{};
}

Json ToJson(const std::variant<int, float, std::string>& value) {
    // Floats take the overload above for their short form; the other types go into JSON as they
    // are.
    if (const float* decimal = std::get_if<float>(&value)) return ToJson(*decimal);
    return std::visit([](const auto& other) { return Json(other); }, value);
}

Json ToJsonObject(const auto& pairs) {
    Json object = Json::object();
    for (const auto& [key, value] : pairs) object[key] = ToJson(value);
    return object;
}

Json ToJson(const ObjectView& view) {
    const Box& box = view.box;
    Json object{{"path", view.path},
                {"box", {ToJson(box.min.x), ToJson(box.min.y), ToJson(box.max.x), ToJson(box.max.y)}},
                {"components", view.components}};
    // A property that the object lacks is left out, not written as null.
    if (view.text) object["text"] = *view.text;
    if (view.sprite) object["sprite"] = *view.sprite;
    if (view.alpha) object["alpha"] = ToJson(*view.alpha);
    if (view.angle) object["angle"] = ToJson(*view.angle);
    if (view.interactable) object["interactable"] = *view.interactable;
    return object;
}

/// One command on its way: what it was given, and the answer that it may add to.
struct Call {
    Harness& game;
    const Arguments& arguments;
    Json& answer;
};

void Tree(Call call) {
    // Created first, so that a world without objects still answers with an empty array. The
    // reference points into the answer, so no other key may be added while it is in use:
    // ordered_json keeps its members in a vector, which can move.
    Json& objects = call.answer["objects"] = Json::array();
    for (const ObjectView& view : call.game.Tree()) objects.push_back(ToJson(view));
}

void Hit(Call call) {
    const auto path = call.game.Hit(call.arguments.Point());
    // A point that hits nothing is no error: the path is null.
    call.answer["path"] = path ? Json(*path) : Json{};
}

void Drain(Call call) {
    const Output output = call.game.Drain();
    Json log = Json::array();
    for (const LogLine& line : output.log) log.push_back({{"level", NameOf(line.level)}, {"text", line.text}});
    Json events = Json::array();
    for (const SentEvent& event : output.events) {
        events.push_back({{"name", event.name}, {"parameters", ToJsonObject(event.parameters)}});
    }
    // Merges into the answer, leaving the keys that are already there, such as "ok".
    call.answer.update({{"log", log}, {"events", events}, {"sounds", output.sounds}, {"links", output.links}});
}

void Stats(Call call) {
    const FrameStats stats = call.game.Stats();
    call.answer.update({{"frames", stats.frames},
                        {"allocations", stats.allocations},
                        {"p50_us", stats.p50Microseconds},
                        {"p99_us", stats.p99Microseconds},
                        {"max_us", stats.maxMicroseconds}});
}

void Resize(Call call) {
    call.game.Resize({call.arguments.Integer(0, 1, kMaxScreenSide), call.arguments.Integer(1, 1, kMaxScreenSide)});
}

void SetAxis(Call call) {
    // The axis name may hold spaces, so the value is whatever word comes last. The table asks for
    // two words, which leaves at least one for the name.
    const Axis axis = AxisNamed(call.arguments.AllButLast());
    call.game.SetAxis(axis, call.arguments.Number(call.arguments.Count() - 1));
}

struct Command {
    std::string_view name;
    std::string_view usage;
    // Both limits are inclusive. Commands that take a name or a file have no upper one, since
    // spaces split it into several words.
    std::size_t fewestWords;
    std::size_t mostWords;
    void (*run)(Call call);
};

constexpr std::size_t kAny = SIZE_MAX;
constexpr Command kCommands[] = {
    {"wait", " SECONDS", 1, 1, [](Call c) { c.game.Wait(c.arguments.Number(0, 0, kLongestWait)); }},
    {"down", " X Y [FINGER]", 2, 3, [](Call c) { c.game.Down(c.arguments.Point(), c.arguments.Finger()); }},
    {"move", " X Y [FINGER]", 2, 3, [](Call c) { c.game.Move(c.arguments.Point(), c.arguments.Finger()); }},
    {"up", " X Y [FINGER]", 2, 3, [](Call c) { c.game.Up(c.arguments.Point(), c.arguments.Finger()); }},
    {"wheel", " N", 1, 1, [](Call c) { c.game.Wheel(c.arguments.Number(0)); }},
    {"press", " NAME", 1, kAny, [](Call c) { c.game.Press(KeyNamed(c.arguments.Whole())); }},
    {"release", " NAME", 1, kAny, [](Call c) { c.game.Release(KeyNamed(c.arguments.Whole())); }},
    {"axis", " NAME VALUE", 2, kAny, SetAxis},
    {"resize", " W H", 2, 2, Resize},
    {"goto", " LOCATION", 1, kAny, [](Call c) { c.game.Goto(c.arguments.Whole()); }},
    {"tree", "", 0, 0, Tree},
    {"hit", " X Y", 2, 2, Hit},
    {"prefs", "", 0, 0, [](Call c) { c.answer["prefs"] = ToJsonObject(Prefs().All()); }},
    {"drain", "", 0, 0, Drain},
    {"stats", "", 0, 0, Stats},
    {"shot", " FILE", 1, kAny, [](Call c) { c.game.Shot(c.arguments.Whole()); }},
};

void Dispatch(Harness& game, std::string_view line, Json& answer) {
    // In a line without a blank, find_first_of() gives npos, so the name is the whole line and the
    // arguments are empty.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const Arguments arguments{line.substr(name.size())};
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        if (arguments.Count() < command.fewestWords || arguments.Count() > command.mostWords) {
            throw std::runtime_error(fmt::format("Usage: {}{}", command.name, command.usage));
        }
        return command.run({game, arguments, answer});
    }
    throw std::runtime_error(fmt::format("There is no command \"{}\"", name));
}

}  // namespace

std::string RunCommand(Harness& game, std::string_view line) {
    // The keys keep the order in which they were added, so these three come first. The scene and
    // frame are filled in below.
    Json answer{{"ok", true}, {"scene", ""}, {"frame", 0}};
    try {
        Dispatch(game, Trim(line), answer);
    } catch (const std::exception& error) {
        answer["ok"] = false;
        // Whatever a handler had already added before it threw stays in the answer.
        answer["error"] = error.what();
    }
    // Read after the command, failed or not, so the answer tells where the game is now.
    answer["scene"] = game.SceneName();
    answer["frame"] = game.FrameNumber();
    if (game.QuitRequested()) answer["quit"] = true;
    // An indent of -1 keeps the answer on one line. Bytes that are not UTF-8 are replaced, where
    // the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::pair<std::string, PreferenceValue> ParsePreference(const std::string& assignment) {
    const auto equals = assignment.find('=');
    // With exceptions off, malformed JSON gives a discarded value. Text without "=" is parsed as
    // "", which is discarded too, so both end in the error below.
    const Json value = Json::parse(equals == assignment.npos ? "" : assignment.substr(equals + 1), nullptr, false);
    if (equals == 0 || value.is_discarded() || value.is_null()) {
        throw std::runtime_error("\"" + assignment + "\" is not KEY=JSON");
    }
    const std::string key = assignment.substr(0, equals);
    // Truth values are stored as integers: "a=true" gives 1.
    if (value.is_boolean()) return {key, value.get<bool>() ? 1 : 0};
    // The spelling decides the type: 2.0 is a float and 2 a whole number.
    if (value.is_number_float() && std::isfinite(value.get<float>())) return {key, value.get<float>()};
    // A string is stored without its quotes, an array or object as JSON text: "a=[1, 2]" gives
    // "[1,2]".
    if (!value.is_number()) return {key, value.is_string() ? value.get<std::string>() : value.dump()};
    // What is left is a number that was not stored as a float. An int ends at 2147483647, so
    // 3000000000 cannot be held.
    if (const auto whole = ParseInt(value.dump())) return {key, *whole};
    throw std::runtime_error("\"" + assignment + "\" holds too large a number");
}

}  // namespace gp
