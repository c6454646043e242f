#pragma once
// The mini-game events' static data, one record per game type: a
// SubmarineStatic for a submarine event, a ForestStatic for a forest event.
// The event controllers download a game type's files once and hand each here.

#include "engine/json/OrderedMap.h"
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>

class ForestStatic;
class IMiniGameStatic;
class SubmarineStatic;

class MiniGamesData {
public:
    static constexpr std::string_view MINI_GAME_PATH = "img/mini_games/";
    static constexpr std::string_view SUBMARINE_GAME = "submarine";
    static constexpr std::string_view FOREST_GAME = "forest";
    static constexpr std::string_view FOREST_GAME_HALLOWEEN = "hforest";

    static std::string SUBMARINE_ELEMENTS_FILE_NAME(std::string_view gameType);
    static std::string SUBMARINE_SETTINGS_FILE_NAME(std::string_view gameType);
    static std::string SUBMARINE_MAPS_FILE_NAME(std::string_view gameType);
    static std::string FOREST_SETTINGS_FILE_NAME(std::string_view gameType);

    // Stores one downloaded file; `data` none is ignored. Any other value marks
    // the game type, then fills its record: by file name for "submarine", as
    // settings whatever the name for "forest". Throws StaticDataReadException
    // for a file at fault (the game type stays marked).
    void Update(std::string_view eventType, std::string_view gameType, std::string_view fileName,
        const nlohmann::ordered_json* data);

    // The game type's record, created empty on first request; none when the
    // game type holds the other kind of record.
    std::shared_ptr<SubmarineStatic> GetSubmarine(std::string_view gameType);
    std::shared_ptr<ForestStatic> GetForest(std::string_view gameType);
    // True once any file of the game type was stored.
    bool HaveData(std::string_view gameType) const;

private:
    template <class Record>
    std::shared_ptr<Record> Get(std::string_view gameType);

    engine::json::OrderedMap<std::string, std::shared_ptr<IMiniGameStatic>> _data;
    engine::json::OrderedMap<std::string, bool> _initGames;
};
