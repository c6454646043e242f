// Arbitrary bytes as the answer that brings a mini-game event its own files
// ("getmanydata"), which the event downloads on its first opening. The first
// byte picks the game type (the submarine run, the forest field or its
// Halloween form), the rest is the answer line. Each file is handed to a fresh
// mini-games record as the event controller hands it, and whatever was read is
// asked as a run asks it: every element and level, every item kind, every map
// cloned and drawn from past its opening patterns, the run's config scaled by
// upgrades. A crash, a read out of bounds or an exception other than the
// reader's StaticDataReadException is a fault.

#include "FuzzGame.h"

#include "Network/Queries/Operations/Api/StaticData/ManyDataOperation.h"
#include "Network/Queries/ServerObjects/StaticData/ManyDataResponse.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/ForestStatic.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "Static/MiniGames/SubmarineGameMaps.h"
#include "Static/MiniGames/SubmarineStatic.h"
#include "Static/StaticDataReadException.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct MiniGame {
    const char* EventType;
    const char* GameType;
};

constexpr std::array<MiniGame, 3> Games{{{"submarine", "submarine"}, {"forest", "forest"}, {"forest", "hforest"}}};

constexpr std::array<std::string_view, 8> ItemKinds{
    "coin", "part_1", "part_2", "part_3", "lollipop", "boost_1", "key_1", "other"};

std::vector<std::string> FilesOf(const MiniGame& game)
{
    if (std::string_view(game.EventType) == MiniGamesData::SUBMARINE_GAME) {
        return {MiniGamesData::SUBMARINE_ELEMENTS_FILE_NAME(game.GameType),
            MiniGamesData::SUBMARINE_SETTINGS_FILE_NAME(game.GameType),
            MiniGamesData::SUBMARINE_MAPS_FILE_NAME(game.GameType)};
    }
    return {MiniGamesData::FOREST_SETTINGS_FILE_NAME(game.GameType)};
}

void PlayMaps(const SubmarineGameMaps& maps)
{
    for (const auto& [id, map] : maps.All) {
        if (map == nullptr) {
            continue;
        }
        auto run = map->Clone();
        for (std::size_t draw = 0; draw <= run->StartPatterns().size() + 1; ++draw) {
            run->GetMiddlePatternId();
        }
        run->GetBottomPatternId();
        run->GetRandomPattern();
        for (const bool bottom : {false, true}) {
            run->GetItemByProbability(bottom);
            run->GetBonusItemByProbability(bottom);
        }
    }
}

void AskSubmarine(const SubmarineStatic& submarine)
{
    submarine.AllItems();
    for (const std::string_view kind : ItemKinds) {
        submarine.GetGameItemByType(kind);
    }
    for (const auto& element : submarine.Elements) {
        submarine.GetElementById(element->Id);
        submarine.GetElementByModelId(element->ModelId);
        element->MaxLevel();
        for (const auto& level : element->Levels()) {
            level->NextLevel();
            level->Progress();
            level->Percent();
        }
    }
    if (submarine.Maps != nullptr) {
        PlayMaps(*submarine.Maps);
    }
    if (submarine.Config != nullptr) {
        submarine.Config->Clone()->ApplyUpgradeValues(1, 2, 3);
    }
}

void Ask(MiniGamesData& games, const MiniGame& game)
{
    if (auto submarine = games.GetSubmarine(game.GameType)) {
        AskSubmarine(*submarine);
    }
    if (auto forest = games.GetForest(game.GameType)) {
        for (const std::string_view kind : ItemKinds) {
            forest->GetGameItemByType(kind);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    FuzzGame::EnsureStarted();
    const MiniGame& game = Games[data[0] % Games.size()];
    const std::string_view line(reinterpret_cast<const char*>(data) + 1, size - 1);
    ManyDataOperation operation(FilesOf(game));
    std::shared_ptr<BaseResponse> record;
    try {
        record = operation.ReadResponse(line);
        record->OnParsed(line, 0);
    } catch (const std::exception&) {
        // Unreadable, or a file that is neither given nor cached: the event opens without it.
        return 0;
    }
    MiniGamesData games;
    for (const auto& [name, file] : static_cast<const ManyDataResponse&>(*record).Files) {
        try {
            games.Update(game.EventType, game.GameType, name, file.Data ? &*file.Data : nullptr);
        } catch (const StaticDataReadException&) {
            // The file at fault is logged; what was read before it stays.
        }
    }
    Ask(games, game);
    return 0;
}
