#pragma once
// A test aid for story maps: twice a second, while the player holds dynamite,
// the island's dynamite editor places one and sets it off at once.

#include "Map/Components/MapAbstractComponent.h"

#include "engine/core/Disposable.h"

class MapDynamiteAutoPickerComponent : public MapAbstractComponent {
public:
    static constexpr float PERIOD = 0.5f;

    void Create() override;
    void Destroy() override;
    void OnTimer();

private:
    engine::Disposable _timer;
};
