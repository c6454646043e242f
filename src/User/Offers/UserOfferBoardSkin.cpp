/*
 * Merges each server record into the offer's stored skin, items and sale texts, then announces the
 * change on the event bus. Data that is not an object reaches the base class and goes no further,
 * so it raises no event. Opening the window hands it a shared pointer to this same offer.
 */
#include "User/Offers/UserOfferBoardSkin.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBoardSkin.h"
#include "UI/Screens/Offers/OfferBoardSkinWindow.h"
#include "User/Offers/OfferBankPositions.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

void UserOfferBoardSkin::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferBoardSkin>(data);
    if (record.Data) {
        const ServerOfferBoardSkinData& skin = *record.Data;
        if (skin.BankPos) {
            BankItem = OfferBankPositions::GetById(*skin.BankPos);
            BankItems[0] = BankItem;
        }
        // An absent field keeps the old value, but a list that is present and empty does replace
        // Items. The two texts below treat an empty string as not sent.
        MainItem = skin.MainItem.value_or(MainItem);
        Items = skin.Items.value_or(Items);
        if (!skin.SaleTop.empty()) {
            SaleTop = skin.SaleTop;
        }
        if (!skin.SaleKeyBottom.empty()) {
            SaleKeyBottom = skin.SaleKeyBottom;
        }
    }
    // A record the server sends without an activation time is meant to be seen.
    if (!record.Time) {
        // This branch wins over the record's own flag: without a time, even a sent false is not
        // read.
        NeedShow = true;
    } else if (record.NeedShow) {
        NeedShow = *record.NeedShow;
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBoardSkin>(this));
    }
}

void UserOfferBoardSkin::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferBoardSkinWindow::Of(std::static_pointer_cast<UserOfferBoardSkin>(shared_from_this()), addLogParams);
}
