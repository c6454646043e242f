/*
 * Merges slot records into a flight offer and builds the offer's title and ticket picture. Keys
 * missing from a record leave the held values alone, so a partial record updates just its own part
 * of the offer.
 */
#include "User/EstateOrders/UserEstateBuyData.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrder.h"
#include "Static/Bank/UserBank.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/UserData.h"

#include "engine/ui/Image.h"

namespace {

// The colour of the flights' ticket while it has no art.
constexpr std::string_view TICKET_KIND = "helicopter_ticket";

} // namespace

void UserEstateBuyData::Update(const ServerEstateOrder* data)
{
    if (data == nullptr) {
        return;
    }
    if (data->BuyCnt) {
        Cnt = *data->BuyCnt;
    }
    if (data->BuyPos) {
        // Without a user or a bank, a sent BuyPos clears BankItem instead of keeping the old one,
        // and HaveBankItem() turns false.
        const UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
        BankItem = bank != nullptr ? bank->GetById(*data->BuyPos) : nullptr;
    }
    if (data->BuyAdvertId) {
        AdvertId = *data->BuyAdvertId;
    }
    if (data->BuyItems) {
        ItemPrice = *data->BuyItems;
    }
}

std::string UserEstateBuyData::Title() const { return Game::Localize("helicopter_order_buy_cnt", {std::to_string(Cnt)}); }

void UserEstateBuyData::GetIcon(engine::Image& image) const
{
    const std::string path = std::string(UserEstateOrders::PATH) + "es_orders_ticket_" + std::to_string(SlotId);
    IconPlacer::LoadOrStandIn(&image, path, IconStandIn::PortraitOf(TICKET_KIND, Game::Localize("stand_in_orders"), path)).Done();
}
