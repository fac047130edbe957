#pragma once
// Level records: what has to be loaded to play a level (a prefab template or a scene), its kind and
// the advertisements allowed around it. Designers edit them inside a level database asset.
#include <string>

#include "platform/core/enum_names.h"
#include "platform/data/lazy_asset.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Karrow::Common::LevelManagement {

enum class LevelType : int {
    Normal = 0,
    // Skipped by the automatic choice of the next level once the last level has been completed.
    Tutorial = 1,
    Bonus = 2,
};

enum class LevelAdRelation : int {
    NoAd = 0,
    NoInterstitial = 1,
    NoRewarded = 2,
    Default = 3,
};

class ILevel {
public:
    virtual ~ILevel() = default;

    virtual LevelType GetLevelType() const = 0;
    virtual std::string Name() const = 0;
    virtual LevelAdRelation GetLevelAdRelation() const = 0;
    // For the developer switches that block ads while the game runs; never saved.
    virtual void SetLevelAdRelation(LevelAdRelation relation) = 0;

    bool CanShowInter() const { return static_cast<unsigned>(GetLevelAdRelation()) - 2u < 2u; }
    bool CanShowRewarded() const { return (static_cast<int>(GetLevelAdRelation()) | 2) == 3; }
};

// A level whose content is a copy of a prefab template. The template is built when the level is
// first needed, not when the database is read: a game has many levels and plays one at a time.
class PrefabLevel : public ILevel {
public:
    static constexpr const char* kTypeName = "PrefabLevel";

    // The template, built now if it was not yet; null when the record names none. Throws
    // engine::DataError when the template's data is bad.
    engine::GameObject* Prefab() const { return prefab.Get(); }
    LevelType GetLevelType() const override { return levelType; }
    // The template's name; empty when the record names no template.
    std::string Name() const override {
        const engine::GameObject* root = Prefab();
        return root ? root->name() : std::string();
    }
    LevelAdRelation GetLevelAdRelation() const override { return levelAdRelation; }
    void SetLevelAdRelation(LevelAdRelation relation) override { levelAdRelation = relation; }

    static void Reflect(engine::TypeBuilder<PrefabLevel>& t);

    engine::LazyAsset<engine::GameObject> prefab;
    LevelType levelType = LevelType::Normal;
    LevelAdRelation levelAdRelation = LevelAdRelation::NoAd;
};

// A level whose content is a scene, named by its data path ("scenes/Forest.scene.json").
class SceneLevel : public ILevel {
public:
    static constexpr const char* kTypeName = "SceneLevel";

    const std::string& SceneReference() const { return sceneReference; }
    LevelType GetLevelType() const override { return levelType; }
    // The scene file's name without folder and extension: "Forest".
    std::string Name() const override;
    LevelAdRelation GetLevelAdRelation() const override { return levelAdRelation; }
    void SetLevelAdRelation(LevelAdRelation relation) override { levelAdRelation = relation; }

    static void Reflect(engine::TypeBuilder<SceneLevel>& t);

    std::string sceneReference;
    LevelType levelType = LevelType::Normal;
    LevelAdRelation levelAdRelation = LevelAdRelation::NoAd;
};

}  // namespace Tovrin::Karrow::Common::LevelManagement

CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::LevelManagement::LevelType, {0, "Normal"}, {1, "Tutorial"},
                    {2, "Bonus"})
CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::LevelManagement::LevelAdRelation, {0, "NoAd"},
                    {1, "NoInterstitial"}, {2, "NoRewarded"}, {3, "Default"})
