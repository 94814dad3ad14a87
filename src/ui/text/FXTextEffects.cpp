// The effects and decorations of a bitmap text. FXText.cpp holds its settings and its drawing.

#include "ui/text/FXText.h"

#include "ui/text/TextResources.h"

namespace vorbela {

// Runs at the end of each redraw. A deformation is applied again every time, because the new
// glyphs come without it, and before the moving effects start. Those start only if they ask for
// it.
void FXText::restartEffects(const Charset& charset) {
    if (deformEffect_) {
        applyDeformation(*deformEffect_, {glyphs_, charset, options_.text.size(), layout_.maxLineWidth});
        resources_.progress("Glowmark: PROCESSED DEFORMATION (TYPE: {})", deformEffect_->index());
    }
    if (inOutEffect_ && inOutEffect_->restartOnChange == true) {
        playInOut();
    }
    if (animEffect_ && animEffect_->restartOnChange) {
        startAnimation();
    }
}

void FXText::applyInOutTransition(InOutEffect effect) {
    inOut_.reset();
    inOutEffect_ = std::move(effect);
    if (inOutEffect_->startNow) {
        playInOut();
    }
    resources_.progress("FXText:applyTransition(): APPLIED IN-OUT TRANSITION.");
}

void FXText::startInOutTransition() {
    playInOut();
    resources_.progress("FXText:startInOutTransition(): STARTED IN-OUT TRANSITION.");
}

void FXText::stopInOutTransition() {
    inOut_.stop();
    resources_.progress("FXText:stopInOutTransition(): STOPPED IN-OUT TRANSITION.");
}

void FXText::removeInOutTransition() {
    inOut_.reset();
    inOutEffect_.reset();
    resources_.progress("FXText:removeInOutTransition(): REMOVED IN-OUT TRANSITION.");
}

void FXText::playInOut() {
    // Without an effect this does nothing and reports nothing, unlike startAnimation, which
    // reports a fault.
    if (inOutEffect_) {
        inOut_.start(*inOutEffect_, [this] { inOutDone(); });
    }
}

void FXText::inOutDone() {
    // A copy, because the listener may give the text another effect.
    const InOutEffect effect = inOutEffect_.value_or(InOutEffect());
    if (effect.onComplete) {
        effect.onComplete();
    }
    // Removal wins over looping, and nothing touches the text after it.
    if (effect.autoRemoveText) {
        remove();
    } else if (effect.loop) {
        // Brings the glyphs back to their laid-out state for the next round.
        redraw();
        // When the effect restarts on change, the redraw above has already started it through
        // restartEffects, and playing it here would start it twice.
        if (effect.restartOnChange == false) {
            playInOut();
        }
    }
}

void FXText::applyAnimation(const AnimEffect& effect) {
    stopAnimation();
    animEffect_ = effect;
    if (effect.startNow) {
        startAnimation();
    }
    resources_.progress("FXText:applyAnimation(): STARTED ANIMATION.");
}

void FXText::startAnimation() {
    if (!animEffect_) {
        resources_.fault("FXText:startAnimation(): NO ANIMATION DEFINED. USE applyAnimation() FIRST.");
        return;
    }
    // The flag is copied into the callback, so the animation ends as it was started even if
    // animEffect_ has been replaced or cleared by then.
    animation_.start(*animEffect_, [this, removes = animEffect_->autoRemoveText] {
        if (removes) {
            remove();
        }
    });
    resources_.progress("FXText:startAnimation(): STARTED ANIMATION.");
}

void FXText::stopAnimation() {
    // Only the message depends on this test. Each redraw comes through here, and an idle text
    // should not report a stop.
    if (animation_.running()) {
        resources_.progress("FXText:stopAnimation(): STOPPED ANIMATION.");
    }
    animation_.stop();
}

void FXText::removeAnimation() {
    stopAnimation();
    if (animEffect_) {
        animEffect_.reset();
        resources_.progress("FXText:removeAnimation(): REMOVED ANIMATION.");
    }
}

void FXText::applyDeform(const DeformEffect& effect) {
    deformEffect_ = effect;
    // The redraw does the deforming, through restartEffects. Since it starts from new glyphs, a
    // second deformation replaces the first instead of adding to it.
    redraw();
    resources_.progress("FXText:applyDeform(): APPLIED DEFORMATION (TYPE: {}).", effect.index());
}

void FXText::removeDeform() {
    deformEffect_.reset();
    redraw();
    resources_.progress("FXText:removeDeform(): REMOVED DEFORMATION.");
}

void FXText::startMarquee(std::size_t visibleBytes, float speed, std::optional<float> startX) {
    // Forces a single unwrapped line that starts at the left. Nothing is redrawn at this point;
    // the options take effect with the next redraw, which showMarqueeBytes brings about.
    options_.originX = Align::Left;
    options_.startLine = options_.linesToShow = 1;
    options_.wrapWidth = 0;
    deformEffect_.reset();
    removeAnimation();
    removeInOutTransition();

    // The whole line is copied out first, because showMarqueeBytes overwrites options_.text. While
    // the marquee runs, getText therefore gives only the bytes last shown.
    std::string line = options_.text;
    // A line break left in the text would push part of it onto a second line, and only one is
    // shown.
    std::erase(line, NEW_LINE_CHAR);
    marquee_.start(std::move(line), visibleBytes, speed,
                   [this](const std::string& bytes) { return showMarqueeBytes(bytes); });
    // Shifts the glyph group and not the text itself, whose own position is stored in the options
    // and stays as the caller set it.
    glyphGroup_.position.x = startX.value_or(0);
    resources_.progress("FXText:startMarquee(): MARQUEE STARTED.");
}

float FXText::showMarqueeBytes(const std::string& bytes) {
    // Not setText, which would stop the very marquee that is calling.
    setProperty(&TextOptions::text, bytes);
    const Charset* charset = resources_.find(options_.fontName);
    const CharEntry* first = charset && !bytes.empty() ? charset->entry(bytes.front()) : nullptr;
    // The drawn width of the first byte with its spacing: 10 wide with a spacing of 2 at a scale
    // of 0.5 gives 6. An empty text, or a byte that the charset does not cover, gives 0.
    return first ? (first->size.x + options_.charSpacing.value_or(charset->charSpacing)) * charset->scale : 0;
}

void FXText::addBackground(TextBackground background) {
    background_ = std::move(background);
    redraw();
    resources_.progress("FXText:addBackground(): BACKGROUND ADDED.");
}

void FXText::removeBackground() {
    background_.reset();
    // The glyphs do not depend on the background, so emptying its group is enough and no redraw is
    // needed.
    backgroundGroup_.removeChildren();
}

void FXText::addScrollbar(ScrollbarOptions options) {
    if (!options.button) {
        resources_.fault("FXText:addScrollbar(): NO SCROLLBUTTON IMAGE SPECIFIED.");
        return;
    }
    // Both values are read before the options are moved into the scrollbar below. Those left out
    // keep what the text already has.
    options_.startLine = options.startLine.value_or(options_.startLine);
    options_.linesToShow = options.linesToShow.value_or(options_.linesToShow);
    scrollbar_.remove();
    // The callback reads linesToShow when it is called, so a later change of that number counts.
    // It leads to a redraw, as any scrolling does.
    scrollbar_ = add<TextScrollbar>(std::move(options),
                                    [this](int line) { setVisibleLines(line, options_.linesToShow); });
    // Also gives the new scrollbar its first layout, through layOutDecorations.
    redraw();
    resources_.progress("Glowmark.addScrollbar(): SCROLLBAR ADDED.");
}

void FXText::removeScrollbar() {
    if (scrollbar_) {
        scrollbar_.remove();
        redraw();
        resources_.progress("Glowmark.removeScrollbar(): SCROLLBAR REMOVED.");
    }
}

void FXText::setScrollbarVisible(bool shown) {
    if (scrollbar_) {
        scrollbar_->visible = shown;
    }
}

void FXText::layOutDecorations() {
    // Comes before the background, whose width may include the scrollbar's reach.
    if (scrollbar_) {
        scrollbar_->layOut(glyphGroup_.bounds(), layout_, options_);
    }
    if (!background_) {
        return;
    }
    const Rect glyphs = glyphGroup_.bounds();
    const Vec2 margin = background_->margin;
    const float rightOfLines = scrollbar_ ? scrollbar_->reach() : margin.x;
    // A fixed width counts without its margins: 300 with a margin of 10 gives 320. Otherwise the
    // longest line decides: 200 with the same margin gives 220, or 240 if a scrollbar reaches 30.
    const Vec2 extent{options_.fixedWidth > 0 ? options_.fixedWidth + 2 * margin.x
                                              : margin.x + layout_.maxLineWidth + rightOfLines,
                      (options_.fixedHeight > 0 ? options_.fixedHeight : glyphs.height) + 2 * margin.y};
    // This runs on each redraw, so the earlier image has to go or they would pile up.
    backgroundGroup_.removeChildren();
    auto& image = backgroundGroup_.addAt<Image>(glyphs.topLeft() - margin + background_->offset,
                                                background_->picture, extent);
    image.anchor = anchors::TOP_LEFT;
    image.alpha = background_->alpha;
}

} // namespace vorbela
