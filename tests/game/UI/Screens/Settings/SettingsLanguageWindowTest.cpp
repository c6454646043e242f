// The language window: a button per catalogue language in its order, the tick
// on the preferred one, the arrows' glide, and a choice that stores the
// preference and asks for the new language's texts (the current one only closes).

#include "game/GameStartFixture.h"
#include "game/Localization/FakeLocalizationServices.h"

#include "Localization/GameLocalization.h"
#include "Static/Communities/CommunitiesData.h"
#include "UI/Screens/Settings/SettingsLanguageWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Builds a running game for one player with a three-language catalogue and a localization made
// over fake services, then drives the language window through its public calls. The tests read the
// window's scene nodes for labels and ticks, its scroll view for the velocity, and the player's
// settings and the fakes' records for what a choice led to. The locale and the localization are
// static state shared with other tests, so the constructor sets them and the destructor puts them
// back.
class SettingsLanguageWindowTest : public GameStartFixture {
protected:
    SettingsLanguageWindowTest()
    {
        BuildMainScene();
        UseSettings(Settings());
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        UseNetwork();
        Game::Static->CommunitiesData = std::make_shared<CommunitiesData>();
        Game::Static->CommunitiesData->Langs = {"en", "ru", "pt"};
        Game::Localization = std::make_shared<GameLocalization>(_services);
        const GameLocalization::Texts texts{{"language", "Language"}, {"language_en", "English"},
            {"language_ru", "Russian"}, {"language_pt", "Portuguese"}};
        // The texts are handed over directly, so nothing is asked of _services here and
        // MainFileRequests is still empty when a test makes its choice.
        Game::Localization->Load(&texts);
        GameLocalization::Locale = "en";
    }
    // The texts go before the services they were made with.
    ~SettingsLanguageWindowTest() override
    {
        Game::Localization.reset();
        GameLocalization::Locale = "en";
    }

    // Three frames run before the window is handed back, so tests look at nodes the game loop has
    // already passed over.
    SettingsLanguageWindow* Open()
    {
        SettingsLanguageWindow* window = SettingsLanguageWindow::Of();
        Frames(3);
        return window;
    }
    // EXPECT rather than ASSERT, because ASSERT's bare return does not compile in a function that
    // returns a value. A missing node is reported by its name.
    static engine::GameObject* Node(const SettingsLanguageWindow& window, std::string_view name)
    {
        engine::GameObject* node = WindowLayout::Node(window.GetGameObject(), name);
        EXPECT_NE(node, nullptr) << name;
        return node;
    }
    static std::string Label(const engine::GameObject& button)
    {
        return button.Find("text")->GetComponent<engine::Text>()->GetText();
    }
    static bool Ticked(const engine::GameObject& button) { return button.Find("icon")->ActiveSelf(); }
    // Reads the raw key, so it shows what was really stored. A player who has made no choice gives
    // "".
    static std::string StoredPreference() { return Game::User->Settings->Get<std::string>("preferred_language"); }

    FakeLocalizationServices _services;
};

TEST_F(SettingsLanguageWindowTest, EachCatalogueLanguageHasItsNamedButtonWithTheTickOnThePreferredOne)
{
    // The preference differs from the locale "en" set by the fixture, so a tick that followed the
    // locale would fail the test.
    Game::User->Settings->SetLangPref("ru");
    SettingsLanguageWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Node(*window, "header")->GetComponent<engine::Text>()->GetText(), "Language");
    const std::vector<std::string> labels{"English", "Russian", "Portuguese"};
    const auto content = Node(*window, "buttonsContent")->Children();
    // Ends the test on a wrong count, which keeps labels[i] below in range.
    ASSERT_EQ(content.size(), 3U);
    for (std::size_t i = 0; i < content.size(); ++i) {
        EXPECT_EQ(Label(*content[i]), labels[i]) << i;
        EXPECT_EQ(Ticked(*content[i]), content[i]->Name() == "ru") << content[i]->Name();
    }
    EXPECT_EQ(content[0]->Name(), "en") << "in the catalogue's order";
}

TEST_F(SettingsLanguageWindowTest, TheArrowsGlideTheListAtTheWindowsScrollSpeed)
{
    SettingsLanguageWindow* window = Open();
    ASSERT_NE(window, nullptr);
    engine::ScrollRect& scroll = *window->ScrollView();
    window->ScrollUp();
    // Up is the negative direction, at the default scrollSpeed of 1000. The speed is read at each
    // call, so the 300 set next already counts for ScrollDown.
    EXPECT_EQ(scroll.Velocity(), engine::Vector2(0, -1000));
    window->scrollSpeed = 300;
    window->ScrollDown();
    EXPECT_EQ(scroll.Velocity(), engine::Vector2(0, 300));
}

TEST_F(SettingsLanguageWindowTest, ANewLanguageIsStoredAndLoadedAndTheCurrentOneOnlyCloses)
{
    SettingsLanguageWindow* current = Open();
    ASSERT_NE(current, nullptr);
    current->OnLangChoose("en");
    EXPECT_TRUE(current->WasClose());
    EXPECT_EQ(StoredPreference(), "") << "the current locale is the preference already";
    EXPECT_TRUE(_services.MainFileRequests.empty());

    SettingsLanguageWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnLangChoose("pt");
    EXPECT_TRUE(window->WasClose());
    EXPECT_EQ(StoredPreference(), "pt");
    EXPECT_EQ(_services.MainFileRequests, std::vector<std::string>{"pt"});

    // "xx" is not in the catalogue's Langs. The preference is written all the same, and the player
    // gets a single info window.
    Open()->OnLangChoose("xx");
    EXPECT_EQ(StoredPreference(), "xx") << "stored as chosen, though the game does not offer it";
    ASSERT_EQ(_services.InfoWindows.size(), 1U);
    EXPECT_EQ(_services.InfoWindows[0].TextKey, "language_is_not_available");
}

} // namespace
