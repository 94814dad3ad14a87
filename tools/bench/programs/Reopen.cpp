// The game in its window from its start until its installed questions serve, and ending soon after.

#include "Mark.h"
#include "Play.h"
#include "managers/Session.h"
#include "managers/quiz/QuestionsManager.h"
#include "platform/display/Shapes.h"

namespace vorbela {
namespace {

/// Beyond the questions' first opening, so that a late stall shows too.
constexpr Duration LINGER = 1s;

/// From the first configuration reply on, asks for a question in every frame until one comes, and keeps a dot
/// blinking so that every frame is drawn anew.
class Reopener final : public Group {
public:
    Reopener(Runtime& runtime, Context& context) : Group(runtime), context_(context) {
        blink(add<Rectangle>(Vec2{2, 2}), {.time = 200ms});
        every(FRAME_TIME, [this] { look(); });
    }

private:
    void look() {
        if (served_ || !context_.session.configData) {
            return;
        }
        if (!context_.questions.fetchScalataSingleQuestion().empty()) {
            served_ = true;
            marks::write(marks::QUESTIONS_SERVE);
            after(LINGER, [this] { context_.device.system.requestExit(); });
        }
    }

    Context& context_;
    bool served_ = false;
};

} // namespace
} // namespace vorbela

int main(int argc, char** argv) {
    return vorbela::playWatched<vorbela::Reopener>(argc, argv, "vorbela-reopen",
                                                   "Starts with the questions installed, for vorbela-bench.");
}
