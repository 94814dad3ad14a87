// The least that a game can do: open the game's window and the sound device, and draw one picture. It links
// SDL alone, so its picture comes from memory and not from a decoder.

#include <SDL.h>

#include <cstdlib>

namespace {

constexpr int WIDTH = 960;
constexpr int HEIGHT = 640;

void openSoundDevice() {
    const SDL_AudioSpec format{.freq = 44'100, .format = AUDIO_S16SYS, .channels = 1, .samples = 1024};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_PauseAudioDevice(SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0), 0);
    }
}

void drawPicture(SDL_Renderer* renderer) {
    SDL_Surface* const picture = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 20, 40, 120));
    SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, picture), nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

} // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* const window =
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        SDL_Log("cannot open a window: %s", SDL_GetError());
        return EXIT_FAILURE;
    }
    openSoundDevice();
    drawPicture(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    return EXIT_SUCCESS;
}
