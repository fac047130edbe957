#include "platform/sdl/alsa_messages.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace engine::sdl {

#if defined(__linux__)
namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAlsaMessages() {
    // The same library SDL loads for its ALSA driver; kept loaded, since SDL may call it at any time.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaMessage);
}

#else

void SilenceAlsaMessages() {}

#endif

}  // namespace engine::sdl
