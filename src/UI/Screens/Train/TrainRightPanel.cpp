/*
 * Runs the station's side panel: the countdown, the prizes or next wanted items, and the buttons
 * that send the train or hurry it. Awake binds the nodes, subscribes to Hours, Mins and
 * SpeedupPrice and records the template layout; Init then brings the train and the window and
 * starts a one-second timer. The timer writes into those three values, and their subscriptions
 * redraw digits and buttons. SpeedupPrice doubles as the switch between the buttons: zero shows
 * send, anything else shows speed-up. Layout shifts are computed from the recorded positions, so
 * Awake has to run before Init.
 */
#include "UI/Screens/Train/TrainRightPanel.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/ItemViewGroup.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/Train/TrainSkinsRewardsView.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace {

constexpr float TrainTimerPeriod = 1.0f;
constexpr int TrainCentralGroupMax = 2;
constexpr int TrainTimeGroups = 2;

// Parts of the template may be missing; these small helpers skip an empty handle so their callers
// need no test of their own.
void SetTrainText(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (text) {
        text->SetText(value);
    }
}

template <typename T>
void ShowTrainPart(const engine::Handle<T>& part, bool shown)
{
    if (part) {
        part->GetGameObject().SetActive(shown);
    }
}

engine::RectTransform* TrainRect(const engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

// The timer's numbers read "00" to "59".
std::string TrainTwoDigits(int value)
{
    std::string digits = std::to_string(value);
    // 7 becomes "07" and 42 stays "42". The length test also guards the subtraction, which is
    // unsigned and would wrap for three digits or more.
    return digits.size() < 2 ? std::string(2 - digits.size(), '0') + digits : digits;
}

// A missing rect reads as 0. That value is never applied, because the matching setter skips the
// same empty handle.
float TrainY(const engine::Handle<engine::RectTransform>& rect) { return rect ? rect->AnchoredPosition().y : 0; }

float TrainHeight(const engine::Handle<engine::RectTransform>& rect) { return rect ? rect->SizeDelta().y : 0; }

void SetTrainY(const engine::Handle<engine::RectTransform>& rect, float y)
{
    if (rect) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }
}

void SetTrainHeight(const engine::Handle<engine::RectTransform>& rect, float height)
{
    if (rect) {
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
}

// Turns a node into an item row: each direct child with an image becomes a slot, in child order,
// and children without one are passed over.
ItemViewGroup* TrainItemRow(const engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto& group = node->AddComponent<ItemViewGroup>();
    for (engine::GameObject* child : node->Children()) {
        if (auto* image = child->GetComponent<engine::Image>()) {
            group.views.emplace_back(image);
        }
    }
    return &group;
}

engine::RectTransform* TrainGroupRect(const engine::Handle<ItemViewGroup>& group)
{
    return group ? &engine::RectTransform::Ensure(group->GetGameObject()) : nullptr;
}

} // namespace

// Bind comes first, as every later step uses its handles. RememberLayout may come last because
// nothing before it moves a part: DrawPrice returns early while no train is set.
void TrainRightPanel::Awake()
{
    Bind();
    SetTexts();
    _subscriptions.Add(Hours.Subscribe([this](int value) { SetTrainText(hours, TrainTwoDigits(value)); }));
    _subscriptions.Add(Mins.Subscribe([this](int value) { SetTrainText(mins, TrainTwoDigits(value)); }));
    _subscriptions.Add(SpeedupPrice.Subscribe([this](int price) { DrawPrice(price); }));
    WireButtons();
    RememberLayout();
}

void TrainRightPanel::Bind()
{
    const engine::GameObject& root = GetGameObject();
    waitContainer = TrainLayout::Node(root, "waitContainer");
    arrivedContainer = TrainLayout::Node(root, "arrivedContainer");
    backImageFill = TrainRect(root, "backImageFill");
    backImageBorder = TrainRect(root, "backImageBorder");
    waitTitle = TrainLayout::Text(root, "waitTitle");
    arrivedTitle = TrainLayout::Text(root, "arrivedTitle");
    timeWaitContainer = TrainRect(root, "timeWaitContainer");
    timeContainer = TrainRect(root, "timeContainer");
    hours = TrainLayout::Text(root, "hours");
    mins = TrainLayout::Text(root, "mins");
    _fullTimeString = TrainLayout::Text(root, "_fullTimeString");
    separator = TrainLayout::Node(root, "separator");
    hoursName = TrainLayout::Text(root, "hoursName");
    minsName = TrainLayout::Text(root, "minsName");
    titleBotReward = TrainLayout::Text(root, "titleBotReward");
    titleBotNextNeed = TrainRect(root, "titleBotNextNeed");
    if (engine::GameObject* node = TrainLayout::Node(root, "_rewardsView")) {
        auto& view = node->AddComponent<TrainSkinsRewardsView>();
        view._needDisable = true;
        _rewardsView = &view;
    }
    waitingSeparator = TrainRect(root, "waitingSeparator");
    waitingGroup = TrainItemRow(root, "waitingGroup");
    waitingCentralGroup = TrainItemRow(root, "waitingCentralGroup");
    btnSend = TrainLayout::TextButton(root, "btnSend");
    btnSpeedup = TrainLayout::TextIconButton(root, "btnSpeedup");
    btnSpeedupAdv = TrainLayout::TextButton(root, "btnSpeedupAdv");
}

void TrainRightPanel::SetTexts()
{
    SetTrainText(waitTitle, Utils::Localize("train_arrive_time"));
    SetTrainText(arrivedTitle, Utils::Localize("train_desc"));
    if (titleBotNextNeed) {
        if (auto* text = titleBotNextNeed->GetGameObject().GetComponent<engine::Text>()) {
            text->SetText(Utils::Localize("train_next_request"));
        }
    }
    SetTrainText(titleBotReward, Utils::Localize("train_prize"));
    SetTrainText(hoursName, Utils::Localize("h"));
    SetTrainText(minsName, Utils::Localize("m"));
    // Records which unit pair the labels show, here hours and minutes. It must agree with the two
    // labels set just above, since RefreshTimer rewrites them only when this flag has to change.
    _wasLastHours = true;
    if (btnSend) {
        btnSend->SetText(Utils::Localize("empty_train_send_btn"));
    }
    if (btnSpeedupAdv) {
        btnSpeedupAdv->SetText(Utils::Localize("force_train_adv"));
    }
}

// Takes the untouched template positions and sizes as the base for SetWaitingHeight. Taken after a
// shift, they would make that shift part of the base and the next one would add to it.
void TrainRightPanel::RememberLayout()
{
    _startWaitingTitleY = waitTitle ? engine::RectTransform::Ensure(waitTitle->GetGameObject()).AnchoredPosition().y : 0;
    _startWaitingTimerY = TrainY(timeWaitContainer);
    _startWaitingSeparatorY = TrainY(waitingSeparator);
    _startWaitingNextTextY = TrainY(titleBotNextNeed);
    _startWaitingNextItemsY = TrainGroupRect(waitingGroup) != nullptr ? TrainGroupRect(waitingGroup)->AnchoredPosition().y : 0;
    _startWaitingCentralItemsY
        = TrainGroupRect(waitingCentralGroup) != nullptr ? TrainGroupRect(waitingCentralGroup)->AnchoredPosition().y : 0;
    _backImageFillSizeY = TrainHeight(backImageFill);
    _backImageBorderSizeY = TrainHeight(backImageBorder);
}

void TrainRightPanel::WireButtons()
{
    if (btnSend) {
        _subscriptions.Add(btnSend->onClick().Subscribe([this](engine::Unit) { OnSend(); }));
    }
    if (btnSpeedup && btnSpeedup->Button() != nullptr) {
        // The paid speed-up is wired through the double-click helper, while sending and the advert
        // answer a plain click.
        Utils::SetOnDoubleClick(*btnSpeedup->Button(), [this] { OnSpeedUp(); });
    }
    if (btnSpeedupAdv) {
        _subscriptions.Add(btnSpeedupAdv->onClick().Subscribe([this](engine::Unit) { OnSpeedUpAdvert(); }));
    }
}

void TrainRightPanel::Init(UserTrainOrders& orders, AbstractWindow* screen)
{
    Orders = &orders;
    Screen = screen;
    // A second Init would otherwise leave two intervals running, and the blinking separator would
    // flip twice a second.
    timerSub.Dispose();
    timerSub = engine::FrameStreams::Interval(TrainTimerPeriod, [this] { RefreshTimer(); });
    RefreshTimer();
    RefreshPanel();
    // Draws the buttons from the current price even if the timer call above left that price
    // unchanged.
    RefreshButtons();
}

void TrainRightPanel::Update()
{
    if (Orders == nullptr || !Screen) {
        return;
    }
    const int done = Orders->CompletedGroupsCount();
    // The panel is rebuilt only when the number of finished wagons changes, say from 1 to 2, and
    // not on every frame.
    if (lastGroupsDone != done) {
        lastGroupsDone = done;
        RefreshPanel();
    }
}

void TrainRightPanel::OnDestroy()
{
    timerSub.Dispose();
    _subscriptions.Dispose();
}

void TrainRightPanel::RefreshPanel()
{
    if (Orders == nullptr) {
        return;
    }
    // RefreshTimer relies on this stored flag as well, so the countdown resumes for a departed
    // train only after this method has run again.
    arrived = Orders->TimeLeftToStart() == 0;
    if (waitContainer) {
        waitContainer->SetActive(!arrived);
    }
    if (arrivedContainer) {
        arrivedContainer->SetActive(arrived);
    }
    if (arrived) {
        // The arrived view has no advert button, so the parts go back to their template places.
        SetWaitingHeight(false);
        if (_rewardsView) {
            _rewardsView->Init(*Orders);
        }
    } else {
        if (timeContainer) {
            timeContainer->GetTransform().SetLocalPosition({0, 0, 0});
        }
        const std::vector<std::shared_ptr<Item>> next = Orders->GetNextNeedItems();
        // Two items or fewer go into the central row, three or more into the wide one. The row not
        // in use is hidden, and only the visible one gets the items.
        const bool wide = static_cast<int>(next.size()) > TrainCentralGroupMax;
        ShowTrainPart(waitingGroup, wide);
        ShowTrainPart(waitingCentralGroup, !wide);
        if (ItemViewGroup* shown = wide ? waitingGroup.Get() : waitingCentralGroup.Get()) {
            shown->SetContent(next);
        }
        SetWaitingHeight(IsAdvertPossible());
    }
    // Containers were just switched on or off, so the layout is rebuilt now and positions are
    // right within the same frame.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(GetGameObject()));
}

void TrainRightPanel::RefreshTimer()
{
    if (separator) {
        // Flipped on each call, so the one-second interval makes the separator blink: one second
        // on, one second off.
        separator->SetActive(!separator->ActiveSelf());
    }
    if (Orders == nullptr) {
        return;
    }
    const std::int64_t left = Orders->TimeLeftToStart();
    // The stored flag and the fresh time are both asked, so the tick on which the time reaches
    // zero already takes the other branch, before RefreshPanel has updated the flag.
    if (!arrived && left != 0) {
        // Worked example: 7384 seconds give 2 hours, 3 minutes and 4 seconds, shown as 02 and 03.
        // With 150 seconds the hour part is 0, so the same two fields show 02 minutes and 30
        // seconds.
        const auto hoursPart = static_cast<int>(left / 3600 % 24);
        const auto minutesPart = static_cast<int>(left / 60 % 60);
        const auto secondsPart = static_cast<int>(left % 60);
        if (hoursPart < 1) {
            Hours.SetValue(minutesPart);
            Mins.SetValue(secondsPart);
            // The unit labels are rewritten only on crossing the one-hour line, not on every tick.
            if (_wasLastHours) {
                SetTrainText(hoursName, Utils::Localize("m"));
                SetTrainText(minsName, Utils::Localize("s"));
            }
            _wasLastHours = false;
        } else {
            Hours.SetValue(hoursPart);
            Mins.SetValue(minutesPart);
            if (!_wasLastHours) {
                SetTrainText(hoursName, Utils::Localize("h"));
                SetTrainText(minsName, Utils::Localize("m"));
            }
            _wasLastHours = true;
        }
        // The price is asked for anew on every tick while the train is away; the subscription made
        // in Awake passes it to DrawPrice.
        SpeedupPrice.SetValue(Orders->GetMoney2ForSpeedUp());
    } else {
        DrawFullTime();
    }
    // DrawPrice leaves the buttons untouched on someone else's train, so they are hidden here.
    // Clearing _wasAdvert lets the next showing of the advert button be logged again.
    if (!IsCurrentUserTrain()) {
        ShowTrainPart(btnSend, false);
        ShowTrainPart(btnSpeedup, false);
        ShowTrainPart(btnSpeedupAdv, false);
        _wasAdvert = false;
    }
}

// Called by the window's Refresh, such as when the train arrives or leaves, so the panel changes
// face together with the wagon rows.
void TrainRightPanel::RefreshPanelFromScreen()
{
    RefreshPanel();
    if (Orders == nullptr) {
        return;
    }
    // RefreshTimer no longer writes a price once the train has arrived, so this zero is what
    // replaces the speed-up buttons with the send button.
    SpeedupPrice.SetValue(Orders->TimeLeftToStart() > 0 ? Orders->GetMoney2ForSpeedUp() : 0);
    DrawFullTime();
}

void TrainRightPanel::RefreshButtons() { DrawPrice(SpeedupPrice.Value()); }

void TrainRightPanel::DrawPrice(int price)
{
    if (!IsCurrentUserTrain()) {
        return;
    }
    // Price 0 shows send alone. Any other price shows the paid speed-up, with the advert button
    // beside it when a reward is available.
    ShowTrainPart(btnSend, price == 0);
    ShowTrainPart(btnSpeedup, price != 0);
    const bool advert = price != 0 && IsAdvertPossible();
    ShowTrainPart(btnSpeedupAdv, advert);
    SetWaitingHeight(advert);
    // Logs the advert once each time its button appears; without the comparison every redraw of
    // the price would log it again.
    if (advert != _wasAdvert) {
        _wasAdvert = advert;
        if (advert) {
            ServerLogs::OnAdvertSeen(UserAdType::AD_REWARD_TRAIN_NEXT_TRAIN);
        }
    }
    // The price label needs the crystal item from the catalogue; when that is not loaded, the
    // button keeps its earlier text.
    if (price != 0 && btnSpeedup) {
        const Items* catalogue = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
        const std::shared_ptr<Item> crystals = catalogue != nullptr ? catalogue->Money2() : nullptr;
        if (crystals != nullptr) {
            TextFormatting::CheckAsianStringPrice(*btnSpeedup, ItemCount(crystals->Id, price), "force_train");
        }
    }
}

void TrainRightPanel::DrawFullTime()
{
    if (Orders != nullptr) {
        SetTrainText(_fullTimeString, TextFormatting::GetCharNumericTime(Orders->TimeLeftToEnd(), true, TrainTimeGroups));
    }
}

void TrainRightPanel::SetWaitingHeight(bool isAd)
{
    // Skips the work when the wanted layout is already in place, since the timer's price updates
    // can lead here again and again.
    if (_lastWaitingWasWithAd == isAd) {
        return;
    }
    _lastWaitingWasWithAd = isAd;
    // The factor is 1 with the advert button and 0 without it, so 0 restores the template values
    // exactly and repeated switching cannot drift.
    const float shift = isAd ? 1.0f : 0.0f;
    if (waitTitle) {
        SetTrainY(&engine::RectTransform::Ensure(waitTitle->GetGameObject()), _startWaitingTitleY + shift * WAITING_TITLE_DELTA);
    }
    SetTrainY(timeWaitContainer, _startWaitingTimerY + shift * WAITING_TIMER_DELTA);
    SetTrainY(waitingSeparator, _startWaitingSeparatorY + shift * WAITING_SEPARATOR_DELTA);
    SetTrainY(titleBotNextNeed, _startWaitingNextTextY + shift * WAITING_NEXT_TEXT_DELTA);
    SetTrainY(TrainGroupRect(waitingGroup), _startWaitingNextItemsY + shift * WAITING_NEXT_ITEM_DELTA);
    SetTrainY(TrainGroupRect(waitingCentralGroup), _startWaitingCentralItemsY + shift * WAITING_NEXT_ITEM_DELTA);
    // The two background images shrink by the same amount with the advert button, so the fill and
    // its border stay matched.
    SetTrainHeight(backImageFill, _backImageFillSizeY - shift * BACK_IMAGE_SIZE_DELTA);
    SetTrainHeight(backImageBorder, _backImageBorderSizeY - shift * BACK_IMAGE_SIZE_DELTA);
}

// Landing point for the farmer-pass item that the window sends flying; without a rewards view the
// panel's own position serves.
engine::Vector3 TrainRightPanel::LastVerticalCentralPosition() const
{
    return _rewardsView ? _rewardsView->LastRewardContainerPosition() : GetTransform().Position();
}

void TrainRightPanel::OnSend()
{
    // The time is checked again at the tap, because the button's state follows the last drawn
    // price and not the clock.
    if (Orders == nullptr || Orders->TimeLeftToStart() >= 1) {
        return;
    }
    Orders->Send(true, nullptr);
    CloseScreen();
}

void TrainRightPanel::OnSpeedUp()
{
    if (Orders == nullptr || Orders->TimeLeftToStart() <= 0) {
        return;
    }
    // The window closes without waiting for the answer, and a failed request is dropped silently.
    Orders->SpeedUp(nullptr).Catch([](const std::exception_ptr&) {});
    CloseScreen();
}

void TrainRightPanel::OnSpeedUpAdvert()
{
    AdvertisingController* adverts = Game::AdvertisingController();
    // Availability is asked again at the tap, as the reward may have gone since the button was
    // drawn.
    if (Orders == nullptr || Orders->TimeLeftToStart() <= 0 || adverts == nullptr || !IsAdvertPossible()) {
        return;
    }
    // The advert can outlast the panel, so the answer goes through a handle and not through this.
    engine::Handle<TrainRightPanel> self(this);
    adverts->ShowAdPromise(UserAdType::AD_REWARD_TRAIN_NEXT_TRAIN)
        .Then([self](const AdOptions& options) {
            if (self && self->Orders != nullptr) {
                // Reached only when the advert promise is fulfilled. The options travel with the
                // request, where the paid route passes null.
                self->Orders->SpeedUp(&options).Catch([](const std::exception_ptr&) {});
                self->CloseScreen();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

// A train with no owner counts as someone else's, which keeps the action buttons hidden.
bool TrainRightPanel::IsCurrentUserTrain() const
{
    return Orders != nullptr && Orders->User != nullptr && Orders->User->IsCurrent();
}

bool TrainRightPanel::IsAdvertPossible()
{
    const AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsRewardAvailable(UserAdType::AD_REWARD_TRAIN_NEXT_TRAIN, false);
}

void TrainRightPanel::CloseScreen()
{
    if (Screen) {
        // Close is virtual, so the station window's own version runs and also leaves the friend
        // channel it had joined.
        Screen->Close();
    }
}
