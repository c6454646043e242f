/*
 * Opens a banner by shrinking the side padding of a mask to zero, then waits and fades out. Draw
 * fills in the order and calls SetVisible, whose sequence ends by calling Hide, and Hide's last
 * callback deactivates the object. The listener is added in Awake and removed in OnDestroy, so the
 * banner goes on hearing events while it is inactive.
 */
#include "UI/HUD/HudEstateOrdersNotify.h"

#include "Events/EventController.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/UserData.h"

#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace {

std::shared_ptr<UserEstateOrder> NotifyActiveOrder()
{
    return Game::User != nullptr && Game::User->EstateOrders != nullptr ? Game::User->EstateOrders->ActiveOrder()
                                                                         : nullptr;
}

} // namespace

void HudEstateOrdersNotify::Awake()
{
    GetGameObject().SetActive(false);
    if (canvasGroup) {
        canvasGroup->SetAlpha(0);
    }
    if (auto* button = GetGameObject().GetComponent<BasicButton>()) {
        button->onClick().Subscribe([this](engine::Unit) { OnHideClick(); });
    }
    EventController::AddListener(
        EventController::EventDelegate<UserEvents::EstateActiveOrderUpdated>(this, &HudEstateOrdersNotify::Draw));
}

void HudEstateOrdersNotify::Draw(const UserEvents::EstateActiveOrderUpdated&)
{
    const std::shared_ptr<UserEstateOrder> order = NotifyActiveOrder();
    // An update without an order that can end changes nothing, so a banner already open stays
    // open.
    if (order == nullptr || !order->CanEnd()) {
        return;
    }
    if (count) {
        count->SetText(std::to_string(order->ScoreReward()));
    }
    if (desc) {
        desc->SetText(order->Name());
    }
    if (icon) {
        const std::string img = order->Img();
        // An order without a picture hides the icon, or the previous order's picture would still
        // be there.
        icon->GetGameObject().SetActive(!img.empty());
        if (!img.empty()) {
            IconPlacer::LoadFromAssets(icon.Get(), img).Done();
        }
    }
    SetVisible();
}

void HudEstateOrdersNotify::SetVisible()
{
    GetGameObject().SetActive(true);
    if (canvasGroup) {
        // Awake and an earlier fade both leave the alpha at 0, so it has to be raised before each
        // opening.
        canvasGroup->SetAlpha(1);
    }
    // Half the width on either side closes the mask completely: a mask 400 wide starts with 200
    // left and 200 right, which meet in the centre.
    const float start = engine::RectTransform::Ensure(mask ? mask->GetGameObject() : GetGameObject()).Size().x / 2;
    SetInsets(start);
    // A close that an earlier opening scheduled keeps its own time.
    auto inset = std::make_shared<float>(start);
    Tween = engine::Sequence::Create()
                .Append(engine::Tween::To([inset] { return *inset; },
                    [this, inset](float value) {
                        *inset = value;
                        SetInsets(value);
                    },
                    0.0f, OPEN_DURATION))
                .AppendCallback([this] { Hide(SHOW_SECONDS); })
                .SetLink(LifeToken());
}

// Starts from the present padding, so the top and bottom values are kept.
void HudEstateOrdersNotify::SetInsets(float inset)
{
    if (!mask) {
        return;
    }
    engine::RectOffset padding = mask->Padding();
    padding.Left = inset;
    padding.Right = inset;
    mask->SetPadding(padding);
}

void HudEstateOrdersNotify::Hide(float time)
{
    // A time of 0 drops the wait but not the fade.
    engine::Sequence sequence = engine::Sequence::Create().AppendInterval(time);
    if (canvasGroup) {
        const engine::Handle<engine::CanvasGroup> group = canvasGroup;
        sequence.Append(engine::Tween::To([group] { return group ? group->Alpha() : 0.0f; },
            [group](float alpha) {
                if (group) {
                    group->SetAlpha(alpha);
                }
            },
            0.0f, FADE_DURATION));
    }
    Tween = sequence.AppendCallback([this] { GetGameObject().SetActive(false); }).SetUnscaled().SetLink(LifeToken());
}

void HudEstateOrdersNotify::OnHideClick()
{
    // Stops an opening or wait in progress; otherwise its own callbacks would still run beside the
    // close started here.
    Tween.Kill();
    Hide(0);
}

void HudEstateOrdersNotify::OnDestroy()
{
    EventController::RemoveListener(
        EventController::EventDelegate<UserEvents::EstateActiveOrderUpdated>(this, &HudEstateOrdersNotify::Draw));
}
