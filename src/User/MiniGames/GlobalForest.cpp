/*
 * Supplies the forest's own pieces to the shared mini-game state: GlobalMiniGame::Update calls the
 * factories here for the HUD entry and the room, and windows ask for art and ratings through the
 * other overrides. Pictures go through the base's loaders, while the character and the rating
 * lists come from ForestEventController.
 */
#include "User/MiniGames/GlobalForest.h"

#include "Core/Controllers/ForestEventController.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/Offers/UserOfferMiniGameForest.h"
#include "Utils/Utils.h"

std::shared_ptr<UserOfferMiniGame> GlobalForest::CreateOffer()
{
    // shared_from_this needs a shared_ptr that already owns the game, so this can't run from a
    // constructor; GlobalMiniGames::Init provides that owner.
    return std::make_shared<UserOfferMiniGameForest>(shared_from_this());
}

std::shared_ptr<::CurrentForest> GlobalForest::CurrentForest() const
{
    // Null without a room as well as for a room of another type.
    return std::dynamic_pointer_cast<::CurrentForest>(CurrentMiniGame);
}

std::shared_ptr<::CurrentMiniGame> GlobalForest::CreateCurrentMiniGame(const std::string& id)
{
    return std::make_shared<::CurrentForest>(id, this);
}

engine::Promise<engine::Handle<AbstractAnimationController>> GlobalForest::GetPersAnim(
    engine::RectTransform* parent, bool fit)
{
    return ForestEventController::GetPersAnim(parent, fit);
}

GlobalMiniGame::PictureLoad GlobalForest::GetPremiumItemIcon(engine::Image* image, int id, AfterLoad afterLoad)
{
    return LoadPremiumItemIcon(image, id, std::move(afterLoad));
}

GlobalMiniGame::PictureLoad GlobalForest::GetPremiumIcon(engine::Image* image, AfterLoad afterLoad)
{
    return LoadPicture(image, "premium_icon", Utils::Localize("fp_premium_title"), std::move(afterLoad));
}

GlobalMiniGame::PictureLoad GlobalForest::GetPremiumItemImage(
    engine::Image* image, const std::string& fileName, AfterLoad afterLoad)
{
    return LoadPicture(image, fileName, Utils::Localize("stand_in_premium"), std::move(afterLoad));
}

engine::Promise<void> GlobalForest::GetRating(int type) { return ForestEventController::GetRating(type); }
