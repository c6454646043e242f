/*
 * Edits a player record in place so that only the market tutorial is left to start, by raising the
 * level and filling the "flash" flags.
 */
#include "tools/devserver/MarketTutorialPlayer.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace devserver {
namespace {

// The other feature tutorials' keys, each at a value the client reads as shown.
constexpr std::pair<const char*, int> SHOWN_TUTORIALS[] = {{"panda_new_tut", 1}, {"tutor_tresher", 1},
    {"tutor_pumpHouse", 1}, {"tutor_vagon", 1}, {"tutor_teletype", 1}, {"tutor_delivery", 1}, {"academy_tut", 1},
    {"tutor_naighbour", 1}, {"tutor_train", 1}, {"tutor_community", 1}, {"tutor_community2", 1}, {"tutor_racing", 1},
    {"pet_tutor", 3}, {"tutor_notif", 1}, {"est_t", 3}, {"es2_pstmn", 4}, {"es2_in", 1}, {"estate2_restorer_tutor", 1},
    {"tutor_animal_upgrader", 1}, {"tutor2_animal_upgrader", 1}, {"estate2_teletype_tutor", 1}, {"est_ht", 1},
    {"airship_tut", 1}, {"buffTutor", 1}, {"fish_storage_tutor", 1}, {"fish_storage_tutor_2", 1}, {"sm_t", 1},
    {"st_tut", 1}};

} // namespace

void MarketTutorialPlayer::Apply(Json& player, const Json& settings)
{
    Json& info = player["info"];
    const std::int64_t level = IntegerField(info, "level").value_or(1);
    // The higher level wins: with 7 needed, level 3 becomes 7 and level 12 stays. A level missing
    // on either side counts as 1.
    info["level"] = std::max(level, IntegerField(settings, MARKET_LEVEL).value_or(1));
    Json& flash = player["flash"];
    if (!flash.is_object()) {
        flash = Json::object();
    }
    for (const auto& [key, value] : SHOWN_TUTORIALS) {
        flash[key] = value;
    }
    // Erased rather than set to a value, so a key the record already carried is gone as well.
    flash.erase(MARKET_KEY);
}

} // namespace devserver
