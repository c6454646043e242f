#include "Map/MapObjects/MapObjectWindows.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/Achievements/AchievementsScreen.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/Screens/NeedLevel/NeedLevelWindow.h"
#include "UI/Screens/Story/StoryScreens.h"
#include "UI/Screens/Zoo/ZooWindows.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/UserData.h"

#include <string_view>

namespace {

std::unique_ptr<MapObjectWindows>& InstalledWindows()
{
    static std::unique_ptr<MapObjectWindows> windows;
    return windows;
}

} // namespace

MapObjectWindows& MapObjectWindows::Instance()
{
    if (InstalledWindows() == nullptr) {
        InstalledWindows() = std::make_unique<MapObjectWindows>();
    }
    return *InstalledWindows();
}

void MapObjectWindows::SetInstance(std::unique_ptr<MapObjectWindows> windows) { InstalledWindows() = std::move(windows); }

engine::Promise<void> MapObjectWindows::Open(const std::string& window)
{
    constexpr std::string_view needLevel = "NeedLevelWindow.";
    if (window.starts_with(needLevel)) {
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
    if (window == "OpenMuseumScreen") {
        if (WindowsController* windows = Game::Windows(); windows != nullptr && Game::User != nullptr) {
            WindowsControllerExtension::OpenMuseumScreen(*windows, Game::User->UserMuseum);
        }
        return engine::Promise<void>::Resolved();
    }
    if (window == "AchievementsScreen.Of") {
        AchievementsScreen::Of();
        return engine::Promise<void>::Resolved();
    }
    GameLogger::info("[MapObjectWindows] No window " + window + " yet");
    return engine::Promise<void>::Resolved();
}

void MapObjectWindows::ShowStoryMap(const std::optional<std::string>& story, bool pointingHand)
{
    GameLogger::info("[MapObjectWindows] No story map yet for " + story.value_or("no story") + (pointingHand ? " with the hand" : ""));
}

void MapObjectWindows::OpenBoostUpgradeScreen(MapObjectSpeedupHouse& house)
{
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenBoostUpgradeScreen(*windows, house);
    }
}
