#pragma once
// The shared pieces designers set up once in the main scene: the grey
// materials of disabled looks, the map's base tiles and clouds, and the
// templates of the preloader, the flying reward counter, the map editor's
// footprint grid and the buttons.

#include "Core/ButtonPrefabDictionary.h"
#include "Core/TileBaseType.h"
#include "IsoEngine/TileBase.h"

#include "engine/scene/Component.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiMaterial.h"

#include <optional>
#include <vector>

class BasePrefabs : public engine::Component {
public:
    // How a cloud tile without art is drawn: a soft white over the 4 x 4 cells
    // around its block, so that neighbouring clouds overlap.
    static constexpr engine::TileAsset::Look CloudLook{{0.94f, 0.95f, 0.98f, 1.0f}, 4};

    // Greys disabled UI unless the settings record asks for the second one.
    engine::UiMaterial DisableMaterial = engine::UiMaterial::Grey;
    engine::UiMaterial DisableMaterialIOS = engine::UiMaterial::Grey;
    // The grey that keeps transparency, when the caller asks for it.
    engine::UiMaterial DisableMaterialAlpha = engine::UiMaterial::Grey;
    // The map editor's footprint grid.
    std::optional<engine::Template> mapObjectTiles;
    std::vector<Tile> clouds;
    std::optional<engine::Template> PreloaderScreen;
    // The reward counter that flies on a drop.
    std::optional<engine::Template> DropItemCount;
    // Stands in on a production or removable object while its art reloads.
    std::optional<engine::Template> MapObjectLoader;
    Tile TileGround;
    Tile TileWater;
    Tile TileSand;
    Tile TileRoad;
    Tile TileCarRoad;
    Tile TileTeleportGround;
    // The busy-tile overlay's free and busy cells.
    Tile TileEnabled42;
    Tile TileDisabled42;
    ButtonPrefabDictionary ButtonsDictionary;
    // Shown for players without an avatar.
    std::optional<engine::Sprite> DefaultAvatar;
    // Tile id to tile type, built when the component starts.
    std::vector<TileBaseType> All;

    // `Unknown` for an id outside All.
    TileBaseType GetTileById(int id) const;
    // The base tile the tile matches by name; `Unknown` for none.
    TileBaseType GetTileBaseType(const Tile& tile) const;
    // None without clouds.
    Tile GetRandomCloud() const;

protected:
    void Start() override;
};
