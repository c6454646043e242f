#pragma once
// The panel over a mine: one drag button for each run the player's level
// allows, showing the run's first input. A run dropped on the mine (or tapped)
// starts when the player holds its inputs, else the resources alert shows what
// is missing. Affordable runs are marked green once, when the panel opens; a
// run whose input the player lacks shows whether a feed offer sells it free or
// for an advert, and that mark follows the player's count.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <map>
#include <memory>
#include <vector>

class Contract;
class DragItemButtonWithAlarm;
class MapObjectMine;
class UserOfferBuyAnimalFood;

namespace engine {
class Image;
} // namespace engine

class MiningPanel : public UiPanelBase {
public:
    // Set on the template, in order.
    std::vector<engine::Handle<DragItemButtonWithAlarm>> drags;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void Close() override;

    void SetContract(DragItemButtonWithAlarm& drag, const std::shared_ptr<::Contract>& contract);
    void UpdateBackgrounds();
    void CacheBackgrounds();
    void TryRunContract(const std::shared_ptr<::Contract>& c);
    static void PlaySoundClick();

    const std::vector<std::shared_ptr<::Contract>>& Contracts() const { return _contracts; }

protected:
    void OnDestroy() override;

private:
    void ClearDragSubscribers();
    void StopBindings();
    void FollowInput(DragItemButtonWithAlarm& drag, const ::Contract& contract);
    void HideHintOnDrag(DragItemButtonWithAlarm& drag);

    engine::Handle<MapObjectMine> _mine;
    std::vector<std::shared_ptr<::Contract>> _contracts;
    std::vector<engine::Handle<engine::Image>> dragContractsBgs;
    std::map<const DragItemButtonWithAlarm*, std::shared_ptr<UserOfferBuyAnimalFood>> _offers;
    // Tap sounds, the inputs' counts and the drags' distances, per opening.
    std::vector<engine::Disposable> _bindings;
};
