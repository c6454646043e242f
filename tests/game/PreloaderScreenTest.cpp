/*
 * Drives the loading screen through its life: progress, labels, error messages, splash,
 * background, rotating tips and the final fade. The screen is built from its own template under
 * the fixture's canvas, and time passes only through Frame and Seconds, so waits are exact to a
 * frame. Initialize begins each load and resets what the last one left, except the tips not yet
 * shown, which carry over. Locale, localization and the picture source are static and are restored
 * after each test. A separate fixture renders the screen without a window and checks pixels.
 */
#include "PreloaderScreen.h"

#include "game/FakePreloaderPictures.h"
#include "game/Localization/FakeLocalizationServices.h"
#include "game/SceneUiFixture.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "PreloaderAtlasController.h"
#include "UI/ControlElements/ButtonText.h"

#include "engine/io/AppFolders.h"
#include "engine/io/Settings.h"
#include "engine/json/Parser.h"
#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Looks at the widget's own active flag, not at its parents'. A null widget counts as not shown.
bool Shown(const engine::Component* widget)
{
    return widget != nullptr && widget->GetGameObject().ActiveSelf();
}

class PreloaderScreenTest : public SceneUiFixture {
protected:
    // The settings, folder and pictures are in place before the screen is created, because
    // Initialize looks up a stored background through them.
    PreloaderScreenTest()
    {
        engine::Settings::Configure(_folder.Path());
        PreloaderAtlasController::SetPersistentFolder(_folder.Path());
        PreloaderAtlasController::SetPictures(Pictures);
        Root = &engine::Template("PreloaderScreen", &PreloaderScreen::BuildTemplate).Instantiate(Canvas);
        Screen = Root->GetComponent<PreloaderScreen>();
    }

    ~PreloaderScreenTest() override
    {
        PreloaderAtlasController::SetPictures(nullptr);
        GameLocalization::Locale = "en";
        Game::Localization.reset();
    }

    // Tips "preloader_<n>" show "tip <n>" for each n given.
    void UseTips(const std::vector<int>& numbers)
    {
        GameLocalization::Texts texts;
        for (int number : numbers) {
            texts.emplace("preloader_" + std::to_string(number), "tip " + std::to_string(number));
        }
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
        // showTips is the switch set before Initialize. ShowTips, with a capital, is a separate
        // member that the tests read to see whether the rotation is still going.
        Screen->showTips = true;
    }

    // The sample's main texts of the locale; false when the file does not read.
    bool UseSampleTexts(const std::string& locale)
    {
        std::ifstream file(engine::AppFolders::RepositoryData() / "sample" / "static" / ("lang_main_" + locale + ".json"));
        // A file that cannot be opened reads as an empty string, so it is caught below as text
        // that does not parse.
        auto json = engine::json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
        if (!json || !json->is_object()) {
            return false;
        }
        GameLocalization::Texts texts;
        for (const auto& [key, text] : json->items()) {
            texts.emplace(key, text.get<std::string>());
        }
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
        return true;
    }

    std::string TipText() const { return Screen->text->GetText(); }
    // Counts the tips of the current pass not yet drawn, or 0 before there is a pass. With ten
    // tips it is 9 right after the first Initialize.
    std::size_t TipsLeft() const { return Screen->ViewSet ? Screen->ViewSet->size() : 0; }

    std::shared_ptr<FakePreloaderPictures> Pictures = std::make_shared<FakePreloaderPictures>();
    engine::GameObject* Root = nullptr;
    PreloaderScreen* Screen = nullptr;

private:
    ScratchFolder _folder;
    FakeLocalizationServices _services;
};

// Within one load the highest value written wins: 60 then 40 stays at 60, and -5 does not go below
// the starting 0. Initialize starts the next load from 0, so the cases do not affect each other.
// The labels show a percentage, while the bar runs from 0 to 1, so 60 appears as 0.6.
TEST_F(PreloaderScreenTest, ProgressNeverMovesBackDuringALoad)
{
    struct Case {
        std::vector<int> Writes;
        int Shown;
    };
    const std::vector<Case> cases{
        {{40}, 40},
        {{60, 40}, 60},
        {{10, 90, 30, 100}, 100},
        {{-5}, 0},
    };
    for (const Case& test : cases) {
        Screen->Initialize(false);
        for (int value : test.Writes) {
            Screen->SetProgress(value);
        }
        std::string expected = std::to_string(test.Shown) + "%";
        EXPECT_EQ(Screen->Progress(), test.Shown);
        EXPECT_EQ(Screen->progressText->GetText(), expected);
        EXPECT_EQ(Screen->textLoader->GetText(), expected);
        EXPECT_FLOAT_EQ(Screen->ProgressBar->Value(), static_cast<float>(test.Shown) / 100.0f);
    }
    Screen->Initialize(false);
    EXPECT_EQ(Screen->progressText->GetText(), "0%");
    EXPECT_FLOAT_EQ(Screen->ProgressBar->Value(), 0.0f);
}

TEST_F(PreloaderScreenTest, InitializeResetsTheLabelsAndLooks)
{
    Screen->Initialize(false);
    Screen->SetUID("4711");
    Screen->SetGroup(3);
    EXPECT_EQ(Screen->uid->GetText(), "Uid: 4711");
    EXPECT_EQ(Screen->version->GetText(), Game::AppVersion + " (3)");

    // Each item is moved away from its starting state first, so that the second Initialize has
    // something to undo.
    Screen->cheatText->SetText("cheats");
    Screen->OnConnectionError([] {}, QueryErrorType::Network, "");
    Screen->logoRu->SetActive(true);
    Screen->microsoftBack->GetGameObject().SetActive(true);
    Screen->Initialize(false);
    EXPECT_EQ(Screen->uid->GetText(), "");
    EXPECT_EQ(Screen->version->GetText(), Game::AppVersion);
    EXPECT_EQ(Screen->cheatText->GetText(), "");
    EXPECT_FALSE(Shown(Screen->btnReload.Get()));
    EXPECT_TRUE(Screen->logoNormal->ActiveSelf());
    EXPECT_FALSE(Screen->logoRu->ActiveSelf());
    EXPECT_TRUE(Shown(Screen->back.Get()));
    EXPECT_FALSE(Shown(Screen->microsoftBack.Get()));
}

TEST_F(PreloaderScreenTest, ErrorTextsFollowTheLocaleWithEnglishForOthers)
{
    struct Case {
        bool Version;
        std::string Locale;
        std::string Description;
        std::string Button;
    };
    // "de" and "zh" stand for locales without texts of their own, which get the English ones.
    const std::vector<Case> cases{
        {false, "ru", "Проверьте интернет подключение и попробуйте снова", "Обновить"},
        {false, "en", "Make sure your network connection is active and try again", "Refresh"},
        {false, "pt", "Erro na rede. Por favor, conecte-se à Internet.", "Atualizar"},
        {false, "de", "Make sure your network connection is active and try again", "Refresh"},
        {true, "ru", "Необходимо обновить игру до последней версии!", "Обновить"},
        {true, "en", "Thanks for farming with us! Please update to the latest version to get the best new features.",
            "Update"},
        {true, "pt",
            "Obrigado por cultivar conosco! Atualize para a última versão para obter as melhores novas funcionalidades.",
            "Atualizar"},
        {true, "zh", "Thanks for farming with us! Please update to the latest version to get the best new features.",
            "Update"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Locale + (test.Version ? " version" : " connection"));
        Screen->Initialize(false);
        // The locale changes after Initialize and still decides the texts, so they are chosen when
        // the error is shown.
        GameLocalization::Locale = test.Locale;
        if (test.Version) {
            Screen->OnVersionError();
        } else {
            // The description passed in must not appear; the screen shows its own text for the
            // locale instead.
            Screen->OnConnectionError([] {}, QueryErrorType::Server, "not shown");
        }
        EXPECT_EQ(Screen->text->GetText(), test.Description);
        EXPECT_EQ(Screen->btnReload->Text(), test.Button);
        EXPECT_TRUE(Shown(Screen->text.Get()));
        EXPECT_TRUE(Shown(Screen->textLoader.Get()));
        EXPECT_TRUE(Shown(Screen->btnReload.Get()));
        EXPECT_FALSE(Shown(Screen->ProgressBar.Get()));
        EXPECT_FALSE(Shown(Screen->progressText.Get()));
        EXPECT_FALSE(Screen->ShowTips);
    }
}

TEST_F(PreloaderScreenTest, TheRefreshButtonShowsTheProgressAgainBeforeReloading)
{
    Screen->Initialize(false);
    int reloads = 0;
    bool progressShownFirst = false;
    Screen->OnConnectionError(
        [&] {
            ++reloads;
            // The widgets are checked inside the callback, because that is the moment when the
            // progress must already be back and the error hidden. A check after the click could
            // not tell the order.
            progressShownFirst = Shown(Screen->ProgressBar.Get()) && Shown(Screen->progressText.Get()) &&
                                 !Shown(Screen->text.Get()) && !Shown(Screen->textLoader.Get()) &&
                                 !Shown(Screen->btnReload.Get());
        },
        QueryErrorType::Network, "");
    Frame();

    ASSERT_TRUE(engine::UiDriver::Click(*Root, "btnReload"));
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(progressShownFirst);
}

// A connection error leaves a reload action on the button. The version error that follows must
// take it away, so a click neither reloads nor hides the message.
TEST_F(PreloaderScreenTest, TheVersionErrorReplacesTheRefreshAndStaysOnScreen)
{
    Screen->Initialize(false);
    int reloads = 0;
    Screen->OnConnectionError([&] { ++reloads; }, QueryErrorType::Network, "");
    Screen->OnVersionError();
    Frame();

    ASSERT_TRUE(engine::UiDriver::Click(*Root, "btnReload"));
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(Shown(Screen->btnReload.Get()));
    EXPECT_TRUE(Shown(Screen->text.Get()));
    EXPECT_FALSE(Shown(Screen->ProgressBar.Get()));
}

// The fade takes about a second: after 0.5 s it is partly done and the promise is pending, after
// 1.1 s the promise is resolved and the splash inactive. Without a splash, Initialize returns a
// promise that is already resolved.
TEST_F(PreloaderScreenTest, TheLoadWaitsForTheSplashToFade)
{
    engine::Promise<void> faded = Screen->Initialize(true);
    engine::CanvasGroup& splash = *Screen->splashScreen;
    EXPECT_TRUE(splash.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(splash.Alpha(), 1.0f);
    Seconds(0.5f);
    EXPECT_TRUE(faded.IsPending());
    EXPECT_LT(splash.Alpha(), 1.0f);
    Seconds(0.6f);
    EXPECT_TRUE(faded.IsResolved());
    EXPECT_FALSE(splash.GetGameObject().ActiveSelf());

    EXPECT_TRUE(Screen->Initialize(false).IsResolved());
    EXPECT_FALSE(splash.GetGameObject().ActiveSelf());
}

TEST_F(PreloaderScreenTest, AStoredBackgroundReplacesTheDefaultOne)
{
    PreloaderAtlasController::SetAtlasId("summer");
    // AtlasLocalPath depends on the current id, so the id has to be set before the file is placed.
    Pictures->Files[PreloaderAtlasController::AtlasLocalPath()] = engine::Sprite{"preloaders/summer.png", {1024, 768}};

    Screen->Initialize(false);
    ASSERT_TRUE(Screen->back->GetSprite().has_value());
    EXPECT_EQ(Screen->back->GetSprite()->PicturePath, "preloaders/summer.png");
    EXPECT_TRUE(Shown(Screen->back.Get()));
}

TEST_F(PreloaderScreenTest, FadeOutHidesTheScreenWhenItsFadeEnds)
{
    Screen->Initialize(false);
    Screen->FadeOut();
    Seconds(0.5f);
    EXPECT_TRUE(Root->ActiveSelf());
    Seconds(0.6f);
    EXPECT_FALSE(Root->ActiveSelf());

    Root->SetActive(true);
    // Both the field and the component are removed, so there is no group left to fade, and FadeOut
    // must hide the screen at once.
    Screen->canvasGroup = nullptr;
    engine::Object::Destroy(Root->GetComponent<engine::CanvasGroup>());
    Frame();
    Screen->FadeOut();
    EXPECT_FALSE(Root->ActiveSelf());
}

// Ten tips use the keys preloader_2 to preloader_11. Initialize shows the first and nine waits of
// 7 seconds bring the others. The multiset keeps duplicates, so a repeated tip would show up as
// one too many of it and another one missing.
TEST_F(PreloaderScreenTest, OnePassOfTipsShowsEachKeyOnceFromTwoOn)
{
    std::vector<int> numbers{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    UseTips(numbers);
    Screen->Initialize(false);
    std::multiset<std::string> shown{TipText()};
    for (int tip = 1; tip < 10; ++tip) {
        Seconds(7);
        shown.insert(TipText());
    }
    std::multiset<std::string> expected;
    for (int number : numbers) {
        expected.insert("tip " + std::to_string(number));
    }
    EXPECT_EQ(shown, expected);
}

// The screen made from its template rotates the sample's own tips, each in the
// player's language, not keys.
TEST_F(PreloaderScreenTest, TheTemplatesScreenShowsTheSamplesTipsInEachLanguage)
{
    for (const char* locale : {"en", "ru", "pt"}) {
        ASSERT_TRUE(UseSampleTexts(locale)) << locale;
        // Initialize keeps the tips left from an earlier pass. The last wait below already draws
        // one tip of a new pass, so without this reset the next locale would start partway through
        // a pass and could meet the same tip twice.
        Screen->ViewSet.reset();

        Screen->Initialize(false);
        std::set<std::string> shown;
        // The count and delay are the template's own values, so this covers one full pass however
        // the template is set.
        for (int tip = 0; tip < Screen->tipsCount; ++tip) {
            ASSERT_TRUE(Shown(Screen->text.Get())) << locale;
            shown.insert(TipText());
            Seconds(Screen->tipsDelay);
        }
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(Screen->tipsCount)) << locale;
        for (const std::string& tip : shown) {
            EXPECT_FALSE(tip.empty() || tip.starts_with("@")) << locale << ": " << tip;
        }
    }
}

// A tip without a text is still drawn from the set, but holds its place for 2 seconds instead of
// 7. The result is the same whichever of the two comes first: by 8.9 s both are drawn and the
// label holds "tip 2", and at 9.1 s a new pass has taken its first tip, leaving 1.
TEST_F(PreloaderScreenTest, AMissingTipShowsNothingAndWaitsTwoSeconds)
{
    // Of the two tips only the first has a text: one pass takes 7 + 2 seconds.
    UseTips({2});
    Screen->tipsCount = 2;
    Screen->Initialize(false);
    Seconds(8.9f);
    EXPECT_EQ(TipsLeft(), 0u);
    EXPECT_EQ(TipText(), "tip 2");
    Seconds(0.2f);
    EXPECT_EQ(TipsLeft(), 1u);
}

// The progress does not cut off the tip on screen. Initialize draws one, the change at 7 s draws a
// second, and then the rotation ends, leaving 10 - 2 = 8. The further 21 seconds would have been
// enough for three more tips.
TEST_F(PreloaderScreenTest, TipsStopOnceTheProgressPassesNinetyFive)
{
    UseTips({2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    Screen->Initialize(false);
    Screen->SetProgress(96);
    Seconds(7.1f);
    EXPECT_FALSE(Screen->ShowTips);
    std::size_t left = TipsLeft();
    EXPECT_EQ(left, 8u);
    Seconds(21);
    EXPECT_EQ(TipsLeft(), left);
}

// The first Initialize leaves 9 tips and the restart leaves 8. In the next 13.9 seconds one change
// falls due, at 7 s, leaving 7. If the first rotation kept running, it would also draw at 4 s and
// 11 s after the restart, leaving 5.
TEST_F(PreloaderScreenTest, ARestartedLoadKeepsOneTipEverySevenSeconds)
{
    UseTips({2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    Screen->Initialize(false);
    Seconds(3);
    Screen->Initialize(false);
    EXPECT_EQ(TipsLeft(), 8u);
    Seconds(13.9f);
    EXPECT_EQ(TipsLeft(), 7u);
}

// The screen as the headless renderer draws it.
class PreloaderScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::SceneManager::Reset();
        engine::Settings::Configure(_folder.Path());
        Host = render_test::StartHeadlessHost(Application, 800, 600);
    }

    void TearDown() override
    {
        // The host was started on Application, so it goes first, while the application still
        // exists.
        Host.reset();
        engine::SceneManager::Reset();
    }

    engine::Application Application;
    std::unique_ptr<engine::EngineHost> Host;
    render_test::TempDir Shots;

private:
    ScratchFolder _folder;
};

TEST_F(PreloaderScreenshotTest, TheProgressBarFillsToTheProgress)
{
    engine::GameObject& canvas = uitest::MakeCanvas("Canvas");
    auto& screen = *engine::Template("PreloaderScreen", &PreloaderScreen::BuildTemplate)
                        .Instantiate(&canvas)
                        .GetComponent<PreloaderScreen>();
    screen.Initialize(false);
    screen.SetProgress(50);
    // One step draws a frame with the new progress; the screenshot is taken from that frame.
    Application.Step(1.0f / 60.0f);
    std::filesystem::path shot = Shots.Path() / "preloader.png";
    ASSERT_TRUE(Host->Screen().SaveScreenshot(shot));

    // The bar spans x 160..640 at y 504..528 from the top; half of it is filled.
    render_test::Image image(shot);
    // The bar is 480 wide, so at 50 the fill ends at x = 160 + 240 = 400. Both points lie on the
    // middle row, y = 516: x = 200 is inside the fill and x = 600 is on the empty part.
    EXPECT_EQ(image.At(200, 516), engine::Color::FromBytes(0xf2, 0xc0, 0x2c));
    EXPECT_EQ(image.At(600, 516), engine::Color::FromBytes(0x3a, 0x2a, 0x1a));
}

} // namespace
