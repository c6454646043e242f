/*
 * Fills in the submarine event behind the GlobalMiniGame interface: its HUD entry, its room, and
 * the art and ratings windows request. Creation is driven by the base's Update, and the character
 * and rating requests are forwarded to SubmarineEventController.
 */
#include "User/MiniGames/GlobalSubmarine.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/Offers/UserOfferMiniGameSubmarine.h"
#include "Utils/Utils.h"

std::shared_ptr<UserOfferMiniGame> GlobalSubmarine::CreateOffer()
{
    // The entry is given shared ownership of the game, so a shared_ptr must already hold the game
    // when this runs.
    return std::make_shared<UserOfferMiniGameSubmarine>(shared_from_this());
}

std::shared_ptr<::CurrentSubmarine> GlobalSubmarine::CurrentSubmarine() const
{
    // Cast anew on each call, so the result follows room changes and is null after Free.
    return std::dynamic_pointer_cast<::CurrentSubmarine>(CurrentMiniGame);
}

std::shared_ptr<::CurrentMiniGame> GlobalSubmarine::CreateCurrentMiniGame(const std::string& id)
{
    return std::make_shared<::CurrentSubmarine>(id, this);
}

engine::Promise<engine::Handle<AbstractAnimationController>> GlobalSubmarine::GetPersAnim(
    engine::RectTransform* parent, bool fit)
{
    return SubmarineEventController::GetPersAnim(parent, fit);
}

GlobalMiniGame::PictureLoad GlobalSubmarine::GetPremiumItemIcon(engine::Image* image, int id, AfterLoad afterLoad)
{
    return LoadPremiumItemIcon(image, id, std::move(afterLoad));
}

GlobalMiniGame::PictureLoad GlobalSubmarine::GetPremiumIcon(engine::Image* image, AfterLoad afterLoad)
{
    return LoadPicture(image, "premium_icon", Utils::Localize("fp_premium_title"), std::move(afterLoad));
}

GlobalMiniGame::PictureLoad GlobalSubmarine::GetPremiumItemImage(
    engine::Image* image, const std::string& fileName, AfterLoad afterLoad)
{
    return LoadPicture(image, fileName, Utils::Localize("stand_in_premium"), std::move(afterLoad));
}

engine::Promise<void> GlobalSubmarine::GetRating(int type) { return SubmarineEventController::GetRating(type); }
