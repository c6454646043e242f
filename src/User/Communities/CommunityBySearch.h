#pragma once
// One community of a search's results, as the search list shows it; invitations
// and notices carry one too.

#include "User/Communities/CommunitiesEmblem.h"

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

class CommunityBySearch {
public:
    // Reads a result record; a missing or malformed "img" gives an emblem of zeros.
    static CommunityBySearch FromJson(const nlohmann::ordered_json& record);

    std::string Id;
    std::int32_t Count = 0;
    std::string Name;
    std::int32_t Type = 0;
    bool CountryMarker = false;
    bool LanguageMarker = false;
    bool LevelMarker = false;
    std::int32_t Index = 0;
    std::string img;
    CommunitiesEmblem Emblem;

    std::string TypeName() const;
};
