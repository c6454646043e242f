#pragma once
// The parcel lying on the own farm: a tap opens the level-up drop box, and
// the parcel goes once the box has been opened. A map offer may place one
// with its own tap action instead.

#include "Map/MapObject.h"

#include <functional>
#include <utility>

class MapObjectDropBoxPrize : public MapObject {
public:
    static constexpr const char* ASSET = "Entities/gift";
    // Names the parcel's placeholder entity, so that it reads as a gift box.
    static constexpr const char* MODEL_ID = "drop_box_prize";

    void Init(IsoCell size, IsoObjectContainer* container) override;
    // Only on the current player's farm; a failed request leaves the parcel.
    void OnClick() override;
    void SetOnClick(std::function<void()> action) { _onClick = std::move(action); }
    void PlaySoundGetReward();

private:
    std::function<void()> _onClick;
};
