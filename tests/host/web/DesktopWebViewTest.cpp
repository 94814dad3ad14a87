/*
 * Shows small pages from a temporary folder in the web view and checks the texts on screen, the
 * addresses asked for and the address reached. open() writes page.html and binds a callback that
 * records each request and refuses only "no:". Taps, typed text and keys go through the fake host,
 * while the fake network answers or fails a web address when the test says so.
 */
#include "host/web/DesktopWebView.h"

#include "platform/data/Files.h"
#include "support/FakeHost.h"

namespace vorbela::host {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Rect FRAME{0, 56, 480, 264};
constexpr auto ERROR_TEXT = "Impossibile aprire la pagina.";
constexpr auto MISSING = "Compila questo campo.";
// The block of 900 pixels is taller than FRAME's 264, so "Fine" starts out of view. The space in
// "pass word" shows that field names are escaped as well as values.
constexpr auto FORM = R"(<form action="next.html">
    <label for="u">Chi</label> <input id="u" name="user" required>
    <input name="pass word" type="password" placeholder="Segreto"> <button>Vai</button></form>
    <div style="height: 900px"></div><a href="end.html">Fine</a>)";

struct WebPages : testing::Test, FakeHost {
    // The name is joined to the folder as it stands, so "../secret.html" lands beside pages and
    // not in it.
    void put(const std::string& name, std::string_view html) const {
        ASSERT_TRUE(writeFile(pages / name, html));
    }

    void open(std::string_view html) {
        put("page.html", html);
        view.open("page.html", FRAME, scope.bind([this](PageRequest& request) {
            requests.push_back(request.address);
            request.refused = request.address == "no:";
        }));
    }

    void type(std::string text) { runtime.events().raise(TextInputEvent{std::move(text)}); }
    void press(KeyEvent::Key key) { runtime.events().raise(KeyEvent{key}); }

    TempFolder folder;
    std::filesystem::path pages = folder.path() / "pages";
    // Members are initialised in the order of their declaration: the folder has to exist before
    // files and view are built on it.
    bool made = std::filesystem::create_directory(pages);
    Sandbox files{pages, documents.path(), temporary.path()};
    DesktopWebView view{stage, files, network};
    Scope scope{runtime};
    std::vector<std::string> requests;
};

TEST_F(WebPages, FollowsLinksUntilOneIsRefused) {
    put("second.html", R"(<p>Seconda <b>pagina</b> <a href="no:">Basta</a></p>)");
    open(R"(<div style="margin: 60px"><p>Vai <i><a href="second.html?a=1">alla seconda</a></i></p></div>)");

    // Text beside a link is not part of it, so this tap asks for nothing.
    tapOn("Vai");
    EXPECT_THAT(requests, IsEmpty());
    tapOn("alla seconda");
    // The request keeps "?a=1", while the address reached is the file without its query.
    EXPECT_EQ(view.address(), "second.html");
    EXPECT_THAT(texts(), ElementsAre("Seconda", "pagina", "Basta"));

    tapOn("Basta");
    EXPECT_THAT(requests, ElementsAre("second.html?a=1", "no:"));
    // Refusing a request closes the whole view, not just the link.
    EXPECT_EQ(view.address(), std::nullopt);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(WebPages, ReadsNothingOutsideTheResources) {
    // The file does exist, so an error below comes from where it is and not from its absence.
    put("../secret.html", "Segreto");
    const std::string path = folder.path() / "secret.html";
    // A step upwards, the same behind "./", an absolute path and a file address all lead to the
    // secret; the last two are a missing file and the folder itself.
    for (const std::string& address : {std::string("../secret.html"), std::string("./../secret.html"), path,
                                       "file://" + path, std::string("missing.html"), std::string(".")}) {
        open("<a href=\"" + address + "\">Apri</a>");
        tapOn("Apri");
        EXPECT_THAT(texts(), ElementsAre(ERROR_TEXT)) << address;
    }
}

TEST_F(WebPages, LoadsAWebAddressUnlessThePageHasClosedMeanwhile) {
    const auto follow = [this] {
        open(R"(<a href="https://example.invalid/news?id=2">Notizie</a>)");
        tapOn("Notizie");
    };
    follow();
    EXPECT_EQ(network.answer("<h1>Novità</h1>").url, "https://example.invalid/news?id=2");
    EXPECT_THAT(texts(), ElementsAre("Novità"));

    follow();
    network.fail();
    EXPECT_THAT(texts(), ElementsAre(ERROR_TEXT));

    follow();
    // The answer comes after the close and must not bring the page back.
    view.close();
    network.answer("<h1>Novità</h1>");
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(WebPages, SubmitsAFormByKeyboardOnceItsRequiredFieldIsFilled) {
    open(FORM);
    tapOn("Segreto");
    type("a&b=è +x");
    // Takes the "x" away again, leaving "a&b=è +" in the password field.
    press(KeyEvent::Key::Backspace);
    press(KeyEvent::Key::Enter);
    // Enter submits nothing while "user" is empty, but moves the focus there, so "Noè" goes into
    // that field.
    EXPECT_THAT(requests, IsEmpty());

    type("Noè");
    press(KeyEvent::Key::Tab);
    // Added to what the password field already holds, which makes "a&b=è +%".
    type("%");
    press(KeyEvent::Key::Tab);
    type("lost on the button");
    press(KeyEvent::Key::Enter);
    // Values go out as UTF-8 bytes in percent form: "è" becomes %C3%A8, a space %20 and not "+",
    // and a typed "+" %2B.
    EXPECT_THAT(requests, ElementsAre("next.html?user=No%C3%A8&pass%20word=a%26b%3D%C3%A8%20%2B%25"));
    EXPECT_EQ(view.address(), "next.html");
}

TEST_F(WebPages, SaysWhichRequiredFieldIsEmptyUntilItIsFilled) {
    open(FORM);
    tapOn("Segreto");
    type("x");
    tapOn("Vai");
    EXPECT_THAT(requests, IsEmpty());
    ASSERT_THAT(texts(), Contains(MISSING));
    // Just below the empty field, which has the focus now.
    const float below = find(MISSING).value().y - find("input:user").value().y;
    EXPECT_THAT(below, testing::AllOf(testing::Gt(10), testing::Lt(50)));
    // The first letter takes the notice away, with no need to submit again.
    type("A");
    EXPECT_THAT(texts(), AllOf(Contains("A"), Not(Contains(MISSING))));

    press(KeyEvent::Key::Backspace);
    tapOn("Vai");
    EXPECT_THAT(texts(), Contains(MISSING));
    // Left alone, the notice goes by itself within this time.
    wait(6s);
    EXPECT_THAT(texts(), Not(Contains(MISSING)));
}

TEST_F(WebPages, PointsAtAnEmptyFieldFromWhereItHidesNoLabel) {
    // The block of 60 pixels leaves room for a notice above the field.
    const std::string start =
        R"(<form action="next.html"><button>Vai</button><div style="height: 60px"></div>)";
    constexpr auto LABEL_ABOVE = R"(<label for="a" style="display: block">Su</label>)";
    constexpr auto FIELD = R"(<input id="a" name="a" required style="display: block">)";
    constexpr auto LABEL_BELOW =
        R"(<label for="b" style="display: block">Giù</label><input id="b" name="b">)";
    struct Case {
        std::string page;
        /// How far the notice's words may stand below the middle of the field.
        float least;
        float most;
    };
    // Distances grow downwards. With a label above, the notice stands below the field; with one
    // below, it stands above; between two labels it covers the field itself, within 5 of its
    // middle.
    for (const auto& [page, least, most] : std::vector<Case>{
             {start + LABEL_ABOVE + FIELD, 10, 50},
             {start + FIELD + LABEL_BELOW, -50, -10},
             {start + LABEL_ABOVE + FIELD + LABEL_BELOW, -5, 5},
         }) {
        SCOPED_TRACE(page);
        open(page + "</form>");
        tapOn("Vai");
        ASSERT_THAT(texts(), Contains(MISSING));
        EXPECT_THAT(find(MISSING).value().y - find("input:a").value().y,
                    AllOf(testing::Gt(least), testing::Lt(most)));
    }
}

TEST_F(WebPages, KeepsWhatWasTypedThroughAResizeAndScrollsToTheFocus) {
    open(FORM);
    // A tap on the label gives the focus to the field it is for.
    tapOn("Chi");
    type("An");
    // Comes in the middle of the word: both the text and the focus must survive, or "na" would not
    // complete "Anna".
    view.setFrame({20, 56, 440, 200});
    type("na");
    EXPECT_THAT(texts(), ElementsAre("Chi", "Vai", "Anna", "Segreto"));

    // From "user" the focus passes to the password, the button and then the link, which scrolls
    // everything else out of view.
    for (int step = 0; step < 3; ++step) {
        press(KeyEvent::Key::Tab);
    }
    EXPECT_THAT(texts(), ElementsAre("Fine"));
    press(KeyEvent::Key::Enter);
    EXPECT_THAT(requests, ElementsAre("end.html"));
}

} // namespace
} // namespace vorbela::host
