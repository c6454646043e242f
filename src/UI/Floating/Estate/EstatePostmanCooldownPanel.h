#pragma once
// The postman at rest: when he comes back, and the price of calling him now.
// The panel closes when he is back or once the player has chosen to pay.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

class EstatePostmanCooldownTimerSpeedUp;

namespace engine {
class Text;
} // namespace engine

class EstatePostmanCooldownPanel : public UiPanelBase {
public:
    static constexpr engine::Vector3 CameraOffset{0.0f, 1.0f, 0.0f};

    // Set on the template.
    engine::Handle<engine::Text> _descText;
    engine::Handle<EstatePostmanCooldownTimerSpeedUp> _cooldownTimerSpeedUp;

    // The player can pay to call the postman back; the opener pays.
    engine::Event<> OnSpeedUpAction;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void MoveToObject() override;

protected:
    void OnDestroy() override;

private:
    engine::CompositeDisposable _subscriptions;
};
