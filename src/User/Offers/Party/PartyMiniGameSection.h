#pragma once
// What each of the Hawaii party's games holds until its own model comes: its
// party and the section of the party record that carries its state ("forest",
// "submarine", "beauty_saloon"), taken as it came.

#include <nlohmann/json_fwd.hpp>

#include <memory>

class UserStoryOfferPartyHawaii;

class PartyMiniGameSection {
public:
    explicit PartyMiniGameSection(UserStoryOfferPartyHawaii* party) : Party(party) {}

    // None when the record carried no section.
    void Update(const nlohmann::ordered_json* section);

    // The party it belongs to; it outlives its games.
    UserStoryOfferPartyHawaii* Party = nullptr;
    // The last section received.
    std::shared_ptr<const nlohmann::ordered_json> Section;
};
