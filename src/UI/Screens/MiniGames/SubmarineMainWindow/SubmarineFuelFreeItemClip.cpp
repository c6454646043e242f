/*
 * Shows the player's free fuel and requests it when the button or the clip itself is pressed. Init
 * takes the player's data from the current event, and OnTimer then refreshes the countdown and
 * recomputes the state. The cached state decides which parts are visible and whether Claim may
 * send anything. The answer to a claim leads back into OnTimer, so the display follows the same
 * path as an ordinary tick.
 */
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelFreeItemClip.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SubmarineFuelFreeItemClip::Init(SubmarineMainWindow* window)
{
    _window = window;
    const auto room = SubmarineEventController::Current();
    // Without a current event the data stays null: the count is left as it was, the time left
    // counts as 0 and the fuel cannot be claimed.
    _submarineData = room != nullptr ? room->CurUserSubmarineData() : nullptr;
    if (engine::Text* count = countText.Get(); count != nullptr && _submarineData != nullptr) {
        count->SetText("x" + std::to_string(_submarineData->FreeFuelCount));
    }
    if (engine::Text* label = text.Get()) {
        label->SetText(Utils::Localize("submarine_free_fuel_timeleft_desc"));
    }
    if (ButtonText* button = getButton.Get()) {
        button->SetText(Utils::Localize("free_btn"));
    }
    // Init may run again for new data, but the handlers are added once; a second subscription
    // would make one press call Claim twice.
    if (!_inited) {
        _inited = true;
        for (BasicButton* button : {static_cast<BasicButton*>(getButton.Get()), _clipButton.Get()}) {
            if (button != nullptr) {
                _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { Claim(); }));
            }
        }
    }
    // No countdown of 0 or more equals -1, so the next OnTimer writes the text even when the time
    // left is 0.
    _lastTimeLeft = -1;
    OnTimer();
}

int SubmarineFuelFreeItemClip::StateNow() const
{
    // Whether the event is playable is asked first, so an ended event wins even if free fuel is
    // ready.
    if (_window == nullptr || !_window->IsCanPlay()) {
        return STATE_ENDED;
    }
    return _submarineData != nullptr && _submarineData->CanGetFreeFuel() ? STATE_CAN_GET : STATE_PAUSE;
}

void SubmarineFuelFreeItemClip::UpdateState()
{
    const int state = StateNow();
    if (state == _curState) {
        return;
    }
    _curState = state;
    const bool pause = state == STATE_PAUSE;
    if (engine::Text* count = countText.Get()) {
        count->GetGameObject().SetActive(!pause);
    }
    if (engine::Image* picture = image.Get()) {
        picture->GetGameObject().SetActive(!pause);
    }
    if (engine::GameObject* timer = timerContainer.Get()) {
        timer->SetActive(pause);
    }
    if (ButtonText* button = getButton.Get()) {
        button->SetButtonEnabled(state == STATE_CAN_GET);
    }
}

void SubmarineFuelFreeItemClip::OnTimer()
{
    if (!_inited) {
        return;
    }
    const std::int64_t left = _submarineData != nullptr ? _submarineData->FreeFuelTimeLeft() : 0;
    if (left != _lastTimeLeft) {
        _lastTimeLeft = left;
        if (engine::Text* timer = timerText.Get()) {
            timer->SetText(TextFormatting::GetCharNumericTime(left, true, 2));
        }
    }
    // Runs even when the time has not changed, because the window can stop being playable between
    // two equal readings.
    UpdateState();
}

void SubmarineFuelFreeItemClip::Claim()
{
    // This is the state of the last UpdateState, not a fresh one.
    if (_curState != STATE_CAN_GET) {
        return;
    }
    if (WindowsController* windows = Game::Windows()) {
        windows->DispatchSomeWindowAction(_window);
    }
    // Taken before the request, since the clip may be gone when the answer comes. The handle
    // covers the same case: the clip is refreshed if it still exists, while the drop is shown
    // either way.
    const engine::Vector3 from = image ? image->GetTransform().Position() : engine::Vector3{};
    const engine::Handle<SubmarineFuelFreeItemClip> self(this);
    SubmarineEventController::GetFreeFuel(nullptr).Done(
        [self, from](const SubmarineEventController::Answer& answer) {
            if (SubmarineFuelFreeItemClip* clip = self.Get()) {
                clip->_lastTimeLeft = -1;
                clip->OnTimer();
            }
            DropController* drops = DropController::Instance();
            const auto drop = answer != nullptr ? answer->GetDrop() : std::nullopt;
            if (drops != nullptr && drop) {
                drops->DropItems(*drop, from);
            }
        },
        [](const std::exception_ptr&) {});
}

void SubmarineFuelFreeItemClip::OnDestroy() { _clicks.Clear(); }
