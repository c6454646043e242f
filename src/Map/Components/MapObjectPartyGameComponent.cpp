/*
 * Looks the story party up afresh on each tap, lets the subclass judge it, then opens the
 * subclass's window or shows a floating text.
 */
#include "Map/Components/MapObjectPartyGameComponent.h"

#include "Game.h"
#include "Map/MapObject.h"
#include "UI/HUD/HUD.h"
#include "UI/OffersController.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "Utils/Utils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

#include <memory>

bool MapObjectPartyGameComponent::OnClick()
{
    // The cast gives null both without a party and for a party of another kind; either leads to
    // the text.
    const auto party = std::dynamic_pointer_cast<UserStoryOfferPartyHawaii>(OffersController::GetStoryOfferParty());
    if (party != nullptr && IsAvailable(*party)) {
        OpenWindow();
    } else {
        ShowNotAvailable();
    }
    return true;
}

void MapObjectPartyGameComponent::ShowNotAvailable() const
{
    // The HUD is drawn over the screen: the text goes to where the map shows the station.
    const engine::Camera* camera = engine::Camera::Main();
    // If any of these is missing no text appears, though the tap still counts as taken.
    if (Game::HUD && Game::HUD->Content && MapObject != nullptr && camera != nullptr) {
        Utils::ShowFloatingText(Game::HUD->Content->GetTransform(), Utils::Localize(NOT_AVAILABLE_TEXT),
            camera->WorldToScreenPoint(MapObject->WorldPosition()));
    }
}
