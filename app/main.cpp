#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "app/command_line.h"
#include "app/presentation.h"
#include "platform/core/app_facts.h"
#include "platform/core/log.h"
#include "platform/runtime/restart.h"

namespace {
// In the environment of a game started again by a restart (the cheat menu's "clear"): the script
// line it goes on from, so no command of its script is played twice.
constexpr const char* kResumeScriptVariable = "CLOCKRUN_SCRIPT_RESUME_LINE";

// The commands from `line` on; none for 0 or a value that is not a line.
void KeepCommandsFrom(tools::script::InputScript& script, const char* line) {
    const int from = std::atoi(line);
    std::erase_if(script.commands,
                  [from](const tools::script::ScriptCommand& c) { return from <= 0 || c.line < from; });
}
}  // namespace

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "clockrun: %s\n\n%s", parsed.error.c_str(), app::Usage());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("clockrun %s\n", engine::AppFacts::version().c_str());
        return 0;
    }
    // For scripts: 0 when this build has a window (whether a display is there is theirs to check).
    if (parsed.options.hasWindowSupport) return app::HasWindowSupport() ? 0 : 1;
    // A script is read before anything starts: a bad one is a bad argument, named by its line.
    tools::script::ScriptParseResult script;
    if (!parsed.options.script.empty()) {
        script = tools::script::LoadInputScript(parsed.options.script);
        if (!script.error.empty()) {
            std::fprintf(stderr, "clockrun: %s\n", script.error.c_str());
            return 2;
        }
        if (const char* resume = std::getenv(kResumeScriptVariable)) KeepCommandsFrom(script.script, resume);
    }
    int resumeLine = 0;
    const int code =
        app::Run(parsed.options, parsed.options.script.empty() ? nullptr : &script.script, &resumeLine);
    if (!engine::Restart::Requested()) return code;
    // A fresh process with the same options: nothing of this run's memory survives, and the store
    // was wiped again after this run's shutdown.
    std::fprintf(stderr, "clockrun: restarting\n");
    engine::Log::SetFile("");
    std::fflush(nullptr);
    setenv(kResumeScriptVariable, std::to_string(resumeLine).c_str(), 1);
    execv("/proc/self/exe", argv);
    std::perror("clockrun: the restart failed");
    return 1;
}
