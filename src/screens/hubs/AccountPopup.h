#pragma once

#include "screens/PopupScene.h"

namespace vorbela {

/// Shows the player's two accounts, and offers a login with each that is missing.
class AccountPopup final : public PopupScene {
public:
    explicit AccountPopup(Context& context) : PopupScene(context, 100ms) {}

private:
    struct Account {
        const char* title;
        /// Absent until the player has logged in.
        std::optional<std::string> name;
        std::string loginFrame;
        int reward;
        std::function<void()> login;
    };

    void build() override;
    void entered() override;
    void dismissed() override;

    Account palvessaAccount() const;
    Account facebookAccount() const;
    void renderAccount(Node& row, const Account& account);
    void addName(Node& row, const Account& account) const;
    void addLogin(Node& row, const Account& account);
};

} // namespace vorbela
