#include "User/Offers/UserOfferBomber2.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBomber2.h"
#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"

void UserOfferBomber2::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferBomber2>(data);
    if (record.Bomber) {
        BomberEntity = Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(*record.Bomber) : nullptr;
    }
    if (record.BomberPos && record.BomberPos->size() >= 2) {
        BomberPos = IsoCell{(*record.BomberPos)[0], (*record.BomberPos)[1]};
    }
    // A record without a prize means the prize has gone.
    PrizeItems = record.PrizeItems;
    if (record.Step) {
        CurStep = *record.Step;
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBomber2>(this));
    }
}
