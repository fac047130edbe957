#pragma once
// Components that do one thing at a moment of their life chosen in data (creation, each enable,
// or the first frame), and DestroyOnInit, which removes its object at that moment.
#include "platform/core/enum_names.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::Common {

enum class ComponentInitEventType : int { Awake = 0, OnEnable = 1, Start = 2 };

class InitActionMonoBehaviour : public engine::Behaviour {
    CLOCKRUN_OBJECT(InitActionMonoBehaviour, engine::Behaviour)
public:
    ComponentInitEventType actionTime = ComponentInitEventType::Start;

    // Runs exactly at actionTime: once on Awake or Start, on every enable for OnEnable.
    virtual void PerformAction() = 0;

    static void Reflect(engine::TypeBuilder<InitActionMonoBehaviour>& t);

protected:
    // Subclasses that override these call the base first.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};

class DestroyOnInit : public InitActionMonoBehaviour {
    CLOCKRUN_OBJECT(DestroyOnInit, InitActionMonoBehaviour)
public:
    bool immediate = false;  // at once, instead of at the end of the frame

    void PerformAction() override;
    static void Reflect(engine::TypeBuilder<DestroyOnInit>& t);
};

}  // namespace Tovrin::Karrow::Common

CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::ComponentInitEventType, {0, "Awake"}, {1, "OnEnable"},
                    {2, "Start"})
