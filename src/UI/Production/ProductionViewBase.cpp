/*
 * Plays the production panels' sounds, with every static method going through one helper that
 * looks up the shared sound manager on each call.
 */
#include "UI/Production/ProductionViewBase.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"

namespace {

// Without a sound manager the call does nothing, so panels may ask for a sound without checking
// first.
template <class Play>
void WithSound(Play play)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        play(*sound);
    }
}

} // namespace

void ProductionViewBase::PlaySoundRunContract() { WithSound([](SoundManager& s) { s.PlaySoundRunContract(); }); }

void ProductionViewBase::PlaySoundPurchase() { WithSound([](SoundManager& s) { s.PlaySoundPurchase(); }); }

void ProductionViewBase::PlaySoundClick() { WithSound([](SoundManager& s) { s.PlaySoundClickIcons(); }); }

void ProductionViewBase::PlaySoundDragClick() { WithSound([](SoundManager& s) { s.PlaySoundGetResource(); }); }

void ProductionViewBase::PlaySoundDSpeedUpVagon() { WithSound([](SoundManager& s) { s.PlaySoundCollectPlant(); }); }
