/*
 * Tests helpers that search object hierarchies, read references that may be dead, pick components
 * out of sequences, move transforms and inspect generic base types. Most cases share one small
 * tree, whose tags, layer and inactive node are arranged so that each filter has something to
 * reject. Where a helper fixes the order of its results or changes the object it is given, the
 * tests check that as well.
 */
#include <gtest/gtest.h>

#include "framework/core/scene_search.h"
#include "framework/core/selection.h"
#include "framework/core/singleton_module.h"
#include "framework/core/transform_extensions.h"
#include "platform/reflect/reflect.h"
#include "tests/framework/core/core_fixture.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;
using engine::GameObject;
using engine::Vector3;

// The id tells which object a found component sits on.
class Marker : public engine::Component {
    CLOCKRUN_OBJECT_INLINE(Marker, engine::Component)
public:
    int id = 0;
};

class SceneHelpersTest : public CoreTest {
protected:
    // root
    //   a (tag X)          b
    //     a1 (tag X)         b1 (tag X, inactive)
    void SetUp() override {
        CoreTest::SetUp();
        root = &GameObject::Create("root");
        // Parents come before their children, since Find can only return objects that were already
        // created.
        for (auto [name, parent, tag] :
             {std::tuple{"a", "root", "X"}, {"a1", "a", "X"}, {"b", "root", "Untagged"}, {"b1", "b", "X"}}) {
            GameObject& o = GameObject::Create(name, &Find(parent).transform());
            o.SetTag(tag);
            // The id is the index the object is about to get: a 0, a1 1, b 2, b1 3. The root gets
            // 99 and is not in the list.
            o.AddComponent<Marker>().id = static_cast<int>(objects.size());
            objects.push_back(&o);
        }
        root->AddComponent<Marker>().id = 99;
        Find("b1").SetActive(false);
        Find("a1").SetLayer(4);
    }
    GameObject& Find(const std::string& name) {
        if (name == "root") return *root;
        for (GameObject* o : objects)
            if (o->name() == name) return *o;
        // An unknown name ends the test at once instead of returning a null that would fail later.
        throw std::runtime_error(name);
    }
    static std::vector<std::string> Names(const std::vector<GameObject*>& found) {
        std::vector<std::string> names;
        for (auto* o : found) names.push_back(o->name());
        return names;
    }

    GameObject* root = nullptr;
    std::vector<GameObject*> objects;
};

TEST_F(SceneHelpersTest, ChildSearchesAreDepthFirstAndSkipTheParent) {
    // The root gets the tag too, so its absence from the result proves that the parent is skipped.
    // The inactive b1 is still found.
    root->SetTag("X");
    EXPECT_EQ(Names(Extensions::GetChildsWithTag(root->transform(), "X")),
              (std::vector<std::string>{"a", "a1", "b1"}));
    EXPECT_EQ(Names(Extensions::GetChildsWithLayer(root->transform(), 4)), (std::vector<std::string>{"a1"}));
}

TEST_F(SceneHelpersTest, ComponentSearchesSeeActiveObjectsWithTheTag) {
    // This search includes the starting object and leaves out inactive ones. Filtering does not
    // keep the order: 99, 0, 1, 2 loses 99 and 2 and ends as 1, 0, so callers must not rely on
    // hierarchy order.
    auto tagged = Extensions::GetComponentsInChildrenWithTag<Marker>(*root->GetComponent<Marker>(), "X");
    std::vector<int> ids;
    for (auto* m : tagged) ids.push_back(m->id);
    // Found root, a, a1, b (b1 is inactive); the untagged root's place went to the last match.
    EXPECT_EQ(ids, (std::vector<int>{1, 0}));
    EXPECT_EQ(Extensions::GetComponentsInChildrenWithLayer<Marker>(*root->GetComponent<Marker>(), 4).size(),
              1u);
}

TEST_F(SceneHelpersTest, MaybeAccessorsAnswerEmptyForDestroyedObjects) {
    engine::Ref<engine::Component> marker(Find("a").GetComponent<Marker>());
    EXPECT_EQ(Extensions::MaybeGameObject(marker), &Find("a"));
    // The id of a is 0 and the fallback is -1, so the result shows that the function really ran.
    EXPECT_EQ((Extensions::Maybe(
                  engine::Ref<Marker>(Find("a").GetComponent<Marker>()), [](Marker& m) { return m.id; }, -1)),
              0);
    // The marker goes with its object, while the reference held above remains and must now answer
    // empty.
    engine::DestroyImmediate(&Find("a"));
    EXPECT_EQ(Extensions::MaybeGameObject(marker), nullptr);
    EXPECT_EQ(Extensions::MaybeTransform(marker), nullptr);
    EXPECT_EQ((Extensions::MaybeGetComponent<Marker>(marker)), nullptr);
}

TEST_F(SceneHelpersTest, WhereNotNullDropsEmptyAndDestroyedReferences) {
    std::vector<engine::Ref<GameObject>> refs{&Find("a"), nullptr, &Find("b")};
    // Destroyed after the list was built, so the third reference was valid once and is dead now.
    // It is dropped just like the null one.
    engine::DestroyImmediate(&Find("b"));
    const auto kept = Extensions::WhereNotNull(refs);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->name(), "a");
    // Compares objects by address, not by content.
    const auto& same = Utility::ReferenceEqualityComparer<GameObject>::Default();
    EXPECT_TRUE(same.Equals(root, root));
    EXPECT_FALSE(same.Equals(root, kept[0].Get()));
}

TEST_F(SceneHelpersTest, ComponentLookupsOverSequences) {
    GameObject& bare = GameObject::Create("bare");
    const std::vector<GameObject*> objs{&bare, &Find("b")};
    const auto found = Utility::LinqToScene::SelectComponent<Marker>(objs);
    ASSERT_EQ(found.size(), 2u);
    // An object without the component keeps its place as null, so results line up with the input
    // by index.
    EXPECT_EQ(found[0], nullptr);
    // Skips the bare object and returns the first component that exists.
    EXPECT_EQ(&Utility::LinqToScene::FirstComponent<Marker>(objs), Find("b").GetComponent<Marker>());
    EXPECT_EQ(Utility::LinqToScene::FirstComponentOrDefault<Marker>(std::vector<GameObject*>{&bare}),
              nullptr);
    // This variant returns a reference and cannot express "none", so it throws where the OrDefault
    // one gives null.
    EXPECT_THROW(Utility::LinqToScene::FirstComponent<Marker>(std::vector<GameObject*>{&bare}),
                 InvalidOperationError);
}

TEST_F(SceneHelpersTest, TransformInterpolationsClampAndReturnTheNewValue) {
    engine::Transform& t = Find("a").transform();
    t.SetLocalPosition({2, 0, 0});
    // Starts from the current position: halfway from 2 to 4 is 3. The new value is both applied
    // and returned.
    EXPECT_EQ(Extensions::LerpLocalPosition(t, {4, 0, 0}, 0.5f), Vector3(3, 0, 0));
    // A factor of 7 is limited to 1, so the move ends on the target and not past it.
    EXPECT_EQ(Extensions::LerpLocalPosition(t, {4, 0, 0}, 7), Vector3(4, 0, 0));
    Extensions::SetLocalPosY(t, 5);
    EXPECT_EQ(t.localPosition(), Vector3(4, 5, 0));
    // The step of 10 is larger than the distance of 5, so y stops at 0 and does not run on to -5.
    Extensions::MoveLocalYTowardsZero(t, 10);
    EXPECT_EQ(t.localPosition(), Vector3(4, 0, 0));
    // Raising the parent makes local and world positions differ, so the world helpers below cannot
    // pass by working in local space.
    root->transform().SetPosition({0, 10, 0});
    Extensions::SetWorldPosX(t, -1);
    EXPECT_EQ(t.position(), Vector3(-1, 10, 0));
    Extensions::ResetWorldPosRot(t);
    // World zero lies 10 below the parent, hence the local y of -10.
    EXPECT_EQ(t.localPosition(), Vector3(0, -10, 0));
    // The reset above also cleared the rotation, so half of the 90 degree turn is 45.
    const auto half = Extensions::SlerpLocalRotation(t, engine::Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(half.EulerAngles().y, 45, 1e-3);
}

class Config : public SingletonModule<Config> {
    CLOCKRUN_OBJECT_INLINE(Config, SingletonModule<Config>)
};

TEST(GenericAncestry, FindsTheClassTemplateByName) {
    const engine::TypeInfo* found = nullptr;
    // The template is looked up by its bare name, and the result is the concrete base with its
    // argument filled in.
    EXPECT_TRUE(Extensions::TryGetClosedGenericAncestorType(Config::StaticType(), "SingletonModule", found));
    EXPECT_EQ(found, &SingletonModule<Config>::StaticType());
    EXPECT_FALSE(
        Extensions::TryGetClosedGenericAncestorType(Config::StaticType(), "MultiInstanceModule", found));
    // A failed search clears the result, so the type found before does not linger.
    EXPECT_EQ(found, nullptr);
}

}  // namespace core_tests
