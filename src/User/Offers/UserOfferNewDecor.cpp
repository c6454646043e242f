/*
 * Reads the single position from the record, opens the window and ends the offer after a purchase.
 * Update stores the position both as the main item and under index 1, so the two must be changed
 * together.
 */
#include "User/Offers/UserOfferNewDecor.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "UI/Screens/Offers/OfferNewDecorWindow.h"
#include "User/Offers/OfferBankPositions.h"

#include <nlohmann/json.hpp>

#include <utility>

void UserOfferNewDecor::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    // A missing or non-integer value keeps the earlier position.
    if (const auto pos = data.find("pos"); data.is_object() && pos != data.end() && pos->is_number_integer()) {
        BankItem = OfferBankPositions::GetById(pos->get<int>());
        BankItems[1] = BankItem;
    }
}

void UserOfferNewDecor::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferNewDecorWindow::Of(std::static_pointer_cast<UserOfferNewDecor>(shared_from_this()), addLogParams);
}

std::string UserOfferNewDecor::Title() const { return Game::Localize("offer_new_decor_title"); }

std::string UserOfferNewDecor::Desc() const { return Game::Localize("offer_new_decor_desc"); }

void UserOfferNewDecor::BuyBankItem(const UserBankItem* item, Callback onComplete, Callback onError)
{
    // The purchase may outlive the offer, so the offer is held weakly. The caller's callback runs
    // before the removal, and the icons are updated after it, so they are refreshed with the offer
    // already removed.
    std::weak_ptr<UserOffer> self = weak_from_this();
    UserOffer::BuyBankItem(item,
        [self, onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
            if (std::shared_ptr<UserOffer> offer = self.lock()) {
                offer->SetRemoved();
            }
            if (EventController::Instance() != nullptr) {
                EventController::TriggerEvent(GameEvents::UpdateOfferIcons());
            }
        },
        std::move(onError));
}
