/*
 * Connects the localisation to the network, windows, device store and notifications, holding no
 * state of its own. Each call looks its part of the game up again, so a part that appears or goes
 * between calls is noticed. The loaders report failure through a rejected promise, while the other
 * calls quietly do nothing when their part is absent. Both loaders turn parsed JSON back into
 * text, and the area loader falls back on the main one.
 */
#include "Localization/GameLocalizationServices.h"

#include "Game.h"
#include "GameLogger.h"
#include "Localization/GameLocalization.h"
#include "Map/MapBase.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Session/UserNameOperation.h"
#include "Network/Queries/Operations/Api/StaticData/GetFileOperation.h"
#include "Network/Queries/Operations/Api/StaticData/GetFilesOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Notifications/MobileNotifications.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserRegisterData.h"

#include <stdexcept>

namespace {

// Borrowed, not owned: callers test it for null and use it within the same call.
QueryManager* Manager() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

// Built as an exception pointer so that one error serves both a promise rejected at once and a
// rethrow inside a later step.
std::exception_ptr NotLoaded(const std::string& file)
{
    return std::make_exception_ptr(std::runtime_error("[GameLocalization] " + file + " did not load"));
}

} // namespace

GameLocalizationServices& GameLocalizationServices::Instance()
{
    // Constructed on the first call; C++ makes that happen once even when threads race for it.
    static GameLocalizationServices services;
    return services;
}

void GameLocalizationServices::ReportMissingKey(std::string_view key) { ServerLogs::NoLocalizeLog(std::string(key)); }

void GameLocalizationServices::OpenInfoWindow(std::string_view titleKey, std::string_view textKey, std::string buttonText)
{
    // The button is added only when a screen came back, and FinishAddingButtons closes the chain
    // after this single button.
    if (InfoScreen* screen = InfoScreen::Of(std::string(titleKey), std::string(textKey), true, false, false)) {
        screen->AddButton(ButtonPrefab::GreenSquareButtonWithText, std::move(buttonText)).FinishAddingButtons();
    }
}

engine::Promise<std::string> GameLocalizationServices::LoadMainFile(const std::string& locale)
{
    std::string file = GameLocalization::MainFileName(locale);
    QueryManager* manager = Manager();
    if (manager == nullptr) {
        return engine::Promise<std::string>::Rejected(NotLoaded(file));
    }
    using Operation = GetFileOperation<engine::json::Value>;
    // The file name is captured by value because the answer arrives after this function has
    // returned. A null answer and an answer without a file end the same way: the throw inside the
    // step becomes the promise's rejection.
    return manager->RequestPromise(std::make_shared<Operation>(file), true)
        .Then([file](const std::shared_ptr<Operation::Response>& answer) {
            const engine::json::Value* data = answer != nullptr ? answer->File() : nullptr;
            if (data == nullptr) {
                std::rethrow_exception(NotLoaded(file));
            }
            return engine::json::ToText(*data);
        });
}

engine::Promise<std::vector<std::string>> GameLocalizationServices::LoadIslandAreaLocalization(const std::string& locale)
{
    MapBase* map = Game::Map();
    QueryManager* manager = Manager();
    // The null test on the map must stay first, as the later tests dereference it. A missing
    // manager also takes this branch, where LoadMainFile supplies the rejection.
    if (map == nullptr || !(map->IsStory() || map->IsEstate()) || manager == nullptr) {
        return LoadMainFile(locale).Then([](const std::string& text) { return std::vector<std::string>{text}; });
    }
    // General to specific: main, islands, then the one island picked by the map's id.
    std::vector<std::string> files{GameLocalization::MainFileName(locale), GameLocalization::IslandsFileName(locale),
        GameLocalization::IslandFileName(map->Id(), locale)};
    using Operation = GetFilesOperation<engine::json::Value>;
    return manager->RequestWithMultiResponse(std::make_shared<Operation>(files), true)
        .Then([](const Operation::ResponseList& answers) {
            GameLogger::info("CRC static data loaded");
            std::vector<std::string> texts;
            for (const auto& answer : answers) {
                for (const auto& [name, entry] : answer->Files) {
                    // An entry without data is left out, so the caller may get fewer texts than
                    // files asked for: three files with one empty give two texts.
                    if (entry.Data) {
                        texts.push_back(engine::json::ToText(*entry.Data));
                    }
                }
            }
            GameLogger::info("CRC Static data parsed");
            return texts;
        });
}

void GameLocalizationServices::SaveLocale(const std::string& locale) { UserRegisterData::SaveLocale(locale); }

void GameLocalizationServices::SendLocale()
{
    QueryManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    UserNameRequest request;
    // Read from the shared current locale, not from an argument, so the locale must be switched
    // before this is called.
    request.lang = GameLocalization::Locale;
    request.tz = UserNameOperation::LocalTimeZone();
    // Nobody waits for the answer; the empty handler swallows a failure so that it does not
    // surface as an unhandled rejection.
    manager->MultiRequest(std::make_shared<UserNameOperation>(request)).Catch([](const std::exception_ptr&) {});
}

void GameLocalizationServices::CloseAllScreens(std::string_view reason)
{
    if (WindowsController* windows = Game::Windows()) {
        windows->CloseAllScreensPromise(reason).Done();
    }
}

void GameLocalizationServices::ResetNotifications()
{
    if (Game::Mobile != nullptr && Game::Mobile->Notifications != nullptr) {
        Game::Mobile->Notifications->ResetNotifications();
    }
}
