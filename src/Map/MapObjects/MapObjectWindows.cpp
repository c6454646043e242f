/*
 * Opens game windows from names given as text, some of them with arguments inside, and has direct
 * openers for a few others. Open tries the names in turn: a helper answers a name it does not know
 * with an empty optional, which passes the name on, while a filled one ends the search even if no
 * window came up. The promise ends with the window's closing where a branch can wait for it, and
 * is already resolved where it cannot.
 */
#include "Map/MapObjects/MapObjectWindows.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "Map/MapObjects/MapObjectWorkersHouse.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/Screens/Offers/Meta2/AcademyNotAvailableWindow.h"
#include "UI/Screens/Achievements/AchievementsScreen.h"
#include "UI/Screens/Airship/AirshipWindows.h"
#include "UI/Screens/Pvp2/PvpWindows.h"
#include "UI/Screens/ComingSoon/ComingSoonWindow.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/Delivery/DeliveryRestWindow.h"
#include "UI/Screens/GrillBar/GrillBarWindow.h"
#include "UI/Screens/NeedLevel/NeedLevelWindow.h"
#include "UI/Screens/Story/StoryScreens.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/Screens/Tutors/DialogWindowTutor.h"
#include "UI/Screens/Workers/NeedWorkersWindow.h"
#include "UI/Screens/Workers/WorkersWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/Screens/Zoo/ZooWindows.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/AllUsers.h"
#include "User/UserData.h"

#include <charconv>
#include <set>
#include <string_view>

namespace {

// A static inside a function is made at first use, so it does not depend on the order in which
// files are initialised. The reference lets SetInstance replace the pointer.
std::unique_ptr<MapObjectWindows>& InstalledWindows()
{
    static std::unique_ptr<MapObjectWindows> windows;
    return windows;
}

// The delivery car's windows by class name, opened on the current map's car; none for another name.
std::optional<engine::Promise<void>> OpenDeliveryWindow(const std::string& window)
{
    static const std::set<std::string> names{
        "DeliveryRestWindow", "DeliveryChooseWindow", "DeliveryChooseItemWindow", "DeliveryChooseResultWindow"};
    if (names.count(window) == 0) {
        return std::nullopt;
    }
    WindowsController* windows = Game::Windows();
    MapBase* map = Game::Map();
    MapObjectDeliveryCar* car = map != nullptr ? map->GetByType<MapObjectDeliveryCar>() : nullptr;
    // The name is known, so the answer is a resolved promise and not an empty optional; otherwise
    // Open would go on and log the name as missing.
    if (windows == nullptr || car == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    AbstractWindow* opened = nullptr;
    if (window == "DeliveryRestWindow") {
        opened = DeliveryRestWindow::Of(*windows);
    } else if (window == "DeliveryChooseWindow") {
        opened = WindowsControllerExtension::OpenDeliveryChooseWindow(*windows, *car);
    } else if (window == "DeliveryChooseItemWindow") {
        opened = WindowsControllerExtension::OpenDeliveryChooseItemWindow(*windows, *car);
    } else {
        // DeliveryChooseResultWindow is the one name left here, as the set lets four through. A
        // name added to the set needs its own branch, or it would open this window.
        opened = WindowsControllerExtension::OpenDeliveryChooseResultWindow(*windows, *car);
    }
    return opened != nullptr ? opened->ClosePromise() : engine::Promise<void>::Resolved();
}

// "DialogWindowTutor.Of(<text key>, <character>)": the character speaking the localised text.
std::optional<engine::Promise<void>> OpenTutorDialog(const std::string& window)
{
    constexpr std::string_view opener = "DialogWindowTutor.Of(";
    const std::size_t comma = window.find(", ");
    // The opener holds no comma, so a comma that is found lies behind it and the key's length
    // below cannot become negative. The first one splits the text, so a key cannot contain a comma
    // followed by a space.
    if (!window.starts_with(opener) || !window.ends_with(")") || comma == std::string::npos) {
        return std::nullopt;
    }
    DialogWindowTutor::TutorParams parameters;
    // In "DialogWindowTutor.Of(hello, Alice)" the opener takes 21 characters and the comma is at
    // 26, so the key is the 5 characters from 21 on, "hello".
    parameters.DialogText = Game::Localize(window.substr(opener.size(), comma - opener.size()));
    // The 3 stands for the comma, the space and the closing bracket. In the same example the size
    // is 34, so 34 - 26 - 3 = 5 characters are read from 28 on, "Alice".
    parameters.PersName = window.substr(comma + 2, window.size() - comma - 3);
    return DialogWindowTutor::Of(parameters);
}

} // namespace

MapObjectWindows& MapObjectWindows::Instance()
{
    if (InstalledWindows() == nullptr) {
        InstalledWindows() = std::make_unique<MapObjectWindows>();
    }
    return *InstalledWindows();
}

// Takes ownership and destroys the former instance, so references got earlier from Instance() must
// not be used afterwards. After a null, the next Instance() makes a standard one.
void MapObjectWindows::SetInstance(std::unique_ptr<MapObjectWindows> windows) { InstalledWindows() = std::move(windows); }

engine::Promise<void> MapObjectWindows::Open(const std::string& window)
{
    constexpr std::string_view needLevel = "NeedLevelWindow.";
    if (window.starts_with(needLevel)) {
        // The part behind the prefix is passed on, so "NeedLevelWindow.Mill" asks for "Mill". An
        // empty optional sends the full name through the tests below, while a null window inside a
        // filled one ends the search.
        if (std::optional<NeedLevelWindow*> gate = NeedLevelWindow::OpenNamed(window.substr(needLevel.size()))) {
            // A refused gate is closed at once for whoever waits on it.
            return *gate != nullptr ? (*gate)->ClosePromise() : engine::Promise<void>::Resolved();
        }
    }
    if (std::optional<engine::Promise<void>> zoo = ZooWindows::OpenNamed(window)) {
        return *zoo;
    }
    if (std::optional<engine::Promise<void>> story = StoryScreens::OpenNamed(window)) {
        return *story;
    }
    if (std::optional<engine::Promise<void>> airship = AirshipWindows::OpenNamed(window)) {
        return *airship;
    }
    if (std::optional<engine::Promise<void>> contest = PvpWindows::OpenNamed(window)) {
        return *contest;
    }
    if (window == "OpenMuseumScreen") {
        // The screen's closing is not reported here: the caller gets a resolved promise whether or
        // not the museum could be opened.
        if (WindowsController* windows = Game::Windows(); windows != nullptr && Game::User != nullptr) {
            WindowsControllerExtension::OpenMuseumScreen(*windows, Game::User->UserMuseum);
        }
        return engine::Promise<void>::Resolved();
    }
    if (std::optional<engine::Promise<void>> workers = OpenWorkersWindow(window)) {
        return *workers;
    }
    if (window == "AcademyWindow") {
        const AcademyWindow* academy = AcademyWindow::Of();
        return academy != nullptr ? academy->ClosePromise() : engine::Promise<void>::Resolved();
    }
    if (window == "AcademyNotAvailableWindow") {
        AcademyNotAvailableWindow::Of();
        return engine::Promise<void>::Resolved();
    }
    if (window == "AchievementsScreen.Of") {
        AchievementsScreen::Of();
        return engine::Promise<void>::Resolved();
    }
    if (std::optional<engine::Promise<void>> delivery = OpenDeliveryWindow(window)) {
        return *delivery;
    }
    // The text is compared as a whole and its argument is not parsed; the 1 corresponds to the
    // true passed below. The same name with another argument does not match.
    if (window == "CommunityWindow.Of(1)") {
        const CommunityWindow* community = CommunityWindow::Of(true);
        return community != nullptr ? community->ClosePromise() : engine::Promise<void>::Resolved();
    }
    if (window == "TrainingBaseWindow.Of(0)") {
        TrainingBaseWindow::Of(false).Done();
        return engine::Promise<void>::Resolved();
    }
    if (window == "GrillBarWindow.Of") {
        const GrillBarWindow* grillBar = GrillBarWindow::Of();
        return grillBar != nullptr ? grillBar->ClosePromise() : engine::Promise<void>::Resolved();
    }
    if (std::optional<engine::Promise<void>> dialog = OpenTutorDialog(window)) {
        return *dialog;
    }
    if (window == "ComingSoonWindow.OfStoryOffer") {
        ComingSoonWindow::OfStoryOffer();
        return engine::Promise<void>::Resolved();
    }
    // An unknown name ends in a resolved promise, so a caller waiting for the window to close goes
    // on instead of waiting forever.
    GameLogger::info("[MapObjectWindows] No window " + window + " yet");
    return engine::Promise<void>::Resolved();
}

// "WorkersWindow.Of" on the current map's workers house, "NeedWorkersWindow.Of(<house entity>, <need buy>)".
std::optional<engine::Promise<void>> MapObjectWindows::OpenWorkersWindow(const std::string& window)
{
    const auto closed = [](AbstractWindow* opened) {
        return opened != nullptr ? opened->ClosePromise() : engine::Promise<void>::Resolved();
    };
    if (window == "WorkersWindow.Of") {
        MapBase* map = Game::Map();
        MapObjectWorkersHouse* house = map != nullptr ? map->GetByType<MapObjectWorkersHouse>() : nullptr;
        if (house == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        // A promise returned from Then is waited for in turn, so the caller's wait covers first
        // the opening and then the closing.
        return WorkersWindow::Of(*house).Then([closed](WorkersWindow* opened) { return closed(opened); });
    }
    constexpr std::string_view needWorkers = "NeedWorkersWindow.Of(";
    if (!window.starts_with(needWorkers)) {
        return std::nullopt;
    }
    int entityId = 0;
    const char* from = window.data() + needWorkers.size();
    // Reading stops at the first character that is not part of the number. For
    // "NeedWorkersWindow.Of(57, true)" entityId becomes 57 and ptr is left at ", true)".
    const auto parsed = std::from_chars(from, window.data() + window.size(), entityId);
    const auto entity = Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(entityId) : nullptr;
    // A failed parse leaves entityId at 0, and the error code refuses it here whatever the lookup
    // above has found.
    if (parsed.ec != std::errc() || entity == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The view may run from ptr without a length, because the string's buffer ends with a null
    // character. Other text, such as ", false)", counts as false.
    const bool needBuy = std::string_view(parsed.ptr).starts_with(", true");
    return NeedWorkersWindow::Of(*entity, needBuy).Then([closed](NeedWorkersWindow* opened) { return closed(opened); });
}

engine::Promise<void> MapObjectWindows::OpenYouGotItems(const std::vector<ItemCount>& items)
{
    return YouGotItemsWindow::Of(items, YouGotItemsWindow::TYPE_GOT);
}

// A story that is no area id opens the map where the player stands.
void MapObjectWindows::ShowStoryMap(const std::optional<std::string>& story, bool pointingHand)
{
    int areaId = 0;
    const char* end = story ? story->data() + story->size() : nullptr;
    // The number must reach the end of the text: "12" opens area 12, while "12a" stops early and
    // falls to the call below. With an empty text the start is already the end, hence the extra
    // test.
    if (story && std::from_chars(story->data(), end, areaId).ptr == end && !story->empty()) {
        StoryMapWindow::Of(areaId, pointingHand);
        return;
    }
    StoryMapWindow::Of(nullptr, pointingHand);
}

void MapObjectWindows::OpenBoostUpgradeScreen(MapObjectSpeedupHouse& house)
{
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenBoostUpgradeScreen(*windows, house);
    }
}

void MapObjectWindows::OpenMarketScreen(const std::vector<std::string>& uids, const std::string& target)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr || Game::User == nullptr) {
        return;
    }
    // The current player's own uid gives Game::User directly, so it is found even without the list
    // of users. An unknown uid gives null.
    const auto playerOf = [](const std::string& uid) -> std::shared_ptr<UserData> {
        if (uid == Game::User->Uid()) {
            return Game::User;
        }
        return Game::AllUsers != nullptr ? Game::AllUsers->GetByUid(uid) : nullptr;
    };
    std::vector<std::shared_ptr<UserData>> players;
    // Uids without a known user are left out and the others keep their order: of three uids with
    // one unknown, two players remain. A uid given twice stays twice.
    for (const std::string& uid : uids) {
        if (std::shared_ptr<UserData> player = playerOf(uid)) {
            players.push_back(std::move(player));
        }
    }
    // The target is looked up on its own, so it need not be among the uids, and it is passed as
    // null when it is unknown.
    WindowsControllerExtension::OpenMarketScreen(*windows, std::move(players), playerOf(target), false);
}
