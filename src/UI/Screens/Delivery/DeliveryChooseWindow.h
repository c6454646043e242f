#pragma once
// The delivery car's hire: one view per hire plan of the catalogue; a
// confirmed plan hires the car and closes the window without waiting for the
// answer. A car in its timed skin shows the skin's time left and its art.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class DeliveryChooseItemView;
class MapObjectDeliveryCar;
class TagGraphicsEnabler;
class UserSkin;
class WindowsController;

class DeliveryChooseWindow : public AbstractWindow {
public:
    static constexpr const char* ITEM_VIEW_PATH = "Windows/DeliveryChooseItemView";

    // Every other window closed; null when refused.
    static DeliveryChooseWindow* Of(WindowsController& windows, MapObjectDeliveryCar& car);

    std::string ClassName() const override { return "DeliveryChooseWindow"; }

    void Init(MapObjectDeliveryCar& deliveryCar);
    void OnTimer();
    void PlaySoundDeliveryCarHire();

    std::shared_ptr<UserSkin> PremiumSkin() const;
    bool IsPremium() const;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> lifeTimer;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::GameObject> itemsContainer;
    engine::Handle<TagGraphicsEnabler> skinGraphics;
    std::vector<engine::Handle<DeliveryChooseItemView>> Items;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::CompositeDisposable _subscriptions;
};
