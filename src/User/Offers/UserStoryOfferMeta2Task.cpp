/*
 * Answers a zoo task's state questions from its offer, its story island and the player's
 * expedition; a missing link on the way to the island or aviary reads as false.
 */
#include "User/Offers/UserStoryOfferMeta2Task.h"

#include "Game.h"
#include "User/Expedition/UserExpedition.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"

bool UserStoryOfferMeta2Task::IsEnabled() const { return IsEnabledIn(*UserOffer, true); }

bool UserStoryOfferMeta2Task::IsLast() const { return IsLastIn(*UserOffer); }

bool UserStoryOfferMeta2Task::IsCurrent() const { return IsCurrentIn(*UserOffer); }

bool UserStoryOfferMeta2Task::IsIslandFinished() const
{
    // The leading :: is needed: inside this class, plain UserStory names the method called on the
    // right, not the type.
    const ::UserStory* story = UserStory();
    return story != nullptr && story->UserStoryIsland != nullptr && story->UserStoryIsland->IsPassed();
}

bool UserStoryOfferMeta2Task::IsAviaryUnlocked() const
{
    // Until a record names the animal, AnimalTypeId is passed on as -1.
    return Game::User != nullptr && Game::User->Expedition != nullptr
        && Game::User->Expedition->IsUnlockAviary(AnimalTypeId);
}

engine::Promise<void> UserStoryOfferMeta2Task::GetPoster(engine::Image& image) const { return LoadPoster(*UserOffer, image, {}); }
