/*
 * Builds the hire window in two steps: OnAwake finds the layout's nodes, then Init fills the
 * texts, lays out the plan views and sets the skin art. Of runs Init from the callback it gives to
 * ScreenChange, so Init relies on the handles stored by OnAwake, and it checks them because a node
 * may be absent. A confirmed plan goes from its view's callback to the car's Init and then to
 * Close. The interval that refreshes the skin's time line lives in _subscriptions and ends in
 * OnDestroy.
 */
#include "UI/Screens/Delivery/DeliveryChooseWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "Static/Delivery/Delivery.h"
#include "Static/StaticData.h"
#include "UI/General/TagGraphicsEnabler.h"
#include "UI/Screens/Delivery/DeliveryChooseItemView.h"
#include "UI/Screens/Delivery/DeliveryPremium.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Delivery/UserDelivery.h"
#include "User/Map/UserSkin.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>

namespace {

// Init adds this gap after each plan, the last one too, and takes one off again before centring
// the row.
constexpr float DELIVERY_PLAN_SPACING = 20;

TagGraphicsEnabler* DeliverySkinGraphics(const engine::GameObject& root)
{
    engine::GameObject* node = TrainLayout::Node(root, "skinGraphics");
    if (node == nullptr) {
        return nullptr;
    }
    return &TagGraphicsEnabler::AddTo(*node);
}

void AttachDeliveryPlanView(engine::GameObject& root) { root.AddComponent<DeliveryChooseItemView>(); }

// A row of plans narrower than its container stands in its middle, not against its left edge.
void CentrePlans(engine::GameObject& container, float rowWidth)
{
    // Three plans of 200 with gaps of 20 make a row of 640; in a container of 700 the spare is 60
    // and each plan moves 30 to the right. A row that fills or overflows the container keeps its
    // start at 0.
    const float spare = engine::RectTransform::Ensure(container).SizeDelta().x - rowWidth;
    if (spare <= 0) {
        return;
    }
    for (engine::GameObject* plan : container.Children()) {
        engine::RectTransform& rect = engine::RectTransform::Ensure(*plan);
        rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{spare / 2, 0});
    }
}

} // namespace

DeliveryChooseWindow* DeliveryChooseWindow::Of(WindowsController& windows, MapObjectDeliveryCar& car)
{
    // Held by handle, so a car destroyed before the callback runs leaves the window unfilled
    // instead of being used after its end.
    engine::Handle<MapObjectDeliveryCar> held(&car);
    return windows.ScreenChange<DeliveryChooseWindow>(true, [held](DeliveryChooseWindow& window) {
        if (MapObjectDeliveryCar* alive = held.Get()) {
            window.Init(*alive);
        }
    }, true);
}

void DeliveryChooseWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    Title = TrainLayout::Text(root, "Title");
    lifeTimer = TrainLayout::Text(root, "lifeTimer");
    Desc = TrainLayout::Text(root, "Desc");
    itemsContainer = TrainLayout::Node(root, "itemsContainer");
    skinGraphics = DeliverySkinGraphics(root);
    TrainLayout::WireClose(*this, _subscriptions);
}

std::shared_ptr<UserSkin> DeliveryChooseWindow::PremiumSkin() const { return DeliveryPremium::PremiumSkin(); }

bool DeliveryChooseWindow::IsPremium() const { return DeliveryPremium::IsPremium(); }

void DeliveryChooseWindow::Init(MapObjectDeliveryCar& deliveryCar)
{
    const UserDelivery* delivery = Game::User != nullptr ? Game::User->Delivery.get() : nullptr;
    if (engine::Text* title = Title.Get()) {
        title->SetText(Utils::Localize("delivery_title"));
    }
    if (engine::Text* desc = Desc.Get()) {
        desc->SetText(Utils::Localize(delivery != nullptr && delivery->IsSaleAvailable() ? "delivery_desc_sale" : "delivery_desc"));
    }
    const std::optional<engine::Template> planTemplate = WindowTemplates::Load(ITEM_VIEW_PATH, AttachDeliveryPlanView);
    const ::Delivery* plans = Game::Static != nullptr ? Game::Static->Delivery.get() : nullptr;
    // When the template, the catalogue or the container is missing, the window still opens with
    // its texts but shows no plans.
    if (planTemplate && plans != nullptr && itemsContainer) {
        engine::Handle<MapObjectDeliveryCar> car(&deliveryCar);
        float x = 0;
        for (const DeliveryItem& plan : plans->All) {
            engine::GameObject& made = planTemplate->Instantiate(itemsContainer.Get());
            engine::RectTransform& rect = engine::RectTransform::Ensure(made);
            rect.SetAnchoredPosition({x, 0});
            x += rect.SizeDelta().x + DELIVERY_PLAN_SPACING;
            auto* view = made.GetComponent<DeliveryChooseItemView>();
            Items.emplace_back(view);
            // The plan is captured by copy and the car by handle, because the click comes long
            // after this loop. If the car is gone by then, nothing is hired, but the sound still
            // plays and the window still closes.
            view->Init(plan, [this, car, plan] {
                PlaySoundDeliveryCarHire();
                if (MapObjectDeliveryCar* alive = car.Get()) {
                    alive->Init(plan);
                }
                Close();
            });
        }
        CentrePlans(*itemsContainer, x - DELIVERY_PLAN_SPACING);
    }
    // Read once for the whole opening: a skin that runs out while the window is open keeps its
    // line, which then changes to the ended text.
    const bool premium = IsPremium();
    if (engine::Text* timer = lifeTimer.Get()) {
        timer->GetGameObject().SetActive(premium);
    }
    if (premium) {
        if (engine::Application::Current() != nullptr) {
            _subscriptions.Add(engine::FrameStreams::Interval(1, [this] { OnTimer(); }));
        }
        // Fills the line at once; without a running application there is no interval, and this is
        // the only update.
        OnTimer();
    }
    DeliveryPremium::ApplyTag(skinGraphics.Get());
}

void DeliveryChooseWindow::OnTimer()
{
    if (engine::Text* timer = lifeTimer.Get()) {
        timer->SetText(DeliveryPremium::TimeLeftText());
    }
}

void DeliveryChooseWindow::PlaySoundDeliveryCarHire()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundDeliveryCarHire();
    }
}

void DeliveryChooseWindow::OnDestroy()
{
    // The interval's callback captures this window, so it must be gone before the window is.
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
