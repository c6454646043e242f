/*
 * Checks a request of named settings, keeps them under the keys of the settings file, and lays
 * them over a copy of that file on demand. Set replaces the stored keys only once every entry has
 * passed, and Changed leaves the file it is given as it was.
 */
#include "tools/devserver/TutorSettings.h"

#include "engine/io/Compression.h"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace devserver {

namespace {

// The settings record's name of each setting, and its key in "sett.json".
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> TutorSettingKeys{{
    {"LEVEL_NEED_CHANGE_POSITION_TUTOR", "level_need_change_position"},
    {"CHANGE_POSITION_TUTOR_NEED_PROD", "change_position_tutor_need_prod"},
}};

// The pointer leads into the constant table, so it stays valid after the call.
const std::string_view* FileKeyOf(std::string_view name)
{
    for (const auto& [settingName, fileKey] : TutorSettingKeys) {
        if (settingName == name) {
            return &fileKey;
        }
    }
    return nullptr;
}

} // namespace

bool TutorSettings::Set(const Json& request, std::string& error)
{
    // Collected apart from _keys, so a bad second entry can't leave the first one in force.
    Json keys = Json::object();
    for (const auto& [name, value] : request.items()) {
        const std::string_view* fileKey = FileKeyOf(name);
        if (fileKey == nullptr) {
            error = "unknown tutorial setting \"" + name + "\"";
            return false;
        }
        const auto number = IntegerField(request, name);
        if (!number || *number < std::numeric_limits<std::int32_t>::min() || *number > std::numeric_limits<std::int32_t>::max()) {
            error = "\"" + name + "\" must be a 32-bit integer";
            return false;
        }
        keys[std::string(*fileKey)] = *number;
    }
    _keys = std::move(keys);
    return true;
}

std::optional<StaticFile> TutorSettings::Changed(const StaticFile& file) const
{
    if (_keys.empty()) {
        return std::nullopt;
    }
    StaticFile changed = file;
    for (const auto& [key, value] : _keys.items()) {
        changed.Data[key] = value;
    }
    // Taken last, since it must cover the keys just written.
    changed.Crc = engine::Crc32(Dump(changed.Data));
    return changed;
}

} // namespace devserver
