#pragma once
// The process-energy window of a story island: a row of energy slots, each
// turning goods into story energy over time, with the purchase of the next
// slot and a native advert once every slot is owned.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine
class BasicButton;
class ProcessEnergySlotView;
class WindowsController;

class ProcessEnergyWindow : public AbstractWindow {
public:
    // The advert point of the window's native banner.
    static constexpr int AD_NATIVE_BANNER_ENERGY = 98;
    // The native advert shows only once this many slots are owned.
    static constexpr int NATIVE_AD_SLOTS = 3;

    // Closes every other window; null when the controller refuses the window.
    static ProcessEnergyWindow* Of(WindowsController& windows);

    std::string ClassName() const override { return "ProcessEnergyWindow"; }
    void Init();
    void UpdateNativeAd();
    void OnSlotBought();

    // Set on the template.
    engine::Handle<engine::Text> title;
    std::vector<engine::Handle<ProcessEnergySlotView>> slots;
    engine::Handle<BasicButton> btn;
    engine::Transform* energyFinish = nullptr;
    engine::Handle<engine::GameObject> nativeAdView;
    engine::Handle<engine::GameObject> active;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    void BindLayout();

    engine::CompositeDisposable _subscriptions;
};
