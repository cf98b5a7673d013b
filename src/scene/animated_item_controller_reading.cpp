// Reading keypoints from an animation file.

#include <stdexcept>

#include "core/help_functions.h"
#include "core/vrek_utils.h"
#include "core/xml_assets.h"
#include "platform/base/strings.h"
#include "scene/animated_item_controller.h"

namespace gp {
namespace {

/// How long a free keypoint holds when a variable stands for its length.
constexpr float kLongHoldSeconds = 30;

// Thrown while a single value is read and caught in CreateKeyPointList, so one bad number discards
// the whole list.
struct BadNumber : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class Parser>
float ToNumber(const std::string& written, Parser parse) {
    // The text goes through GetVarFromGamemap before it is parsed, so the parser sees that result
    // and not the written word.
    const auto number = parse(HelpFunctions::GetVarFromGamemap(written));
    if (!number) throw BadNumber("\"" + written + "\" is not a number");
    return static_cast<float>(*number);
}

// An absent attribute gives nullopt, so callers can put in a default; one that is present but does
// not parse throws.
std::optional<float> Number(const XmlElement& element, std::string_view attribute) {
    const std::optional<std::string> written = element.Attribute(attribute);
    return written ? std::optional(ToNumber(*written, ParseFloat)) : std::nullopt;
}

std::string Word(const XmlElement& element, std::string_view attribute) {
    return HelpFunctions::GetVarFromGamemap(element.AttributeOr(attribute));
}

/// What an `object` element and its children have in common.
Keypoint ReadState(const XmlElement& element, Vec2 origin) {
    Keypoint keypoint;
    keypoint.scale = Number(element, "scale").value_or(Keypoint::kKeep);
    keypoint.rotate = ToNumber(element.AttributeOr("rotate", "0"), ParseInt);
    keypoint.alpha = Number(element, "alpha").value_or(Keypoint::kKeep);
    keypoint.isLoopSound = element.Has("soundloop");
    // When both attributes are present, soundloop supplies the name and sound is not read.
    keypoint.sound = Word(element, keypoint.isLoopSound ? "soundloop" : "sound");
    keypoint.soundVolume = Number(element, "volume").value_or(1);
    if (const auto x = Number(element, "x")) {
        keypoint.pos.x = origin.x + *x;
        keypoint.hasX = true;
    }
    if (const auto y = Number(element, "y")) {
        // The file counts y downwards and keypoints count it upwards: with an origin of 0, a y of
        // 40 becomes -40.
        keypoint.pos.y = origin.y - *y;
        keypoint.hasY = true;
    }
    return keypoint;
}

Keypoint ReadFirst(const XmlElement& element, Vec2 origin) {
    Keypoint keypoint = ReadState(element, origin);
    // Forces the placed position whatever x and y say. Without it both axes must come to 0: an x
    // of 0 alone leaves y at kKeep, so that x still counts.
    if (element.Has("alignobject")) keypoint.pos = Vec2{0};
    // A start at (0, 0) stands for "where it is placed".
    if (keypoint.pos == Vec2{0}) keypoint.hasX = keypoint.hasY = false;
    return keypoint;
}

Keypoint ReadLater(const XmlElement& element, Vec2 origin) {
    Keypoint keypoint = ReadState(element, origin);
    // The file's sign is turned round for later keypoints, so 90 there is stored as -90.
    keypoint.rotate = -keypoint.rotate;
    keypoint.image = ReplaceAll(Word(element, "image"), ".png", "");
    if (const auto dx = Number(element, "dx")) {
        // Replaces a position read from x, and leaves out the origin because an offset starts from
        // the keypoint before.
        keypoint.pos.x = *dx;
        keypoint.hasX = keypoint.isDeltaDistanceX = true;
    }
    if (const auto dy = Number(element, "dy")) {
        keypoint.pos.y = -*dy;
        keypoint.hasY = keypoint.isDeltaDistanceY = true;
    }
    return keypoint;
}

/// Turns the ways of writing time into segment lengths, keypoint after keypoint.
class Timeline {
public:
    // Tries dt first, then a pair, then a wait, then a moment counted from the start. Moments
    // become differences: time 2, dt 1 and time 5 give lengths 2, 1 and 2, as the total goes 2, 3,
    // 5. Pairs and waits leave the total alone, so children must be scheduled in file order.
    void Schedule(const XmlElement& element, Keypoint& keypoint) {
        const std::vector<std::string> time = Split(element.AttributeOr("time", "wait"), ',');
        if (const auto dt = Number(element, "dt")) {
            keypoint.deltaTime = *dt;
            total += *dt;
        } else if (time.size() > 1) {
            keypoint.isFixed = false;
            // Only the second part of a pair gives the length of the hold; the first is not used.
            keypoint.deltaTime = Contains(time[1], "#") ? kLongHoldSeconds : ToNumber(time[1], ParseFloat);
        } else if (Contains(time[0], "wait")) {
            // deltaTime stays 0, which is what PlayKeypoints takes for a waiting point.
            keypoint.isFixed = false;
        } else {
            const float moment = ToNumber(time[0], ParseFloat);
            keypoint.deltaTime = moment - std::exchange(total, moment);
            keypoint.order = ++moments;
        }
    }

private:
    float total = 0;
    int moments = 0;
};

}  // namespace

void AnimatedItemController::ReadKeypoints() {
    // A node that is already there, set by a builder or kept from an earlier call, wins over the
    // file.
    if (!xmlNode && !xmlPath.empty()) {
        if (const std::optional<XmlDocument> file = LoadXml(xmlPath)) {
            const std::vector<const XmlElement*> objects = file->All("object");
            // The element is copied because the document ends with this block. An index out of
            // range leaves xmlNode empty and keypointsList as it was.
            if (objectIndex >= 0 && objectIndex < std::ssize(objects)) xmlNode = *objects[objectIndex];
        }
    }
    if (xmlNode) keypointsList = CreateKeyPointList(*xmlNode);
}

std::vector<Keypoint> AnimatedItemController::CreateKeyPointList(const XmlElement& currentXmlNode) const {
    try {
        std::vector<Keypoint> keypoints{ReadFirst(currentXmlNode, startPosition)};
        Timeline timeline;
        for (const XmlElement& child : currentXmlNode.children) {
            timeline.Schedule(child, keypoints.emplace_back(ReadLater(child, startPosition)));
        }
        return keypoints;
    } catch (const BadNumber& failure) {
        VrekUtils::VrekDebugError("AnimatedItemController : keypoints of " + Object().Name() + ": " + failure.what());
        return {};
    }
}

}  // namespace gp
