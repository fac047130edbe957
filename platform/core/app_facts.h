#pragma once
// Facts about the running application: the platform it runs on, its version (the CMake project
// version), whether it runs in an authoring editor (never here) or is a development build, and the
// frame rate it asks for. The app sets the development flag (--dev or a debug build); the windowed
// presenter honours the target frame rate. Tests may replace any fact; StaticReset restores them.
#include <string>

#include "platform/core/enum_names.h"
#include "platform/core/static_reset.h"

#ifndef CLOCKRUN_VERSION
#define CLOCKRUN_VERSION "0.0.0"
#endif

namespace engine {

// The operating targets an app can run on.
enum class RuntimePlatform : int {
    LinuxPlayer = 0,
    WindowsPlayer = 1,
    OSXPlayer = 2,
    Android = 3,
    IPhonePlayer = 4,
};

class AppFacts {
public:
    static RuntimePlatform platform() { return State().platform; }
    static const std::string& version() { return State().version; }
    static bool isEditor() { return false; }
    static bool isDevelopmentBuild() { return State().developmentBuild; }
    // Frames per second the app asks for; -1 lets the platform choose (vsync or as fast as it can).
    static int targetFrameRate() { return State().targetFrameRate; }

    static void SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
    static void SetDevelopmentBuild(bool development) { State().developmentBuild = development; }
    static void SetPlatform(RuntimePlatform platform) { State().platform = platform; }

private:
    struct Facts {
        RuntimePlatform platform = BuildPlatform();
        std::string version = CLOCKRUN_VERSION;
#ifdef NDEBUG
        bool developmentBuild = false;
#else
        bool developmentBuild = true;
#endif
        int targetFrameRate = -1;
    };
    static constexpr RuntimePlatform BuildPlatform() {
#if defined(__ANDROID__)
        return RuntimePlatform::Android;
#elif defined(__APPLE__)
        return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
        return RuntimePlatform::WindowsPlayer;
#else
        return RuntimePlatform::LinuxPlayer;
#endif
    }
    static Facts& State() {
        static Facts facts;
        static StaticResetRegistration reset{[] { facts = Facts{}; }};
        return facts;
    }
};

}  // namespace engine

CLOCKRUN_ENUM_NAMES(engine::RuntimePlatform, {0, "LinuxPlayer"}, {1, "WindowsPlayer"}, {2, "OSXPlayer"},
                    {3, "Android"}, {4, "IPhonePlayer"})
