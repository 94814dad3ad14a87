// Preloaded into a program, this marks each frame that it shows. So the game is measured as it ships, and in
// the same way as the floor.

#include "Mark.h"

#include <dlfcn.h>

extern "C" void SDL_RenderPresent(struct SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(::dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    vorbela::marks::write(vorbela::marks::FRAME);
}
