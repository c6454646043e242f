#pragma once
// The icons of an animal house's ready contracts: one per ready contract, laid
// out between the house's two contract points and read again every second.
// Icons are made once and reused; a falling count only deactivates the extra
// ones. A tap on any icon acts like a tap on the house.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

class MapObjectProduction;

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

class HiveFinishContractsIconPlacer : public UiPanelBase {
public:
    static constexpr int MAX_PRODUCTION_COUNT = 5;

    // Set on the template: the look of one contract icon.
    engine::Handle<engine::Image> iconPrefab;

    using UiPanelBase::Init;
    // Hangs the panel under the building and starts the once-a-second refresh.
    void Init(MapObjectProduction* obj);
    void UpdateSlots();
    void UpdatePanel() override {}
    void OnClick();

    const std::vector<engine::Handle<engine::Image>>& Images() const { return images; }
    std::int32_t LastReadyCount() const { return lastReadyCount; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::int32_t ReadyCount() const;
    void MakeMissingIcons(std::int32_t count);
    void LayOut();

    engine::Handle<engine::GameObject> mapObjTransform;
    engine::RectTransform* canvasRect = nullptr;
    engine::Handle<MapObjectProduction> objectProduction;
    std::vector<engine::Handle<engine::Image>> images;
    engine::Vector2 vectorStart{};
    engine::Vector2 vectorEnd{};
    engine::Disposable update;
    engine::CompositeDisposable iconClicks;
    std::int32_t lastReadyCount = -1;
};
