/*
 * Turns the record's entries into tenders, resolving each entity id through the static catalogue.
 * The list is rebuilt whole whenever the record carries one, and left alone otherwise. Listeners
 * are told once everything is applied.
 */
#include "User/Offers/UserOfferDecorStory.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferDecor.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "UI/Screens/Offers/OfferDecorStoryWindow.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

void UserOfferDecorStory::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferDecor>(data);
    if (record.Data) {
        Tenders.clear();
        const Entities* catalogue = Game::Static != nullptr ? Game::Static->Entities.get() : nullptr;
        for (const auto& [id, entry] : *record.Data) {
            // The tender keeps a plain pointer to this offer and reads its id for the description,
            // so it must not outlive the offer.
            UserOfferDecorStoryTender tender(id, *this);
            if (entry.EntityId && catalogue != nullptr) {
                tender.Entity = catalogue->Get(*entry.EntityId);
            }
            tender.Count = entry.Count.value_or(0);
            tender.Price = entry.Price;
            tender.BankItemId = entry.BankItemId.value_or(0);
            // An entry without an entity is dropped here; without a catalogue that means all of
            // them, and the list ends up empty.
            if (tender.HasData()) {
                Tenders.push_back(std::move(tender));
            }
        }
    }
    if (record.Areas) {
        Areas = *record.Areas;
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferDecorStory>(this));
    }
}

void UserOfferDecorStory::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferDecorStoryWindow::Of(*this, addLogParams);
}
