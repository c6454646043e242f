// The typed shortcuts: which registered class each opens and what becomes of
// the windows already open, the storage-full event before the upgrade window,
// and what the shortcuts give back when the controller refuses new windows.

#include "game/UI/WindowsSystem/WindowsFixture.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntitySilo.h"
#include "UI/Screens/InfoImageScreen.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Quests/UserQuestAbstract.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using windowstest::BankScreen;

namespace {

using Ext = WindowsControllerExtension;

// What a row expects of the bank screen that was open before its shortcut ran. Kept means still
// open and not minimised, so the loop has to check both conditions to tell the three apart.
enum class OthersAfter { Closed, Minimised, Kept };

// Window is the class name expected on top afterwards. Open takes all the arguments a shortcut may
// need, so that one loop can run every row, and the lambdas leave unnamed what they do not use.
struct ShortcutCase {
    const char* Window;
    OthersAfter Others;
    std::function<void(WindowsController&, const UserMapObjectStorage&, MapObject&)> Open;
};

// The storage-full test reads 17 back from its event: the event carries the id of the entity, not
// the 3 given to the map object.
std::shared_ptr<UserMapObjectSilo> MakeSilo()
{
    auto entity = std::make_shared<EntitySilo>();
    entity->Id = 17;
    return std::make_shared<UserMapObjectSilo>(3, entity, nullptr);
}

} // namespace

// Adds what the shortcuts need beyond the controller: templates for their windows, a silo and a
// map object to pass in, a working event bus and a player with a character.
class WindowsControllerExtensionTest : public WindowsFixture {
protected:
    WindowsControllerExtensionTest()
    {
        // ShopScreen and BankScreen are absent because the base fixture registers them. A window
        // without a template does not open, so a row added to the table below needs a template for
        // its class too.
        for (const char* path : {"Windows/StorageWindow", "Windows/StorageUpgradeWindow", "Windows/BuyExpansionNewWindow",
                 "Windows/TeletypeWindow", "Windows/DeliveryRestWindow", "Windows/QuestsScreen",
                 "Windows/LockerScreen", "Windows/RepairWindow", "Windows/StoryNotAvailableScreen",
                 "Windows/ProcessEnergyWindow", "Windows/EntityStarsWindow", "Windows/QuestRewardScreen",
                 "Windows/ResourcesAlertWindow", "Windows/InfoImageScreen", "Windows/CharacterChooseWindow"}) {
            engine::Resources::Register(path, windowstest::WindowBuilder);
        }
        MapObjectHost = &engine::GameObject::Create("MapObjectHost").AddComponent<MapObject>();
        // With the game made, the bus runs listeners at once on this thread.
        Game::Create();
        EventController::Create();
        // The rename flow of a player who has a character opens the choice window.
        Game::User = std::make_shared<UserData>();
        // The character is built from a pointer to the user, so Game::User has to be set first.
        Game::User->Character = std::make_shared<UserCharacter>(Game::User.get());
        Game::User->Character->SetIsMale(false);
    }
    // Game::User is global and would otherwise carry this player into the next test.
    ~WindowsControllerExtensionTest() override { Game::User.reset(); }

    // OpenWindows lists the stack from bottom to top, so the last entry is the window in front.
    // Null means that nothing is open.
    AbstractWindow* Top() const
    {
        auto open = Windows->OpenWindows();
        return open.empty() ? nullptr : open.back();
    }

    std::shared_ptr<UserMapObjectSilo> Silo = MakeSilo();
    MapObject* MapObjectHost = nullptr;
};

// ResourcesAlertWindow has two rows because its last argument decides about the others: left out,
// the bank screen is closed; given as false, it stays open but minimised.
TEST_F(WindowsControllerExtensionTest, EachShortcutOpensItsClassAndTreatsTheOthersAsItsTableSays)
{
    const std::vector<ShortcutCase> cases = {
        {"ShopScreen", OthersAfter::Minimised, [](auto& wnd, auto&, auto&) { Ext::OpenShopScreen(wnd); }},
        {"StorageWindow", OthersAfter::Closed, [](auto& wnd, auto& silo, auto&) { Ext::OpenSiloShedScreen(wnd, silo); }},
        {"StorageUpgradeWindow", OthersAfter::Kept,
            [](auto& wnd, auto& silo, auto&) { Ext::OpenSiloShedUpgradeScreen(wnd, silo); }},
        {"TeletypeWindow", OthersAfter::Closed, [](auto& wnd, auto&, auto&) { Ext::OpenTeletypeWindow(wnd); }},
        {"EntityStarsWindow", OthersAfter::Closed,
            [](auto& wnd, auto& silo, auto&) { Ext::OpenEntityStarsWindow(wnd, silo); }},
        {"DeliveryRestWindow", OthersAfter::Closed, [](auto& wnd, auto&, auto&) { Ext::OpenDeliveryRestWindow(wnd); }},
        {"CharacterChooseWindow", OthersAfter::Minimised, [](auto& wnd, auto&, auto&) { Ext::ShowRenameWindow(wnd); }},
        {"QuestsScreen", OthersAfter::Closed, [](auto& wnd, auto&, auto&) { Ext::OpenQuestsScreen(wnd); }},
        {"QuestsScreen", OthersAfter::Closed,
            [](auto& wnd, auto&, auto&) { Ext::OpenQuestInfo(wnd, UserQuestAbstract()); }},
        {"LockerScreen", OthersAfter::Closed, [](auto& wnd, auto&, auto& obj) { Ext::OpenLockerScreen(wnd, obj); }},
        {"RepairWindow", OthersAfter::Closed,
            [](auto& wnd, auto&, auto& obj) { Ext::OpenRepairWindow(wnd, obj).Done(); }},
        {"StoryNotAvailableScreen", OthersAfter::Closed,
            [](auto& wnd, auto&, auto&) { Ext::OpenNotAvailableStoryWindow(wnd); }},
        {"ProcessEnergyWindow", OthersAfter::Closed, [](auto& wnd, auto&, auto&) { Ext::OpenProcessEnergy(wnd); }},
        {"DeliveryRestWindow", OthersAfter::Minimised, [](auto& wnd, auto&, auto&) { Ext::OpenDebug(wnd); }},
        {"QuestRewardScreen", OthersAfter::Closed,
            [](auto& wnd, auto&, auto&) { Ext::OpenQuestRewardScreen(wnd, UserQuestAbstract()); }},
        {"InfoImageScreen", OthersAfter::Minimised,
            [](auto& wnd, auto&, auto&) { Ext::OpenImageInfoWindow(wnd, "title", "main", "img/hive"); }},
        {"ResourcesAlertWindow", OthersAfter::Closed,
            [](auto& wnd, auto&, auto&) { Ext::OpenResourcesAlertWindow(wnd, {ItemCount(1, 2)}); }},
        {"ResourcesAlertWindow", OthersAfter::Minimised,
            [](auto& wnd, auto&, auto&) { Ext::OpenResourcesAlertWindow(wnd, {ItemCount(1, 2)}, nullptr, nullptr, false); }},
    };
    for (const ShortcutCase& c : cases) {
        SCOPED_TRACE(c.Window);
        auto* below = Open<BankScreen>();
        ASSERT_NE(below, nullptr);
        // A closed window is destroyed at the end of its frame, so the plain pointer may dangle
        // after the frames below. The handle can still be asked.
        engine::Handle<AbstractWindow> belowHandle(below);
        c.Open(*Windows, *Silo, *MapObjectHost);
        Frames(2);
        AbstractWindow* top = Top();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->ClassName(), c.Window);
        EXPECT_EQ(dynamic_cast<RegisteredWindow*>(top), nullptr) << "the window itself, not a stand-in of its name";
        // The handle is tested before it is followed. In the two checks below Closed expects false
        // and false, Minimised true and true, Kept true and false.
        const bool belowOpen = belowHandle && !belowHandle->WasClose();
        EXPECT_EQ(belowOpen, c.Others != OthersAfter::Closed);
        EXPECT_EQ(belowOpen && belowHandle->IsMinimized(), c.Others == OthersAfter::Minimised);
        // The next row needs an empty stack, or windows of this row would lie under its own.
        Windows->CloseAllScreensPromise("test", true).Done();
        Frames(2);
        ASSERT_TRUE(Windows->IsFree());
    }
}

// Three calls give two events. The second call passes false and raises none; the third raises one
// although its window is refused.
TEST_F(WindowsControllerExtensionTest, UpgradeScreenRaisesStorageFullOncePerCallEvenWhenTheWindowIsRefused)
{
    std::vector<std::string> seen;
    // The listener notes whether a window was open at the moment of the event. With an empty stack
    // at the call, " before" proves that the event comes ahead of the window.
    EventController::EventDelegate<MapEvents::UserMapStorageFull> listener(
        this, [&seen, this](const MapEvents::UserMapStorageFull& event) {
            seen.push_back("full " + std::to_string(event.EntityId) + (Top() == nullptr ? " before" : " after"));
        });
    EventController::AddListener(listener);

    Ext::OpenSiloShedUpgradeScreen(*Windows, *Silo, true);
    Ext::OpenSiloShedUpgradeScreen(*Windows, *Silo, false);
    ASSERT_NE(Top(), nullptr);
    // The shortcut leaves open windows alone, even one of its own class, so two calls give two
    // windows.
    EXPECT_EQ(Windows->OpenWindows().size(), 2u);
    // With a window still open, Top() would not be null during the third call and its entry would
    // read " after".
    Windows->CloseAllScreensPromise("test", true).Done();
    Frames(2);
    Windows->NewWindowsCreationAvailable = false;
    Ext::OpenSiloShedUpgradeScreen(*Windows, *Silo, true);
    // The callback refers to locals of this test, so it has to leave the bus before they go out of
    // scope.
    EventController::RemoveListener(listener);

    EXPECT_EQ(seen, (std::vector<std::string>{"full 17 before", "full 17 before"}));
    EXPECT_TRUE(Windows->IsFree()) << "the refused window never opened";
}

TEST_F(WindowsControllerExtensionTest, RefusedOrMissingWindowsGiveNothingAndTheRepairChainGoesOn)
{
    Windows->NewWindowsCreationAvailable = false;
    EXPECT_EQ(Ext::OpenQuestsScreen(*Windows), nullptr);
    EXPECT_EQ(Ext::OpenResourcesAlertWindow(*Windows, {ItemCount(1, 2)}), nullptr);
    bool repairChainRan = false;
    Ext::OpenRepairWindow(*Windows, *MapObjectHost).Done([&] { repairChainRan = true; });
    EXPECT_TRUE(repairChainRan) << "no window to wait for";
    EXPECT_TRUE(Windows->IsFree());

    Windows->NewWindowsCreationAvailable = true;
    LogRecord log;
    Ext::OpenProcessEnergy(*Windows);
    AbstractWindow* shown = Top();
    ASSERT_NE(shown, nullptr);
    // Both steps are needed: Clear drops the registered builders, and the guard points the lookup
    // in files at a folder that has none.
    engine::Resources::Clear();
    const windowstest::NoWindowTemplates noTemplates;
    Ext::OpenOfferWindow(*Windows, "ForestGameHelpWindow");
    Frames(2);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"Screen 'ForestGameHelpWindow' not found"}));
    EXPECT_EQ(Top(), shown) << "a missing template neither closes nor hides the window shown";
    EXPECT_FALSE(shown->IsMinimized());
}

TEST_F(WindowsControllerExtensionTest, TheImageInfoWindowGetsItsPicture)
{
    Ext::OpenImageInfoWindow(*Windows, "title", "main", "img/hive");
    auto* shown = dynamic_cast<InfoImageScreen*>(Top());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->PicturePath(), "img/hive");
}

// The callback runs inside Close, with no frame in between.
TEST_F(WindowsControllerExtensionTest, RepairWindowPromiseSettlesWhenTheWindowCloses)
{
    bool closed = false;
    Ext::OpenRepairWindow(*Windows, *MapObjectHost).Done([&] { closed = true; });
    ASSERT_NE(Top(), nullptr);
    EXPECT_FALSE(closed);
    Top()->Close();
    EXPECT_TRUE(closed);
}
