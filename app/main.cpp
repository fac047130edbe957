#include <cstdio>

#include "app/app.h"
#include "app/command_line.h"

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
    if (parsed.options.hasWindowSupport) return 1;  // no windowed presenter in this build yet
    return app::Run(parsed.options);
}
