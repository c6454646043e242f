#pragma once
// The panel over an active collector's target: how much it still holds, as a
// text and a slider, refreshed every second while the target is there.

#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

class MapObjectAnimalCollectorTarget;

namespace engine {
class Slider;
class Text;
} // namespace engine

class HoneyLeftPanel : public UiPanelBase {
public:
    static constexpr float REFRESH_SECONDS = 1.0f;

    // Set on the template.
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Slider> progressSlider;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;

protected:
    void OnDestroy() override;

private:
    void InitAsFlower(MapObjectAnimalCollectorTarget& target);
    void InitAsMushroom(MapObjectAnimalCollectorTarget& target);
    void InitAsPeanut(MapObjectAnimalCollectorTarget& target);
    void InitAsTruffel(MapObjectAnimalCollectorTarget& target);
    // Refreshes at once and then every second with the kind's text.
    void StartRefresh(MapObjectAnimalCollectorTarget& target, std::string textKey);
    // False once the target is gone.
    bool Refresh(const MapObjectAnimalCollectorTarget* target, const std::string& textKey);

    engine::Disposable sub;
};
