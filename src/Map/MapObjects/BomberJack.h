#pragma once
// The demolition man of the bomber offers: stands or walks on the own farm,
// runs his offer's action when tapped, blows obstacles up with "boom", fades
// in and out, and walks off the map when his offer is over.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"

#include "engine/core/Promise.h"

#include <array>
#include <functional>

class MapBase;

class BomberJack : public MapObject {
public:
    static constexpr const char* NAME = "pers_bomber";
    static constexpr const char* BOOM = "boom";
    static constexpr std::array<IsoCell, 2> OUT_POSITIONS = {IsoCell{-3, 73}, IsoCell{21, 9}};
    static constexpr float FADE_SECONDS = 0.3f;

    // A stand-alone bomber of a fake "pers_bomber" entity, standing still.
    static BomberJack& Create(MapBase& map);

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override;
    void SetOnClick(std::function<void()> action) { _onClick = std::move(action); }
    bool IsGoingOut() const { return _isGoingOut; }
    engine::Promise<void> Show();
    engine::Promise<void> Hide();
    // Walks to one of the exits and leaves the map; without a path he stays
    // and the promise stays pending.
    engine::Promise<void> GoOut();

private:
    bool _isGoingOut = false;
    std::function<void()> _onClick;
};
