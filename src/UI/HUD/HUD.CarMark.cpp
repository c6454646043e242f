// The car button's check mark: up while some car order can be sent.

#include "UI/HUD/HUD.h"

#include "Game.h"
#include "Tutors/TutorController.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/UserData.h"

#include "engine/scene/Transform.h"

namespace {

// One beat grows the button to 1.05 and brings it back to 1, at 0.5 seconds each way, so it
// repeats once a second.
constexpr float CAR_PULSE_SCALE = 1.05f;
constexpr float CAR_PULSE_HALF = 0.5f;

engine::Tween CarScaleTo(engine::GameObject& button, float scale)
{
    // The tween outlives this call, so its callbacks reach the button through a handle and test it
    // on each use.
    engine::Handle<engine::GameObject> owner(&button);
    return engine::Tween::To([owner] { return owner ? owner->GetTransform().LocalScale() : engine::Vector3{}; },
        [owner](engine::Vector3 value) {
            if (owner) {
                owner->GetTransform().SetLocalScale(value);
            }
        },
        engine::Vector3{scale, scale, scale}, CAR_PULSE_HALF);
}

UserCarOrders* HudCarOrders() { return Game::User != nullptr ? Game::User->CarOrders.get() : nullptr; }

bool CarOrdersCanSend()
{
    const UserCarOrders* orders = HudCarOrders();
    return orders != nullptr && orders->HaveOrdersCanSend(false);
}

} // namespace

void HUD::StartCarMark()
{
    ShowHideGalkaBtnCar(CarOrdersCanSend());
    // The board's orders change with every answer that carries them.
    if (UserCarOrders* orders = HudCarOrders()) {
        // The callback holds this, so the subscription goes with the others in _contentWatches and
        // ends with the content.
        _contentWatches.push_back(orders->Updated.Subscribe([this] { ShowHideGalkaBtnCar(CarOrdersCanSend()); }));
    }
}

void HUD::ShowHideGalkaBtnCar(bool value)
{
    engine::GameObject* button = Content ? Content->btnCar.Get() : nullptr;
    if (button == nullptr) {
        return;
    }
    if (engine::GameObject* galka = button->Find("galka")) {
        galka->SetActive(value);
    }
    if (!value) {
        _btnCarSequence.Kill(true);
        _btnCarSequence = {};
        return;
    }
    const TutorController* tutor = Game::Tutor();
    // The mark is already set above, so it shows during the main tutorial too, while the pulse
    // waits for a later call. A pulse that is running is left alone, or each update of the orders
    // would start it afresh.
    if (_btnCarSequence.IsActive() || tutor == nullptr || !tutor->WasMainTutor()) {
        return;
    }
    _btnCarSequence = engine::Sequence::Create()
                          .Append(CarScaleTo(*button, CAR_PULSE_SCALE))
                          .Append(CarScaleTo(*button, 1.0f))
                          .SetLoops(-1)
                          .SetLink(button->LifeToken());
}
