#pragma once
// Stand-ins for two framework-core helpers that level management needs before the core offers them:
// the level name of an index and the base of components that act once at a chosen moment of their
// life. Kept minimal and behind their own namespace so the core's versions can replace them.
#include <string>

#include "platform/reflect/enum_names.h"
#include "platform/scene/behaviour.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common::LevelManagement::StandIn {

// "Level_3" for index 3.
inline std::string GetLevelName(int levelIndex) {
    return engine::Format("Level_{0}", levelIndex);
}

enum class ComponentInitEventType : int {
    Awake = 0,     // once, when the component is created
    OnEnable = 1,  // every time it becomes enabled
    Start = 2,     // once, on its first frame
};

// Calls PerformAction exactly at the moment its actionTime names.
class InitActionMonoBehaviour : public engine::Behaviour {
    CLOCKRUN_OBJECT(InitActionMonoBehaviour, engine::Behaviour)
public:
    ComponentInitEventType actionTime = ComponentInitEventType::Start;

    static void Reflect(engine::TypeBuilder<InitActionMonoBehaviour>& t);

protected:
    virtual void PerformAction() = 0;

    void Awake() override { ActIf(ComponentInitEventType::Awake); }
    void OnEnable() override { ActIf(ComponentInitEventType::OnEnable); }
    void Start() override { ActIf(ComponentInitEventType::Start); }

private:
    void ActIf(ComponentInitEventType moment) {
        if (actionTime == moment) PerformAction();
    }
};

}  // namespace Tovrin::Karrow::Common::LevelManagement::StandIn

CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::LevelManagement::StandIn::ComponentInitEventType, {0, "Awake"},
                    {1, "OnEnable"}, {2, "Start"})
