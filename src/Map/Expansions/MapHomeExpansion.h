#pragma once
// The scene part of one farm expansion, on its "exp_N" object: the tile maps
// under it mark its cells, its art shows only while the expansion is not
// bought, and a tap on it offers the purchase.

#include "IsoEngine/IsoCell.h"

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class MapHome;
class UserMapExpansion;

namespace engine {
class Tilemap;
}

class MapHomeExpansion : public engine::Component {
public:
    static constexpr std::string_view LOCK_KEY = "expansions";

    // A tap on an expansion that can be bought: the buy window answers it.
    static inline engine::Event<MapHomeExpansion&> BuyOffered;

    MapHome* Map = nullptr;
    UserMapExpansion* Expansion = nullptr;

    void Init(MapHome& map, UserMapExpansion& expansion);
    void OnClick();
    // Buys the land for its ticket or its current price when allowed; true when the purchase started.
    bool Buy(bool forTicket);
    bool ContainsTile(IsoCell cell) const;
    // The tiled cell nearest the middle of the expansion's cells, in world
    // space, moved a little towards its art's centre; cached.
    engine::Vector3 GetCenterPosition();
    void UpdateActive(bool afterBuy);
    // Objects anchored on its cells are locked under LOCK_KEY until it is bought.
    void UpdateLockInsideObjects();
    const std::vector<engine::Tilemap*>& Tilemaps() const { return tilemaps; }

private:
    std::shared_ptr<const MapHomeExpansion> Shared() const;
    // The demolition man's offer (the second bomber) runs.
    static bool DemolitionManWorks();

    std::vector<engine::Tilemap*> tilemaps;
    std::optional<engine::Vector3> _centerPositionSaved;
};
