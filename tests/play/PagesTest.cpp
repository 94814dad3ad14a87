/*
 * Opens the login, help and linked pages inside the game and checks what they draw, send, open
 * outside and leave behind. A reader reaches the login page through the menu, as a player does, or
 * opens it directly through the page manager, which lets a loop begin with a newly opened page. An
 * open page has an address, and that address is gone once a command has ended the page; the title
 * bar is checked apart from it, through the texts. Rewards are compared with the coins held before
 * the login.
 */
#include "managers/GameManager.h"
#include "managers/HTMLPagesManager.h"
#include "platform/scenes/SceneManager.h"
#include "play/support/Phone.h"
#include "ui/Navigation.h"

namespace vorbela {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr auto LOGIN_PAGE = "html/login_palvessa.html";
constexpr auto LOGIN_TITLE = "Palvessa Login";
constexpr auto HELP_TITLE = "Come si gioca";
// Eleven characters, among them some that separate or escape the fields of a form, a space, and a
// letter that takes two bytes in UTF-8.
constexpr auto PASSWORD = "p&ss=è +50%";

/// A player who knows the way to the pages.
struct Reader : Phone {
    using Phone::Phone;

    // Empty when no page is shown, which is how the tests tell that a command has closed it.
    std::optional<std::string> page() const { return game().device.webView.address(); }

    // Takes the way of a player who is not logged in yet: only then does the play key lead to the
    // account popup. The page is left open.
    void startAtLoginPage() {
        start();
        waitFor(scenes::MENU);
        tapOn("btn_play");
        waitFor(scenes::ACCOUNT);
        tapOn("btn_palvessa_login");
        wait(1s);
    }

    void openLoginPage() const { game().pages.openPage(LOGIN_PAGE, LOGIN_TITLE); }

    // Typing names no field, so the tap before it decides where the text goes. Nothing is sent
    // yet.
    void fillIn(const std::string& name, const std::string& password) const {
        tapOn("input:username");
        host().type(name);
        tapOn("input:password");
        host().type(password);
    }

    // Needs the login page to be open already. The second at the end gives the server's answer
    // time to be shown.
    void logIn(const std::string& name, const std::string& password) const {
        fillIn(name, password);
        tapOn("ACCEDI");
        wait(1s);
    }
};

struct Pages : testing::Test {
    TestServer server;
    Reader anna{server};
};

TEST_F(Pages, LogInWithWhatWasTypedAndRewardItOnce) {
    anna.startAtLoginPage();
    const auto coins = anna.data().getCoins();
    anna.fillIn("Niccolò", PASSWORD);
    EXPECT_THAT(anna.texts(), IsSupersetOf({LOGIN_TITLE, "Niccolò", "•••••••••••"}));
    // The typed password contains "ss=", so finding that in the description of the screen would
    // mean that it shows the password in plain text.
    EXPECT_THAT(anna.drive().look().dump(), AllOf(HasSubstr(LOGIN_PAGE), Not(HasSubstr("ss="))));

    anna.tapOn("ACCEDI");
    // The page closes with the tap itself; the welcome comes only with the answer.
    EXPECT_EQ(anna.page(), std::nullopt);
    anna.waitFor(scenes::ALERT);
    EXPECT_THAT(anna.texts(), AllOf(Contains(HasSubstr("Benvenuto Niccolò!")), Not(Contains(LOGIN_TITLE))));
    // & becomes %26, = becomes %3D, the two bytes of è become %C3%A8, the space %20, + %2B and %
    // %25. The last & shows that another field follows, so the password was not cut.
    EXPECT_THAT(server.requests("login"), ElementsAre(HasSubstr("password=p%26ss%3D%C3%A8%20%2B50%25&")));
    EXPECT_EQ(anna.data().getCoins(), coins + GameManager::MONEY_FOR_PALVESSA_LOGIN);

    // The second login succeeds as well, but the coins stay at the sum reached by the first: the
    // reward is remembered through the restart.
    anna.restart();
    anna.openLoginPage();
    anna.logIn("Niccolò", PASSWORD);
    EXPECT_THAT(anna.texts(), Contains("Login Effettuata"));
    EXPECT_EQ(anna.data().getCoins(), coins + GameManager::MONEY_FOR_PALVESSA_LOGIN);
    EXPECT_THAT(anna.warnings, IsEmpty());
}

TEST_F(Pages, TellOfAWrongPasswordAndPayNothing) {
    anna.startAtLoginPage();
    // Makes the account with its password, so that the second phone meets a name that exists and
    // gets only the password wrong.
    anna.logIn("anna", PASSWORD);

    Reader bruno(server, 2);
    bruno.startAtLoginPage();
    const auto coins = bruno.data().getCoins();
    bruno.logIn("anna", "sbagliata");
    EXPECT_EQ(bruno.dialog().text, "Nome utente o password errati.");
    EXPECT_EQ(bruno.user().palvessaUser, std::nullopt);
    EXPECT_EQ(bruno.data().getCoins(), coins);
}

TEST_F(Pages, PointAtAnEmptyFieldWithoutHidingALabelOrAKey) {
    anna.startAtLoginPage();
    // With no name the notice is for the first field, with "anna" typed it is for the password, so
    // both of its places are measured.
    for (const std::string name : {"", "anna"}) {
        SCOPED_TRACE(name);
        anna.openLoginPage();
        anna.tapOn("input:username");
        anna.host().type(name);
        anna.tapOn("ACCEDI");
        // The pointer is used on the next line, so the test has to stop here if the notice was not
        // drawn.
        Node* words = anna.nodeOf("Compila questo campo.");
        ASSERT_NE(words, nullptr);
        // The parent is measured because it takes in the box around the words and not the words
        // alone.
        const Rect notice = words->parent()->screenBounds();
        for (const char* label : {"Nome utente", "Password", "images/html/key_red.png", "ANNULLA",
                                  "images/html/key_green.png", "ACCEDI", "Password dimenticata?"}) {
            EXPECT_TRUE(notice.intersected(anna.nodeOf(label)->screenBounds()).empty()) << label;
        }
    }
    EXPECT_THAT(server.requests("login"), IsEmpty());
}

TEST_F(Pages, EndWithEveryCommandAndOpenTheBroadcastersPages) {
    anna.options.settings.pages = {"https://a.invalid", "https://b.invalid", "https://c.invalid"};
    anna.start();
    const Settings& settings = anna.options.settings;
    // Registration gets the platform at the end of its address, the two other links are opened as
    // they are set, and ANNULLA and X only close the page.
    const std::map<std::string, std::vector<std::string>> opens{
        {"REGISTRATI", {settings.registerURL() + "android"}},
        {"Password dimenticata?", {settings.forgetURL()}},
        {"Segnala un problema", {settings.segnalazioniURL()}},
        {"ANNULLA", {}},
        {"X", {}},
    };
    for (const auto& [control, addresses] : opens) {
        SCOPED_TRACE(control);
        anna.openLoginPage();
        anna.tapOn(control);
        // Taking the addresses also empties the list, so that a pass is compared with what its own
        // control has opened.
        EXPECT_EQ(anna.host().takeOpenedUrls(), addresses);
        EXPECT_EQ(anna.page(), std::nullopt);
        EXPECT_THAT(anna.texts(), Not(Contains(LOGIN_TITLE)));
    }
    EXPECT_THAT(server.requests("login"), IsEmpty());

    // Shows that the ending follows the platform at the time of the tap: the same key now asks for
    // "ios".
    anna.game().session.isAndroid = false;
    anna.openLoginPage();
    anna.tapOn("REGISTRATI");
    EXPECT_THAT(anna.host().takeOpenedUrls(), ElementsAre(settings.registerURL() + "ios"));
}

TEST_F(Pages, FollowOrdinaryLinksUnderTheBarAndRefuseTheViewsOwnAddresses) {
    anna.start();
    // Published empty at first, only to learn the address, which the link in the page has to
    // contain. Later calls replace what is served there.
    const std::string address = server.publish({});
    server.publish({.status = 200, .body = fmt::format("<a href=\"{}\">Avanti</a>", address)});
    anna.game().pages.openPage(address, "Prova");
    anna.wait(1s);
    // Changed before the tap, so that following the link to the same address brings a page that
    // can be told from the first.
    server.publish({.status = 200, .body = "<a href=\"about:blank\">Vuota</a>"});
    anna.tapOn("Avanti");
    anna.wait(1s);
    EXPECT_THAT(anna.texts(), IsSupersetOf({"Prova", "Vuota"}));

    // The view refuses this address and shows no page any more, yet the bar with its title stays
    // until X is tapped.
    anna.tapOn("Vuota");
    EXPECT_EQ(anna.page(), std::nullopt);
    EXPECT_THAT(anna.texts(), Contains("Prova"));
    anna.tapOn("X");
    EXPECT_THAT(anna.texts(), Not(Contains("Prova")));
}

TEST_F(Pages, TellThePlayerWhatThereIsInPlaceOfAPageThatIsNotSet) {
    anna.startAtLoginPage();
    // Title of the alert and a part of its text for each control, with the page addresses left
    // unset.
    const std::map<std::string, std::pair<std::string, std::string>> told{
        {"REGISTRATI", {"Registrati", "al primo accesso il tuo account viene creato"}},
        {"Password dimenticata?", {"Password dimenticata", "non è disponibile"}},
        {"Segnala un problema", {"Segnala un problema", "non sono disponibili"}},
    };
    for (const auto& [control, alert] : told) {
        SCOPED_TRACE(control);
        anna.openLoginPage();
        anna.tapOn(control);
        EXPECT_EQ(anna.dialog().title, alert.first);
        // The player is told what is missing without a word about an address.
        EXPECT_THAT(anna.dialog().text, AllOf(HasSubstr(alert.second), Not(HasSubstr("indirizzo"))));
        anna.press("OK");
    }
    EXPECT_THAT(anna.host().takeOpenedUrls(), IsEmpty());

    // As the text says, the first login with a new name makes the account.
    anna.openLoginPage();
    anna.logIn("Nuova", "segreta");
    EXPECT_EQ(anna.user().palvessaUser, "Nuova");
}

TEST_F(Pages, TeachTheGameFromTheCreditsToTheLastLine) {
    anna.start();
    anna.waitFor(scenes::MENU);
    anna.tapOn("btn_info");
    anna.waitFor(scenes::CREDITS);
    anna.tapOn("COME SI GIOCA");
    EXPECT_THAT(anna.usage(), IsSupersetOf({"credits", "openHelp"}));

    std::vector<std::string> read = anna.texts();
    // Only what is on the screen can be read, so the texts are gathered after each swipe. The
    // limit of 20 makes a page without its last key fail instead of scrolling forever.
    for (int swipe = 0; swipe < 20 && !anna.find("HO CAPITO"); ++swipe) {
        anna.host().swipe({240, 300}, {240, 100});
        std::ranges::copy(anna.texts(), std::back_inserter(read));
    }
    EXPECT_THAT(read, IsSupersetOf({HELP_TITLE, "La partita", "La scalata", "Gli aiuti", "Le sfide",
                                    "L’energia", "Gli obiettivi"}));
    anna.host().swipe({240, 300}, {240, 100});
    anna.tapOn("HO CAPITO");
    EXPECT_EQ(anna.page(), std::nullopt);
    EXPECT_THAT(anna.warnings, IsEmpty());
}

TEST_F(Pages, ReplaceEachOtherAndKeepTouchesAndTheBackKeyFromTheScreenBelow) {
    anna.start();
    anna.waitFor(scenes::MENU);
    // The places are noted while the menu is uncovered, since the later taps must go to these
    // points whatever is drawn above them.
    const Vec2 info = anna.find("btn_info").value();
    const Vec2 play = anna.find("btn_play").value();
    const auto objects = anna.host().stage().objectCount();

    // Called with no page open, where it has to change nothing.
    anna.game().pages.removeBar();
    anna.openLoginPage();
    anna.game().navigation.helpAction();
    // The help has taken the place of the login page, so one press of the back key is enough
    // below.
    EXPECT_THAT(anna.texts(), AllOf(Contains(HELP_TITLE), Not(Contains(LOGIN_TITLE))));

    anna.host().tap(info);
    anna.host().tap(play);
    anna.back();
    // A tap that reached the menu would have opened the credits or the account popup.
    EXPECT_EQ(anna.game().scenes.overlayName(), "");
    EXPECT_EQ(anna.dialog().title, "");
    // The same count as before the pages: neither of them has left an object on the stage.
    EXPECT_EQ(anna.host().stage().objectCount(), objects);

    // With the page gone the key reaches the menu again, which asks about quitting.
    anna.back();
    EXPECT_EQ(anna.dialog().title, "Uscita");
}

} // namespace
} // namespace vorbela
