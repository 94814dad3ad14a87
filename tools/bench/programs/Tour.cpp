// The game in its window, led twice through every screen and then left alone on the hub.

#include "Mark.h"
#include "Play.h"
#include "ui/Navigation.h"

namespace vorbela {
namespace {

constexpr Duration GLANCE = 500ms;
/// Long enough for a match to ask its first question.
constexpr Duration MATCH_OPENING = 8s;
/// For the hub to come to rest, and then to be watched.
constexpr Duration SETTLING = 3s;
constexpr Duration REST = 10s;

/// It shows nothing itself, and is on the stage so as to end with it.
class Tour final : public Group {
public:
    Tour(Runtime& runtime, Context& context) : Group(runtime), context_(context) {
        context.scenes.goTo(scenes::MENU, {}, SceneEffect::None);
        planRound();
        returning_ = true;
        planRound();
        plan(GLANCE, [this] { context_.navigation.helpAction(); });
        plan(SETTLING, [this] { context_.pages.closePage(); });
        plan(REST, [] { marks::write(marks::REST_BEGINS); });
        plan(0s, [] { marks::write(marks::REST_ENDS); });
    }

private:
    void planRound() {
        visit(scenes::CHALLENGE_HUB);
        visit(scenes::SELECT_FRIEND);
        visit(scenes::SOLO_GAME);
        watchMatch();
        visit(scenes::SCALATA_GAME);
        watchMatch();
        visit(scenes::MENU);
        visit(scenes::HUB);
        peek(scenes::ALERT, {.title = "Vorbela", .text = "Buon divertimento!"});
        peek(scenes::ACCOUNT);
        for (const SceneId<> id : {scenes::COIN_STORE, scenes::DAILY_OBJECTIVE, scenes::OBJECTIVES_STORE,
                                   scenes::STATS, scenes::SETTINGS, scenes::CREDITS}) {
            peek(id);
        }
        peek(scenes::ENERGY_STORE);
    }

    template <class Params>
    void visit(SceneId<Params> id) {
        enter([this, id] { context_.scenes.goTo(id, {}, SceneEffect::None); });
    }

    template <class Params>
    void peek(SceneId<Params> id, Params params = {}) {
        enter([this, id, params] { context_.scenes.showOverlay(id, params, OverlayEffect::None); });
        plan(GLANCE / 5, [this] { context_.scenes.hideOverlay(OverlayEffect::None); });
    }

    void enter(const std::function<void()>& show) {
        plan(GLANCE, [show, returning = returning_] {
            if (returning) {
                marks::write(marks::RETURN);
            }
            show();
        });
    }

    /// The player agrees to whatever a dialog says.
    void watchMatch() {
        plan(returning_ ? GLANCE : MATCH_OPENING, [&stage = context_.stage] {
            for (const auto& [caption, center] : stage.look(stage.system())) {
                if (caption.words == "OK") {
                    stage.touch(Touch::Phase::Began, center);
                    stage.touch(Touch::Phase::Ended, center);
                }
            }
        });
    }

    void plan(Duration stay, std::function<void()> step) {
        after(std::exchange(planned_, planned_ + stay), std::move(step));
    }

    Context& context_;
    /// The embedded server has answered by then.
    Duration planned_ = 2s;
    bool returning_ = false;
};

} // namespace
} // namespace vorbela

int main(int argc, char** argv) {
    return vorbela::playWatched<vorbela::Tour>(argc, argv, "vorbela-tour",
                                               "Shows every screen of Vorbela, for vorbela-bench to watch.");
}
