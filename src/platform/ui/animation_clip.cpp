/*
 * Reads animation clips from XML and poses objects with them. ReadField loads the document,
 * ReadClip gathers the tracks of each clip, and ReadTrack turns a property name into a function
 * pointer, so that playing needs no look-up by property name. Apply then samples each track at one
 * time and writes the value to its target. ValueAt and Apply check neither keys nor writer; they
 * rely on ReadTrack having refused tracks without them.
 */
#include "platform/ui/animation_clip.h"

#include "platform/base/strings.h"
#include "platform/resources/resources.h"
#include "platform/resources/xml.h"
#include "platform/ui/image.h"
#include "platform/ui/transparency_group.h"
#include "platform/world/field.h"
#include "platform/world/object_plan.h"

namespace gp {
namespace {

// A group takes precedence: when the object has one, its graphic keeps its own alpha. With
// neither, nothing happens.
void WriteAlpha(SceneObject& object, float value) {
    if (const Ref<TransparencyGroup> group = object.Get<TransparencyGroup>()) {
        group->alpha = value;
    } else if (const Ref<Graphic> graphic = object.Get<Graphic>()) {
        graphic->color.a = value;
    }
}

void WriteFill(SceneObject& object, float value) {
    if (const Ref<Image> image = object.Get<Image>()) image->fillAmount = value;
}

// The parameter types pick the getter and the setter out of overloads of the same name. The whole
// vector is read and only one axis changed, so that separate tracks can drive x and y of one
// object.
template <Vec2 (Rectangle::*Read)() const, void (Rectangle::*Write)(Vec2), int Axis>
void WriteAxis(SceneObject& object, float value) {
    Vec2 vector = (object.Rect().*Read)();
    vector[Axis] = value;
    (object.Rect().*Write)(vector);
}

constexpr std::pair<std::string_view, void (*)(SceneObject&, float)> kProperties[] = {
    {"x", WriteAxis<&Rectangle::AnchoredPosition, &Rectangle::AnchoredPosition, 0>},
    {"y", WriteAxis<&Rectangle::AnchoredPosition, &Rectangle::AnchoredPosition, 1>},
    {"scale", [](SceneObject& object, float value) { object.Rect().Scale(value); }},
    {"scaleX", WriteAxis<&Rectangle::Scale, &Rectangle::Scale, 0>},
    {"scaleY", WriteAxis<&Rectangle::Scale, &Rectangle::Scale, 1>},
    {"angle", [](SceneObject& object, float value) { object.Rect().Angle(value); }},
    {"pivotX", WriteAxis<&Rectangle::Pivot, &Rectangle::Pivot, 0>},
    {"pivotY", WriteAxis<&Rectangle::Pivot, &Rectangle::Pivot, 1>},
    {"alpha", WriteAlpha},
    {"fill", WriteFill},
};

AnimationTrack ReadTrack(const XmlElement& element, const FieldText& source) {
    AnimationTrack track;
    track.target = element.AttributeOr("target");
    // The choice is cast straight to Ease, so these words must stay in the order of its
    // enumerators.
    track.ease =
        static_cast<Ease>(source.With(element.AttributeOr("ease", "smooth")).Choice({"linear", "out", "smooth"}));
    for (const auto& [name, write] : kProperties) {
        if (name == element.AttributeOr("property")) track.write = write;
    }
    if (!track.write) throw FieldError("no property \"" + element.AttributeOr("property") + "\"");
    // Keys are separated by spaces, time before value: "0:1 0.5:0" gives (0, 1) and (0.5, 0).
    for (const std::string& key : SplitWords(element.AttributeOr("keys"))) {
        ReadField(source.With(ReplaceAll(key, ":", " ")), track.keys.emplace_back());
    }
    // Equal times pass this check, which lets two keys at one time make a sudden step.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, [](Vec2 key) { return key.x; })) {
        throw FieldError("a track needs keys by rising time");
    }
    return track;
}

AnimationClip ReadClip(const XmlElement& element, const FieldText& source) {
    AnimationClip clip{
        element.AttributeOr("name"), element.AttributeOr("loop") == "true", element.AttributeOr("next"), 0, {}};
    for (const XmlElement* track : element.All("track")) {
        try {
            clip.tracks.push_back(ReadTrack(*track, source));
            // The clip lasts as long as its longest track: last keys at 0.5 and 1.2 give 1.2.
            // Without a usable track it stays 0.
            clip.length = std::max(clip.length, clip.tracks.back().keys.back().x);
        } catch (const FieldError& error) {
            // Caught for each track, so a faulty one is reported and left out while the others
            // still play.
            Origin{source.text, track->line}.Report(error.what());
        }
    }
    return clip;
}

}  // namespace

// Holds the first value before the first key and the last value from the last key on. With linear
// keys (0, 0), (1, 10) and (3, 20), time 2 lies halfway between the last two and gives 15. Since
// `after` is strictly later than `time` and `before` is not, the divisor is never zero.
float AnimationTrack::ValueAt(float time) const {
    const auto after = std::ranges::find_if(keys, [&](Vec2 key) { return key.x > time; });
    if (after == keys.begin()) return after->y;
    const Vec2 before = *(after - 1);
    if (after == keys.end()) return before.y;
    return Lerp(before.y, after->y, Eased(ease, (time - before.x) / (after->x - before.x)));
}

void AnimationClip::Apply(SceneObject& object, float time) const {
    for (const AnimationTrack& track : tracks) {
        // A path that finds no object skips only this track.
        const Ref<SceneObject> target = track.target.empty() ? object : object.FindChild(track.target);
        if (target) track.write(*target, track.ValueAt(time));
    }
}

void ReadField(const FieldText& source, std::vector<AnimationClip>& field) {
    const std::optional<std::string> text = GetResources().LoadText(source.text);
    // Thrown before the field is cleared, so it keeps its old clips. A parse error is only logged,
    // and the clips the document still holds are read.
    if (!text) throw FieldError("no clips \"" + source.text + "\"");
    const XmlDocument document = ParseXml(*text);
    if (!document.error.empty()) LogError(source.text + ".xml: " + document.error);
    field.clear();
    for (const XmlElement* clip : document.All("clip")) field.push_back(ReadClip(*clip, source));
}

}  // namespace gp
