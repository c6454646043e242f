/*
 * Shows one item request and lets the player give to it or collect from it. Setup binds the
 * request and draws it; Refresh then reads its state again, destroys the view when it has no more
 * use, or updates bar, labels and button. UpdateState must run before UpdateView, which relies on
 * its flags, and UpdateProgressBar before it too, as it sets the owned amount.
 */
#include "UI/Screens/Chat/MessageComponentRequestController.h"

#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "User/Chat/CommunityItemRequest.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

// Null while the user or the communities are not there; a tap then does nothing.
UserChat* RequestersChat()
{
    return Game::User != nullptr && Game::User->Communities != nullptr ? Game::User->Communities->Chat.get() : nullptr;
}

int RequestedItemCount(const CommunityItemRequest& request) { return request.ItemCount ? request.ItemCount->Count : 0; }

// A request without an item count has a whole of 0, which gives an empty bar instead of a division
// by zero.
float ProgressShare(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f; }

void SetRequestLabel(const engine::Handle<engine::Text>& label, std::string value)
{
    if (engine::Text* shown = label.Get()) {
        shown->SetText(std::move(value));
    }
}

} // namespace

void MessageComponentRequestController::Setup(std::shared_ptr<CommunityItemRequest> request)
{
    _message = std::move(request);
    if (_message == nullptr) {
        return;
    }
    _isMyRequest = _message->IsCurrentUser();
    if (ButtonText* action = button.Get()) {
        action->RemoveAllClickListeners();
        _click.Dispose();
        _click = action->onClick().Subscribe([this](engine::Unit) { OnBtnClick(); });
        action->SetText(Utils::Localize(_isMyRequest ? "take_it" : "to_help"));
    }
    SetRequestLabel(txtHaveCount, _isMyRequest ? Utils::Localize("collected") : Utils::Localize("you_have", {""}));
    if (engine::Slider* bar = progress.Get()) {
        // Puts the bar straight at its share, 3 of 5 being 0.6, so a new view does not slide up
        // from an unrelated value.
        bar->SetValueWithoutNotify(ProgressShare(_message->CollectedCount, RequestedItemCount(*_message)));
    }
    UpdateState();
    UpdateProgressBar();
    UpdateView();
}

// Needs a request; both callers check for null first.
void MessageComponentRequestController::UpdateState()
{
    const CommunityItemRequest& request = *_message;
    _isTimeEnded = !request.IsActive();
    _isAllItemsCollected = request.IsFull();
    _isZeroItemsCollected = request.CollectedCount == 0;
    _isRequestTaken = request.IsTaken();
    _isEndTimeZero = request.EndTime == 0;
    // An own request that ran out stays while it holds items to take, and goes with none. Another
    // member's goes when it ran out unfilled, say at 3 of 5, but stays at 5 of 5 to show that it
    // is full. A zero end time or a taken request removes either kind.
    _needDelete = (_isMyRequest && _isTimeEnded && _isZeroItemsCollected)
        || (!_isMyRequest && _isTimeEnded && !_isAllItemsCollected) || _isEndTimeZero || _isRequestTaken;
}

void MessageComponentRequestController::UpdateProgressBar()
{
    const CommunityItemRequest& request = *_message;
    const int collected = request.CollectedCount;
    const int have = request.ItemCount ? request.ItemCount->UserCount() : 0;
    // Skips the redraw and a restart of the tween when nothing moved; the starting values of -1
    // let the first real counts through.
    if (collected == _wasCollectedCount && have == _youHave) {
        return;
    }
    _wasCollectedCount = collected;
    _youHave = have;
    const int requested = RequestedItemCount(request);
    // With 3 of 5 collected the owner reads "3/5"; a helper who has 2 of the item reads "2/2", the
    // stock against what is still needed.
    SetRequestLabel(progressText,
        _isMyRequest ? std::to_string(collected) + "/" + std::to_string(requested)
                     : std::to_string(have) + "/" + std::to_string(requested - collected));
    if (engine::Slider* bar = progress.Get()) {
        // Two tweens would pull the bar to different targets, so the old one stops first. The new
        // one starts from the bar's current value.
        _progressTween.Kill();
        engine::Handle<engine::Slider> target(bar);
        // The tween holds a handle, not the bar itself, and does nothing once the bar is gone.
        _progressTween = engine::Tween::To(
            [target] { return target ? target->Value() : 0.0f; },
            [target](float value) {
                if (target) {
                    target->SetValueWithoutNotify(value);
                }
            },
            ProgressShare(collected, requested), PROGRESS_TWEEN_SECONDS);
    }
}

void MessageComponentRequestController::UpdateView()
{
    ButtonText* action = button.Get();
    if (_isMyRequest) {
        // What was given can be taken once the time is over or the request is full.
        if (action != nullptr) {
            action->SetButtonEnabled(_isTimeEnded || _isAllItemsCollected);
        }
        return;
    }
    if (action != nullptr) {
        // Giving needs at least one of the item in stock.
        action->SetButtonEnabled(_youHave >= 1);
    }
    // A filled request of another member swaps its item, bar and stock label for a short notice.
    if (_isAllItemsCollected) {
        if (engine::GameObject* itemBox = box.Get()) {
            itemBox->SetActive(false);
        }
        if (engine::Slider* bar = progress.Get()) {
            bar->GetGameObject().SetActive(false);
        }
        if (engine::Text* have = txtHaveCount.Get()) {
            have->GetGameObject().SetActive(false);
        }
        if (engine::Text* info = infoText.Get()) {
            info->GetGameObject().SetActive(true);
            info->SetText(Utils::Localize("item_request_full"));
        }
    }
}

void MessageComponentRequestController::Refresh()
{
    // Once marked as deleted, the view ignores further calls.
    if (_isDeleted || _message == nullptr) {
        return;
    }
    UpdateState();
    if (_needDelete) {
        // Set along with the destruction so that IsDeleted reports it at once.
        _isDeleted = true;
        engine::Object::Destroy(&GetGameObject());
        return;
    }
    UpdateProgressBar();
    UpdateView();
}

void MessageComponentRequestController::OnBtnClick()
{
    UserChat* chat = RequestersChat();
    if (chat == nullptr || _message == nullptr) {
        return;
    }
    if (!_isMyRequest) {
        // Each tap sends one give and changes no count here; the view follows at the next Refresh.
        // A failure is swallowed.
        chat->GiveRequestItem(_message).Catch([](const std::exception_ptr&) { return false; });
        return;
    }
    // The take goes once per view, however often the button is tapped.
    if (ButtonText* action = button.Get()) {
        action->RemoveAllClickListeners();
    }
    // A failed take does not bring the handler back; only another Setup subscribes again.
    _click.Dispose();
    chat->GetItemRequest(_message).Catch([](const std::exception_ptr&) { return false; });
}

void MessageComponentRequestController::OnDestroy()
{
    _click.Dispose();
    // Stops a running bar animation together with the view.
    _progressTween.Kill();
}
