// The support page: the form the settings window posts and what it does with
// the answer, and the page's messages, where only web addresses load and only
// plain store ids open; the back key and the keyboard's size scripts.

#include "game/GameStartFixture.h"
#include "support/FakeWeb.h"

#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/WebViewObject.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Settings/SettingsWindow.h"
#include "UI/Screens/Settings/SupportWebView.h"
#include "User/Support/UserSupport.h"
#include "User/UserSettings.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs the support flow against a fake web server: the settings window posts a form, and the html
// that comes back is shown in a web view over it. Other tests skip the post, show a page directly
// and send it messages, back presses and keyboard changes, then read what the view loaded, which
// scripts it ran and which store pages were asked for. The page lives as a root object of the
// active scene, so its absence there is how the tests see that it closed.
constexpr const char* DESK = "https://desk.test/support";
constexpr const char* PAGE = "<html><body>support</body></html>";

// Takes the place of the mobile platform and notes each store request instead of leaving the game.
// A request without a package name is noted as "".
class StorePages : public PlatformMobile {
public:
    void GoToStore(const std::optional<std::string>& packageName) override { Opened.push_back(packageName.value_or("")); }
    std::vector<std::string> Opened;
};

class SupportWebViewTest : public GameStartFixture {
protected:
    SupportWebViewTest()
    {
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        UseNetwork();
        // Posts go through the fake server's poster, so the answers are the ones a test serves for
        // DESK.
        Game::User->Support = std::make_shared<UserSupport>(nullptr, _web.Poster());
        Game::User->Support->SupportUrl = DESK;
        Game::User->Support->ProjectId = "farm";
        Game::User->Support->SecretKey = "k3y";
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Social->Network = "and_ru";
        Game::Mobile = Store = std::make_shared<StorePages>();
        // The size scripts carry the screen's size, so it is fixed here for the keyboard test to
        // compare exact numbers.
        engine::Screen::SetSize(720, 1280);
        if (engine::EventSystem::Current() == nullptr) {
            engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        }
        // Delivers the back key inside the Input phase of a frame, as a step of the running loop.
        // The flag is cleared before the press, so one request gives one press.
        _backHook = _application.AddHook(engine::FramePhase::Input, [this] {
            if (_pressBack) {
                _pressBack = false;
                engine::EventSystem::Current()->PressBack();
            }
        });
    }
    ~SupportWebViewTest() override { _backHook.Dispose(); }

    SettingsWindow* OpenSettings()
    {
        SettingsWindow::Of();
        Frames(2);
        return Windows->GetOpenWindow<SettingsWindow>();
    }
    // Depth first, starting with the node itself; the first match wins, and null means the name is
    // nowhere below.
    static engine::GameObject* Find(engine::GameObject& node, std::string_view name)
    {
        if (node.Name() == name) {
            return &node;
        }
        for (engine::GameObject* child : node.Children()) {
            if (engine::GameObject* found = Find(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    static SupportWebView* Page()
    {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            if (root->Name() == SupportWebView::OBJECT_NAME) {
                return root->GetComponent<SupportWebView>();
            }
        }
        return nullptr;
    }
    // A page shown straight, with a counter for the tutorial mark.
    SupportWebView& ShowPage()
    {
        auto& page = engine::GameObject::Create(std::string(SupportWebView::OBJECT_NAME)).AddComponent<SupportWebView>();
        // The callback stands where the settings window would mark the support tutorial as done,
        // and only counts the calls.
        page.ShowHtmlWebView(DESK, PAGE, [this] { ++TutorMarks; });
        Frames(1);
        return page;
    }
    // The first frame delivers the press in its Input phase, and the second leaves time for what
    // it caused before the test looks.
    void PressBack()
    {
        _pressBack = true;
        Frames(2);
    }

    test::FakeWeb _web;
    // The same object as Game::Mobile, kept under its own type so that tests can read Opened.
    std::shared_ptr<StorePages> Store;
    int TutorMarks = 0;

private:
    engine::Disposable _backHook;
    bool _pressBack = false;
};

TEST_F(SupportWebViewTest, TheSupportButtonPostsThePlayersFormAndShowsTheAnswerOverTheSettings)
{
    // These three are set before the window opens: the first gives tutor=1 in the form, the second
    // lang=de, and the third is the waiting answer whose alarm must be gone at the end.
    Game::User->Settings->SetWasStoryMapTutor(true);
    Game::User->Settings->SetLangPref("de");
    Game::User->Support->SetHasSupportResponse(true);
    _web.Serve(DESK, PAGE);
    SettingsWindow* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Find(window->GetGameObject(), "supportBtn")->ActiveSelf());

    Find(window->GetGameObject(), "supportBtn")->GetComponent<engine::Button>()->OnClick().OnNext({});
    Frames(2);
    // The body is compared as one string, so the order of the fields is checked too. The remaining
    // values are those the fixture gave to the player, the support data and the network.
    EXPECT_EQ(_web.Bodies(), std::vector<std::string>{"uid=u1&skey=k3y&sn=and_ru&project=farm&lang=de&tutor=1"});
    EXPECT_EQ(_web.Requests(), std::vector<std::string>{DESK});
    SupportWebView* page = Page();
    ASSERT_NE(page, nullptr);
    const WebViewObject* view = page->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Html(), PAGE);
    EXPECT_EQ(view->BaseUrl(), DESK);
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(view->ViewMargins().Bottom, 0);
    EXPECT_EQ(Windows->GetOpenWindow<SettingsWindow>(), window) << "the settings stay under the page";

    // Calls the view's message handler as the page would. Here the callback is the settings
    // window's own, so the mark ends up in the player's settings.
    view->InitOptions().OnMessage(R"(onSettReceive={"sp_tutor":1})");
    EXPECT_TRUE(Game::User->Settings->WasSupportTutor());
    EXPECT_FALSE(Find(window->GetGameObject(), "supportResponseAlarm")->ActiveSelf()) << "the answer was read";
}

TEST_F(SupportWebViewTest, TheFormLeavesOutWhatThePlayerLacksButNeverTheTutorial)
{
    Game::User->Support->SecretKey.clear();
    Game::User->Support->ProjectId.clear();
    Game::Social->Network.reset();
    Game::User->Settings->SetLangPref("en");
    // The secret key, the project and the network are empty or unset and their fields vanish. The
    // tutorial was never finished, yet it is sent as "0".
    const SettingsWindow::SupportParams expected = {{"uid", "u1"}, {"lang", "en"}, {"tutor", "0"}};
    EXPECT_EQ(SettingsWindow::GetSupportParams(), expected);
}

TEST_F(SupportWebViewTest, AFailedPostShowsTheErrorBoxAndAClosedWindowIgnoresTheAnswer)
{
    _web.Serve(DESK, "down", 500);
    SettingsWindow* window = OpenSettings();
    ASSERT_NE(window, nullptr);
    window->OnSupportClick();
    Frames(2);
    EXPECT_EQ(Page(), nullptr);
    auto* box = Windows->GetOpenWindow<InfoScreen>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Buttons().size(), 1U);
    // Closes the error box. The settings window has stayed open beneath it and is fetched again
    // for the second half.
    box->Click(0);
    Frames(2);

    _web.Serve(DESK, PAGE);
    // Hold keeps the answer back until LetGo, which makes room to close the window while its
    // request is still on the way.
    _web.Hold(DESK);
    window = Windows->GetOpenWindow<SettingsWindow>();
    ASSERT_NE(window, nullptr);
    window->OnSupportClick();
    window->Close();
    Frames(2);
    _web.LetGo(DESK);
    Frames(2);
    EXPECT_EQ(Page(), nullptr) << "the answer came after the window closed";
    EXPECT_EQ(Windows->GetOpenWindow<InfoScreen>(), nullptr);
}

TEST_F(SupportWebViewTest, PageMessagesLoadOnlyWebAddressesAndOpenOnlyPlainStoreIds)
{
    struct Case {
        const char* Message;
        std::vector<std::string> Loaded;
        std::vector<std::string> Stores;
        int Marks;
    };
    // Each case lists all that a message may cause, so an empty column means that nothing of the
    // kind happened. The web scheme is matched in either letter case and the address is loaded
    // unchanged. A store id with "&" in it is refused whole, not cut short. The tutorial mark
    // takes 1 or the string "2", but not 0, a word, an array or broken JSON.
    const Case cases[] = {
        {"onURL=https://desk.test/faq", {"https://desk.test/faq"}, {}, 0},
        {"onURL=HTTP://desk.test/faq", {"HTTP://desk.test/faq"}, {}, 0},
        {"onURL=file:///etc/passwd", {}, {}, 0},
        {"onURL=javascript:alert(1)", {}, {}, 0},
        {"onBanner=com.example.farm_2", {}, {"com.example.farm_2"}, 0},
        {"onBanner=com.example&referrer=x", {}, {}, 0},
        {"onBanner=", {}, {}, 0},
        {R"(onSettReceive={"sp_tutor":1})", {}, {}, 1},
        {R"(onSettReceive={"sp_tutor":"2"})", {}, {}, 1},
        {R"(onSettReceive={"sp_tutor":0})", {}, {}, 0},
        {R"(onSettReceive={"sp_tutor":"yes"})", {}, {}, 0},
        {R"(onSettReceive=[{"sp_tutor":1}])", {}, {}, 0},
        {"onSettReceive={", {}, {}, 0},
        {"onCloseNow", {}, {}, 0},
    };
    for (const Case& c : cases) {
        // The store and the counter are shared by all the cases, so both are emptied before each
        // one.
        Store->Opened.clear();
        TutorMarks = 0;
        SupportWebView& page = ShowPage();
        page.View()->SendFromPage(c.Message);
        EXPECT_EQ(page.View()->LoadedUrls(), c.Loaded) << c.Message;
        EXPECT_EQ(Store->Opened, c.Stores) << c.Message;
        EXPECT_EQ(TutorMarks, c.Marks) << c.Message;
        // Ends the page through its own message, so the next case starts with no page in the
        // scene.
        page.View()->SendFromPage("onClose");
        Frames(2);
        EXPECT_EQ(Page(), nullptr) << c.Message;
    }
}

TEST_F(SupportWebViewTest, TheBackKeyClosesTheViewOnlyUntilThePageHasLoaded)
{
    ShowPage();
    // No page has loaded yet that could handle the key, so the press closes the view itself.
    PressBack();
    EXPECT_EQ(Page(), nullptr);

    SupportWebView& page = ShowPage();
    // From here on the key belongs to the page: the view must stay and run "doBack();" exactly
    // once.
    page.View()->FinishLoading(DESK);
    Frames(1);
    page.View()->SetKeyboardVisible(false);
    PressBack();
    ASSERT_EQ(Page(), &page);
    const std::vector<std::string> scripts = page.View()->Scripts();
    EXPECT_EQ(std::count(scripts.begin(), scripts.end(), "doBack();"), 1);
}

TEST_F(SupportWebViewTest, KeyboardChangesSendBothSizeScripts)
{
    SupportWebView& page = ShowPage();
    WebViewObject& view = *page.View();
    view.FinishLoading(DESK);
    Frames(1);
    EXPECT_EQ(view.Scripts(), (std::vector<std::string>{"onSizeChange(0,0,720,1280);", "onSizeChange2(0,0,720,1280,0);"}))
        << "the keyboard starts as shown";
    view.SetKeyboardVisible(true, 400);
    Frames(1);
    view.SetKeyboardVisible(false);
    Frames(2);
    // Loading, showing and hiding the keyboard give two scripts each, six in all. With a keyboard
    // of 400 the first script carries the height left over, 1280 - 400 = 880, while the second
    // keeps the full 1280 and reports the keyboard by its last argument, 1.
    EXPECT_EQ(view.Scripts(),
        (std::vector<std::string>{"onSizeChange(0,0,720,1280);", "onSizeChange2(0,0,720,1280,0);",
            "onSizeChange(0,0,720,880);", "onSizeChange2(0,0,720,1280,1);", "onSizeChange(0,0,720,1280);",
            "onSizeChange2(0,0,720,1280,0);"}));

    // The script is sent after closing on purpose: the count has to stay at the six from above.
    page.OnClose();
    page.EvaluateJs("doBack();");
    EXPECT_EQ(view.Scripts().size(), 6U) << "no script after closing";
}

} // namespace
