#include <cstdio>

#include "app/app.h"
#include "app/command_line.h"
#include "app/presentation.h"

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
    // For scripts: 0 when this build has a window (whether a display is there is theirs to check).
    if (parsed.options.hasWindowSupport) return app::HasWindowSupport() ? 0 : 1;
    return app::Run(parsed.options);
}
