#pragma once

#include "ui/text/TextScrollbar.h"
#include "ui/text/effects/Deformation.h"
#include "ui/text/effects/InOutTransition.h"
#include "ui/text/effects/Marquee.h"
#include "ui/text/effects/SineAnimation.h"

namespace vorbela {

struct TextResources;

struct TextBackground {
    Picture picture;
    /// Around the glyphs.
    Vec2 margin;
    float alpha = 1;
    Vec2 offset;
};

/// A bitmap text: one small image for each character. `TextEngine::CreateText` makes one.
///
/// Changing a setting redraws it, which makes every glyph anew: what a caller did to the glyphs is lost, and
/// effects stop unless they ask to restart.
class FXText : public Group {
public:
    FXText(Runtime& runtime, TextResources& resources, TextOptions options);

    /// Does nothing more than store the wrap width when the text is the same.
    void setText(std::string text, std::optional<float> wrapWidth = {});
    const std::string& getText() const { return options_.text; }
    /// Swaps the glyphs' pictures in place when there is one for each byte; otherwise it is `setText`.
    void updateChars(const std::string& text);

    void changeFont(std::string_view fontName);
    void setOrigin(Align x, VerticalAlign y);
    void setTextFlow(Align flow) { setProperty(&TextOptions::textFlow, flow); }
    void setFontSize(float fontSize);
    void addDropShadow(Vec2 offset, float shadowAlpha);
    /// These two keep the glyphs.
    void setColor(Color color) { repaint(color, std::nullopt); }
    void setColor(Color from, Color to, Gradient::Direction way = Gradient::Direction::Left) {
        repaint(from, Gradient{from, to, way});
    }

    /// Both spacings go back to the charset's, unless `edit` sets them.
    void setProperties(const std::function<void(TextOptions&)>& edit);

    template <class T>
    void setProperty(T TextOptions::*field, std::type_identity_t<T> value) {
        change([&](TextOptions& options) { options.*field = std::move(value); });
    }

    template <class T>
    const T& getProperty(T TextOptions::*field) const {
        return options_.*field;
    }

    /// Lines are counted from 1, visible or not.
    int getNumLines() const { return static_cast<int>(layout_.lines.size()); }
    std::optional<std::string> getLine(int number) const;
    std::optional<float> getLineWidth(int number) const;
    float maxLineWidth() const { return layout_.maxLineWidth; }

    /// Scales a text that is wider than this down, keeping the middle of its height in place.
    void shrinkToFit(float width);

    int getScroll() const { return options_.startLine; }
    int getMaxScroll() const { return layout_.maxScroll; }
    void setScroll(float line);
    void scroll(float lines) { setScroll(static_cast<float>(getScroll()) + lines); }
    void setVisibleLines(int startLine, int linesToShow);

    /// In drawing order. They last until the next redraw.
    const std::vector<FXChar*>& glyphs() const { return glyphs_; }
    void redraw();

    void applyInOutTransition(InOutEffect effect);
    void startInOutTransition();
    void stopInOutTransition();
    void removeInOutTransition();
    bool transitionActive() const { return inOut_.active(); }

    void applyAnimation(const AnimEffect& effect);
    void startAnimation();
    void stopAnimation();
    void removeAnimation();

    void applyDeform(const DeformEffect& effect);
    void removeDeform();

    /// Takes the place of every other effect. `speed` is the distance for each frame.
    void startMarquee(std::size_t visibleBytes, float speed, std::optional<float> startX = {});
    void stopMarquee() { marquee_.stop(); }

    void addBackground(TextBackground background);
    void removeBackground();
    void addScrollbar(ScrollbarOptions options);
    void removeScrollbar();
    /// Until the next redraw.
    void hideScrollbar() { setScrollbarVisible(false); }
    void showScrollbar() { setScrollbarVisible(true); }

    std::optional<Caption> caption() const override { return Caption{Caption::Kind::Text, shown_}; }

private:
    void change(const std::function<void(TextOptions&)>& edit);
    void repaint(Color color, const std::optional<Gradient>& gradient);
    void makeGlyphs(const Charset& charset);
    void restartEffects(const Charset& charset);
    void playInOut();
    void inOutDone();
    float showMarqueeBytes(const std::string& bytes);
    void layOutDecorations();
    void setScrollbarVisible(bool shown);

    TextResources& resources_;
    TextOptions options_;
    TextLayout layout_;
    /// Differs from the stored text after glyphs were swapped in place.
    std::string shown_;

    Node& backgroundGroup_;
    Node& glyphGroup_;
    Node& originMarker_;
    std::vector<FXChar*> glyphs_;
    std::optional<TextBackground> background_;
    NodeRef<TextScrollbar> scrollbar_;

    std::optional<InOutEffect> inOutEffect_;
    std::optional<AnimEffect> animEffect_;
    std::optional<DeformEffect> deformEffect_;
    InOutTransition inOut_;
    SineAnimation animation_;
    Marquee marquee_;
};

} // namespace vorbela
