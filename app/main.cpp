#include <cstdio>

#include "app/app.h"
#include "app/command_line.h"
#include "app/presentation.h"
#include "platform/core/app_facts.h"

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
    }
    return app::Run(parsed.options, parsed.options.script.empty() ? nullptr : &script.script);
}
