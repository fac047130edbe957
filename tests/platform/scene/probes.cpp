/*
 * Gives Recorder its reflection data and its counting Update, and holds the call list the tests
 * share.
 */
#include "tests/platform/scene/probes.h"

#include <stdexcept>

#include "platform/reflect/reflect.h"
#include "platform/reflect/type_registry.h"

namespace probes {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

CLOCKRUN_DEFINE_OBJECT(Recorder)

void Recorder::Reflect(engine::TypeBuilder<Recorder>& t) {
    // Fields left out here, such as runtimeCounter, are not copied by Instantiate.
    t.Field("label", &Recorder::label)
        .Field("throwInUpdate", &Recorder::throwInUpdate)
        .Field("other", &Recorder::other)
        .Field("peer", &Recorder::peer)
        .Method("Ping", &Recorder::Ping)
        .Method("Count", &Recorder::Count);
}

void Recorder::Update() {
    // Counted before the throw, so failed updates count too.
    ++updates;
    if (throwInUpdate) throw std::runtime_error("boom in " + label);
}

void RegisterProbes() { engine::TypeRegistry::Register<Recorder>(); }

}  // namespace probes
