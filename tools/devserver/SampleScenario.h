#pragma once
// A named sample scenario: the file "scenarios/<name>.json" of the data
// folder, holding JSON patches (RFC 6902) over the record new players start
// with ("player"), over the neighbours' records ("neighbours"), over the
// communities the server starts with ("communities"), over the newspaper
// ("newspaper"), over static files by name ("static") and over the "server"
// command's settings ("server"), and a web game's farm with the code it has shown ("web_farm",
// its own patches over the new players' record), so that a player of the
// local server reaches what the stock sample's player does not.
//
//   {"player": [{"op": "remove", "path": "/flash/party1_tutor"}],
//    "static": {"entity.json": [{"op": "add", "path": "/decor/1920", "value": {...}}]},
//    "server": [{"op": "replace", "path": "/socket_type", "value": 2}],
//    "web_farm": {"code": "246810", "sn": "ok", "player": [{"op": "replace", "path": "/info/fn", "value": "Sky"}]}}

#include "tools/devserver/JsonFields.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace devserver {

class SampleData;

class SampleScenario {
public:
    static constexpr const char* FolderName = "scenarios";

    // False, with the reason, for a name that is not plain lower-case words
    // joined by "-", a missing or malformed file, or a patch that does not apply;
    // the data is then left as it was.
    static bool Apply(SampleData& data, const std::filesystem::path& folder, std::string_view name, std::string& error);
    static bool IsValidName(std::string_view name);
};

} // namespace devserver
