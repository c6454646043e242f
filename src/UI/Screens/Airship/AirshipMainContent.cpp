/*
 * Runs the main tab of the airship window: a grid of order boxes, a side panel that switches
 * between loading and sent, and a progress bar with a second bar for the preview. Init binds the
 * widgets, builds the boxes and picks the state. Clicks then change a box's count, and
 * UpdateLoadProgress redraws the totals from the offer. A send sets _isSending and
 * _fakeProgressCount and locks the progress bar; the listeners skip their refreshes until EndSend
 * clears the first two.
 */
#include "UI/Screens/Airship/AirshipMainContent.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/UserAdType.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/Loader.h"
#include "UI/ControlElements/LongPressButton.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Airship/AirshipBox.h"
#include "UI/Screens/Airship/AirshipRightLoadIntoContent.h"
#include "UI/Screens/Airship/AirshipRightSendContent.h"
#include "UI/Screens/Airship/AirshipUpgradeWindow.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Airship/UserAirship.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/Airship/UserAirshipOrder.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Seconds waited after the bar and the send have both finished, before EndSend returns the display
// to the offer's own figures.
constexpr float AIRSHIP_SEND_SETTLE = 0.5f;
// Stands in as the ad point when the advert's options carry an Adp_id of 0.
constexpr int AIRSHIP_AD_POINT = static_cast<int>(UserAdType::AD_REWARD_AIRSHIP);

void AttachAirshipBox(engine::GameObject& root) { root.AddComponent<AirshipBox>(); }

// Reuses a slider already on the node, so binding the same layout again does not add a second one.
// Without a child named "fill" the slider keeps the fill rect it had.
engine::Slider* AirshipSliderAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* slider = node->GetComponent<engine::Slider>();
    if (slider == nullptr) {
        slider = &node->AddComponent<engine::Slider>();
    }
    if (engine::GameObject* fill = node->Find("fill")) {
        slider->SetFillRect(&engine::RectTransform::Ensure(*fill));
    }
    return slider;
}

// Breaks off a held press so that it stops repeating the click. A null button is accepted, because
// the click handlers can be called without one.
void StopLongPress(BasicButton* button)
{
    if (button == nullptr) {
        return;
    }
    if (auto* press = button->GetGameObject().GetComponent<LongPressButton>()) {
        press->Interrupt();
    }
}

AdvertisingController* AirshipAdverts() { return Game::AdvertisingController(); }

bool AirshipAdvertPossible()
{
    const AdvertisingController* adverts = AirshipAdverts();
    return adverts != nullptr && adverts->IsAirShipAdvPossible();
}

// Works through a handle, so a tween that outlives its slider reads 0 and writes nothing. onUpdate
// runs after the value is set and can therefore read the new value from the slider.
engine::Tween SliderTween(engine::Slider& slider, float endValue, float duration, std::function<void()> onUpdate)
{
    engine::Handle<engine::Slider> handle(&slider);
    return engine::Tween::To([handle] { return handle ? handle->Value() : 0.0f; },
        [handle, onUpdate](float value) {
            if (engine::Slider* bar = handle.Get()) {
                bar->SetValue(value);
                if (onUpdate) {
                    onUpdate();
                }
            }
        },
        endValue, duration);
}

} // namespace

AirshipMainContent::~AirshipMainContent()
{
    // The event listeners are built with a raw pointer to this object, so they have to come off
    // before it is gone.
    RemoveListeners();
    _progressTween.Kill();
    _fakeProgressTween.Kill();
}

// Reads the parent through its handle, so the result is null once the window has been destroyed,
// and Offer is null with it.
UserAirship* AirshipMainContent::Airship() const { return _parentHandle ? _parentHandle->Airship() : nullptr; }

UserAirshipOffer* AirshipMainContent::Offer() const
{
    const UserAirship* airship = Airship();
    return airship != nullptr ? airship->Offer.get() : nullptr;
}

void AirshipMainContent::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    _backImage = WindowLayout::ImageAt(root, "_backImage");
    _boxPanel = WindowLayout::Node(root, "_boxPanel");
    _progressBar = AirshipSliderAt(root, "progressBar");
    _fakeProgressBar = AirshipSliderAt(root, "_fakeProgressBar");
    _progressText = WindowLayout::TextAt(root, "_progressText");
    _rewardThreshold = TrainLayout::Cell(root, "_rewardThreshold");
    if (engine::GameObject* star = WindowLayout::Node(root, "_starImage")) {
        _starImage = &engine::RectTransform::Ensure(*star);
    }
    // The unused pointer argument is there to let the compiler deduce T, the component type to
    // find on the node or add to it.
    const auto panel = [&root]<typename T>(std::string_view name, T*) -> T* {
        engine::GameObject* node = WindowLayout::Node(root, name);
        if (node == nullptr) {
            return nullptr;
        }
        auto* found = node->GetComponent<T>();
        return found != nullptr ? found : &node->AddComponent<T>();
    };
    _loadIntoContent = panel("_loadIntoContent", static_cast<AirshipRightLoadIntoContent*>(nullptr));
    _sendContent = panel("_sendContent", static_cast<AirshipRightSendContent*>(nullptr));
}

void AirshipMainContent::Init(AirshipWindow& parent)
{
    BindLayout();
    if (_backImage) {
        IconPlacer::LoadFromAssets(_backImage.Get(), std::string(AirshipWindow::IMG_PATH) + BACK_IMAGE).Done();
    }
    _parent = &parent;
    _parentHandle = &parent;
    engine::Handle<AirshipMainContent> self(this);
    // Wraps a method with a handle to this tab, so a click that arrives after the tab is destroyed
    // does nothing.
    const auto call = [self](void (AirshipMainContent::*method)()) {
        return [self, method] {
            if (AirshipMainContent* content = self.Get()) {
                (content->*method)();
            }
        };
    };
    if (AirshipRightLoadIntoContent* load = _loadIntoContent.Get()) {
        load->Init(call(&AirshipMainContent::OnSendClick), call(&AirshipMainContent::OnUpgradeClick));
    }
    if (AirshipRightSendContent* send = _sendContent.Get()) {
        send->Init();
        send->SetClickListeners(call(&AirshipMainContent::OnSpeedUpAdvertClick), call(&AirshipMainContent::OnSpeedUpMoneyClick),
            call(&AirshipMainContent::OnSpeedUpTicketClick));
        const UserAirshipOffer* offer = Offer();
        send->SetMoney2Text(offer != nullptr ? offer->Money2ForSpeedUp() : 0);
        send->SetTicketText(1);
        send->SetAdvert(AirshipAdvertPossible());
    }
    // The boxes must exist before UpdateState, because SetState tells each one whether to show its
    // loading panel and returns early when the same state is set again. UpdateAll comes last and
    // fills in the counts and bars.
    InitBoxes();
    UpdateState();
    UpdateAll();
}

void AirshipMainContent::InitBoxes()
{
    UserAirshipOffer* offer = Offer();
    engine::GameObject* panel = _boxPanel.Get();
    if (offer == nullptr || panel == nullptr) {
        return;
    }
    // Sorts the offer's own list, not a copy, by rising score, so other readers of Orders see the
    // new order too. Orders with equal scores may land either way round.
    std::sort(offer->Orders.begin(), offer->Orders.end(),
        [](const std::shared_ptr<UserAirshipOrder>& a, const std::shared_ptr<UserAirshipOrder>& b) { return a->Score < b->Score; });
    const std::optional<engine::Template> box = WindowTemplates::Load(BOX_TEMPLATE, AttachAirshipBox);
    if (!box) {
        return;
    }
    for (std::size_t index = 0; index < offer->Orders.size(); ++index) {
        auto* made = box->Instantiate(panel).GetComponent<AirshipBox>();
        if (made != nullptr) {
            const int column = static_cast<int>(index) % BOX_COLUMNS;
            const int row = static_cast<int>(index) / BOX_COLUMNS;
            // Columns 0, 1 and 2 sit at minus one, zero and plus one BOX_PITCH_X. Row 0 gets +0.5
            // and row 1 gets -0.5 of BOX_PITCH_Y, so two rows straddle the panel's centre.
            engine::RectTransform::Ensure(made->GetGameObject())
                .SetAnchoredPosition({BOX_PITCH_X * (static_cast<float>(column) - 1), BOX_PITCH_Y * (0.5f - static_cast<float>(row))});
            // Boxes are numbered from 1, while Orders is indexed from 0.
            _boxes.emplace_back(&made->Init(static_cast<int>(index) + 1, offer->Orders[index], *this));
        }
    }
}

void AirshipMainContent::UpdateState()
{
    const UserAirship* airship = Airship();
    const UserAirshipOffer* offer = Offer();
    // Offer reads through the airship, so a non-null offer means the airship pointer can be used
    // below without a check of its own.
    if (offer == nullptr) {
        return;
    }
    AirshipRightSendContent* send = _sendContent.Get();
    if (airship->WaitingForMultyQuery) {
        // This flag is tested before the time left, so while it is set the sent panel stays up
        // without buttons, whatever the clock says.
        SetState(SENT_STATE_WAITING_FOR_TIMER, 0);
        if (send != nullptr) {
            send->SetShowButtons(false);
            send->SetAdvert(false);
        }
    } else if (offer->AirshipTimeLeft() < 1) {
        // Anything below 1 counts as no time left, which brings the loading panel back.
        SetState(LOAD_STATE, 0);
    } else {
        SetState(SENT_STATE, 0);
        // These texts are set even when SetState returned early, so repeated calls keep the time
        // and the price current.
        if (send != nullptr) {
            send->SetShowButtons(true);
            send->SetTimeLeft(offer->AirshipTimeLeft());
            send->SetMoney2Text(offer->Money2ForSpeedUp());
            send->SetTicketText(1);
            send->SetAdvert(AirshipAdvertPossible());
        }
    }
}

void AirshipMainContent::SetState(int state, float time)
{
    // UpdateState may be called many times in one state; returning here keeps the fades from
    // starting over.
    if (state == _curState) {
        return;
    }
    _curState = state;
    if (AirshipRightLoadIntoContent* load = _loadIntoContent.Get()) {
        load->SetShow(state == LOAD_STATE, time);
    }
    if (AirshipRightSendContent* send = _sendContent.Get()) {
        // Both sent states share one panel. What differs is its buttons, which UpdateState sets.
        send->SetShow(state == SENT_STATE || state == SENT_STATE_WAITING_FOR_TIMER, time);
        if (state == SENT_STATE) {
            send->SetAdvert(AirshipAdvertPossible());
        }
    }
    for (const engine::Handle<AirshipBox>& box : _boxes) {
        if (box) {
            box->ShowLoadingPanel(state == LOAD_STATE);
        }
    }
}

void AirshipMainContent::UpdateAll()
{
    if (!_parentHandle) {
        return;
    }
    UpdateBoxesCount();
    UpdateLockBoxes();
    UpdateRewardThreshold();
    UpdateLoadProgress();
}

void AirshipMainContent::UpdateBoxesCount()
{
    for (const engine::Handle<AirshipBox>& box : _boxes) {
        if (box) {
            box->Updated();
        }
    }
}

void AirshipMainContent::UpdateLockBoxes()
{
    for (const engine::Handle<AirshipBox>& box : _boxes) {
        if (box && box->MinusButton() != nullptr) {
            // At the minimum the minus button is disabled, and OnMinusClick ignores a disabled
            // button.
            box->MinusButton()->SetButtonEnabled(box->NeedCount() > box->MinNeedCount);
        }
    }
}

int AirshipMainContent::ThresholdCurProgress() const
{
    // -1 means there is no override. During a send the target is held here, so a refresh shows the
    // expected progress whatever the offer reports at that moment.
    if (_fakeProgressCount != -1) {
        return _fakeProgressCount;
    }
    const UserAirshipOffer* offer = Offer();
    return offer != nullptr ? offer->ThresholdCurProgress() : 0;
}

void AirshipMainContent::UpdateLoadProgress()
{
    const UserAirshipOffer* offer = Offer();
    if (offer == nullptr) {
        return;
    }
    // Shows where the bar would end if the present load were sent, capped at the maximum: progress
    // 80 with a loading score of 30 and a maximum of 100 gives 100, not 110.
    const int preview = std::min(ThresholdCurProgress() + offer->LoadingScore(), offer->ThresholdMaxProgress());
    AnimateFakeProgress(static_cast<float>(preview), std::nullopt, static_cast<float>(offer->ThresholdMaxProgress()), 0.3f).Done();
    if (AirshipRightLoadIntoContent* load = _loadIntoContent.Get()) {
        load->SetReward(offer->GetLoadingPrizeWithBonus());
        load->SetMaxProgress(offer->AirshipCapacity);
        load->SetProgress(static_cast<float>(offer->LoadingCapacity()), 1.0f);
        if (ButtonText* send = load->SendButton()) {
            // The send button is locked while nothing is loaded, the same case that OnSendClick
            // refuses.
            send->SetLock(offer->LoadingCapacity() <= 0, false, true);
        }
    }
}

void AirshipMainContent::UpdateRewardThreshold()
{
    const UserAirshipOffer* offer = Offer();
    if (offer == nullptr) {
        return;
    }
    const std::optional<ItemCount> reward = offer->ThresholdReward();
    ItemCountView* view = _rewardThreshold.Get();
    if (view != nullptr) {
        view->GetGameObject().SetActive(reward.has_value());
    }
    if (!reward) {
        // Forgetting the item makes the next reward draw itself even if it is the same item as
        // before.
        _lastRewardItem = nullptr;
        return;
    }
    if (view != nullptr) {
        const std::shared_ptr<Item> item = reward->GetItem();
        // Refreshes are frequent, so the view is redrawn only when the reward's item object
        // differs from the last one.
        if (item != _lastRewardItem) {
            _lastRewardItem = item;
            view->SetItemCount(reward).Done();
        }
        engine::GameObject& display = view->GetGameObject();
        // The earlier hint component is removed on each refresh, so hints do not pile up on the
        // view and none is left when the item is null.
        if (auto* old = display.GetComponent<HintDisplayClick>()) {
            engine::Object::Destroy(old);
        }
        if (item != nullptr) {
            const int halfHeight = static_cast<int>(engine::RectTransform::Ensure(display).Size().y) / 2;
            HintBuilder::ItemDescriptionHintBubble(display, item)
                .SetPosition(DisplayPosition::TransformGlobal)
                .SetDisplayPivot(0.5f, 0)
                .SetStaticOffset(0, static_cast<float>(halfHeight));
        }
    }
    // The first update takes no time, so the bar opens at its value; later ones take a second.
    // While a send holds the lock this call leaves the bar alone.
    AnimateProgress(static_cast<float>(ThresholdCurProgress()), std::nullopt, static_cast<float>(offer->ThresholdMaxProgress()),
        _firstProgressUpdate ? 0.0f : 1.0f, false)
        .Done();
    if (engine::Slider* fake = _fakeProgressBar.Get()) {
        fake->SetMaxValue(static_cast<float>(offer->ThresholdMaxProgress()));
    }
    _firstProgressUpdate = false;
}

void AirshipMainContent::DrawProgressText()
{
    if (const engine::Slider* bar = _progressBar.Get()) {
        // The text is read from the bar and not from the offer, so it counts along with the tween;
        // a value of 41.6 is shown as 42.
        WindowLayout::SetText(_progressText, std::to_string(static_cast<int>(std::nearbyint(bar->Value()))) + "/"
                + std::to_string(static_cast<int>(std::nearbyint(bar->MaxValue()))));
    }
}

// Moves the bar to endValue and gives a promise that resolves when the tween completes. If the bar
// is missing or locked by an earlier call, nothing changes and the promise is already resolved, so
// a caller cannot tell the two cases apart.
engine::Promise<void> AirshipMainContent::AnimateProgress(
    float endValue, std::optional<float> startValue, std::optional<float> maxValue, float duration, bool locked)
{
    engine::Slider* bar = _progressBar.Get();
    if (_progressBarLock || bar == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The lock is released in OnComplete, so it lasts until the tween started below has run to its
    // end.
    if (locked) {
        _progressBarLock = true;
    }
    if (startValue) {
        bar->SetValue(*startValue);
    }
    if (maxValue) {
        bar->SetMaxValue(*maxValue);
    }
    _progressTween.Kill();
    engine::Promise<void> done;
    engine::Handle<AirshipMainContent> self(this);
    const auto update = [self] {
        if (AirshipMainContent* content = self.Get()) {
            content->DrawProgressText();
        }
    };
    _progressTween = SliderTween(*bar, endValue, duration, update);
    _progressTween.OnComplete([self, endValue, done, update]() mutable {
        if (AirshipMainContent* content = self.Get()) {
            if (engine::Slider* slider = content->_progressBar.Get()) {
                // Puts the bar on the exact end value and redraws the text before the lock is
                // lifted.
                slider->SetValue(endValue);
            }
            update();
            content->_progressBarLock = false;
        }
        // Resolved even when the tab is gone, so a chain waiting on the promise is not left
        // hanging.
        done.Resolve();
    });
    return done;
}

// The preview bar has neither a lock nor a text, so a new call simply replaces the tween that is
// running.
engine::Promise<void> AirshipMainContent::AnimateFakeProgress(
    float endValue, std::optional<float> startValue, std::optional<float> maxValue, float duration)
{
    engine::Slider* bar = _fakeProgressBar.Get();
    if (bar == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (startValue) {
        bar->SetValue(*startValue);
    }
    if (maxValue) {
        bar->SetMaxValue(*maxValue);
    }
    _fakeProgressTween.Kill();
    engine::Promise<void> done;
    _fakeProgressTween = SliderTween(*bar, endValue, duration, nullptr);
    _fakeProgressTween.OnComplete([done]() mutable { done.Resolve(); });
    return done;
}

// Works through three cases in order: the airship is full, the box can take one more, or the box
// has reached its own maximum.
void AirshipMainContent::OnPlusClick(AirshipBox& box, BasicButton* button)
{
    const UserAirshipOffer* offer = Offer();
    if (offer == nullptr || (button != nullptr && !button->ButtonEnabled())) {
        return;
    }
    // The load of all boxes together is checked first, so a full airship leads to the upgrade even
    // when this box could still take more.
    if (offer->LoadingCapacity() >= offer->AirshipCapacity) {
        StopLongPress(button);
        OnUpgradeClick();
        return;
    }
    if (box.NeedCount() < box.MaxNeedCount()) {
        box.SetNeedCount(box.NeedCount() + 1);
        UpdateLockBoxes();
        UpdateLoadProgress();
        return;
    }
    // The press is stopped before the alert opens, or a held button would go on clicking behind
    // it.
    StopLongPress(button);
    WindowsController* windows = _parentHandle ? _parentHandle->OwnWindows() : nullptr;
    if (windows == nullptr || box.Order == nullptr || box.Order->NeedItem == nullptr) {
        return;
    }
    engine::Handle<AirshipMainContent> self(this);
    engine::Handle<AirshipBox> boxHandle(&box);
    engine::Handle<BasicButton> buttonHandle(button);
    // Asks for one more of the item. The callback repeats the click, which adds the item if the
    // box's maximum has grown by then. The box and the button are held by handles because either
    // may be gone; a missing button just skips the enabled check.
    WindowsControllerExtension::OpenResourcesAlertWindow(*windows, {ItemCount(box.Order->NeedItem->Id, 1)},
        [self, boxHandle, buttonHandle] {
            AirshipMainContent* content = self.Get();
            if (content != nullptr && boxHandle) {
                content->OnPlusClick(*boxHandle.Get(), buttonHandle.Get());
                content->UpdateAll();
            }
        },
        nullptr, false, true);
}

void AirshipMainContent::OnMinusClick(AirshipBox& box, BasicButton* button)
{
    if (button != nullptr && !button->ButtonEnabled()) {
        return;
    }
    // Held at the minimum, so a repeated press cannot take the count below it: with a minimum of
    // 0, a count of 0 stays 0.
    box.SetNeedCount(std::max(box.NeedCount() - 1, box.MinNeedCount));
    if (box.NeedCount() <= box.MinNeedCount) {
        StopLongPress(button);
    }
    UpdateLockBoxes();
    UpdateLoadProgress();
}

void AirshipMainContent::OnUpgradeClick()
{
    const UserAirshipOffer* offer = Offer();
    if (offer == nullptr) {
        return;
    }
    engine::Handle<AirshipMainContent> self(this);
    if (offer->HasNextCapacity()) {
        WindowsController* windows = _parentHandle ? _parentHandle->OwnWindows() : nullptr;
        if (AirshipUpgradeWindow* window = windows != nullptr ? AirshipUpgradeWindow::Of(*windows) : nullptr) {
            // Closing the upgrade window redraws everything, since the capacity may have changed
            // while it was open.
            window->ClosePromise().Then([self] {
                if (AirshipMainContent* content = self.Get()) {
                    content->UpdateAll();
                }
            });
        }
        return;
    }
    // No next capacity is known yet, so the loader covers the wait and the click is then run
    // again, this time to find HasNextCapacity true and open the window.
    engine::Promise<void> next = offer->WaitNextCapacity();
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(next, 0, false);
    }
    next.Then([self] {
        if (AirshipMainContent* content = self.Get()) {
            content->OnUpgradeClick();
        }
    });
}

void AirshipMainContent::OnSpeedUpTicketClick()
{
    if (UserAirship* airship = Airship()) {
        // The argument picks the payment: true is the ticket, false the money.
        airship->SpeedUpAirship(true);
    }
    UpdateState();
}

void AirshipMainContent::OnSpeedUpMoneyClick()
{
    if (UserAirship* airship = Airship()) {
        airship->SpeedUpAirship(false);
    }
    UpdateState();
}

void AirshipMainContent::OnSpeedUpAdvertClick()
{
    AdvertisingController* adverts = AirshipAdverts();
    if (adverts == nullptr) {
        return;
    }
    engine::Handle<AirshipMainContent> self(this);
    adverts->ShowAdvertising(
        UserAdType::AD_REWARD_AIRSHIP,
        [self](const AdOptions& options) {
            // The callback runs later, so the tab and its offer are looked up afresh before the
            // reward is requested.
            AirshipMainContent* content = self.Get();
            if (content == nullptr || content->Offer() == nullptr) {
                return;
            }
            if (AdvertisingController* controller = AirshipAdverts()) {
                controller->GetStandardReward(
                    options.Adp_id != 0 ? options.Adp_id : AIRSHIP_AD_POINT, nullptr, true, std::nullopt, options.AdvertParams);
            }
            content->UpdateState();
        },
        nullptr);
}

void AirshipMainContent::OnSendClick()
{
    UserAirship* airship = Airship();
    UserAirshipOffer* offer = Offer();
    if (airship == nullptr || offer == nullptr || offer->LoadingCapacity() <= 0) {
        return;
    }
    // From here on the listeners do nothing, so changes caused by the send itself do not redraw
    // the boxes and bars halfway through.
    _isSending = true;
    const std::vector<std::pair<ItemCount, ItemCount>> prize = offer->GetLoadingPrizeWithBonus();
    std::vector<ItemCount> rewards;
    rewards.reserve(prize.size());
    for (const auto& entry : prize) {
        // The prize comes as pairs, and the second amount of each pair is the one passed to Send
        // and shown flying.
        rewards.push_back(entry.second);
    }
    // Must be worked out before _fakeProgressCount is set, because ThresholdCurProgress would then
    // return the override. With progress 80, score 30 and maximum 100, the bar runs from 80 to
    // 100.
    const int target = std::min(offer->ThresholdMaxProgress(), ThresholdCurProgress() + offer->LoadingScore());
    const int start = offer->ThresholdCurProgress();
    _fakeProgressCount = target;
    // Locked, so a refresh during the send cannot turn the bar away from its target.
    engine::Promise<void> bar = AnimateProgress(static_cast<float>(target), static_cast<float>(start), std::nullopt, 1.0f, true);
    // Starts empty and is passed to Send; if it holds a value afterwards, FlyRewards drops that
    // reward too.
    std::optional<ItemCount> thresholdReward;
    engine::Handle<AirshipMainContent> self(this);
    engine::Promise<void> sent = airship->Send(&rewards, thresholdReward).Then([self]() -> engine::Promise<void> {
        AirshipMainContent* content = self.Get();
        if (content == nullptr) {
            // Rejecting here stops the chain, so the wait and EndSend are skipped for a tab that
            // no longer exists.
            return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("airship content is gone")));
        }
        content->UpdateState();
        content->UpdateBoxesCount();
        return engine::Promise<void>::Resolved();
    });
    // Runs straight after Send has been called, without waiting for its promise, so the drops fly
    // while the bar is filling.
    FlyRewards(rewards, thresholdReward);
    UpdateState();
    // EndSend has to wait for both: resetting the bar before its tween is done would cut it short,
    // and before the send is done the offer might not hold its new progress.
    engine::Promise<void>::All(std::vector<engine::Promise<void>>{bar, sent})
        .Then([] { return engine::Waits::Seconds(AIRSHIP_SEND_SETTLE); })
        .Then([self, target] {
            if (AirshipMainContent* content = self.Get()) {
                content->EndSend(target);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void AirshipMainContent::FlyRewards(const std::vector<ItemCount>& rewards, const std::optional<ItemCount>& thresholdReward)
{
    DropController* drops = DropController::Instance();
    if (drops == nullptr) {
        return;
    }
    AirshipRightLoadIntoContent* load = _loadIntoContent.Get();
    // Drops start from the reward panel, or from the tab's own position when there is no panel.
    const engine::Vector3 from = load != nullptr && load->RewardPanel() != nullptr
        ? load->RewardPanel()->GetTransform().Position()
        : GetGameObject().GetTransform().Position();
    for (const ItemCount& reward : rewards) {
        if (reward.GetItem() != nullptr) {
            drops->DropItems(reward, from, true, false);
        }
    }
    // The threshold reward flies from its own cell beside the bar, not from the reward panel.
    if (thresholdReward && _rewardThreshold) {
        drops->DropItems(*thresholdReward, _rewardThreshold->GetGameObject().GetTransform().Position(), false, false);
    }
    if (load != nullptr) {
        load->DropReward(_starImage.Get());
    }
}

void AirshipMainContent::EndSend(int target)
{
    UpdateAll();
    const UserAirshipOffer* offer = Offer();
    // A target that reached the maximum means the threshold was filled, so the bar is emptied. The
    // refresh at the end then lets it climb from 0 to the new progress instead of running
    // backwards from full.
    if (_parentHandle && offer != nullptr && target >= offer->ThresholdMaxProgress()) {
        if (engine::Slider* bar = _progressBar.Get()) {
            bar->SetValue(0);
        }
    }
    // Cleared before the last refresh, so UpdateRewardThreshold reads the offer's real progress;
    // during UpdateAll above the override still gave the target.
    _fakeProgressCount = -1;
    _isSending = false;
    UpdateRewardThreshold();
}

void AirshipMainContent::OnItemsChanged()
{
    if (_isSending) {
        return;
    }
    // The boxes take in the new item amounts first, since the counts, the minus buttons and the
    // totals below are drawn from them.
    for (const engine::Handle<AirshipBox>& box : _boxes) {
        if (box) {
            box->OnChangeItems();
        }
    }
    UpdateBoxesCount();
    UpdateLockBoxes();
    UpdateLoadProgress();
}

void AirshipMainContent::OnAirshipUpdated(const UserEvents::UserAirshipUpdated&)
{
    if (!_isSending && Offer() != nullptr) {
        UpdateAll();
    }
}

void AirshipMainContent::OnAirshipPlayersUpdated(const UserEvents::UserAirshipPlayersUpdated& event)
{
    const UserAirshipOffer* offer = Offer();
    if (_isSending || offer == nullptr) {
        return;
    }
    // An event without a player is treated as concerning this one too; an update about another
    // player changes nothing here.
    if (event.Player == nullptr || event.Player == offer->CurrentPlayer().get()) {
        UpdateAll();
    }
}

void AirshipMainContent::AddListeners()
{
    // Removing the old set first means that calling this twice still leaves one listener of each
    // kind.
    RemoveListeners();
    if (UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr) {
        engine::Handle<AirshipMainContent> self(this);
        const auto refresh = [self] {
            if (AirshipMainContent* content = self.Get()) {
                content->OnItemsChanged();
            }
        };
        _itemListeners.Add(items->Updated.Subscribe(refresh));
        _itemListeners.Add(items->OnDropFinishEvent.Subscribe([refresh](const ItemCount&) { refresh(); }));
    }
    if (EventController::Instance() != nullptr) {
        // The listeners are stored as members because RemoveListeners has to hand the same objects
        // back to the controller.
        _airshipUpdated.emplace(this, &AirshipMainContent::OnAirshipUpdated);
        _playersUpdated.emplace(this, &AirshipMainContent::OnAirshipPlayersUpdated);
        EventController::AddListener(*_airshipUpdated);
        EventController::AddListener(*_playersUpdated);
    }
}

void AirshipMainContent::RemoveListeners()
{
    _itemListeners.Clear();
    // The event controller may already be gone when the destructor calls this; then only the
    // stored listeners are dropped.
    if (EventController::Instance() != nullptr) {
        if (_airshipUpdated) {
            EventController::RemoveListener(*_airshipUpdated);
        }
        if (_playersUpdated) {
            EventController::RemoveListener(*_playersUpdated);
        }
    }
    // Reset after the removal above, which still needs the objects. A second call then finds them
    // empty and does nothing more.
    _airshipUpdated.reset();
    _playersUpdated.reset();
}
