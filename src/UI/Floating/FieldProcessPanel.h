#pragma once
// The older growth panel over a field: its timer, the premium speed-up, a
// speed-up with the field's ticket item, and watering from the speed-up house
// while it holds charges.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>

class BasicButton;
class ButtonTextIcon;
class MapObjectProductionAbstract;
class UserMapObjectProduction;
class UserMapObjectSpeedUpHouse;

namespace engine {
class Image;
class Text;
} // namespace engine

class FieldProcessPanel : public UiPanelBase {
public:
    static constexpr float TIMER_INTERVAL = 0.5f;

    // Set on the template.
    engine::Handle<engine::Text> fieldName;
    engine::Handle<engine::Text> fieldLifeTimerText;
    engine::Handle<engine::Text> growTimerText;
    engine::Handle<engine::Text> resultContractCountText;
    engine::Handle<engine::Text> instantlyGrowText;
    engine::Handle<engine::Image> resultContractImage;
    engine::Handle<engine::GameObject> wateringRow;
    engine::Handle<BasicButton> wateringButton;
    engine::Handle<ButtonTextIcon> ticketButton;
    engine::Handle<ButtonTextIcon> diamondButton;

    using UiPanelBase::Init;
    // Throws std::invalid_argument for an object that is not a production with a model.
    engine::GameObject& Init(::MapObject* obj) override;
    void PlaySoundSpeedUp();

protected:
    void OnDestroy() override;

private:
    UserMapObjectProduction* Production() const;
    void ShowConstants(const MapObjectProductionAbstract& obj);
    void SetupWatering();
    void SetupTicket();
    void Refresh();
    void SpeedUp();
    void SpeedUpByTicket();
    void Water();

    engine::Disposable _updateTimer;
    std::shared_ptr<UserMapObjectSpeedUpHouse> _speedUpHouse;
    engine::Handle<MapObjectProductionAbstract> _production;
    engine::CompositeDisposable _clicks;
};
