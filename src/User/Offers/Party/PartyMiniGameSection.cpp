/*
 * Keeps a copy of the section, so the caller's JSON need not live on.
 */
#include "User/Offers/Party/PartyMiniGameSection.h"

#include "engine/json/Value.h"

void PartyMiniGameSection::Update(const nlohmann::ordered_json* section)
{
    Section = section != nullptr ? std::make_shared<const nlohmann::ordered_json>(*section) : nullptr;
}
