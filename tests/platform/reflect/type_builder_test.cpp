// A type's declared fields and methods reach the right member of an instance, also when the class
// inherits some of them and its Object part does not start the object (a second base comes first).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/data/object_builder.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/behaviour.h"

using namespace engine;

namespace {

class Counter : public Behaviour {
    CLOCKRUN_OBJECT_INLINE(Counter, Behaviour)
public:
    int count = 0;
    std::string label = "counter";
    void Reset() { count = 0; }
    static void Reflect(TypeBuilder<Counter>& t) {
        t.Field("count", &Counter::count).Field("label", &Counter::label).Method("Reset", &Counter::Reset);
    }
};

// Listed first, so a Shouter's Object part sits behind it.
struct Voice {
    virtual ~Voice() = default;
    double loudness = 1;
};

class Shouter : public Voice, public Counter {
    CLOCKRUN_OBJECT_INLINE(Shouter, Counter)
public:
    std::string words;
    std::string label = "shouter";  // shadows the base's: the data's "label" now means this one
    int shouts = 0;
    bool Shout(int times) {
        shouts += times;
        return true;
    }
    static void Reflect(TypeBuilder<Shouter>& t) {
        t.Field("words", &Shouter::words).Field("label", &Shouter::label).Method("Shout", &Shouter::Shout);
    }
};

class IdentityClone : public CloneContext {
public:
    Object* Map(Object* original) const override { return original; }
};

void Read(Object& target, const char* field, const Json& value) {
    ObjectBuilder ctx("test");
    const FieldInfo* info = target.GetType().FindField(field);
    ASSERT_NE(info, nullptr) << field;
    info->read(&target, value, ctx);
}

TEST(TypeBuilderTest, FieldsReadWriteAndCopyTheirOwnMemberThroughInheritance) {
    Shouter shouter;
    Object& object = shouter;
    Read(object, "count", 4);
    Read(object, "words", "hey");
    Read(object, "label", "loud");
    EXPECT_EQ(shouter.count, 4);
    EXPECT_EQ(shouter.words, "hey");
    EXPECT_EQ(shouter.label, "loud");
    EXPECT_EQ(shouter.Counter::label, "counter");
    EXPECT_EQ(shouter.loudness, 1);

    const TypeInfo& type = Shouter::StaticType();
    ASSERT_EQ(type.fields.size(), 3u);  // count, label (replaced in place), words
    EXPECT_EQ(type.fields[1].name, "label");
    EXPECT_EQ(type.fields[1].typeName, "string");

    Json written;
    for (const FieldInfo& f : type.fields) f.write(&object, written[f.name]);
    EXPECT_EQ(written, Json::parse(R"({"count": 4, "label": "loud", "words": "hey"})"));

    Shouter copy;
    IdentityClone clone;
    for (const FieldInfo& f : type.fields) f.copy(static_cast<Object*>(&copy), &object, clone);
    EXPECT_EQ(copy.count, 4);
    EXPECT_EQ(copy.words, "hey");
    EXPECT_EQ(copy.label, "loud");
}

TEST(TypeBuilderTest, MethodsCallTheirMemberWithTheArgumentConverted) {
    Shouter shouter;
    shouter.count = 9;
    const TypeInfo& type = Shouter::StaticType();
    const MethodInfo* shout = type.FindMethod("Shout");
    const MethodInfo* reset = type.FindMethod("Reset");
    ASSERT_NE(shout, nullptr);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(shout->arity, 1);
    EXPECT_EQ(reset->arity, 0);

    shout->invoke(shouter, MethodArg(2.7f));  // an int parameter takes a float truncated
    shout->invoke(shouter, MethodArg(3));
    reset->invoke(shouter, MethodArg{});
    EXPECT_EQ(shouter.shouts, 5);
    EXPECT_EQ(shouter.count, 0);
}

}  // namespace
