/*
 * Draws one order card of the board and keeps it current by polling the order. Init attaches the
 * order and starts the periodic refresh; RefreshOrder works out whether the card is empty, waiting
 * or active and calls SetState when that, or the time-limit flag, has changed. A tap sets Active,
 * whose subscription redraws the selection marks and the alpha. The waiting state runs a second
 * timer for its countdown. The subscriptions hold the card by a plain pointer, so OnDestroy has to
 * dispose of them.
 */
#include "UI/Screens/OrdersBoard/BoardOrderView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/OffersController.h"
#include "User/Buffs/UserBuffs.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <utility>

namespace {

constexpr float CardRefreshPeriod = 0.25f;
constexpr float CardTimerPeriod = 0.5f;
constexpr float CardWaitingAlpha = 0.9f;
constexpr float CardUnselectedAlpha = 0.8f;
constexpr engine::Color CardLimitTimeWaiting{1, 0.53f, 1, 1};
constexpr engine::Color CardBonusText{0, 0.5f, 0, 1};
constexpr engine::Color CardPlainText{0.28f, 0.06f, 0.03f, 1};
constexpr float CardPingFade = 0.2f;
constexpr float CardPingReturn = 0.5f;

void ShowCardNode(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (node) {
        node->SetActive(shown);
    }
}

template <typename T>
void ShowCardPart(const engine::Handle<T>& part, bool shown)
{
    if (part) {
        part->GetGameObject().SetActive(shown);
    }
}

void TintCard(const engine::Handle<engine::Image>& image, engine::Color color)
{
    if (image) {
        image->SetColor(color);
    }
}

// The prize's icon and count, the count in the colour that tells whether a bonus raises it.
void DrawCardCount(const engine::Handle<ItemCountView>& view, const std::shared_ptr<Item>& item, int count, bool bonus)
{
    if (!view) {
        return;
    }
    // A prize of zero hides the view, yet item and count are still written, so it never keeps the
    // numbers of an earlier order.
    view->GetGameObject().SetActive(count > 0);
    if (item != nullptr) {
        view->SetItem(item).Done();
    }
    view->SetCount(count);
    if (view->count) {
        view->count->SetColor(bonus ? CardBonusText : CardPlainText);
    }
}

int CardBonus(const std::shared_ptr<Item>& item)
{
    return item != nullptr ? GameChecks::GetBonusForOrdersBoard(*item) : 0;
}

} // namespace

engine::Color BoardOrderView::GetColorForState(ColorState state)
{
    switch (state) {
    case ColorState::FP:
        return {1, 1, 0.7f, 1};
    case ColorState::TrainingBase:
        return {1, 0.63f, 0.31f, 1};
    case ColorState::Ads:
    case ColorState::Free:
        return {0.22f, 0.95f, 0.93f, 1};
    case ColorState::LimitTime:
        return {1, 0.53f, 1, 1};
    case ColorState::None:
        break;
    }
    // White, for None, leaves the image's own colours as they are.
    return {1, 1, 1, 1};
}

void BoardOrderView::Awake() { WireSelectButton(); }

// Fields set after the card woke are wired on its first Init.
void BoardOrderView::WireSelectButton()
{
    // Safe to call repeatedly: once the click is wired, the second test prevents another
    // subscription, which would play the sound twice per tap.
    if (!selectButton || !_selectClick.IsDisposed()) {
        return;
    }
    _selectClick = selectButton->onClick().Subscribe([this](engine::Unit) {
        // An empty card can be tapped but is neither selected nor heard.
        if (Order == nullptr) {
            return;
        }
        Active.SetValue(true);
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundOrderBoardOrderClick();
        }
    });
}

void BoardOrderView::Init(std::shared_ptr<UserCarOrder> order, bool showFp, bool onInit)
{
    WireSelectButton();
    showFP = showFp;
    if (order != nullptr && onInit) {
        // Has to come before the move below, which leaves the parameter empty.
        order->SaveIsAd();
    }
    Order = std::move(order);
    // Forgetting the state forces a full redraw. Otherwise an active order replaced by another
    // active one would compare as unchanged and leave the old prizes on the card.
    _lastState.reset();
    // Subscribed before the first refresh: the subscription's immediate call must not undo the state's alpha.
    if (activeSub.IsDisposed()) {
        activeSub = Active.Subscribe([this](bool selected) { OnActiveChanged(selected); });
    }
    orderSub = engine::FrameStreams::Interval(CardRefreshPeriod, [this] { RefreshOrder(); });
    RefreshOrder();
    // Hides an alarm border that was still blinking for the previous order.
    KillPing();
}

void BoardOrderView::OnActiveChanged(bool selected)
{
    if (canvasGroup) {
        // An empty card stays opaque whether selected or not. A waiting card starts at 0.9 from
        // SetState and moves to 1 or 0.8 here once its selection changes.
        canvasGroup->SetAlpha(selected || _lastState == OrderState::None ? 1.0f : CardUnselectedAlpha);
    }
    ShowSelection(selected);
}

// The selection marks only: a state change sets its own alpha, which must survive redrawing them.
void BoardOrderView::ShowSelection(bool selected)
{
    const engine::Color pin = selected ? activePin : inactivePin;
    if (_lastState == OrderState::Waiting) {
        ShowCardNode(waitingSelected, selected);
        TintCard(pinWaiting, pin);
    } else if (_lastState == OrderState::Active) {
        ShowCardNode(activeSelected, selected);
        TintCard(pinActive, pin);
    }
}

void BoardOrderView::RefreshOrder()
{
    OrderState wanted = OrderState::None;
    if (Order != nullptr) {
        // Done before the state is worked out, so the times read below are those after the
        // removal.
        if (Order->IsLimitTimeNotRefreshed()) {
            Order->Remove();
        }
        // A query under way keeps the card waiting even when no time is left, so it does not turn
        // active before the query is settled.
        wanted = Order->TimeLeft() > 0 || Order->QuerySended ? OrderState::Waiting : OrderState::Active;
    }
    const bool timeLimit = Order != nullptr && Order->IsLimitTimeOrder;
    // The time-limit flag is compared as well, because the card's tint depends on it even when the
    // state stays the same.
    if (_lastState == wanted && timeLimit == _isLastTimeLimit) {
        if (wanted == OrderState::Active) {
            // Whether the silhouette is wanted depends on running offers too, which can change
            // while the order stays active.
            DrawSiluet();
        }
        return;
    }
    SetState(wanted);
}

// Repeats the current state past RefreshOrder's comparison, for changes that comparison does not
// see. Does nothing before the first Init.
void BoardOrderView::RedrawOrder()
{
    if (_lastState) {
        SetState(*_lastState);
    }
}

void BoardOrderView::SetState(OrderState state)
{
    // Stored before any drawing: UpdateGalka, ShowSelection and RefreshTimer read the state from
    // here, not from a parameter.
    _lastState = state;
    _isLastTimeLimit = Order != nullptr && Order->IsLimitTimeOrder;
    ShowCardNode(emptyPanel, state == OrderState::None);
    ShowCardNode(activePanel, state == OrderState::Active);
    ShowCardNode(waitingPanel, state == OrderState::Waiting);
    // Leaving the waiting state stops the countdown; entering it again starts a fresh one.
    timerSub.Dispose();
    if (state == OrderState::Waiting) {
        // Zero differs both from a running countdown and from the -1 that marks a query under way,
        // so the refresh below writes the text at once.
        lastTimerTime = 0;
        timerSub = engine::FrameStreams::Interval(CardTimerPeriod, [this] { RefreshTimer(); });
        RefreshTimer();
        if (canvasGroup) {
            canvasGroup->SetAlpha(CardWaitingAlpha);
        }
        TintCard(WaitingBack, _isLastTimeLimit ? CardLimitTimeWaiting : engine::Color{1, 1, 1, 1});
        ShowSelection(Active.Value());
        return;
    }
    if (canvasGroup) {
        // Final for an empty card only; an active one gets 1 or 0.8 from OnActiveChanged below.
        canvasGroup->SetAlpha(1);
    }
    if (state == OrderState::Active) {
        DrawActive();
        OnActiveChanged(Active.Value());
    }
}

// Needs an order; RefreshOrder picks Active only when there is one.
void BoardOrderView::DrawActive()
{
    ShowCardNode(activeSelected, Active.Value());
    UpdateGalka();
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const UserBuffs* buffs = Game::User != nullptr ? Game::User->Buffs.get() : nullptr;
    // Either source is enough to colour the coins as raised: a bonus on the item itself or extra
    // coins from the player's buffs. Experience follows the same rule.
    const bool coinBonus = (items != nullptr && CardBonus(items->Money1()) > 0)
        || (buffs != nullptr && buffs->GetExtraOrderBoardCoins() > 0);
    const bool expBonus = (items != nullptr && CardBonus(items->Exp()) > 0)
        || (buffs != nullptr && buffs->GetExtraOrderBoardExp() > 0);
    DrawCardCount(goldCount, items != nullptr ? items->Money1() : nullptr, Order->GetMoney1(), coinBonus);
    DrawCardCount(expCount, items != nullptr ? items->Exp() : nullptr, Order->GetExp(), expBonus);
    if (FpCount) {
        // The token's own picture, so that the count reads as tokens and not as a bare tile.
        if (const std::shared_ptr<Item> token = items != nullptr ? items->FPToken() : nullptr) {
            FpCount->SetItem(token).Done();
        }
        // With showFP off the count becomes 0, and DrawBackground then hides the counter. That is
        // why the count is set before it is called.
        FpCount->SetCount(Order->GetFp() * (showFP ? 1 : 0));
    }
    DrawBackground();
    DrawSiluet();
}

void BoardOrderView::DrawBackground()
{
    const bool drawTokens = OffersController::NeedToDrawFPTokens();
    // The first match wins, so a free order with a time limit gets the time-limit look, and a free
    // order that gives tokens gets the ads look.
    if (Order->IsLimitTimeOrder) {
        SetBackground(ColorState::LimitTime, "img/orders/pattern_Timetask");
    } else if (Order->Free || Order->IsSavedAdvert) {
        SetBackground(ColorState::Ads, "img/orders/pattern_Ads");
    } else if (Order->GetFp() >= 1 && drawTokens) {
        SetBackground(ColorState::FP, "img/fp/pattern_FP");
    } else if (Order->IsRaceUpgrade()) {
        SetBackground(ColorState::TrainingBase, "img/training_base/pattern_training");
    } else {
        SetBackground(ColorState::None, nullptr);
    }
    // Taken from the view, not the order, so that the zero written for showFP is respected.
    const int tokens = FpCount ? FpCount->Count() : 0;
    ShowCardPart(FpCount, tokens >= 1 && drawTokens);
}

void BoardOrderView::SetBackground(ColorState color, const char* pattern)
{
    if (BackPattern) {
        // Switched off when there is no pattern, or the picture of an earlier order would remain.
        BackPattern->SetEnabled(pattern != nullptr);
        if (pattern != nullptr) {
            IconPlacer::LoadFromAssets(BackPattern.Get(), pattern).Done();
        }
    }
    TintCard(Back, GetColorForState(color));
    TintCard(WaitingBack, GetColorForState(color));
}

void BoardOrderView::RefreshTimer()
{
    // Needs the waiting panel to be visible already, which is why SetState shows the panels before
    // the first refresh. A tick skipped here leaves lastTimerTime alone, so a later one still
    // writes the text.
    if (!IsActiveAndEnabled() || !waitingPanel || !waitingPanel->ActiveInHierarchy() || Order == nullptr
        || _lastState != OrderState::Waiting || !timerText) {
        return;
    }
    if (!Order->QuerySended) {
        const std::int64_t left = Order->TimeLeft();
        // The timer ticks more often than whole seconds pass, so the text is formatted only when
        // the number has changed.
        if (left != lastTimerTime) {
            lastTimerTime = left;
            timerText->SetText(TextFormatting::GetNumericTime(left, true, true));
        }
    } else if (lastTimerTime != -1) {
        // Marks the text as cleared, so it is emptied once per query; no positive time equals -1,
        // so a countdown that resumes is written again.
        lastTimerTime = -1;
        timerText->SetText({});
    }
}

void BoardOrderView::UpdateGalka()
{
    if (_lastState == OrderState::Active && Order != nullptr) {
        ShowCardNode(galka, Order->CanSend(false, nullptr));
    }
}

bool BoardOrderView::HaveAdditionalPrize() const { return Order != nullptr && !Order->IsNormal() && !Order->IsFP(); }

bool BoardOrderView::NeedDrawSiluet() const
{
    if (Order != nullptr && (Order->IsSubmarine() || Order->IsForest())) {
        return OffersController::NeedToDrawSubmarineItems() || OffersController::NeedToDrawForestItems();
    }
    return HaveAdditionalPrize();
}

void BoardOrderView::DrawSiluet()
{
    if (!NeedDrawSiluet()) {
        // Forgotten while hidden, so that an order of the same type loads and shows its silhouette
        // again once it is wanted.
        _lastOrderType.reset();
        ShowCardPart(siluetImage, false);
        return;
    }
    // An active card comes here on every refresh; the remembered type keeps it from loading the
    // same picture each time.
    if (_lastOrderType == Order->Type || !siluetImage) {
        return;
    }
    _lastOrderType = Order->Type;
    engine::Handle<engine::Image> image = siluetImage;
    IconPlacer::LoadFromAssets(image.Get(), SILUET_ICON_PATH + Order->Type + "_siluet")
        .Done([image](const std::optional<engine::Sprite>& sprite) {
            // The load may end after the card is gone. Without a sprite the image is hidden, so no
            // blank shape shows.
            if (image) {
                image->GetGameObject().SetActive(sprite.has_value());
            }
        });
}

void BoardOrderView::CheckTimeOrder()
{
    const ::Settings* settings = Game::Settings();
    // Blinks only for a time-limited order that is ready now, with no query under way and no more
    // than TIME_ORDER_PING_TIME left.
    if (Order == nullptr || !Order->IsLimitTimeOrder || Order->TimeLeft() > 0 || Order->QuerySended
        || !timeAlarmBorder || settings == nullptr || Order->TimeLimitLeft() > settings->TIME_ORDER_PING_TIME) {
        return;
    }
    KillPing();
    engine::Handle<engine::Image> border = timeAlarmBorder;
    auto fadeTo = [border](float alpha) {
        return engine::Tween::To([border] { return border ? border->GetColor().a : 0.0f; },
            [border](float value) {
                if (border) {
                    engine::Color color = border->GetColor();
                    color.a = value;
                    border->SetColor(color);
                }
            },
            alpha, CardPingFade);
    };
    _pingTween = engine::Sequence::Create();
    // KillPing has left the border hidden, so the fade at 0 changes nothing visible. The border
    // lights up at 0.5, 1.5 and 2.5 and fades at 1, 2 and finally 3, which makes three flashes and
    // ends hidden at 3.2.
    for (const float at : std::array{0.0f, 1.0f, 2.0f}) {
        _pingTween.Insert(at, fadeTo(0)).Insert(at + CardPingReturn, fadeTo(1));
    }
    _pingTween.Insert(3.0f, fadeTo(0)).SetLink(border->GetGameObject().LifeToken());
}

void BoardOrderView::KillPing()
{
    _pingTween.Kill();
    // A tween stopped halfway would leave the border partly visible, so its alpha is put back to
    // 0.
    if (timeAlarmBorder) {
        engine::Color color = timeAlarmBorder->GetColor();
        color.a = 0;
        timeAlarmBorder->SetColor(color);
    }
}

void BoardOrderView::OnDestroy()
{
    _pingTween.Kill();
    timerSub.Dispose();
    orderSub.Dispose();
    activeSub.Dispose();
    _selectClick.Dispose();
}
