/*
 * Runs the chest whose keys come back after a cool-down, with the user's forest data deciding
 * between ready and waiting. A click opens the reward window, which can collect through SendQuery
 * directly or through ShowAdvert, which stores the advert's options and then calls SendQuery
 * itself. _querySent lets one request run at a time, and the state is read again once the answer
 * or the error arrives.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyFreeItemClip.h"

#include "Core/Controllers/ForestEventController.h"
#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/ControlElements/ButtonText.h"
#include "User/MiniGames/UserForestData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void ForestKeyFreeItemClip::Init(ForestMainWindow* window) { ForestKeyAbstractItemClip::Init(window, CHEST_TYPE_FREE); }

std::vector<ItemCount> ForestKeyFreeItemClip::rewardItems() const
{
    return _userForestData != nullptr ? _userForestData->FreeItems : std::vector<ItemCount>{};
}

int ForestKeyFreeItemClip::State() const
{
    // Without user data the chest counts as waiting, so its button stays disabled.
    return _userForestData != nullptr && _userForestData->CanGetFreeKeys() ? STATE_CAN_GET : STATE_PAUSE;
}

void ForestKeyFreeItemClip::Draw()
{
    ForestKeyAbstractItemClip::Draw();
    if (ButtonText* button = getButton.Get()) {
        button->SetText(Utils::Localize("free_btn"));
        // Draw can run more than once; dropping the old subscription first keeps one press from
        // calling OnBtnClick twice.
        _clicks.Clear();
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { OnBtnClick(); }));
    }
}

void ForestKeyFreeItemClip::OnTimer()
{
    const int left = _userForestData != nullptr ? _userForestData->FreeKeysTimeLeft() : 0;
    if (engine::Text* text = timeleftText.Get()) {
        text->SetText(TextFormatting::GetCharNumericTime(left, true, -1));
    }
    // At 1 or more the state is left alone; at 0 it is asked for again, which is how a waiting
    // chest turns ready without a redraw. Repeating this on later ticks costs little, as SetState
    // returns on an unchanged state.
    if (left < 1) {
        SetState(State());
    }
}

void ForestKeyFreeItemClip::SetState(int state)
{
    if (state == _curState) {
        return;
    }
    _curState = state;
    const bool ready = state == STATE_CAN_GET;
    Show(timerPanel.Get(), !ready);
    Show(infoBtn ? &infoBtn->GetGameObject() : nullptr, ready);
    ShowTopPanel(!ready);
    if (ButtonText* button = getButton.Get()) {
        button->SetButtonEnabled(ready);
    }
    AnimateChest(ready, READY_ANIMATION);
}

void ForestKeyFreeItemClip::OnBtnClick()
{
    if (_querySent) {
        return;
    }
    ForestKeyAbstractItemClip::OnBtnClick();
    const AdvertisingController* adverts = Game::AdvertisingController();
    // Availability is noted at the click, and ShowAdvert later goes by this value.
    _adAvailableAtClick = adverts != nullptr && adverts->IsRewardAvailable(_adType, false);
    // Options left from an earlier advert must not go out with a claim made without one.
    _adOptions.reset();
    const engine::Handle<ForestKeyFreeItemClip> self(this);
    ShowChestWindow(
        rewardItems(),
        [self] {
            ForestKeyFreeItemClip* clip = self.Get();
            return clip != nullptr ? clip->SendQuery() : engine::Promise<void>::Resolved();
        },
        [self](std::function<void()> callback, std::function<void()> onFail) {
            if (ForestKeyFreeItemClip* clip = self.Get()) {
                clip->ShowAdvert(std::move(callback), std::move(onFail));
            }
        })
        .Done();
}

engine::Promise<void> ForestKeyFreeItemClip::SendQuery()
{
    // A second call during a request resolves at once and sends nothing.
    if (_querySent) {
        return engine::Promise<void>::Resolved();
    }
    _querySent = true;
    const engine::Handle<ForestKeyFreeItemClip> self(this);
    // Shared by success and failure, so a failed request also frees the chest for another try. The
    // handle covers a clip destroyed before the answer.
    const auto settle = [self] {
        if (ForestKeyFreeItemClip* clip = self.Get()) {
            clip->OnTimer();
            clip->SetState(clip->State());
            clip->_querySent = false;
        }
    };
    // The pointer is null when no advert was watched, and otherwise points into _adOptions.
    return ForestEventController::GetFreeKeys(_adOptions ? &*_adOptions : nullptr)
        .Then([settle](const ForestEventController::Answer&) { settle(); })
        .Catch([settle](const std::exception_ptr& error) {
            settle();
            // A rejection may carry no error: pass it on as it came.
            return engine::Promise<void>::Rejected(error);
        });
}

void ForestKeyFreeItemClip::ShowAdvert(std::function<void()> callback, std::function<void()> onFail)
{
    AdvertisingController* adverts = Game::AdvertisingController();
    if (!_adAvailableAtClick || adverts == nullptr) {
        return;
    }
    const engine::Handle<ForestKeyFreeItemClip> self(this);
    adverts->ShowAdPromise(_adType).Done(
        [self, callback](const AdOptions& options) {
            ForestKeyFreeItemClip* clip = self.Get();
            if (clip == nullptr) {
                return;
            }
            // Stored before SendQuery, which reads the options from this field. The callback then
            // waits until SendQuery resolves.
            clip->_adOptions = options;
            clip->SendQuery().Done([callback] {
                if (callback) {
                    callback();
                }
            });
        },
        [onFail](const std::exception_ptr&) {
            if (onFail) {
                onFail();
            }
        });
}
