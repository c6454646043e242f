/*
 * Shows one helicopter order slot with one of three faces: no order, a cooldown, or the order
 * itself, free or taken. Draw only stores the slot and the window; CheckStateAndRedraw then finds
 * the order, switches the faces and hands over to RedrawMain or RedrawTimer. Those two wire the
 * buttons anew and may start a timer that ticks each second, and the cooldown's tick leads back to
 * CheckStateAndRedraw once the time is up. Take, remove and speed-up clicks are passed to the
 * window together with the order that was drawn.
 */
#include "UI/Screens/Helicopter/OrdersHelicopterItem.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/HUD/HudContent.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Helicopter/OrdersHelicopterWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>
#include <type_traits>

namespace {

constexpr float HelicopterFaceFade = 0.5f;
// The colour of the no-orders picture while it has no art.
constexpr const char* NO_ORDER_KIND = "helicopter";
using HelicopterState = UserEstateOrder::EstateOrderState;

void SetHelicopterText(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (text) {
        text->SetText(value);
    }
}

// A game object is switched directly, a component through the object it sits on. The compile-time
// branch drops the other call, so a type needs only the one it has.
template <typename T>
void ShowHelicopterPart(const engine::Handle<T>& part, bool shown)
{
    if (part) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            part->SetActive(shown);
        } else {
            part->GetGameObject().SetActive(shown);
        }
    }
}

} // namespace

// A missing node leaves the handles empty, and RedrawMain then skips those parts.
void OrdersHelicopterProgressContainer::Bind(engine::GameObject* node)
{
    if (node == nullptr) {
        return;
    }
    if (engine::GameObject* bar = TrainLayout::Node(*node, "progress")) {
        auto* slider = bar->GetComponent<engine::Slider>();
        // The bar's "fill" grows with the share; the bar itself is not dragged.
        progress = slider != nullptr ? slider : HudContent::AddDisplaySlider(bar);
    }
    count = TrainLayout::Text(*node, "count");
    icon = TrainLayout::Image(*node, "icon");
}

void OrdersHelicopterItemMainContainer::SetDisabled(bool disabled)
{
    if (btnDelete && btnDelete->Button() != nullptr) {
        Utils::SetEnabled(*btnDelete->Button(), !disabled);
    }
    if (btnTake && btnTake->Button() != nullptr) {
        Utils::SetEnabled(*btnTake->Button(), !disabled);
    }
    if (headerMask) {
        // The mask works the other way round from the lock: it shows on a usable card and is
        // hidden on a disabled one.
        headerMask->SetActive(!disabled);
        if (!disabled) {
            Utils::SetEnabled(headerMask.Get(), true);
        }
    }
}

void OrdersHelicopterItem::Awake()
{
    // The handles must be bound before the texts below. Only what stays the same for every order
    // is set here; the rest waits for a redraw.
    Bind();
    SetHelicopterText(noOrdersContainer.title, Utils::Localize("helicopter_no_order_title"));
    SetHelicopterText(noOrdersContainer.desc, Utils::Localize("helicopter_no_order_desc"));
    if (noOrdersContainer.icon) {
        IconPlacer::LoadOrStandIn(noOrdersContainer.icon.Get(), std::string(OrdersHelicopterWindow::PATH) + "/es_no_order",
            IconStandIn::SpriteOf(NO_ORDER_KIND, Utils::Localize("helicopter_no_order_title"), "es_no_order"))
            .Done();
    }
    SetHelicopterText(timerContainer.title, Utils::Localize("helicopter_timer_title"));
    if (timerContainer.btnAd) {
        timerContainer.btnAd->SetText(Utils::Localize("speed_up_raw"));
    }
    if (mainContainer.btnTake) {
        mainContainer.btnTake->SetText(Utils::Localize("take"));
    }
}

void OrdersHelicopterItem::Bind()
{
    const engine::GameObject& root = GetGameObject();
    lockIcon = TrainLayout::Node(root, "lockIcon");
    if (engine::GameObject* face = TrainLayout::Node(root, "noOrdersContainer")) {
        noOrdersContainer.root = face;
        noOrdersContainer.icon = TrainLayout::Image(*face, "icon");
        noOrdersContainer.title = TrainLayout::Text(*face, "title");
        noOrdersContainer.desc = TrainLayout::Text(*face, "desc");
    }
    if (engine::GameObject* face = TrainLayout::Node(root, "timerContainer")) {
        timerContainer.root = face;
        timerContainer.title = TrainLayout::Text(*face, "title");
        timerContainer.timer = TrainLayout::Text(*face, "timer");
        timerContainer.btnAd = TrainLayout::TextButton(*face, "btnAd");
        timerContainer.btnBuy = TrainLayout::TextIconButton(*face, "btnBuy");
    }
    if (engine::GameObject* face = TrainLayout::Node(root, "mainContainer")) {
        mainContainer.root = face;
        mainContainer.title = TrainLayout::Text(*face, "title");
        mainContainer.timer = TrainLayout::Text(*face, "timer");
        mainContainer.count = TrainLayout::Text(*face, "count");
        mainContainer.starsCount = TrainLayout::Text(*face, "starsCount");
        mainContainer.icon = TrainLayout::Image(*face, "icon");
        // A tap on the order's picture starts the player on its task.
        if (mainContainer.icon) {
            auto& picture = mainContainer.icon->GetGameObject().AddComponent<BasicButton>();
            // Kept apart from _buttons, which each redraw clears: this handler is wired once and
            // reads the current order at the time of the click.
            _imageClick = picture.onClick().Subscribe([this](engine::Unit) { OnImageClick(); });
        }
        mainContainer.starIcon = TrainLayout::Image(*face, "starIcon");
        mainContainer.progressRoot = TrainLayout::Node(*face, "progressContainer");
        // The root may be null here; Bind accepts that.
        mainContainer.progressContainer.Bind(mainContainer.progressRoot.Get());
        if (engine::GameObject* node = TrainLayout::Node(*face, "btnDelete")) {
            mainContainer.btnDelete = &node->AddComponent<BasicButton>();
        }
        mainContainer.btnTake = TrainLayout::TextButton(*face, "btnTake");
        mainContainer.headerMask = TrainLayout::Node(*face, "headerMask");
    }
}

// Nothing changes on screen until CheckStateAndRedraw is called.
void OrdersHelicopterItem::Draw(int slotId, OrdersHelicopterWindow* owner)
{
    id = slotId;
    window = owner;
}

// Brings the card in line with the slot's current order. With init the faces switch at once,
// otherwise they fade.
void OrdersHelicopterItem::CheckStateAndRedraw(bool init)
{
    // Stopped before anything else, so a card that ends up without an order, or with a free one,
    // has no old countdown writing to it.
    timer.Dispose();
    UserEstateOrders* orders = window != nullptr ? window->orders.get() : nullptr;
    if (orders == nullptr) {
        return;
    }
    const bool ownActive = orders->ActiveSlot.has_value() && *orders->ActiveSlot == id;
    // The active order is held apart from the slots, so the card whose slot is active takes it
    // from there.
    order = ownActive ? orders->Active : orders->GetBySlotId(id);
    if (order == nullptr) {
        return;
    }
    const HelicopterState state = order->State();
    ShowFace(noOrdersContainer.root.Get(), state == HelicopterState::NoOrder, init);
    ShowFace(timerContainer.root.Get(), state == HelicopterState::CoolDown, init);
    // A free and a taken order share this face; RedrawMain tells them apart.
    ShowFace(mainContainer.root.Get(), state == HelicopterState::Normal || state == HelicopterState::Active, init);
    // One taken order locks the other cards. With ActiveSlot 2, the card whose order is active
    // stays usable and the others are disabled; an empty ActiveSlot or 0 disables none. This has
    // to be set before RedrawMain, which reads it.
    disabled = !order->IsActive() && orders->ActiveSlot.has_value() && *orders->ActiveSlot > 0;
    // An empty slot shows no lock, as there is nothing in it to take.
    ShowHelicopterPart(lockIcon, disabled && state != HelicopterState::NoOrder);
    if (state == HelicopterState::Normal || state == HelicopterState::Active) {
        RedrawMain();
    } else if (state == HelicopterState::CoolDown) {
        RedrawTimer();
    }
}

void OrdersHelicopterItem::ShowFace(engine::GameObject* face, bool shown, bool init)
{
    if (face == nullptr) {
        return;
    }
    if (init) {
        face->SetActive(shown);
    } else {
        Utils::FadeAndDisable(*face, shown, HelicopterFaceFade).Done();
    }
}

void OrdersHelicopterItem::RedrawMain()
{
    if (order == nullptr) {
        return;
    }
    SetHelicopterText(mainContainer.title, order->Name());
    SetHelicopterText(mainContainer.starsCount, std::to_string(order->ScoreReward()));
    SetHelicopterText(mainContainer.count, std::to_string(order->Progress()) + "/" + std::to_string(order->NeedCompleteCnt()));
    const float share = OrdersHelicopterWindow::Share(order->Progress(), order->NeedCompleteCnt());
    if (mainContainer.progressContainer.progress) {
        mainContainer.progressContainer.progress->SetValue(share);
    }
    // The cast cuts the fraction off instead of rounding, so a share of 0.759 reads 75%.
    SetHelicopterText(mainContainer.progressContainer.count, std::to_string(static_cast<int>(share * 100)) + "%");
    // The progress bar and the take button exclude each other: a taken order shows the bar, a free
    // one the button.
    ShowHelicopterPart(mainContainer.progressRoot, order->IsActive());
    ShowHelicopterPart(mainContainer.btnTake, !order->IsActive());
    // The old handlers hold the order drawn before, so they go before new ones are added.
    _buttons.Clear();
    // A shared copy, so a click acts on the order the player saw even if the member has been
    // replaced since.
    const std::shared_ptr<UserEstateOrder> shown = order;
    OrdersHelicopterWindow* owner = window;
    if (mainContainer.btnTake) {
        _buttons.Add(mainContainer.btnTake->onClick().Subscribe([owner, shown](engine::Unit) { owner->OnTakeClick(shown); }));
    }
    if (mainContainer.btnDelete) {
        _buttons.Add(mainContainer.btnDelete->onClick().Subscribe([owner, shown](engine::Unit) { owner->OnRemoveClick(shown); }));
    }
    // Undoes what OnEndingContract switched off.
    SetButtonsResponsive(true);
    // The picture is set again only when the order's data changes, so redraws for progress or
    // state leave it alone.
    if (order->OrderData() != _lastOrderData) {
        _lastOrderData = order->OrderData();
        if (mainContainer.icon) {
            order->GetIcon(*mainContainer.icon);
        }
    }
    if (order->IsActive()) {
        // Drawn once directly, so the text is right without waiting for a tick. A free order's
        // time does not run, so its branch sets the text once and needs no timer.
        DrawActiveTime();
        timer = Utils::ForEachSecond([this] { DrawActiveTime(); });
    } else {
        SetHelicopterText(mainContainer.timer, TextFormatting::GetNumericTime(order->TimeToComplete()));
    }
    // The whole face goes first, so that SetDisabled has the last word on the buttons and the
    // mask.
    Utils::SetEnabled(mainContainer.root.Get(), !disabled);
    mainContainer.SetDisabled(disabled);
}

void OrdersHelicopterItem::DrawActiveTime()
{
    if (order != nullptr) {
        SetHelicopterText(mainContainer.timer, TextFormatting::GetNumericTime(order->TimeToEnd()));
    }
}

void OrdersHelicopterItem::RedrawTimer()
{
    if (order == nullptr) {
        return;
    }
    _buttons.Clear();
    // Hidden by default, and shown again only if this order has an advert.
    ShowHelicopterPart(timerContainer.btnAd, false);
    const std::shared_ptr<UserEstateOrder> shown = order;
    OrdersHelicopterWindow* owner = window;
    if (order->HaveAd() && timerContainer.btnAd) {
        ShowHelicopterPart(timerContainer.btnAd, true);
        _buttons.Add(timerContainer.btnAd->onClick().Subscribe(
            [owner, shown](engine::Unit) { owner->OnSpeedUpClick(shown, true); }));
        // The flag keeps repeated redraws of the same offer from logging the advert again; a
        // cooldown drawn without an advert resets it.
        if (!_wasAdvert) {
            _wasAdvert = true;
            ServerLogs::OnAdvertSeen(order->AdvertId());
        }
    } else {
        _wasAdvert = false;
    }
    if (timerContainer.btnBuy) {
        // Without a price the button's label is left as it was.
        if (const auto price = order->SpeedUpItemCount()) {
            TextFormatting::CheckAsianStringPrice(*timerContainer.btnBuy, *price, "speed_up");
        }
        if (timerContainer.btnBuy->Button() != nullptr) {
            Utils::SetOnDoubleClick(*timerContainer.btnBuy->Button(), [owner, shown] { owner->OnSpeedUpClick(shown, false); });
        }
    }
    DrawCoolDown();
    timer = Utils::ForEachSecond([this] { DrawCoolDown(); });
}

void OrdersHelicopterItem::DrawCoolDown()
{
    if (order == nullptr) {
        return;
    }
    const std::int64_t left = order->TimeCanTake();
    SetHelicopterText(timerContainer.timer, TextFormatting::GetNumericTime(left));
    // With 1 left the countdown goes on; at 0 the slot is asked for its state again, and the faces
    // fade because init is false.
    if (left < 1) {
        CheckStateAndRedraw(false);
    }
}

// While the hand-in flies the order off, its buttons neither act nor look pressable.
void OrdersHelicopterItem::OnEndingContract()
{
    // Both the handlers and the press effects come back with the next RedrawMain.
    _buttons.Clear();
    SetButtonsResponsive(false);
}

void OrdersHelicopterItem::SetButtonsResponsive(bool responsive)
{
    // The two buttons have different types, so one is cast to the common base for the list. Either
    // may be null.
    for (BasicButton* button : {static_cast<BasicButton*>(mainContainer.btnTake.Get()), mainContainer.btnDelete.Get()}) {
        if (button != nullptr) {
            button->NeedAnimateOnClick = responsive;
            button->NeedColorTint = responsive;
        }
    }
}

void OrdersHelicopterItem::OnImageClick()
{
    // The window closes only when GetStarted answers true; otherwise it stays open over the game.
    if (order != nullptr && order->GetStarted() && window != nullptr) {
        window->Close();
    }
}

void OrdersHelicopterItem::OnDestroy()
{
    // The tick and the picture's click hold a bare this, so they have to end with the card.
    timer.Dispose();
    _buttons.Dispose();
    _imageClick.Dispose();
}
