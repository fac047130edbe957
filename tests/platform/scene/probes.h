#pragma once
// Small reflected components that record what the engine does to them, shared by the scene, runtime and data tests.
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"

namespace probes {

// Every lifecycle call, in order, as "name:Callback".
std::vector<std::string>& Calls();

class Recorder : public engine::Behaviour {
    CLOCKRUN_OBJECT(Recorder, engine::Behaviour)
public:
    std::string label = "r";
    int updates = 0;
    int fixedUpdates = 0;
    bool throwInUpdate = false;
    engine::Ref<engine::GameObject> other;      // designer field
    engine::Ref<Recorder> peer;                 // designer field
    int runtimeCounter = 0;                     // not a designer field: starts fresh in copies
    void Ping() { Calls().push_back(label + ":Ping"); }
    void Count(int n) { runtimeCounter += n; }
    static void Reflect(engine::TypeBuilder<Recorder>& t);

protected:
    void Awake() override { Calls().push_back(label + ":Awake"); }
    void OnEnable() override { Calls().push_back(label + ":OnEnable"); }
    void Start() override { Calls().push_back(label + ":Start"); }
    void Update() override;
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Calls().push_back(label + ":OnDisable"); }
    void OnDestroy() override { Calls().push_back(label + ":OnDestroy"); }
};

void RegisterProbes();

}  // namespace probes
