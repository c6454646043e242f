#include "User/UserSettings.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"

int UserSettings::GetInt(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? 0 : found->second;
}

void UserSettings::SetInt(std::string_view key, int value)
{
    _values.insert_or_assign(std::string(key), value);
}

void UserSettings::SetIsMusic(bool value)
{
    if (IsMusic() == value) {
        return;
    }
    SetInt(MUSIC, value ? 1 : 0);
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->ChangeMusic(value);
    }
}

void UserSettings::SetIsSound(bool value)
{
    if (IsSound() == value) {
        return;
    }
    SetInt(SOUND, value ? 1 : 0);
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->ChangeSound(value);
    }
}
