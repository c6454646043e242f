#pragma once
// The settings of a story, estate or party location kept on its map: catalogue
// id, start cell, size, main character, music, atmosphere and clouds.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct BaseLocationData;

class UserMapLocationStatic : public UserMapAbstractComponent {
public:
    static constexpr const char* BALLOON_MODEL_ID = "Balloon";

    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };

    // Copies what the record carries; a second, partial record only overwrites that.
    void Init(const BaseLocationData& data);
    // `Catalog` when set, else the map's area id.
    int CatalogID() const;
    std::string CatalogFile() const { return "catalog_" + std::to_string(CatalogID()) + ".json"; }
    std::string MapScenePath() const { return "Maps/Map_" + std::to_string(CatalogID()); }
    // One cloud of the region (or of the main list for -1 or a region without
    // its own), picked uniformly, as this map's asset path; empty without clouds.
    std::string GetCloudAsset(int regionId) const;

    Cell StartPosition;
    std::string BalloonModelId = BALLOON_MODEL_ID;
    std::optional<std::string> MainPers;
    std::optional<std::string> AreaMusic;
    std::optional<std::string> AreaAtmosphere;
    int Version = 0;
    int Catalog = 0;
    std::vector<std::string> Clouds;
    std::map<int, std::vector<std::string>> CloudsByRegion;
    // Width, height.
    Cell MapSize;
};
