#pragma once

#include "managers/spare/AvatarCatalog.h"
#include "platform/display/Node.h"

namespace vorbela {

/// A player's figure: a stack of tinted pictures, all of one size and centred on its origin.
class Avatar : public Group {
public:
    /// Which colour of a palette.
    enum class Pick { First, Any };

    static constexpr Vec2 PICTURE_SIZE{205, 333};

    /// Starts with no item at all. The catalogue must outlive it.
    Avatar(Runtime& runtime, const AvatarCatalog& catalog, std::optional<std::string> name, Gender gender);

    const std::optional<std::string> name;
    const Gender gender;

    const std::map<AvatarCategory, int>& items() const { return items_; }
    /// A colour outlives its item, and passes to the next one of the category.
    const std::map<AvatarCategory, Color>& tints() const { return tints_; }
    /// By a category's name, with "back" behind it for the far side. Null when there is no such layer.
    Node* layer(std::string_view layerName) const;

    /// Replaces what the category wore. False, with nothing changed, when the catalogue has no such item.
    bool addItem(AvatarCategory category, int index);
    void removeItem(AvatarCategory category);
    /// The head's colour passes to the body, the nose and the mouth, and the hair's to the eyebrows.
    void tint(AvatarCategory category, Color color);
    /// Does nothing for a category without a palette.
    void tintFromPalette(AvatarCategory category, Pick pick);
    /// A category in which nothing fits is left empty.
    void randomize();
    /// Wears a top, a bottom and shoes.
    bool isComplete() const;

    /// Writes NAME.png and NAME_face.png to the documents folder; the main figure's NAME is "avatar". Fails
    /// for a name that is no plain file name.
    [[nodiscard]] bool save(bool asMain) const;

private:
    void addPicture(AvatarCategory category, const std::string& layerName, const std::string& suffix);
    void paintLayer(std::string_view layerName, Color color) const;
    void coverUnderwear(AvatarCategory category, bool covered);

    const AvatarCatalog& catalog_;
    std::map<std::string_view, Node*> layers_;
    Node* nude_ = nullptr;
    std::map<AvatarCategory, int> items_;
    std::map<AvatarCategory, Color> tints_;
};

} // namespace vorbela
