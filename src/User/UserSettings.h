#pragma once
// The player's settings as the server keeps them ("flash"): numbers by key.
// Only the sound switches are built so far; flipping one tells the sound manager.

#include <map>
#include <string>
#include <string_view>

class UserSettings {
public:
    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view SOUND = "sound";

    // 0 for a key never set.
    int GetInt(std::string_view key) const;
    void SetInt(std::string_view key, int value);

    bool IsMusic() const { return GetInt(MUSIC) > 0; }
    bool IsSound() const { return GetInt(SOUND) > 0; }
    // A new value is stored, then the sound manager (when there is one) follows it.
    void SetIsMusic(bool value);
    void SetIsSound(bool value);

private:
    std::map<std::string, int, std::less<>> _values;
};
