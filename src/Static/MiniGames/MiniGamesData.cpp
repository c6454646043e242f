/*
 * Routes downloaded files to the static record of their game type, creating the record on first
 * request. The event type picks the kind of record, and for a submarine the file name picks the
 * parser. Two maps share the game type as key: one holds the records, the other marks the types
 * for which data arrived.
 */
#include "Static/MiniGames/MiniGamesData.h"

#include "Static/MiniGames/ForestStatic.h"
#include "Static/MiniGames/SubmarineStatic.h"

std::string MiniGamesData::SUBMARINE_ELEMENTS_FILE_NAME(std::string_view gameType)
{
    return std::string(gameType) + ".json";
}

std::string MiniGamesData::SUBMARINE_SETTINGS_FILE_NAME(std::string_view gameType)
{
    return std::string(gameType) + "_settings.json";
}

std::string MiniGamesData::SUBMARINE_MAPS_FILE_NAME(std::string_view gameType)
{
    return std::string(gameType) + "_maps.json";
}

// Gives the same name as the submarine's settings file, so the name alone cannot tell the two
// events apart.
std::string MiniGamesData::FOREST_SETTINGS_FILE_NAME(std::string_view gameType)
{
    return std::string(gameType) + "_settings.json";
}

void MiniGamesData::Update(
    std::string_view eventType, std::string_view gameType, std::string_view fileName, const nlohmann::ordered_json* data)
{
    if (data == nullptr) {
        return;
    }
    // Marked before any parsing, so HaveData turns true even for an unknown event type, an
    // unmatched file name or a parser that throws.
    _initGames.insert_or_assign(std::string(gameType), true);
    if (eventType == SUBMARINE_GAME) {
        auto submarine = GetSubmarine(gameType);
        if (!submarine) {
            return;
        }
        // For the game type "abc" the three names are "abc.json", "abc_settings.json" and
        // "abc_maps.json"; another name leaves the record's contents alone.
        if (fileName == SUBMARINE_ELEMENTS_FILE_NAME(gameType)) {
            submarine->ParseElements(*data);
        } else if (fileName == SUBMARINE_SETTINGS_FILE_NAME(gameType)) {
            submarine->ParseSettings(*data);
        } else if (fileName == SUBMARINE_MAPS_FILE_NAME(gameType)) {
            submarine->ParseMaps(*data);
        }
    } else if (eventType == FOREST_GAME) {
        if (auto forest = GetForest(gameType)) {
            forest->ParseSettings(*data);
        }
    }
}

// The first request fixes the kind of record kept under a game type, even when it comes from a
// getter and not from Update.
template <class Record>
std::shared_ptr<Record> MiniGamesData::Get(std::string_view gameType)
{
    std::string key(gameType);
    auto found = _data.find(key);
    if (found == _data.end()) {
        auto record = std::make_shared<Record>();
        _data.insert_or_assign(key, record);
        return record;
    }
    // The cast gives none when the stored record is of the other kind; callers have to check for
    // that.
    return std::dynamic_pointer_cast<Record>(found->second);
}

std::shared_ptr<SubmarineStatic> MiniGamesData::GetSubmarine(std::string_view gameType)
{
    return Get<SubmarineStatic>(gameType);
}

std::shared_ptr<ForestStatic> MiniGamesData::GetForest(std::string_view gameType)
{
    return Get<ForestStatic>(gameType);
}

bool MiniGamesData::HaveData(std::string_view gameType) const
{
    return _initGames.find(std::string(gameType)) != _initGames.end();
}
