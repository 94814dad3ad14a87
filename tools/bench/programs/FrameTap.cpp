// Preloaded into a program, this marks each frame that it shows. So the game is measured as it ships, and in
// the same way as the floor.

#include "Mark.h"

#include <SDL.h>
#include <dlfcn.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(::dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    // OpenGL may only have noted the orders, and off screen it would not even start on them.
    if (SDL_GL_GetCurrentContext() != nullptr) {
        reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
    }
    vorbela::marks::write(vorbela::marks::FRAME);
}
