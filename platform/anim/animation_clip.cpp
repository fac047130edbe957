/*
 * Reads and writes the keys of animation clips and works out curve values and clip lengths. The
 * different ways of writing a value all become one Vector4 plus a kind, so Sample can treat them
 * alike while Write can still choose a form. Sample and duration both expect a curve's keys in
 * ascending order of time; nothing here sorts them.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/reflect/reflect.h"

namespace engine {

// A key reads { "time": t, "value": v } where v is a number, true/false, [x, y, z], [x, y, z, w]
// or a colour "#RRGGBB[AA]".
template <>
struct FieldTraits<AnimationKey> {
    static std::string Name() { return "animation key"; }
    static void Read(AnimationKey& k, const Json& j, LoadContext& ctx) {
        // This test has to come first: the reads below use operator[] on a const Json, which
        // requires the key to exist.
        if (!j.is_object() || !j.contains("time") || !j.contains("value"))
            ctx.Fail("expected a key { \"time\": seconds, \"value\": ... }");
        // Rejecting other names makes a misspelt field show up as an error instead of being
        // ignored.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "time" && it.key() != "value")
                ctx.Fail("unknown field \"" + it.key() + "\" of a key");
        {
            // The inner block ends the "time" scope before "value" opens, so that the two names do
            // not nest in an error's path.
            PathScope scope(ctx, "time");
            FieldTraits<float>::Read(k.time, j["time"], ctx);
        }
        PathScope scope(ctx, "value");
        const Json& v = j["value"];
        if (v.is_boolean()) {
            // Flags and numbers use x alone; the other parts keep the default 0, 0, 1.
            k.value = {v.get<bool>() ? 1.0f : 0.0f, 0, 0, 1};
            k.kind = KeyValueKind::Bool;
        } else if (v.is_number()) {
            k.value = {v.get<float>(), 0, 0, 1};
            k.kind = KeyValueKind::Number;
        } else if (v.is_string()) {
            Color c;
            FieldTraits<Color>::Read(c, v, ctx);
            k.value = {c.r, c.g, c.b, c.a};
            k.kind = KeyValueKind::Color;
        } else if (v.is_array() && v.size() == 3) {
            Vector3 xyz;
            FieldTraits<Vector3>::Read(xyz, v, ctx);
            k.value = {xyz, 1};
            k.kind = KeyValueKind::Vector3;
        } else if (v.is_array() && v.size() == 4) {
            FieldTraits<Vector4>::Read(k.value, v, ctx);
            k.kind = KeyValueKind::Vector4;
        } else {
            ctx.Fail("expected a number, true or false, [x, y, z], [x, y, z, w] or a colour");
        }
    }
    static void Write(const AnimationKey& k, Json& out) {
        Json value;
        switch (k.kind) {
            case KeyValueKind::Bool:
                // Read stores exactly 1 or 0, so the halfway threshold gives back the flag that
                // was read.
                value = k.value.x > 0.5f;
                break;
            case KeyValueKind::Number:
                value = k.value.x;
                break;
            case KeyValueKind::Vector3:
                value = Json::array({k.value.x, k.value.y, k.value.z});
                break;
            // Vector4 and Color both end here, so a colour is written as four numbers, which Read
            // takes back as a Vector4.
            default:
                value = Json::array({k.value.x, k.value.y, k.value.z, k.value.w});
                break;
        }
        out = Json{{"time", k.time}, {"value", value}};
    }
    static void Copy(AnimationKey& d, const AnimationKey& s, CloneContext&) { d = s; }
};

void AnimationCurve::Reflect(TypeBuilder<AnimationCurve>& t) {
    t.Field("path", &AnimationCurve::path)
        .Field("property", &AnimationCurve::property)
        .Field("keys", &AnimationCurve::keys);
}

void AnimationEvent::Reflect(TypeBuilder<AnimationEvent>& t) {
    t.Field("time", &AnimationEvent::time)
        .Field("function", &AnimationEvent::function)
        .Field("parameter", &AnimationEvent::parameter);
}

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& t) {
    t.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves)
        .Field("events", &AnimationClip::events);
}

Vector4 AnimationCurve::Sample(float time) const {
    if (keys.empty()) return {0, 0, 0, 1};
    // Times outside the keys hold the nearest end value, and a curve with a single key returns it
    // at any time.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time. The returns above leave only times strictly between the
    // first and last key, so next has a key before it and is not the end. Of several keys at the
    // same time, the last one applies from that moment.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& a = *(next - 1);
    const AnimationKey& b = *next;
    // An active flag holds the earlier key until the next is reached, and the time test keeps the
    // divisor below above zero.
    if (stepped() || b.time <= a.time) return a.value;
    // With 90 at 0 and 0 at 0.2 seconds, time 0.05 gives the fraction 0.25 and the value 67.5.
    return Vector4::LerpUnclamped(a.value, b.value, (time - a.time) / (b.time - a.time));
}

float AnimationClip::duration() const {
    // A positive length wins even when keys or events lie beyond it.
    if (length > 0) return length;
    float last = 0;
    for (const auto& c : curves)
        if (!c.keys.empty()) last = std::max(last, c.keys.back().time);
    // All events are compared, so their order does not matter. With no length, a last key at 0.2
    // and an event at 0.5 give 0.5 seconds.
    for (const auto& e : events) last = std::max(last, e.time);
    return last > 0 ? last : 1.0f;
}

}  // namespace engine
