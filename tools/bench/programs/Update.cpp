// The game in its window, taking the update of the questions that its server offers at the start, and ending
// when the update has ended.

#include "Mark.h"
#include "Play.h"
#include "platform/display/Shapes.h"

namespace vorbela {
namespace {

constexpr std::string_view OFFER = "Procedi";
constexpr std::string_view WAIT = "Per favore attendi mentre è in corso lo scaricamento delle domande";

/// For the watcher to read the memory that the program took, before it ends.
constexpr Duration LINGER = 1s;

/// Presses the offer's button, and keeps a dot blinking so that every frame is drawn anew.
class Updater final : public Group {
public:
    Updater(Runtime& runtime, Context& context) : Group(runtime), context_(context) {
        blink(add<Rectangle>(Vec2{2, 2}), {.time = 200ms});
        every(FRAME_TIME, [this] { look(); });
    }

private:
    void look() {
        const auto sights = context_.stage.look(context_.stage.system());
        const auto shown = [&sights](std::string_view words) {
            return std::ranges::find(sights, words, [](const auto& sight) { return sight.caption.words; });
        };
        if (const auto offer = shown(OFFER); !pressed_ && offer != sights.end()) {
            pressed_ = true;
            marks::write(marks::UPDATE_BEGINS);
            context_.stage.touch(Touch::Phase::Began, offer->center);
            context_.stage.touch(Touch::Phase::Ended, offer->center);
        } else if (pressed_ && !ended_ && shown(OFFER) == sights.end() && shown(WAIT) == sights.end()) {
            ended_ = true;
            marks::write(shown("Errore") == sights.end() ? marks::UPDATE_ENDS : marks::UPDATE_FAILS);
            after(LINGER, [this] { context_.device.system.requestExit(); });
        }
    }

    Context& context_;
    bool pressed_ = false;
    bool ended_ = false;
};

} // namespace
} // namespace vorbela

int main(int argc, char** argv) {
    return vorbela::playWatched<vorbela::Updater>(
        argc, argv, "vorbela-update", "Takes the questions that the server offers, for vorbela-bench.");
}
