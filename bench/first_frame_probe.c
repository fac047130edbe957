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
    if (next) next(window);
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
