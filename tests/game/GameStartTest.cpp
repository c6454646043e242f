// The start of the game: the start-up object, the order in which Game.Init
// makes the long-lived controllers, and the locator before the game exists.

#include "game/GameStartFixture.h"

#include "Core/Sound/SoundEnvironmentManager.h"
#include "Initer.h"

#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to the fixture; it only names the suite. GoogleTest builds a new object for each
// test, so each one starts with reset statics and an empty journal.
class GameStartTest : public GameStartFixture {};

TEST_F(GameStartTest, InitMakesTheControllersInItsOrderAndThenStartsTheLoad)
{
    // Snapshots taken while the makers run show what Init had done by then.
    bool aliveAtConsent = true;
    // The flags start at the opposite of what is expected below, so a maker that is never called
    // fails the test instead of passing unnoticed.
    bool listenedBeforeAdverts = false;
    bool reloaderBeforeRateUs = false;
    // Calls OnMake before passing on to the recording maker, so each snapshot is taken before that
    // controller exists and before its entry is written. OnMake must be set before the start, as
    // calling an empty std::function throws.
    struct Probing : RecordingServices {
        using RecordingServices::RecordingServices;
        std::function<void(const std::string&)> OnMake;
        std::unique_ptr<ConsentController> MakeConsentController() override
        {
            OnMake("consent");
            return RecordingServices::MakeConsentController();
        }
        std::unique_ptr<AdvertisingController> MakeAdvertisingController() override
        {
            OnMake("adverts");
            return RecordingServices::MakeAdvertisingController();
        }
        std::unique_ptr<RateUsController> MakeRateUsController() override
        {
            OnMake("rateus");
            return RecordingServices::MakeRateUsController();
        }
    };
    engine::NetworkPoller poller;
    auto services = std::make_shared<Probing>(poller, std::filesystem::temp_directory_path(), Log);
    services->OnMake = [&](const std::string& what) {
        if (what == "consent") {
            aliveAtConsent = Game::Alive;
        } else if (what == "adverts") {
            // The three instances stand for the event bus, the assets manager and the sound
            // environment, which have to exist before advertising is set up.
            listenedBeforeAdverts = EventController::Instance() != nullptr && AssetsManager::Instance() != nullptr
                && SoundEnvironmentManager::Instance() != nullptr;
        } else {
            reloaderBeforeRateUs = Game::GameReloader() != nullptr;
        }
    };
    // StartGame passes on the fixture's Services, and LoaderSsk is read from the same object
    // below, so the replacement comes before both.
    Services = services;
    BuildMainScene();

    StartGame();

    // Only keeps repeats, so this checks that each listed call happened exactly once as well as
    // the order.
    EXPECT_EQ(Log.Only({"MakeLogger", "MakeConsentController", "CreateEventBus", "CreateAssetsManager",
                  "CreateSoundEnvironment", "MakeAdvertisingController", "MakeWatchDogController",
                  "MakeRateUsController", "MakeDataLoader", "Load"}),
        (std::vector<std::string>{"MakeLogger", "MakeConsentController", "CreateEventBus", "CreateAssetsManager",
            "CreateSoundEnvironment", "MakeAdvertisingController", "MakeWatchDogController", "MakeRateUsController",
            "MakeDataLoader", "Load"}));
    EXPECT_FALSE(aliveAtConsent);
    EXPECT_TRUE(listenedBeforeAdverts);
    EXPECT_TRUE(reloaderBeforeRateUs);
    EXPECT_TRUE(Game::Alive);
    EXPECT_EQ(Services->LoaderSsk, std::vector<bool>{true});
    EXPECT_NE(GameTime::Now(), 0) << "the game clock runs";
}

TEST_F(GameStartTest, ASecondCreateReturnsTheSameGameAndMakesNothing)
{
    Game& first = StartGame();
    // The makers write to the journal, so an unchanged size shows that the later Create calls ran
    // none of them, with or without services passed in.
    const auto made = Log.Entries().size();
    EXPECT_EQ(&Game::Create(Services), &first);
    EXPECT_EQ(&Game::Create(), &first);
    EXPECT_EQ(Log.Entries().size(), made);
}

TEST_F(GameStartTest, TheStartLogBlockHasNineteenLinesJoinedByCrLf)
{
    // Created ahead of the start so that it is there when the block is written.
    LogRecord log;
    StartGame();
    std::string block;
    for (const auto& text : log.Texts(engine::LogLevel::Debug)) {
        // A search limited to position 0 is a starts-with test.
        if (text.rfind("GameStarted", 0) == 0) {
            block = text;
        }
    }
    ASSERT_FALSE(block.empty());
    std::vector<std::string> lines;
    // Splits at each line break: "A\r\nB" gives "A" from 0 to 1, then starts again at 3 and takes
    // "B" to the end. A break at the very end would add an empty line and make the count 20.
    for (std::size_t start = 0;;) {
        auto end = block.find("\r\n", start);
        lines.push_back(block.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 2;
    }
    // The header plus 18 labels. It is an assertion that stops the test, because the loop below
    // indexes up to lines[18].
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "GameStarted");
    const std::vector<std::string> labels = {"Time", "Version", "SystemLanguage", "Current culture", "Platform",
        "BatteryLevel", "OperatingSystem", "OperatingSystemFamily", "DeviceModel", "DeviceName", "ProcessorType",
        "ProcessorCount", "MaxTextureSize", "SystemMemorySize", "GraphicsDeviceID", "GraphicsDeviceName",
        "GraphicsMemorySize", "InstallerName"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(lines[i + 1].rfind(labels[i] + ": ", 0), 0u) << lines[i + 1];
    }
    EXPECT_EQ(lines[2], "Version: " + Game::AppVersion);
    EXPECT_EQ(lines[6], "BatteryLevel: -100.0") << "an unknown battery level is -1, shown times 100 with one decimal";
}

TEST_F(GameStartTest, TheDragThresholdFollowsTheScreenDensity)
{
    engine::Screen::SetDpi(240);
    // Both the density and the event system are in place before the start, since the threshold is
    // worked out during it.
    auto& eventSystem = engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    StartGame();
    EXPECT_EQ(eventSystem.PixelDragThreshold(), 25) << "240 dpi * 10 / 96";
    // The fixture's reset does not cover the screen density, so the test puts it back itself. The
    // check above is not a stopping one, so this line runs even when it fails.
    engine::Screen::SetDpi(0);
}

TEST_F(GameStartTest, TheSafeLocatorAnswersNullBeforeTheGameExists)
{
    // No game is started here. The accessors must cope with null statics, and Localize falls back
    // to the key itself, leaving its parameters unused.
    EXPECT_EQ(Game::Instance(), nullptr);
    EXPECT_EQ(Game::Windows(), nullptr);
    EXPECT_EQ(Game::Preloader(), nullptr);
    EXPECT_EQ(Game::Map(), nullptr);
    EXPECT_EQ(Game::HudOperations(), nullptr);
    EXPECT_EQ(Game::MapLoaderView(), nullptr);
    EXPECT_EQ(Game::GameReloader(), nullptr);
    EXPECT_FALSE(Game::IsSskError());
    EXPECT_TRUE(Game::Active());
    EXPECT_EQ(Game::Localize("farm_name", {"1"}), "farm_name");
}

TEST_F(GameStartTest, TheStartUpObjectSetsTheRenderLimitsMakesTheGameOnceAndGoes)
{
    // As a scene sets its objects' fields: before the object wakes.
    engine::GameObject& first = engine::GameObject::Create("Initer");
    // Kept inactive while the component is added and filled, so that Services and IsMainScene are
    // set when activation wakes it.
    first.SetActive(false);
    Initer& initer = first.AddComponent<Initer>();
    initer.Services = Services;
    initer.IsMainScene = true;
    first.SetActive(true);
    // Checked before any frame has run, so waking alone must register the object and apply the
    // limits.
    EXPECT_EQ(Initer::Self(), &initer);
    EXPECT_TRUE(Game::IsMainSceneLoaded);
    const engine::RenderSettings& render = engine::RenderSettings::Current();
    EXPECT_EQ(render.QualityLevel, 0);
    EXPECT_EQ(render.VSyncCount, 0);
    EXPECT_EQ(render.SleepTimeout, engine::RenderSettings::NeverSleep);
    EXPECT_FALSE(render.Shadows);
    EXPECT_EQ(_application.TargetFrameRate(), 60);

    // A second start-up object removes itself and makes nothing.
    engine::GameObject& second = engine::GameObject::Create("Initer 2");
    second.AddComponent<Initer>().Services = Services;
    Frames(3);

    ASSERT_NE(Game::Instance(), nullptr);
    // Both start-up objects were given the same services and journal, so a second game would show
    // up as a second entry.
    EXPECT_EQ(Log.Only({"MakeLogger"}).size(), 1u);
    EXPECT_EQ(Initer::Self(), nullptr) << "both start-up objects are gone";
    // Both objects were created without a parent, so looking through the scene's roots would find
    // either one if it had stayed.
    for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
        EXPECT_EQ(root->GetComponent<Initer>(), nullptr) << root->Name();
    }
}

} // namespace
