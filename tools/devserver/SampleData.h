#pragma once
// The data folder the server answers from: "server.json" (the start-up
// settings and feature flags), "player.json" (the record every new player
// starts with), the static data files under "static/", each with its CRC, and
// the server's own layout of the farm's expansions, "expansion_borders.json"
// (optional: the client's catalogue does not say which land borders which).

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace devserver {

struct StaticFile {
    Json Data;
    std::uint32_t Crc = 0; // CRC-32 of the file's bytes as stored
};

class SampleData {
public:
    // False, with the reason, when a file is missing or not a JSON object.
    // `playerFile` is the record new players start with.
    bool Load(const std::filesystem::path& folder, std::string_view playerFile, std::string& error);

    const StaticFile* FindFile(std::string_view name) const;
    // Serves the file with new contents, its CRC that of the contents as sent.
    void ReplaceFile(const std::string& name, Json contents);
    const Json& ServerSettings() const { return _serverSettings; }
    Json& ServerSettings() { return _serverSettings; }
    // Puts one key of the "server" command's answer over the file's.
    void SetServerSetting(const std::string& key, Json value) { _serverSettings[key] = std::move(value); }
    const Json& PlayerTemplate() const { return _playerTemplate; }
    Json& PlayerTemplate() { return _playerTemplate; }
    // Expansion id to the land it borders (0 the farm's starting land, else
    // expansion ids); empty without the file.
    const Json& ExpansionBorders() const { return _expansionBorders; }
    // Each expansion's land on the home map, its first and last cells ("min", "max").
    const Json& ExpansionLands() const { return _expansionLands; }
    // The story islands' own catalogues by area id, from "static/island_<area>.json"
    // ("entity", "contracts", "energy_contracts" as a location record carries them).
    const Json& StoryLocations() const { return _storyLocations; }
    // The sample player's neighbours by uid, "neighbours.json" (optional): each a
    // player record the neighbour commands answer; empty without the file.
    const Json& Neighbours() const { return _neighbours; }
    Json& Neighbours() { return _neighbours; }
    // The communities the server starts with by id, "communities.json" (optional):
    // each a community record; empty without the file.
    const Json& Communities() const { return _communities; }
    Json& Communities() { return _communities; }
    // The newspaper the server starts with, "newspaper.json" (optional); empty without the file.
    const Json& Newspaper() const { return _newspaper; }
    Json& Newspaper() { return _newspaper; }
    // A web game's farm that has shown its code for a phone, from a scenario ("code",
    // "sn" and its "record"); empty without one.
    const Json& WebFarm() const { return _webFarm; }
    Json& WebFarm() { return _webFarm; }

    // Puts Unix times for the moments the web farm, the neighbours, the
    // communities, the newspaper and the static files name relative to `now`
    // ("now+3600"); a static file changed so gets its new checksum. The player
    // record keeps its relative moments: each new player's count from its
    // registration.
    void ResolveRelativeTimes(std::int64_t now);

    // The "vhost" of the settings' "wss" block, "push" when it names none.
    std::string WebSocketVhost() const;

private:
    bool LoadStaticFiles(const std::filesystem::path& folder, std::string& error);
    void IndexStoryLocations();

    Json _serverSettings;
    Json _playerTemplate;
    Json _expansionBorders = Json::object();
    Json _expansionLands = Json::object();
    Json _storyLocations = Json::object();
    Json _neighbours = Json::object();
    Json _communities = Json::object();
    Json _newspaper = Json::object();
    Json _webFarm = Json::object();
    std::map<std::string, StaticFile, std::less<>> _files;
};

} // namespace devserver
