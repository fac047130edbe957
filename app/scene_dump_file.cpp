/*
 * Gathers the run's state and the scene tree into one JSON object and puts it into a file.
 * WriteSceneDump calls DumpRun while its temporary file is open, so the values are those of the
 * moment of the call.
 */
#include "app/scene_dump_file.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/flow/menu_manager.h"
#include "platform/core/files.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_dump.h"
#include "platform/runtime/scene_manager.h"

namespace app {

engine::Json DumpRun() {
    using engine::Time;
    // Stays JSON null when there is no menu manager or no active menu.
    engine::Json menu = nullptr;
    if (auto* manager = Tovrin::Karrow::Common::MenuManager::Instance())
        if (const auto* open = manager->ActiveMenu())
            menu = {{"type", open->GetType().name}, {"path", engine::PathOf(*open)}};
    engine::Json dump = {{"frame", Time::frameCount()},
                         {"time", Time::timeAsDouble()},
                         {"unscaledTime", Time::unscaledTime()},
                         {"timeScale", Time::timeScale()},
                         {"openMenu", std::move(menu)}};
    // Merges the scene keys into the top level; a key present in both would take the value from
    // DumpScenes.
    dump.update(engine::DumpScenes(engine::Engine::Get().scenes()));
    return dump;
}

bool WriteSceneDump(const std::string& path, std::string* error) {
    // Written beside the target and renamed over it: a reader never sees half a dump.
    const std::string partial = path + ".partial";
    engine::MakeParentFolder(path);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // The replace handler swaps invalid UTF-8 in a name for a replacement character; the
        // default handler would throw.
        out << DumpRun().dump(2, ' ', false, engine::Json::error_handler_t::replace) << '\n';
        // The stream keeps earlier errors, so this one test also catches a failed open or write.
        // `error` must not be null.
        if (!out.flush()) {
            *error = "cannot write " + partial;
            std::remove(partial.c_str());
            return false;
        }
    }
    // The block above has closed the stream by now, so the whole text is in the file before it
    // takes the target's name.
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        *error = "cannot rename " + partial + " to " + path;
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace app
