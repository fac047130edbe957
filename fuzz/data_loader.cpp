// One game data file through the JSON reader and the object builder, as a scene or a prefab: any
// input either builds or is refused with a DataError, never a crash, a hang or a leak. References
// to assets and prefabs resolve against the game's data folder.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/data/json_file.h"
#include "platform/data/object_builder.h"
#include "platform/engine_types/register_engine_types.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        engine::RegisterEngineTypes();
        return true;
    }();
    (void)registered;
    static engine::Engine engine;

    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::Json file = engine::ParseJson(text, "fuzz.json");
        if (!file.is_object()) return 0;
        auto staging = std::make_unique<engine::SceneContents>();
        engine::ObjectBuilder builder("fuzz.json");
        if (file.contains("root")) {
            builder.Build(file["root"], *staging, nullptr);
        } else if (file.contains("objects") && file["objects"].is_array()) {
            for (const engine::Json& object : file["objects"]) builder.Build(object, *staging, nullptr);
        }
        builder.ResolveReferences();
    } catch (const engine::DataError&) {
    }
    return 0;
}
