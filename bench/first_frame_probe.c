/* Loaded into the game by bench_process_start (LD_PRELOAD) to see, from outside, when the window
 * shows its first frame: the first buffer swap writes the monotonic clock's nanoseconds to the file
 * $CLOCKRUN_FIRST_FRAME_FILE, then every swap goes on to SDL as usual. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Window SDL_Window;
typedef void (*SwapWindow)(SDL_Window*);

void SDL_GL_SwapWindow(SDL_Window* window) {
    static SwapWindow next = NULL;
    static int reported = 0;
    if (!next) next = (SwapWindow)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (!next) {
        /* The game loads SDL with its window module, privately, where RTLD_NEXT does not look. */
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (sdl) next = (SwapWindow)dlsym(sdl, "SDL_GL_SwapWindow");
    }
    /* Without SDL's own swap nothing was shown: no stamp, so the benchmark says no frame came. */
    if (!next) return;
    next(window);
    if (reported) return;
    reported = 1;
    const char* path = getenv("CLOCKRUN_FIRST_FRAME_FILE");
    FILE* file = path ? fopen(path, "w") : NULL;
    if (!file) return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    fprintf(file, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fclose(file);
}
