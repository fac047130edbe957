#pragma once
// Animation clips as plain data inside an animator controller: curves that key one property of
// the animated object or of a child (by path) over time, plus events that call a method by name.
//
//   "clip": { "length": 0.5, "loop": false,
//             "curves": [ { "path": "Board", "property": "localRotation",
//                           "keys": [ { "time": 0, "value": [90, 0, 0] }, { "time": 0.2, "value": [0, 0, 0] }
//                           ] },
//                         { "path": "Glow", "property": "active", "keys": [ { "time": 0, "value": true } ] },
//                         { "path": "Board", "property": "color", "keys": [ { "time": 0, "value": "#FF3030" }
//                         ] } ],
//             "events": [ { "time": 0.5, "function": "TargetCloseFunc" } ] }
//
// Values between keys are interpolated linearly (Euler angles per axis, so 0 to 360 is a full
// turn); the active flag steps. "color" and "emissionColor" set "_BaseColor" / "_EmissionColor" on
// the renderer's own material. A clip lasts `length` seconds, or up to its last key or event.
#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/math/math.h"
#include "platform/reflect/type_info.h"

namespace engine {

enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Active, Color, EmissionColor };

// How a key's value was written: it must suit the curve's property.
enum class KeyValueKind { Number, Bool, Vector3, Vector4, Color };

struct AnimationKey {
    float time = 0;
    Vector4 value{0, 0, 0, 1};  // xyz, rgba, or x = 1 / 0 for flags
    KeyValueKind kind = KeyValueKind::Number;
};

struct AnimationCurve {
    static constexpr const char* kTypeName = "AnimationCurve";
    std::string path;  // "" is the animated object itself
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<AnimationKey> keys;

    bool stepped() const { return property == AnimatedProperty::Active; }
    Vector4 Sample(float time) const;
    static void Reflect(TypeBuilder<AnimationCurve>& t);
};

struct AnimationEvent {
    static constexpr const char* kTypeName = "AnimationEvent";
    float time = 0;
    // A reflected method of a component on the animated object; one that takes an argument gets
    // `parameter`.
    std::string function;
    float parameter = 0;
    static void Reflect(TypeBuilder<AnimationEvent>& t);
};

struct AnimationClip {
    static constexpr const char* kTypeName = "AnimationClip";
    float length = 0;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;

    // The length in seconds; an empty clip lasts one second, so exit times still mean something.
    float duration() const;
    static void Reflect(TypeBuilder<AnimationClip>& t);
};

}  // namespace engine

CLOCKRUN_ENUM_NAMES(engine::AnimatedProperty, {0, "localPosition"}, {1, "localRotation"}, {2, "localScale"},
                    {3, "active"}, {4, "color"}, {5, "emissionColor"})
