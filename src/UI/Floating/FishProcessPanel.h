#pragma once
// The catch panel over a fish slot with a running catch: its timer, the
// premium speed-up, and the premium skin's name, bonus and time left while the
// player has one.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>

class ButtonTextIcon;
class MapObjectProductionAbstract;
class UserSkin;

namespace engine {
class Image;
class Text;
} // namespace engine

class FishProcessPanel : public UiPanelBase {
public:
    static constexpr float TIMER_INTERVAL = 0.5f;

    // Set on the template.
    engine::Handle<engine::Text> fieldName;
    engine::Handle<engine::Text> fieldLifeTimerText;
    engine::Handle<engine::Text> growTimerText;
    engine::Handle<engine::Text> resultContractCountText;
    engine::Handle<engine::Text> instantlyGrowText;
    engine::Handle<engine::Text> buffValue;
    engine::Handle<engine::Image> resultContractImage;
    engine::Handle<ButtonTextIcon> diamondButton;

    // The player's "fish_slots" skin; none while the player holds none.
    std::shared_ptr<UserSkin> PremiumSkin;

    using UiPanelBase::Init;
    // Throws std::invalid_argument for an object that is not a production with a model.
    engine::GameObject& Init(::MapObject* obj) override;
    void PlaySoundSpeedUp();

protected:
    void OnDestroy() override;

private:
    bool SkinAvailable() const;
    void ShowConstants(const MapObjectProductionAbstract& obj);
    void Refresh();
    void SpeedUp();

    engine::Disposable _updateTimer;
    engine::Handle<MapObjectProductionAbstract> _production;
};
