/*
 * Routes a tap to the offer's window or to the placeholder window, and plays the click sound.
 */
#include "Map/MapObjects/MapObjectStoryOffer.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "User/Offers/UserStoryOffer.h"

void MapObjectStoryOffer::OnClick()
{
    MapObject::OnClick();
    // On another player's farm the tap ends here, after the base class has handled it.
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    if (Offer != nullptr) {
        Offer->TryToShowWindow(true);
    } else {
        MapObjectWindows::Instance().Open("ComingSoonWindow.OfStoryOffer");
    }
}

void MapObjectStoryOffer::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClick();
    }
}
