#pragma once
// The icons of a production building's finished contracts: one icon per slot,
// shown while its slot is finished, laid along the building's contract line
// from its start, the last finished first. Refreshed four times a second, and
// relaid only when a slot's finished state or the number of slots changed. A
// tap on an icon acts as a tap on the building.

#include "UI/Panels/UiPanelBase.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <utility>
#include <vector>

class MapObjectProduction;

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class ContractFinishIconPlacer : public UiPanelBase {
public:
    static constexpr float UPDATE_SECONDS = 0.25f;
    static constexpr engine::Vector2 ICON_SIZE{128, 128};

    // Set on the template: one icon, an image with a button.
    engine::Handle<engine::Image> iconTemplate;

    using UiPanelBase::Init;
    // Hangs the placer under the building and starts the refresh.
    void Init(MapObjectProduction* building);
    void OnUpdate(MapObjectProduction& building);
    void UpdateSlotCount(const UserMapObjectProduction::SlotList& slots);
    void UpdatePositions();
    void OnClick();
    void UpdatePanel() override {}

    // The icon of each slot, in order of creation.
    const std::vector<std::pair<std::weak_ptr<UserMapObjectSlot>, engine::Handle<engine::Image>>>& Images() const
    {
        return images;
    }

protected:
    using UiPanelBase::OnUpdate;
    void OnAwake() override;
    void OnDestroy() override;

private:
    bool HasIcon(const std::shared_ptr<UserMapObjectSlot>& slot) const;
    void AddIcon(const std::shared_ptr<UserMapObjectSlot>& slot);
    void ShowFinished(engine::Image& icon, const UserMapObjectSlot& slot) const;

    engine::Handle<MapObjectProduction> production;
    engine::RectTransform* canvasRect = nullptr;
    std::vector<std::pair<std::weak_ptr<UserMapObjectSlot>, engine::Handle<engine::Image>>> images;
    engine::Disposable update;
    engine::CompositeDisposable iconClicks;
};
