/*
 * Switches the shine object on while the user's active buffs are not empty, and off when there are
 * none or no user.
 */
#include "UI/HUD/ButtonBuffs.h"

#include "Game.h"
#include "User/Buffs/UserBuffs.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"

void ButtonBuffs::UpdateButtonShine()
{
    if (!shineAnimation) {
        return;
    }
    const UserBuffs* buffs = Game::User != nullptr ? Game::User->Buffs.get() : nullptr;
    shineAnimation->GetGameObject().SetActive(buffs != nullptr && !buffs->Active.empty());
}
