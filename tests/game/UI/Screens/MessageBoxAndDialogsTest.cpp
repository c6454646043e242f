// The message box and the fixed dialogs on the game's window controller: the
// buttons close the box before their actions run, the closing switches follow
// canClose, the exit dialog's lock overlay, and the account deletion's typed word.

#include "game/GameStartFixture.h"
#include "game/Map/InstantMapLoader.h"

#include "Core/Locker.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Static/Areas/Area.h"
#include "UI/Screens/Party/PartyStorageWindow.h"
#include "User/Map/UserMap.h"
#include "Localization/GameLocalization.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Network/Queries/ServerObjects/Story/ServerStoryIsland.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "UI/Screens/ComingSoon/ComingSoonWindow.h"
#include "UI/Screens/ConfirmScreen.h"
#include "UI/Screens/DeleteUidConfirmScreen.h"
#include "UI/Screens/ExitWindow.h"
#include "UI/Screens/InfoImageScreen.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/InfoScreenExtensions.h"
#include "UI/Screens/NotEnoughDiskSpaceWindow.h"
#include "UI/Screens/UpdateAvailableWindow.h"
#include "UI/WindowsSystem/Components/WindowCloser.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/GameChecksWindows.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"
#include "Network/Queries/QueryManager.h"

#include "engine/io/AppFolders.h"
#include "engine/json/Parser.h"

#include "engine/core/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// Opens dialogs on the window controller of a started game and checks their texts, buttons and
// closing rules. Openers that return the window give null when the controller refuses it; windows
// from openers that return nothing are picked up with GetOpenWindow. Click presses a button by its
// index. A closed window can still be read until later frames destroy it, so the tests ask
// WasClose before running any.
class MessageBoxAndDialogsTest : public GameStartFixture {
protected:
    MessageBoxAndDialogsTest()
    {
        BuildMainScene();
        Settings settings;
        settings.DeleteConfirmLangs = {{"en", "Delete"}, {"de", ""}};
        UseSettings(settings);
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
        UseNetwork();
        GameLocalization::Locale = "en";
    }
    // Locale is shared by the whole program and one test switches it to German; without this,
    // tests of other fixtures could run in that language.
    ~MessageBoxAndDialogsTest() override { GameLocalization::Locale = "en"; }

    static std::string TextAt(const AbstractWindow& window, const char* path)
    {
        engine::GameObject* node = window.GetGameObject().Find(path);
        auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    static bool Shown(const AbstractWindow& window, const char* path)
    {
        engine::GameObject* node = window.GetGameObject().Find(path);
        // A path that does not exist counts as not shown, and only the node's own switch is read,
        // not its parents'.
        return node != nullptr && node->ActiveSelf();
    }
};

TEST_F(MessageBoxAndDialogsTest, EveryButtonClosesTheBoxBeforeItsActionRuns)
{
    InfoScreen* box = InfoScreen::Of("", "", false, false, false);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> seen;
    // The action asks the box itself whether it is closed, which works only because closing leaves
    // the object alive while the action runs.
    box->AddButton(ButtonPrefab::RedSquareButtonWithText, "yes", nullptr,
           [&] { seen.push_back(box->WasClose() ? "yes after close" : "yes before close"); })
        .AddButton(ButtonPrefab::GreenSquareButtonWithText, "no", [&] { seen.push_back("no"); })
        .FinishAddingButtons();
    EXPECT_EQ(TextAt(*box, "Content/Panel/title"), "");
    EXPECT_EQ(box->ClassName(), "InfoScreen") << "no text, no suffix";
    EXPECT_FALSE(Shown(*box, "Content/Panel/closeButton"));
    EXPECT_FALSE(box->CanCloseByBackButton);
    // Close obeys canClose and does nothing here, while Click(0) below closes the same box: a
    // button has to work even where closing is forbidden.
    box->Close();
    EXPECT_FALSE(box->WasClose()) << "only its buttons close a box that may not be closed";

    box->Click(0);
    EXPECT_EQ(seen, std::vector<std::string>{"yes after close"});
    box->Click(5);
    EXPECT_EQ(seen.size(), 1U);
}

TEST_F(MessageBoxAndDialogsTest, LockedAndDoubleConfirmedButtons)
{
    InfoScreen* box = InfoScreen::OfNoLocalize("ok", "neighbours_slot_desc", true, false, false);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ClassName(), "InfoScreen neighbours_slot_desc");
    EXPECT_EQ(TextAt(*box, "Content/Panel/title"), "ok") << "shown unchanged";
    EXPECT_TRUE(Shown(*box, "Content/Panel/closeButton"));
    int runs = 0;
    // The fifth argument locks the first button and the sixth makes the other ask for a second
    // tap. Both add to the same counter, so a run of either would show.
    box->AddButton(ButtonPrefab::GreenSquareButtonWithText, "locked", nullptr, [&] { ++runs; }, false)
        .AddButton(ButtonPrefab::RedSquareButtonWithText, "sure?", nullptr, [&] { ++runs; }, true, true);
    // Buttons are named btn0, btn1 in the order they were added. The click goes through the button
    // in the scene, as a tap does, and not through the box's Click.
    const auto press = [&](const char* button) {
        box->GetGameObject().Find(std::string("Content/Panel/buttons/") + button)->GetComponent<engine::Button>()->OnClick().OnNext({});
    };
    press("btn0");
    press("btn1");
    EXPECT_EQ(runs, 0) << "locked, and a first tap that only asks again";
    EXPECT_FALSE(box->WasClose());
    // 2.2 seconds pass, longer than the box waits for the second tap. The next tap is then a first
    // one again, and only the one right after it runs the action.
    Frames(static_cast<int>(2.2f / FRAME));
    press("btn1");
    EXPECT_EQ(runs, 0) << "the second tap came too late: it asks again";
    press("btn1");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(box->WasClose());
}

TEST_F(MessageBoxAndDialogsTest, OnlyIconKindsShowTheItemsIcon)
{
    auto crystals = std::make_shared<Item>();
    crystals->Id = 2;
    crystals->ModelId = "Money2";
    InfoScreen* box = InfoScreen::Of("attention", "neighbours_slot_desc", true, false, true);
    ASSERT_NE(box, nullptr);
    // Both buttons get the same item, so the kind of the button alone decides whether the icon
    // shows.
    box->AddButton(ButtonPrefab::GreenSquareButtonWithIconAndText, "Buy for 5", crystals)
        .AddButton(ButtonPrefab::RedSquareButtonWithText, "no", crystals)
        .FinishAddingButtons();
    EXPECT_TRUE(Shown(*box, "Content/Panel/buttons/btn0/icon"));
    EXPECT_EQ(TextAt(*box, "Content/Panel/buttons/btn0/text"), "Buy for 5");
    EXPECT_FALSE(Shown(*box, "Content/Panel/buttons/btn1/icon"));
    EXPECT_EQ(TextAt(*box, "Content/Panel/buttons/btn1/text"), "no");
}

TEST_F(MessageBoxAndDialogsTest, ConfirmPutsTheRedConfirmFirst)
{
    int confirmed = 0;
    // ConfirmScreen opens a message box, which is why the test looks for an InfoScreen. Confirm
    // has index 0, and the refusal is given no action.
    ConfirmScreen::Of("attention", "sure", [&] { ++confirmed; }, nullptr);
    auto* box = Windows->GetOpenWindow<InfoScreen>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->Buttons().size(), 2U);
    EXPECT_EQ(box->Buttons()[0].Kind, ButtonPrefab::RedSquareButtonWithText);
    EXPECT_EQ(box->Buttons()[1].Kind, ButtonPrefab::GreenSquareButtonWithText);
    box->Click(0);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(MessageBoxAndDialogsTest, PartyStorageAlertsCarryTheirReasonAndTheTriedItems)
{
    const std::vector<ItemCount> two = {ItemCount(5, 3), ItemCount(7, 1)};
    const std::vector<ItemCount> none;
    // Each pair becomes id:count, joined by a comma and a space: 3 of item 5 and 1 of item 7 give
    // "5:3, 7:1". An empty list and a null pointer both give no value at all, not an empty text.
    EXPECT_EQ(InfoScreenExtensions::TryAddValue(&two), "5:3, 7:1");
    EXPECT_EQ(InfoScreenExtensions::TryAddValue(&none), std::nullopt);
    EXPECT_EQ(InfoScreenExtensions::TryAddValue(nullptr), std::nullopt);

    InfoScreenExtensions::OpenNotEnoughSpaceInPartyStorage(*Windows, &two);
    auto* box = Windows->GetOpenWindow<InfoScreen>();
    ASSERT_NE(box, nullptr);
    const auto logs = box->LogParams();
    ASSERT_TRUE(logs.has_value());
    EXPECT_EQ(logs->Params.at("val"), "need_place_in_partystorage");
    EXPECT_EQ(logs->Params.at("try_add"), "5:3, 7:1");
    box->Click(0);
    EXPECT_TRUE(box->WasClose());
}

// The storage is only on the party island; elsewhere the box only closes.
TEST_F(MessageBoxAndDialogsTest, ThePartyStorageAlertLeadsToTheStorageOnThePartyIsland)
{
    auto area = std::make_shared<Area>();
    area->SetId(3000);
    UserMap island("me", area);
    Game::MapLoader = std::make_shared<test::InstantMapLoader>();
    // The same click is tried at home first and on the party island second; only the kind of the
    // loaded map differs, so that is what decides whether the storage opens.
    for (const MapKind kind : {MapKind::MapHome, MapKind::MapParty}) {
        SCOPED_TRACE(static_cast<int>(kind));
        engine::Promise<void> loading = Game::MapLoader->Load(kind, island);
        // Loading is a promise that settles as frames run. The limit of 50 frames keeps a load
        // that never settles from hanging the test.
        for (int frame = 0; frame < 50 && loading.IsPending(); ++frame) {
            Frame();
        }
        ASSERT_NE(Game::Map(), nullptr);
        InfoScreenExtensions::OpenNotEnoughSpaceInPartyStorage(*Windows, nullptr);
        auto* box = Windows->GetOpenWindow<InfoScreen>();
        ASSERT_NE(box, nullptr);
        box->Click(0);
        Frames(3);
        // The closed box is destroyed by now: only the stack can tell it went.
        EXPECT_EQ(Windows->GetOpenWindow<InfoScreen>(), nullptr);
        EXPECT_EQ(Windows->GetOpenWindow<PartyStorageWindow>() != nullptr, kind == MapKind::MapParty);
        Windows->CloseAllScreens();
        Frames(3);
    }
    // The map was loaded from the local island, so it is unloaded while that still exists. The
    // loader is a global and is dropped so that later tests do not find it.
    Game::MapLoader->UnloadCurrentMap().Done();
    Frames(3);
    Game::MapLoader.reset();
}

// What the error and message boxes show comes from the texts the game ships
// with, never their raw keys.
TEST_F(MessageBoxAndDialogsTest, EveryKeyTheErrorAndMessageBoxesShowIsInTheSampleTexts)
{
    std::ifstream file(engine::AppFolders::RepositoryData() / "sample" / "static" / "lang_main_en.json");
    const auto texts = engine::json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(texts && texts->is_object());
    // Each entry opens one box. The connection error stands three times: without an error key, and
    // with each of two keys from the query manager.
    const std::vector<std::function<void()>> openers = {
        [] { WindowsControllerExtension::OpenConnectionErrorWindow(std::nullopt, [] {}); },
        [] { WindowsControllerExtension::OpenConnectionErrorWindow(std::string(QueryManager::GAME_LOGIC_KEY), [] {}); },
        [] { WindowsControllerExtension::OpenConnectionErrorWindow(std::string(QueryManager::SECOND_COPY_KEY), [] {}); },
        [] { ExitWindow::Of(); },
        [] { NotEnoughDiskSpaceWindow::Of(); },
        [this] { InfoScreenExtensions::OpenNotEnoughSpaceInPartyStorage(*Windows, nullptr); },
        [this] { InfoScreenExtensions::OpenNotEnoughSpaceInPartyStorageForSubmarine(*Windows); },
        [this] { InfoScreenExtensions::OpenNeedClearPartyStorageForSubmarine(*Windows); },
        [] { GameChecksWindows::Current().OpenNotEnoughNeighbourSlots(nullptr); },
    };
    for (std::size_t index = 0; index < openers.size(); ++index) {
        openers[index]();
        Frames(3);
        auto* box = Windows->GetOpenWindow<InfoScreen>();
        ASSERT_NE(box, nullptr) << "opener " << index;
        // Title and Main are looked up as keys, not as translated texts. The entry is read only
        // after contains has found it, which the short-circuit of && ensures.
        for (const std::string& key : {box->Title(), box->Main(), std::string("ok")}) {
            EXPECT_TRUE(texts->contains(key) && !(*texts)[key].get<std::string>().empty()) << key;
        }
        // Close does nothing on a box that may not be closed, so the switch is set first. New
        // windows are then allowed again, because a controller still blocked by an opener would
        // refuse dialogs such as the exit one.
        box->CanClose.SetValue(true);
        box->Close();
        Windows->NewWindowsCreationAvailable = true;
        Frames(3);
    }
}

TEST_F(MessageBoxAndDialogsTest, TheExitDialogSwitchesTheLockOverlayOffWhileOpen)
{
    ExitWindow* exit = ExitWindow::Of();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->ClassName(), "ExitWindow");
    EXPECT_FALSE(InputLocker->Enabled());
    ASSERT_EQ(exit->Buttons().size(), 2U);
    EXPECT_EQ(exit->Buttons()[0].Kind, ButtonPrefab::RedSquareButtonWithText);
    // No is tried before yes, so the quit flag can be checked while it must still be off. Both
    // answers have to bring the overlay back.
    exit->Click(1);
    EXPECT_TRUE(InputLocker->Enabled());
    EXPECT_FALSE(_application.IsQuitRequested());

    ExitWindow* again = ExitWindow::Of();
    ASSERT_NE(again, nullptr);
    again->Click(0);
    EXPECT_TRUE(InputLocker->Enabled());
    EXPECT_TRUE(_application.IsQuitRequested()) << "yes quits";
}

TEST_F(MessageBoxAndDialogsTest, BlockedWindowsLetOnlyThePlainMessageBoxThrough)
{
    // These openers return null while new windows are blocked, so a caller must be ready for that.
    // The overlay check matters because a refused exit dialog has no button left that could switch
    // the overlay on again.
    Windows->NewWindowsCreationAvailable = false;
    EXPECT_EQ(ExitWindow::Of(), nullptr);
    EXPECT_TRUE(InputLocker->Enabled()) << "a refused exit dialog leaves the overlay on";
    EXPECT_EQ(NotEnoughDiskSpaceWindow::Of(), nullptr);
    EXPECT_EQ(DeleteUidConfirmScreen::Of(), nullptr);
    EXPECT_NE(InfoScreen::Of("attention", "text", true, false, false), nullptr);
}

TEST_F(MessageBoxAndDialogsTest, TheDiskSpaceDialogReportsItsCloseHoweverItCloses)
{
    int closed = 0;
    // The callback belongs to the closing and not to a button: Close is called from outside here
    // and it must still run, exactly once.
    NotEnoughDiskSpaceWindow* window = NotEnoughDiskSpaceWindow::Of([&] { ++closed; });
    ASSERT_NE(window, nullptr);
    window->Close();
    Frame();
    EXPECT_EQ(closed, 1);
}

TEST_F(MessageBoxAndDialogsTest, OnlyTheTypedConfirmationWordUnlocksTheDeletion)
{
    // The whole input is compared, ignoring case and the blanks around it: "  DELETE \t" counts as
    // delete, while "delete me" has a word too many. The list ends with a refusal after two
    // accepted inputs, so the lock also has to come back.
    const std::pair<const char*, bool> cases[] = {{"", false}, {"Delet", false}, {"delete", true},
        {"  DELETE \t", true}, {"delete me", false}};
    DeleteUidConfirmScreen* window = DeleteUidConfirmScreen::Of();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->InputField(), nullptr);
    EXPECT_FALSE(window->ConfirmUnlocked()) << "locked before anything is typed";
    for (const auto& [typed, unlocked] : cases) {
        window->InputField()->SetText(typed);
        EXPECT_EQ(window->ConfirmUnlocked(), unlocked) << "'" << typed << "'";
    }

    window->InputField()->SetText("Delete ");
    window->Confirm();
    EXPECT_TRUE(WasQueued("unlink"));
    EXPECT_FALSE(window->WasClose()) << "the answer decides what follows";
}

TEST_F(MessageBoxAndDialogsTest, AnEmptyWordForTheLanguageDoesNotUnlockTheDeletion)
{
    GameLocalization::Locale = "de";
    DeleteUidConfirmScreen* window = DeleteUidConfirmScreen::Of();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->ConfirmUnlocked());
    // Calling Confirm while the dialog is locked queues no request, so the rule does not rest on
    // the button being disabled.
    window->Confirm();
    EXPECT_FALSE(WasQueued("unlink"));
    window->InputField()->SetText("delete");
    EXPECT_TRUE(window->ConfirmUnlocked()) << "the English word stands in";
}

TEST_F(MessageBoxAndDialogsTest, ADeletionDialogThatMayNotCloseKeepsListening)
{
    DeleteUidConfirmScreen* window = DeleteUidConfirmScreen::Of();
    ASSERT_NE(window, nullptr);
    // A refused Close must leave the input listener in place; if it were dropped before the
    // refusal, the word typed next would no longer unlock anything.
    window->CanClose.SetValue(false);
    window->Close();
    EXPECT_FALSE(window->WasClose());
    window->InputField()->SetText("delete");
    EXPECT_TRUE(window->ConfirmUnlocked());
    window->CanClose.SetValue(true);
    window->Cancel();
    EXPECT_TRUE(window->WasClose());
}

TEST_F(MessageBoxAndDialogsTest, AForcedUpdateHasNoCloseButtonButTheBackKeyClosesIt)
{
    UpdateAvailableWindow* forced = UpdateAvailableWindow::Of(false);
    ASSERT_NE(forced, nullptr);
    // With false, both pointer ways out are gone, the close button and the WindowCloser on the
    // block behind the panel, while Back still closes the window.
    EXPECT_FALSE(Shown(*forced, "Content/Panel/closeButton"));
    EXPECT_EQ(forced->GetGameObject().Find("UIBlock")->GetComponent<WindowCloser>(), nullptr) << "no tap-outside closing";
    EXPECT_TRUE(forced->CanCloseByBackButton);
    forced->Back();
    EXPECT_TRUE(forced->WasClose());

    UpdateAvailableWindow* optional = UpdateAvailableWindow::Of(true);
    ASSERT_NE(optional, nullptr);
    EXPECT_TRUE(Shown(*optional, "Content/Panel/closeButton"));
    EXPECT_EQ(TextAt(*optional, "Content/Panel/title"), Game::Localize("update_title"));
    EXPECT_EQ(TextAt(*optional, "Content/Panel/desc"), Game::Localize("update_desc")) << "the body says why";
    EXPECT_EQ(TextAt(*optional, "Content/Panel/updateButton/text"), Game::Localize("update_button"));
}

TEST_F(MessageBoxAndDialogsTest, HelpPagesShowTheirPictureAndAThanksButton)
{
    InfoImageScreen::OfDogsInfoWindow();
    auto* page = Windows->GetOpenWindow<InfoImageScreen>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PicturePath(), "img/dogs");
    EXPECT_EQ(TextAt(*page, "Content/Panel/title"), "DogsHouse") << "no catalogue entity: its code";
    EXPECT_EQ(page->ClassName(), "InfoImageScreen");
    ASSERT_EQ(page->Buttons().size(), 1U);
    EXPECT_EQ(page->Buttons()[0].Kind, ButtonPrefab::GreenSquareButtonWithText);

    engine::GameObject& ready = engine::GameObject::Create("ready");
    auto& button = ready.AddComponent<engine::Button>();
    std::vector<std::string> seen;
    button.OnClick().Subscribe([&](engine::Unit) { seen.push_back("template's own"); });
    // Init takes the ready button over: it moves it under the page's buttons and replaces its
    // click handling. The subscription made above must not fire, only the action given here, and
    // that after the page has closed.
    page->Init("Bees", "the text", std::nullopt, [&] { seen.push_back(page->WasClose() ? "after close" : "before"); },
        &ready);
    EXPECT_EQ(TextAt(*page, "Content/Panel/main"), "the text");
    EXPECT_EQ(ready.Parent(), page->GetGameObject().Find("Content/Panel/buttons"));
    button.OnClick().OnNext(engine::Unit{});
    EXPECT_EQ(seen, std::vector<std::string>{"after close"});
}

TEST_F(MessageBoxAndDialogsTest, ComingSoonPicturesAndReferrers)
{
    // An area above zero goes into the picture's name, as 3 gives estate_3, while 0 and -2 fall
    // back to the common picture.
    const std::pair<int, const char*> estates[] = {{3, "img/need_level/estate_3"}, {0, "img/need_level/estate"},
        {-2, "img/need_level/estate"}};
    for (const auto& [area, picture] : estates) {
        ComingSoonWindow::OfEstate(area);
        auto* window = Windows->GetOpenWindow<ComingSoonWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->PicturePath(), picture) << area;
        EXPECT_EQ(window->LogParams()->Params.at("ref"), "estate");
        window->Close();
        Frame();
    }
    ComingSoonWindow::OfHelicopterBase();
    auto* window = Windows->GetOpenWindow<ComingSoonWindow>();
    ASSERT_NE(window, nullptr);
    window->Init("title", "need_level_desc", "x", "", 0, false);
    EXPECT_EQ(TextAt(*window, "Content/Panel/desc"), Game::Localize("need_level_desc", {"0"}))
        << "level 0 is still a parameter";
    EXPECT_FALSE(window->LogParams()->Params.contains("ref"));
}

TEST_F(MessageBoxAndDialogsTest, TheStoryOfferComingSoonSaysWhatTheStoryWaitsFor)
{
    using Islands = engine::json::OrderedMap<int, ServerStoryIsland>;
    const auto island = [](int id) {
        ServerStoryIsland record;
        record.Id = id;
        record.Title = "island_title_" + std::to_string(id);
        return record;
    };
    // Each case adds its chapters to the story of the cases before it.
    const UserStoryChapters::Section oneChapter{{1, Islands{{1, island(101)}}}};
    // Chapter 1 now has islands 101 and 102, and chapter 2 follows. The expected text names 102,
    // the last island of chapter 1, and not 201, the first of the next.
    const UserStoryChapters::Section secondChapter{
        {1, Islands{{1, island(101)}, {2, island(102)}}}, {2, Islands{{1, island(201)}}}};
    struct Case {
        const char* name;
        bool needMeta1;
        int level;
        const UserStoryChapters::Section* added;
        std::string desc;
    };
    // The level counts only with needMeta1: level 6 is told to reach 7, and 7 itself is enough.
    // The last case has level 1 without the flag and is told about the story instead.
    const Case cases[] = {
        {"no story at all", false, 1, nullptr, Game::Localize("story_offer_coming_in_update")},
        {"below the story level", true, 6, &oneChapter, Game::Localize("need_level_new_desc", {"7"})},
        {"on the last chapter", true, 7, nullptr, Game::Localize("story_offer_coming_in_update")},
        {"a chapter after this one", false, 1, &secondChapter,
            Game::Localize("story_offer_coming_soon_generic", {Game::Localize("island_title_102")})},
    };
    Game::Static->Settings->LEVEL_NEED_STORY_ISLANDS = 7;
    for (const Case& c : cases) {
        Game::User->NeedMeta1 = c.needMeta1;
        Game::User->Level = std::make_shared<GameLevel>();
        Game::User->Level->Id = c.level;
        // A null section leaves the chapters as they are, so the third case still has the one
        // chapter added by the second. With no chapter after it, the text speaks of an update.
        Game::User->UserStories->Chapters.Update(c.added);
        ComingSoonWindow::OfStoryOffer();
        auto* window = Windows->GetOpenWindow<ComingSoonWindow>();
        ASSERT_NE(window, nullptr) << c.name;
        EXPECT_EQ(TextAt(*window, "Content/Panel/title"), Game::Localize("story_offer_coming_soon_title")) << c.name;
        EXPECT_EQ(TextAt(*window, "Content/Panel/desc"), c.desc) << c.name;
        EXPECT_EQ(window->PicturePath(), "img/need_level/story_offer") << c.name;
        EXPECT_EQ(window->LogParams()->Params.at("ref"), "story_offer") << c.name;
        window->Close();
        Frame();
    }
}

} // namespace
