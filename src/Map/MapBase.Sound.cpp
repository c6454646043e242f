// What a map sets for the form factor and the sound: its camera's zoom range, its
// music and its atmosphere.

#include "Map/MapBase.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"
#include "Static/Areas/Area.h"
#include "Utils/DeviceTypeChecker.h"

namespace {

bool IsTablet() { return DeviceTypeChecker::GetDeviceType() == DeviceTypeChecker::DeviceType::Tablet; }

} // namespace

float MapBase::DefaultZoom() const { return IsTablet() ? 4.0f : 3.0f; }

float MapBase::MinZoom() const { return IsTablet() ? 3.0f : 2.0f; }

void MapBase::SetDefaultMusic()
{
    SoundManager* sound = Game::Sound.Get();
    if (sound == nullptr) {
        return;
    }
    sound->StopAllPlayingSounds();
    sound->StopAllLoopedSounds();
    sound->SetMusicVolume(SoundManager::MaxVolume, SoundManager::FadeDuration);
    // A location's own music, when it names one, plays in place of its area's.
    const auto* location = UserMap().GetUserMapComponent<UserMapLocationStatic>();
    const bool ownMusic = location != nullptr && location->AreaMusic.has_value() && !location->AreaMusic->empty();
    sound->PlayMusic(ownMusic ? *location->AreaMusic : UserMap().Area().Music());
}

void MapBase::SetDefaultAtmosphere()
{
    SoundManager* sound = Game::Sound.Get();
    if (sound == nullptr) {
        return;
    }
    // A location's atmosphere is its own, silence included.
    if (const auto* location = UserMap().GetUserMapComponent<UserMapLocationStatic>()) {
        sound->PlayAtmosphere(location->AreaAtmosphere);
    } else {
        sound->PlayAtmosphere(UserMap().Area().Atmosphere());
    }
}
