// The plain field types' reading and writing, kept here so the units that declare fields of these
// types need not see the JSON library.
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/reflect/reflect.h"

namespace engine {
namespace {

// A JSON number as a float that stays finite (1e39 is beyond a float).
std::optional<float> FiniteFloat(const Json& j) {
    if (!j.is_number()) return std::nullopt;
    const float f = j.get<float>();
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

// [a, b, ...] with minCount..maxCount numbers, or an object keyed by the letters of `keys`.
void ReadFloats(const Json& j, LoadContext& ctx, float* out, size_t minCount, size_t maxCount,
                const char* keys, const char* expected) {
    if (j.is_array()) {
        // Fail throws, so this check also keeps the loop inside out, which has room for maxCount
        // floats in each caller. A shorter list leaves the later slots at the caller's preset:
        // [0.2, 0.4, 0.6] for a colour does not touch out[3].
        if (j.size() < minCount || j.size() > maxCount) ctx.Fail(expected);
        for (size_t i = 0; i < j.size(); ++i) {
            const std::optional<float> f = FiniteFloat(j[i]);
            if (!f) ctx.Fail(std::string(expected) + " with numbers within the range of a float");
            out[i] = *f;
        }
        return;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A key that is not exactly one character long is searched for as '\0', which is never
            // found because the search stops before the terminator of keys. The position of the
            // match is the slot: z in "xyz" gives 2. minCount plays no part here, so letters left
            // out keep their preset values.
            const char* k =
                std::char_traits<char>::find(keys, maxCount, it.key().size() == 1 ? it.key()[0] : '\0');
            if (!k) ctx.Fail(expected);
            const std::optional<float> f = FiniteFloat(*it);
            if (!f) ctx.Fail(std::string(expected) + " with numbers within the range of a float");
            out[k - keys] = *f;
        }
        return;
    }
    ctx.Fail(expected);
}

template <typename T>
void ReadFloatingPoint(T& v, const Json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    // v is assigned last, so a refused number leaves the field as it was. The test depends on T:
    // 1e39 becomes infinite as a float and fails, but fits a double.
    const T value = j.get<T>();
    if (!std::isfinite(value)) ctx.Fail("expected a number within the range of a float");
    v = value;
}

}  // namespace

void FieldTraits<bool>::Read(bool& v, const Json& j, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    v = j.get<bool>();
}
void FieldTraits<bool>::Write(const bool& v, Json& out) {
    out = v;
}

void FieldTraits<float>::Read(float& v, const Json& j, LoadContext& ctx) {
    ReadFloatingPoint(v, j, ctx);
}
void FieldTraits<float>::Write(const float& v, Json& out) {
    out = v;
}

void FieldTraits<double>::Read(double& v, const Json& j, LoadContext& ctx) {
    ReadFloatingPoint(v, j, ctx);
}
void FieldTraits<double>::Write(const double& v, Json& out) {
    out = v;
}

void FieldTraits<std::string>::Read(std::string& v, const Json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string");
    v = j.get<std::string>();
}
void FieldTraits<std::string>::Write(const std::string& v, Json& out) {
    out = v;
}

void FieldTraits<Vector2>::Read(Vector2& v, const Json& j, LoadContext& ctx) {
    // Seeding from v lets the object form change a single component: {"y": 5} turns (1, 2) into
    // (1, 5).
    float f[2] = {v.x, v.y};
    ReadFloats(j, ctx, f, 2, 2, "xy", "expected [x, y]");
    v = {f[0], f[1]};
}
void FieldTraits<Vector2>::Write(const Vector2& v, Json& out) {
    out = Json::array({v.x, v.y});
}

void FieldTraits<Vector3>::Read(Vector3& v, const Json& j, LoadContext& ctx) {
    float f[3] = {v.x, v.y, v.z};
    ReadFloats(j, ctx, f, 3, 3, "xyz", "expected [x, y, z]");
    v = {f[0], f[1], f[2]};
}
void FieldTraits<Vector3>::Write(const Vector3& v, Json& out) {
    out = Json::array({v.x, v.y, v.z});
}

void FieldTraits<Vector4>::Read(Vector4& v, const Json& j, LoadContext& ctx) {
    float f[4] = {v.x, v.y, v.z, v.w};
    ReadFloats(j, ctx, f, 4, 4, "xyzw", "expected [x, y, z, w]");
    v = {f[0], f[1], f[2], f[3]};
}
void FieldTraits<Vector4>::Write(const Vector4& v, Json& out) {
    out = Json::array({v.x, v.y, v.z, v.w});
}

// Rotations are written as Euler angles in degrees.
void FieldTraits<Quaternion>::Read(Quaternion& v, const Json& j, LoadContext& ctx) {
    // Starts from zero, not from the current rotation, so {"y": 90} means the angles (0, 90, 0)
    // whatever v held before.
    float f[3] = {0, 0, 0};
    ReadFloats(j, ctx, f, 3, 3, "xyz", "expected Euler angles [x, y, z] in degrees");
    v = Quaternion::Euler(f[0], f[1], f[2]);
}
void FieldTraits<Quaternion>::Write(const Quaternion& v, Json& out) {
    const Vector3 e = v.EulerAngles();
    out = Json::array({e.x, e.y, e.z});
}

void FieldTraits<Color>::Read(Color& v, const Json& j, LoadContext& ctx) {
    if (j.is_string()) {
        if (!ParseHtmlColor(j.get<std::string>(), v))
            ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    // Alpha starts at 1 instead of v.a, so a three-number list or an object without "a" gives an
    // opaque colour, while a missing r, g or b keeps its current value.
    float f[4] = {v.r, v.g, v.b, 1.0f};
    ReadFloats(j, ctx, f, 3, 4, "rgba", "expected a colour [r, g, b, a] or \"#RRGGBB\"");
    v = Color(f[0], f[1], f[2], f[3]);
}
void FieldTraits<Color>::Write(const Color& v, Json& out) {
    out = Json::array({v.r, v.g, v.b, v.a});
}

namespace detail {

void FailSignedRange(LoadContext& ctx, int64_t min, int64_t max) {
    ctx.Fail("expected an integer from " + std::to_string(min) + " to " + std::to_string(max));
}

void FailUnsignedRange(LoadContext& ctx, uint64_t max) {
    ctx.Fail("expected an integer from 0 to " + std::to_string(max));
}

int ReadEnumValue(const Json& j, LoadContext& ctx, const EnumNameList& names) {
    if (jsonio::IsInteger(j)) {
        // IsInteger has already turned away floats, so 1.0 is not taken as an enum value even
        // though WholeNumber would accept it. An integer too large for int gives nothing here and
        // ends in the failure below.
        if (const std::optional<int> n = WholeNumber<int>(j)) {
            // With an empty name list any int is accepted; otherwise one entry must carry the
            // number.
            bool named = names.empty();
            for (const auto& entry : names) named |= entry.first == *n;
            if (named) return *n;
        }
    }
    if (jsonio::IsString(j)) {
        for (const auto& [value, name] : names)
            if (name == jsonio::String(j)) return value;
    }
    std::string expected = "expected an integer";
    if (!names.empty()) {
        expected = "expected one of";
        // The text ends in 'f' only before the first entry, since each entry ends in a closing
        // bracket. That picks a space first and commas afterwards: "expected one of Left (0),
        // Right (1)".
        for (const auto& [value, name] : names)
            expected += (expected.back() == 'f' ? " " : ", ") + name + " (" + std::to_string(value) + ")";
    }
    ctx.Fail(expected);
}

// When two names share a value the first one listed is written, and ReadEnumValue maps it back to
// the same number.
void WriteEnumValue(int value, const EnumNameList& names, Json& out) {
    for (const auto& [v, name] : names)
        if (v == value) return jsonio::SetString(out, name);
    jsonio::SetSigned(out, value);
}

}  // namespace detail

}  // namespace engine
