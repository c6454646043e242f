/*
 * Adds up the stored energy, the drops still in flight and a derived rule's extra, then tests the
 * sum against the bounds. Nothing is counted until the needed models exist, as a partial sum could
 * give a wrong answer.
 */
#include "User/ActionsByRules/Rules/UserABREnergyRule.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

engine::Promise<void> UserABREnergyRule::Execute()
{
    const std::optional<int> held = HeldEnergy();
    if (!held) {
        return FailAfter(WAIT_TIME, "No story energy");
    }
    // The extra is asked for only after HeldEnergy has found the user, which overrides rely on.
    // With 20 stored, 5 in flight and 10 extra, the tested value is 35, so bounds of 30 and 40
    // pass.
    return PassedWhen(InRange(*held + ExtraEnergy()), "Energy out of range");
}

std::optional<int> UserABREnergyRule::HeldEnergy()
{
    const HUD* hud = Game::HUD.Get();
    const auto energyItem = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Energy()
                                                                                      : nullptr;
    const auto* energy = Game::User != nullptr ? Game::User->StoryEnergy.get() : nullptr;
    if (hud == nullptr || energyItem == nullptr || energy == nullptr) {
        return std::nullopt;
    }
    return energy->Energy() + hud->DropController().GetDroppedItemsCount(*energyItem);
}
