/*
 * Shows one chat message with its sender and its age, and an optional button that closes the
 * screens and opens a panel on the community building. Both Init overloads go through
 * UpdateMessage, which stores the time that UpdateTime later subtracts from the caller's clock, so
 * the message has to be set before the age is refreshed. Labels that are not set are skipped.
 */
#include "UI/Screens/Chat/ChatBaseMessageView.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectCommunity.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/PanelType.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Chat/UserMessage.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr std::int64_t JustNowSeconds = 60;
// Up to 2:59:59 and from 25:00:01 to 47:59:59 a time shows two units.
constexpr std::int64_t TwoUnitsBelow = 10'799;
constexpr std::int64_t TwoUnitsFrom = 90'001;
constexpr std::int64_t TwoUnitsTo = 172'799;

void SetViewLabel(const engine::Handle<engine::Text>& label, std::string value)
{
    if (engine::Text* shown = label.Get()) {
        shown->SetText(std::move(value));
    }
}

} // namespace

engine::RectTransform& ChatBaseMessageView::GetRectTransform()
{
    engine::RectTransform* own = rectTransform.Get();
    return own != nullptr ? *own : engine::RectTransform::Ensure(GetGameObject());
}

float ChatBaseMessageView::Height() { return GetRectTransform().LocalRect().height; }

void ChatBaseMessageView::Init(std::shared_ptr<UserMessage> message, const std::string& senderName)
{
    // The text is read before the message is moved on, since the pointer is null after the move.
    const std::string shown = message != nullptr ? message->Text() : std::string();
    Init(std::move(message), senderName, shown);
    if (ButtonText* button = toCommunityButton.Get()) {
        button->SetText(Utils::Localize("system_to_community"));
        // Init can run again on the same view. Without dropping the old listeners and subscription
        // first, one click could run the handler several times.
        button->RemoveAllClickListeners();
        _toCommunityClick.Dispose();
        _toCommunityClick = button->onClick().Subscribe([](engine::Unit) { OnToCommunityClick(); });
    }
}

void ChatBaseMessageView::Init(std::shared_ptr<UserMessage> message, const std::string& senderName, const std::string& shownText)
{
    UpdateMessage(std::move(message));
    SetViewLabel(text, shownText);
    SetViewLabel(userName, senderName);
}

void ChatBaseMessageView::UpdateMessage(std::shared_ptr<UserMessage> message)
{
    Message = std::move(message);
    // Without a message the time is 0, so an age is then counted from zero.
    _messageTime = Message != nullptr ? Message->Time() : 0;
}

void ChatBaseMessageView::UpdateTime(std::int64_t now, const std::string& justText, const std::string& agoText)
{
    const std::int64_t elapsed = now - _messageTime;
    // The limit is inclusive: 60 seconds still reads as just now, 61 does not. A message time
    // ahead of the given clock makes the age negative and lands in the same case.
    SetViewLabel(timeText, elapsed <= JustNowSeconds ? justText : GetElapsedTimeText(elapsed) + agoText);
}

std::string ChatBaseMessageView::GetElapsedTimeText(std::int64_t seconds)
{
    // For example, 7,200 seconds (2 h) may show two units, 10,800 (3 h) one, 90,000 (25 h) one,
    // 90,001 two, and 172,800 (48 h) one again.
    const bool twoUnits = seconds <= TwoUnitsBelow || (seconds >= TwoUnitsFrom && seconds <= TwoUnitsTo);
    return TextFormatting::GetCharNumericTime(seconds, false, twoUnits ? 2 : 1);
}

std::string ChatBaseMessageView::GetOfflineText(std::int64_t seconds)
{
    if (seconds <= JustNowSeconds) {
        return Utils::Localize("chat_just_one");
    }
    // Here the wording around the time comes from the localized pattern, not from a suffix as in
    // UpdateTime.
    return Utils::Localize("absent_ago", {GetElapsedTimeText(seconds)});
}

void ChatBaseMessageView::OnToCommunityClick()
{
    MapBase* map = Game::Map();
    MapObjectCommunity* building = map != nullptr ? map->GetByType<MapObjectCommunity>() : nullptr;
    WindowsController* windows = Game::Windows();
    // Checked before anything closes, so without a building on the map the player's screens stay
    // open.
    if (building == nullptr || windows == nullptr) {
        return;
    }
    // The panel opens after the screens have closed, and the building may be gone by then, so the
    // handle is tested again in the callback.
    engine::Handle<MapObjectCommunity> target(building);
    windows->CloseAllScreensPromise("toCommunityButton")
        .Then([target] {
            FloatingPanelsManager* panels = Game::FloatingPanels();
            if (target && panels != nullptr) {
                panels->OpenVariablePanel(PanelType::TaskHelp, *target, true);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void ChatBaseMessageView::OnDestroy() { _toCommunityClick.Dispose(); }
