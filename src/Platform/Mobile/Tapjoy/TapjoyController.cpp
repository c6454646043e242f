/*
 * Runs two flows on the game's main objects. For the offers, Update creates placements and
 * connects, SDK events come back through OnSdkEvent, and content is requested on connection and
 * again after each showing. For the payouts, item counts watched since loading call CheckConvert,
 * which sends one conversion and is called again by its answer; _isChecking keeps these checks
 * from overlapping. Callbacks that capture a raw this are wrapped by _alive.
 */
#include "Platform/Mobile/Tapjoy/TapjoyController.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Items/TapjoyConvertOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"
#include "Platform/Mobile/Tapjoy/TapjoySettings.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include <utility>

namespace {

FakeAdvertSdk& Sdk() { return FakeAdvertSdk::Instance(); }

// Gives an empty list while static data is absent, so callers need no check of their own.
std::vector<std::shared_ptr<Item>> ConvertibleItems()
{
    std::vector<std::shared_ptr<Item>> items;
    if (Game::Static == nullptr || Game::Static->Items == nullptr) {
        return items;
    }
    for (const auto& item : Game::Static->Items->AllItems()) {
        if (item != nullptr && item->TapJoyConvertToItem() != nullptr) {
            items.push_back(item);
        }
    }
    return items;
}

engine::Promise<void> WindowsQueueDone()
{
    return Game::ServerWindowsController != nullptr ? Game::ServerWindowsController->QueueDeferred()
                                                    : engine::Promise<void>::Resolved();
}

engine::Promise<void> AllWindowsClosed()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
}

} // namespace

TapjoyController& TapjoyController::Instance()
{
    if (_instance == nullptr) {
        _instance = std::make_shared<TapjoyController>();
    }
    return *_instance;
}

void TapjoyController::SetInstance(std::shared_ptr<TapjoyController> instance) { _instance = std::move(instance); }

TapjoyController::TapjoyController()
{
    _subscriptions.Add(Game::IsLoaded.Subscribe(_alive.Wrap([this](bool loaded) {
        // IsLoaded can turn true again after a reload; _inited keeps the items from being
        // subscribed twice, which would run each check twice.
        if (loaded && !_inited) {
            StartItemWatch();
        }
    })));
    // Both levels are wrapped, as the controller may go away while the event waits for the main
    // thread. The inner lambda copies the event and its arguments because the references may end
    // with the SDK's call.
    _subscriptions.Add(Sdk().Connect(SDK, _alive.Wrap([this](const std::string& event, const engine::json::Value& arguments) {
        // The SDK reports from its own thread.
        Game::ExecuteOnMainThread(_alive.Wrap([this, event, arguments] { OnSdkEvent(event, arguments); }));
    })));
}

TapjoyController::~TapjoyController() { _subscriptions.Dispose(); }

void TapjoyController::StartItemWatch()
{
    _inited = true;
    for (const auto& item : ConvertibleItems()) {
        if (auto count = item->UserReactive()) {
            _subscriptions.Add(count->Subscribe(_alive.Wrap([this](int) { CheckConvert(); })));
        }
    }
}

void TapjoyController::OnSdkEvent(const std::string& event, const engine::json::Value& arguments)
{
    // Other events are ignored, as is a content_shown whose argument is no string. A failure
    // without a code or message reads as 0 and an empty text.
    if (event == "connect_success") {
        OnConnectSuccess();
    } else if (event == "connect_failure") {
        OnConnectFailure(arguments.value("code", 0), arguments.value("message", std::string()));
    } else if (event == "content_shown" && arguments.is_string()) {
        OnContentShown(arguments.get<std::string>());
    }
}

void TapjoyController::Update(const std::optional<TapjoySettings>& settings)
{
    // The key alone decides whether settings are new: a changed placement list under the same key
    // is not applied. As the current key starts out empty, a first update with an empty key also
    // ends here.
    if (!settings || settings->SdkKey == _currentSdkKey) {
        return;
    }
    _currentSdkKey = settings->SdkKey;
    if (_currentSdkKey.empty()) {
        Placements = {};
        return;
    }
    // Placements from an earlier key stay, and only new names are created: with "a" present and
    // "a" and "b" listed, just "b" reaches the SDK.
    for (const TapjoyPlacementData& data : settings->Placements) {
        if (Placements.find(data.Placement) != Placements.end()) {
            continue;
        }
        Sdk().Invoke(SDK, "create_placement", data.Placement);
        // The item stays null when static data is absent; such a placement is kept but
        // GetPlacementByItem can't find it.
        auto item = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(data.ItemId)
                                                                               : nullptr;
        Placements.insert_or_assign(data.Placement, TapjoyPlacement{data.Placement, std::move(item)});
        GameLogger::debug(std::string(TAG) + "Create placement " + data.Placement);
    }
    // With the SDK already connected no connect event is awaited, so its handler is called
    // directly to set the user and request content for the placements just added.
    if (Sdk().Ask(SDK, "is_connected")) {
        OnConnectSuccess();
        return;
    }
    Sdk().Invoke(SDK, "connect",
        engine::json::Value{{"sdk_key", _currentSdkKey}, {"flags", {{"TJC_OPTION_ENABLE_LOGGING", settings->Debug}}}});
}

void TapjoyController::OnConnectSuccess()
{
    GameLogger::debug(std::string(TAG) + "SDK connect success");
    Sdk().Invoke(SDK, "set_user_id", Game::User != nullptr ? Game::User->Uid() : std::string());
    for (const auto& [name, placement] : Placements) {
        // Content that is ready is left alone, so this handler can run again without requesting it
        // twice.
        if (!IsContentReady(name)) {
            Sdk().Invoke(SDK, "request_content", name);
        }
    }
}

void TapjoyController::OnConnectFailure(int, const std::string&)
{
    GameLogger::debug(std::string(TAG) + "SDK connect failure");
}

void TapjoyController::OnContentShown(const std::string& placement)
{
    GameLogger::debug(std::string(TAG) + "placement shown " + placement);
    // Asks for the next content as soon as this one is shown, so that the placement can become
    // ready again.
    Sdk().Invoke(SDK, "request_content", placement);
}

bool TapjoyController::IsContentReady(const std::string& placement)
{
    return Sdk().Ask(SDK, "is_content_ready:" + placement);
}

const TapjoyPlacement* TapjoyController::GetPlacementByItem(const Item& item) const
{
    for (const auto& [name, placement] : Placements) {
        // Compares addresses, not ids, so the item must be the very object held by the static
        // data.
        if (placement.Item.get() == &item) {
            return &placement;
        }
    }
    return nullptr;
}

bool TapjoyController::IsPlacementReady(const Item& item) const
{
    const TapjoyPlacement* placement = GetPlacementByItem(item);
    if (placement == nullptr) {
        GameLogger::debug(std::string(TAG) + "no placement for item " + item.ModelId);
        return false;
    }
    const bool ready = IsContentReady(placement->Placement);
    const bool available = Sdk().Ask(SDK, "is_content_available:" + placement->Placement);
    GameLogger::debug(std::string(TAG) + placement->Placement + " ready = " + (ready ? "True" : "False") +
        "; available = " + (available ? "True" : "False"));
    // Availability goes only into the log; readiness alone decides.
    return ready;
}

void TapjoyController::ShowPlacement(const Item& item)
{
    if (!IsPlacementReady(item)) {
        return;
    }
    // The pointer can't be null here, because IsPlacementReady has returned false for an item
    // without a placement.
    const std::string name = GetPlacementByItem(item)->Placement;
    ServerLogs::SendLog("tapjoy_click_" + name);
    Sdk().Invoke(SDK, "show_content", name);
}

std::shared_ptr<Item> TapjoyController::FirstHeldConvertible()
{
    // Order in the static item list decides which kind is converted first when several are held.
    for (const auto& item : ConvertibleItems()) {
        if (item->UserAmountFromAreaAndMain() > 0) {
            return item;
        }
    }
    return nullptr;
}

// The check waits on until the conversion it sent has been answered: the
// windows may be free at once, and a second check meanwhile would send the
// same piece again.
void TapjoyController::CheckConvert()
{
    if (!Game::IsLoaded.Value() || _isChecking) {
        return;
    }
    _isChecking = true;
    WindowsQueueDone()
        .Then([] { return AllWindowsClosed(); })
        .Done(_alive.Wrap([this] {
            auto item = FirstHeldConvertible();
            // Nothing held or nothing sent ends the check here. Once a request is out, the flag
            // stays set and Convert's handlers clear it.
            if (item == nullptr || !Convert(*item)) {
                _isChecking = false;
            }
        }));
}

bool TapjoyController::Convert(const Item& item)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return false;
    }
    queries->RequestFirstAnswer<TapjoyConvertResponse>(std::make_shared<TapjoyConvertOperation>(item.Id), true)
        .Done(
            _alive.Wrap([this](const std::shared_ptr<TapjoyConvertResponse>& answer) {
                // Applied while _isChecking is still set, so item counts that change here can't
                // start a check of their own; the call at the end makes up for them. By then the
                // counts are current, and a converted piece is not found again.
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                if (answer != nullptr && answer->Reward && !answer->Reward->empty()) {
                    YouGotItemsWindow::Of(*answer->Reward, YouGotItemsWindow::TYPE_GOT).Done();
                }
                // Cleared before the call, which would otherwise return at once. With kinds A and
                // B held, A's answer leads here, and B is sent after the reward window for A has
                // closed.
                _isChecking = false;
                CheckConvert();
            }),
            _alive.Wrap([this](const std::exception_ptr&) { _isChecking = false; }));
    return true;
}
