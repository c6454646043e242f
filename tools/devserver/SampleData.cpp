/*
 * Reads the data folder into memory and keeps the values derived from it in step. Load fills the
 * settings, the player template, the static files and the optional documents. Afterwards
 * ReplaceFile and ResolveRelativeTimes may change static files; they then renew the checksum and
 * the story index, which holds copies of the island files and would otherwise go stale.
 */
#include "tools/devserver/SampleData.h"

#include "engine/io/Compression.h"
#include "tools/devserver/PushProtocol.h"
#include "tools/devserver/RelativeTime.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace devserver {

namespace {

std::optional<std::string> ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps line ends untouched, so the checksum later taken from these bytes matches
    // the stored file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ReadObject(const std::filesystem::path& path, Json& object, std::string& error)
{
    const auto bytes = ReadBytes(path);
    auto parsed = bytes ? ParseObject(*bytes) : std::nullopt;
    if (!parsed) {
        error = "cannot read a JSON object from " + path.string();
        return false;
    }
    // The target is written only on success, so a failed read leaves its old value.
    object = std::move(*parsed);
    return true;
}

} // namespace

bool SampleData::Load(const std::filesystem::path& folder, std::string_view playerFile, std::string& error)
{
    // The && chain stops at the first failure, whose reason stays in error; what was read before
    // it remains loaded. An optional file may be absent, but one that exists and cannot be read
    // fails the whole load.
    const bool loaded = ReadObject(folder / "server.json", _serverSettings, error)
        && ReadObject(folder / playerFile, _playerTemplate, error)
        && LoadStaticFiles(folder / "static", error)
        && (!std::filesystem::exists(folder / "expansion_borders.json")
            || ReadObject(folder / "expansion_borders.json", _expansionBorders, error))
        && (!std::filesystem::exists(folder / "expansion_lands.json")
            || ReadObject(folder / "expansion_lands.json", _expansionLands, error))
        && (!std::filesystem::exists(folder / "neighbours.json")
            || ReadObject(folder / "neighbours.json", _neighbours, error))
        && (!std::filesystem::exists(folder / "communities.json")
            || ReadObject(folder / "communities.json", _communities, error))
        && (!std::filesystem::exists(folder / "newspaper.json") || ReadObject(folder / "newspaper.json", _newspaper, error));
    if (loaded) {
        IndexStoryLocations();
    }
    return loaded;
}

// The islands' own catalogues are the "island_<area>.json" files the client
// downloads: the server reads the same records.
void SampleData::IndexStoryLocations()
{
    constexpr std::string_view prefix = "island_";
    constexpr std::string_view suffix = ".json";
    for (const auto& [name, file] : _files) {
        const std::string_view view = name;
        // The length test demands at least one character between prefix and suffix: "island_.json"
        // would otherwise pass, as all_of is true for an empty range. For "island_7.json" the area
        // is 13 - 7 - 5 = 1 character, "7".
        if (view.size() <= prefix.size() + suffix.size() || !view.starts_with(prefix) || !view.ends_with(suffix)) {
            continue;
        }
        const std::string_view area = view.substr(prefix.size(), view.size() - prefix.size() - suffix.size());
        if (std::all_of(area.begin(), area.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            _storyLocations[std::string(area)] = file.Data;
        }
    }
}

const StaticFile* SampleData::FindFile(std::string_view name) const
{
    const auto found = _files.find(name);
    return found == _files.end() ? nullptr : &found->second;
}

void SampleData::ReplaceFile(const std::string& name, Json contents)
{
    StaticFile& file = _files[name];
    // The checksum must be taken before the contents are moved away on the next line.
    file.Crc = engine::Crc32(Dump(contents));
    file.Data = std::move(contents);
    IndexStoryLocations();
}

void SampleData::ResolveRelativeTimes(std::int64_t now)
{
    for (Json* document : {&_webFarm, &_neighbours, &_communities, &_newspaper}) {
        RelativeTime::Resolve(*document, now);
    }
    bool changed = false;
    for (auto& [name, file] : _files) {
        // A file without relative texts keeps the checksum of its stored bytes, which may differ
        // from that of its dumped form.
        if (RelativeTime::Resolve(file.Data, now)) {
            file.Crc = engine::Crc32(Dump(file.Data));
            changed = true;
        }
    }
    if (changed) {
        IndexStoryLocations();
    }
}

std::string SampleData::WebSocketVhost() const
{
    const auto wss = _serverSettings.find("wss");
    const std::string vhost = wss == _serverSettings.end() ? std::string() : TextField(*wss, "vhost");
    // An empty name counts as none.
    return vhost.empty() ? PushProtocol::DefaultVhost : vhost;
}

bool SampleData::LoadStaticFiles(const std::filesystem::path& folder, std::string& error)
{
    std::error_code code;
    // When the folder cannot be opened, the iterator equals the end, so the loop is skipped and
    // the test after it reports the reason. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        const auto bytes = ReadBytes(entry.path());
        auto data = bytes ? ParseDocument(*bytes) : std::nullopt;
        if (!data) {
            error = "cannot read a JSON object or array from " + entry.path().string();
            return false;
        }
        // The checksum comes from the raw bytes, not from the parsed data, and the key is the bare
        // file name with its extension.
        _files[entry.path().filename().string()] = StaticFile{std::move(*data), engine::Crc32(*bytes)};
    }
    if (code) {
        error = "cannot list " + folder.string() + ": " + code.message();
        return false;
    }
    return true;
}

} // namespace devserver
