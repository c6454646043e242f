#pragma once
// The engine's key-value store for player preferences: whole numbers, floats
// and text by key, kept as one JSON file ("prefs.json") in the persistent
// folder, with a copy of its last good state beside it ("prefs.json.last").
// Changes stay in memory until Save, which replaces both files atomically.
// Main thread only.

#include "engine/json/Value.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Settings {
public:
    static constexpr std::string_view FileName = "prefs.json";
    static constexpr std::string_view LastGoodSuffix = ".last";
    // A stored value keeps its type: int, float or text.
    using Entry = std::variant<int, float, std::string>;

    // Loads folder/prefs.json. A file that cannot be read or parsed is logged and
    // moved aside as prefs.json.bad (or .bad.1, .bad.2 when that name is taken);
    // the store then starts from the last good copy, written back as the store,
    // or empty when there is no usable copy (a damaged copy is then moved aside
    // too, as prefs.json.last.bad, so that the next save cannot overwrite it).
    // What the log says never quotes the files' text, which holds the keys.
    explicit Settings(std::filesystem::path folder);

    // The process-wide store; Configure must have been called (at start-up).
    static void Configure(std::filesystem::path folder);
    static Settings& Instance();
    static bool IsConfigured() { return Process() != nullptr; }

    bool HasKey(std::string_view key) const;
    // A key holding another type gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setting a key replaces its value and its type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes a temporary file beside the store, syncs it and renames it over
    // the store, so a crash leaves either the old or the new file; then the
    // last good copy the same way. On failure logs, returns false and leaves
    // the file that failed as it was.
    bool Save() const;

    const std::filesystem::path& FilePath() const { return _file; }

    // Where the damaged files went when the store had to start empty, the
    // player's earlier values being in neither file; empty otherwise.
    const std::vector<std::filesystem::path>& LostStoreCopies() const { return _lostStoreCopies; }
    // Once the player has been told, a reload does not tell again.
    void ForgetLostStoreCopies() { _lostStoreCopies.clear(); }

private:
    void Load();
    std::optional<std::string> ReadStore(const std::filesystem::path& file);
    void ReadEntries(const std::filesystem::path& file, const json::Value& document);
    // Moves the file aside; says where to, or why it could not.
    std::string SetAside(const std::filesystem::path& file);
    std::filesystem::path LastGoodCopy() const;
    static bool ReplaceFile(const std::filesystem::path& target, std::string_view text);
    std::string ToText() const;

    template <class T>
    T Get(std::string_view key, T defaultValue) const;

    std::filesystem::path _file;
    std::map<std::string, Entry, std::less<>> _entries;
    std::vector<std::filesystem::path> _keptAside;
    std::vector<std::filesystem::path> _lostStoreCopies;

    static std::unique_ptr<Settings>& Process();
};

} // namespace engine
