#pragma once
// The data folder the server answers from: "server.json" (the start-up
// settings and feature flags), "player.json" (the record every new player
// starts with) and the static data files under "static/", each with its CRC.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace devserver {

struct StaticFile {
    Json Data;
    std::uint32_t Crc = 0; // CRC-32 of the file's bytes as stored
};

class SampleData {
public:
    // False, with the reason, when a file is missing or not a JSON object.
    bool Load(const std::filesystem::path& folder, std::string& error);

    const StaticFile* FindFile(std::string_view name) const;
    const Json& ServerSettings() const { return _serverSettings; }
    const Json& PlayerTemplate() const { return _playerTemplate; }

    // The "vhost" of the settings' "wss" block, "push" when it names none.
    std::string WebSocketVhost() const;

private:
    bool LoadStaticFiles(const std::filesystem::path& folder, std::string& error);

    Json _serverSettings;
    Json _playerTemplate;
    std::map<std::string, StaticFile, std::less<>> _files;
};

} // namespace devserver
