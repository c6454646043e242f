/*
 * Shows the player's active estate order on the HUD as a picture with a count such as "2/5", and
 * hides when there is none. Init subscribes to order updates, and every update leads to Refresh,
 * which reads the order afresh and compares its progress with currentValue, the number last shown.
 * When the progress has changed, AddItem flies a copy of the picture to the icon and UpdateCount
 * writes the new number on landing; otherwise the count is written at once. ToggleVisible plays
 * the appearing and disappearing animations.
 */
#include "UI/HUD/HudEstateOrderIndicator.h"

#include "Events/EventController.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Changes alpha alone: each step reads the current colour and writes it back, so a tint set during
// the fade survives. The handle lets the tween outlast the image, in which case the steps do
// nothing. Linking the tween to a lifetime is left to the caller.
engine::Tween FadeImage(engine::Image& image, float alpha, float duration)
{
    const engine::Handle<engine::Image> target(&image);
    return engine::Tween::To([target] { return target ? target->GetColor().a : 0.0f; },
        [target](float value) {
            if (target) {
                engine::Color color = target->GetColor();
                color.a = value;
                target->SetColor(color);
            }
        },
        alpha, duration);
}

// Scales x and y evenly and brings z to 1, so a target of 0 flattens the badge in its plane only.
// Like FadeImage, it goes through a handle and does nothing once the object is gone.
engine::Tween ScaleTo(engine::Transform& transform, float scale, float duration)
{
    const engine::Handle<engine::GameObject> owner(&transform.GetGameObject());
    return engine::Tween::To([owner] { return owner ? owner->GetTransform().LocalScale() : engine::Vector3(); },
        [owner](engine::Vector3 value) {
            if (owner) {
                owner->GetTransform().SetLocalScale(value);
            }
        },
        engine::Vector3(scale, scale, 1), duration);
}

} // namespace

// Starts hidden; Refresh brings the indicator up when it finds an active order.
void HudEstateOrderIndicator::Awake() { GetGameObject().SetActive(false); }

void HudEstateOrderIndicator::Init()
{
    // The flag keeps the subscription single, so Init may be called again and then only refreshes.
    if (!_listening) {
        _listening = true;
        EventController::AddListener(EventController::EventDelegate<UserEvents::EstateActiveOrderUpdated>(
            this, &HudEstateOrderIndicator::OnActiveOrderUpdated));
    }
    Refresh();
}

void HudEstateOrderIndicator::OnActiveOrderUpdated(const UserEvents::EstateActiveOrderUpdated&) { Refresh(); }

void HudEstateOrderIndicator::Refresh()
{
    Order = Game::User != nullptr && Game::User->EstateOrders != nullptr ? Game::User->EstateOrders->ActiveOrder()
                                                                         : nullptr;
    // Resetting currentValue and init makes the next order write its first count directly, without
    // a flight for progress made before it was shown.
    if (Order == nullptr || !Order->IsActive()) {
        currentValue = 0;
        init = true;
        Hide();
        return;
    }
    if (!GetGameObject().ActiveSelf()) {
        Show();
    }
    const std::string img = Order->Img();
    // The icon is loaded only when its name changes, so a mere progress update does not reload it.
    if (img != imageName) {
        imageName = img;
        if (itemImage) {
            IconPlacer::LoadFromAssets(itemImage.Get(), img).Done();
        }
    }
    // With 2 shown and a progress of 3, a copy takes off and the text stays at 2 until it lands. A
    // jump from 2 to 5 also sends just one copy. If a flight is already running, the count is
    // written straight away and no second copy starts.
    if (init || Order->Progress() == currentValue || FlightRunning()) {
        UpdateCount();
    } else {
        addPromise = AddItem().Then([this] { UpdateCount(); });
    }
    init = false;
}

void HudEstateOrderIndicator::UpdateCount()
{
    // The order may have gone while a copy was in the air, since Refresh can clear it before the
    // landing callback arrives here.
    if (Order == nullptr) {
        return;
    }
    currentValue = Order->Progress();
    if (countText) {
        countText->SetText(std::to_string(currentValue) + "/" + std::to_string(Order->NeedCompleteCnt()));
    }
    // A finished order stays visible for HIDE_AFTER_END_DELAY so that the full count can be seen
    // before the indicator hides.
    if (Order->CanEnd()) {
        _hideDelay = engine::Sequence::Create()
                         .AppendInterval(HIDE_AFTER_END_DELAY)
                         .AppendCallback([this] { Hide(); })
                         .SetLink(LifeToken());
    }
}

engine::Promise<void> HudEstateOrderIndicator::AddItem()
{
    engine::Promise<void> done;
    // Without a picture or a top layer there is nothing to fly; the promise is resolved at once so
    // that the caller still updates the count.
    if (!itemImage || !Game::HUD || !Game::HUD->hudTopLayer) {
        done.Resolve();
        return done;
    }
    engine::GameObject& copy = engine::GameObject::Create("flyingItem", Game::HUD->hudTopLayer.Get());
    engine::RectTransform::Ensure(copy).SetSizeDelta(engine::RectTransform::Ensure(itemImage->GetGameObject()).SizeDelta());
    engine::Image& image = copy.AddComponent<engine::Image>();
    image.SetSprite(itemImage->GetSprite());
    engine::Color color = itemImage->GetColor();
    // The copy starts fully transparent and fades in to FLIGHT_ALPHA during the flight, since Join
    // runs the fade alongside the move.
    color.a = 0;
    image.SetColor(color);
    const engine::Transform& from = spawnPoint ? spawnPoint->GetGameObject().GetTransform() : GetGameObject().GetTransform();
    copy.GetTransform().SetPosition(from.Position());
    const engine::Handle<engine::GameObject> flying(&copy);
    const engine::Handle<engine::Image> target = itemImage;
    // World positions are used because the copy and the icon have different parents. The goal is
    // read once at take-off, so the flight does not follow an icon that moves later.
    const engine::Vector3 to = itemImage->GetGameObject().GetTransform().Position();
    engine::Sequence::Create()
        .Append(engine::Tween::To([flying] { return flying ? flying->GetTransform().Position() : engine::Vector3(); },
            [flying](engine::Vector3 value) {
                if (flying) {
                    flying->GetTransform().SetPosition(value);
                }
            },
            to, FLIGHT_DURATION))
        .Join(FadeImage(image, FLIGHT_ALPHA, FLIGHT_FADE_DURATION))
        .AppendCallback([flying, target, done]() mutable {
            if (flying) {
                engine::Object::Destroy(flying.Get());
            }
            // The icon's button, if it has one, plays its select animation as the landing effect.
            // The promise resolves right after that call, so the new count does not wait for the
            // animation.
            if (BasicButton* button = target ? target->GetGameObject().GetComponent<BasicButton>() : nullptr) {
                button->OnSelectAnimation().Done();
            }
            done.Resolve();
        })
        .SetLink(LifeToken());
    return done;
}

void HudEstateOrderIndicator::ToggleVisible(bool active)
{
    if (GetGameObject().ActiveSelf() == active) {
        return;
    }
    // The object must be active before the fade in starts, whereas hiding switches it off only
    // after the panel has faded, at the end of this method.
    if (active) {
        GetGameObject().SetActive(true);
    }
    if (itemImage) {
        // An earlier fade is stopped first, or two tweens would write the same alpha when the
        // direction changes midway. The pop sequence below is replaced in the same way.
        _imageFade.Kill();
        _imageFade = FadeImage(*itemImage, active ? 1.0f : 0.0f, POP_FADE_DURATION).SetLink(LifeToken());
    }
    // Without a panel an already resolved promise stands in, so hiding still reaches the step that
    // switches the object off.
    engine::Promise<void> panelFade =
        panel ? Utils::FadeAndDisable(*panel, active, POP_FADE_DURATION) : engine::Promise<void>::Resolved();
    if (circle) {
        engine::Transform& badge = circle->GetGameObject().GetTransform();
        _popSequence.Kill();
        _popSequence = engine::Sequence::Create()
                           .Append(ScaleTo(badge, POP_GROW_SCALE, POP_GROW_DURATION))
                           .Append(ScaleTo(badge, active ? 1.0f : 0.0f, POP_SETTLE_DURATION))
                           .SetLink(LifeToken());
    }
    if (!active) {
        // This continuation is not linked to LifeToken, so it holds a handle and checks it in case
        // the object is destroyed during the fade.
        const engine::Handle<engine::GameObject> self(&GetGameObject());
        panelFade.Then([self] {
            if (self) {
                self->SetActive(false);
            }
        });
    }
}

void HudEstateOrderIndicator::OnDestroy()
{
    // The delegate is built from the same object and method as in Init so that it matches the
    // registered one. It is removed only if Init ever added it.
    if (_listening) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::EstateActiveOrderUpdated>(
            this, &HudEstateOrderIndicator::OnActiveOrderUpdated));
    }
}
