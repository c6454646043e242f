/*
 * Maps an academy corral's model id to its basic corral by searching a fixed table of pairs.
 */
#include "Static/Entities/EntityConst.h"

#include <utility>

std::optional<std::string_view> EntityConst::GetCoteBasicEntityId(std::string_view coteAcademyEntityId)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> Basics{{
        {ENTITY_CHICKEN_ACADEMY, ENTITY_CHICKEN},
        {ENTITY_COW_ACADEMY, ENTITY_COW},
        {ENTITY_PIG_ACADEMY, ENTITY_PIG},
        {ENTITY_SHEEP_ACADEMY, ENTITY_SHEEP},
        {ENTITY_GOAT_ACADEMY, ENTITY_GOAT},
        {ENTITY_DUCK_ACADEMY, ENTITY_DUCK},
        {ENTITY_PEACOCK_ACADEMY, ENTITY_PEACOCK},
        {ENTITY_MARAL_ACADEMY, ENTITY_MARAL},
    }};
    // Matches whole ids only, so a basic corral's own id gives none. The returned view points at a
    // literal and never dangles.
    for (const auto& [academy, basic] : Basics) {
        if (academy == coteAcademyEntityId) {
            return basic;
        }
    }
    return std::nullopt;
}
