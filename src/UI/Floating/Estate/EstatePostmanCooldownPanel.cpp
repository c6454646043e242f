/*
 * Shows the postman's rest and closes when its child view reports the timer's end or a speed-up.
 * Init subscribes to the child, then starts it with the current order; a speed-up is passed on to
 * the opener through this panel's own event.
 */
#include "UI/Floating/Estate/EstatePostmanCooldownPanel.h"

#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"
#include "UI/Floating/Estate/EstatePostmanCooldownTimerSpeedUp.h"
#include "UI/Floating/Estate/EstatePostmanMapView.h"
#include "UI/Floating/Estate/EstatePostmanModel.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "Utils/Utils.h"

#include "engine/ui/Text.h"

engine::GameObject& EstatePostmanCooldownPanel::Init(::MapObject* obj)
{
    _subscriptions.Clear();
    if (engine::Text* text = _descText.Get()) {
        text->SetText(Utils::Localize("estate_postman_orderpanel_cooldown_desc"));
    }
    const ServerEstate2Order* record = EstatePostmanModel::Record();
    EstatePostmanCooldownTimerSpeedUp* speedUp = _cooldownTimerSpeedUp.Get();
    if (record == nullptr) {
        GameLogger::warning("[EstatePostmanCooldownPanel] No postman order");
    } else if (speedUp != nullptr) {
        // Both subscriptions come before the child's Init, so an end reported while it starts up
        // is not missed.
        _subscriptions.Add(speedUp->OnSpeedUpAction.Subscribe([this] {
            // Raised before closing, while the panel and its subscribers are still in place.
            OnSpeedUpAction.Invoke();
            VariablePanelLoader::CloseThroughHost(*this);
        }));
        _subscriptions.Add(speedUp->OnTimerEndAction.Subscribe([this] { VariablePanelLoader::CloseThroughHost(*this); }));
        speedUp->Init(*record);
    }
    return UiPanelBase::Init(obj);
}

void EstatePostmanCooldownPanel::MoveToObject() { EstatePostmanMapView::MoveTo(MapObject(), CameraOffset); }

void EstatePostmanCooldownPanel::OnDestroy()
{
    _subscriptions.Dispose();
    UiPanelBase::OnDestroy();
}
