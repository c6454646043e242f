/*
 * Runs a task offer from its records to its reward. An update copies the fields present in the
 * record, then announces the change to listeners. Claiming sends one query, applies the answer,
 * shows its drop and, for a decoration reward, presents the decoration as well. Buying the pack
 * goes through the bank and then shows the pack's entity. Both paths hand their entity to the same
 * drop helper.
 */
#include "User/Offers/UserOfferProd.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferProd.h"
#include "Static/Bank/UserBank.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"
#include "UI/DropController.h"
#include "UI/Screens/Offers/NewDecorRewardWindow.h"
#include "UI/Screens/Offers/OfferProdWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

void DropProdOfferEntity(const std::shared_ptr<Entity>& entity)
{
    if (DropController* drop = DropController::Instance(); drop != nullptr && entity != nullptr) {
        drop->DropEntities(entity);
    }
}

} // namespace

void UserOfferProd::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferProd>(data);
    if (record.Pos) {
        const UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
        BankItems[1] = bank != nullptr ? bank->GetById(*record.Pos) : nullptr;
        BankItem = BankItems[1];
    }
    // An empty pack list names no entity: the pack keeps what it gave.
    if (record.PosEntity && !record.PosEntity->empty()) {
        // The leading :: names the type, which the member of the same name hides here. Just the
        // first entry of the list is used.
        EntityCount = ::EntityCount(record.PosEntity->front().ItemId, record.PosEntity->front().Count);
    }
    if (record.Items) {
        NeedItemCount = *record.Items;
    }
    if (record.RewardItems) {
        RewardItems = *record.RewardItems;
    }
    if (record.EntityId) {
        Entity = Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(*record.EntityId)
                                                                               : nullptr;
    }
    if (record.Progress) {
        Progress = *record.Progress;
    }
    if (LastProgress == -1) {
        // The first record counts as already shown: a progress of 7 sets both values to 7. A later
        // 9 leaves LastProgress at 7 until UpdateLastProgress, so the window can tell that 2 are
        // new.
        LastProgress = Progress;
    }
    if (EventController::Instance() != nullptr) {
        // Sent last, so listeners read an offer whose fields are all up to date.
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferProd>(this));
    }
}

std::string UserOfferProd::RightText(std::string_view prefix) const
{
    const std::string prefixText(prefix);
    // A text key the localisation lacks falls back to the id: offer 12 with the prefix
    // offer_right_title_ uses offer_right_title_12.
    if (TranslKey && Game::Localization != nullptr && Game::Localization->ContainsKey(prefixText + *TranslKey)) {
        return Game::Localize(prefixText + *TranslKey);
    }
    return Game::Localize(prefixText + std::to_string(Id));
}

void UserOfferProd::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferProdWindow::Of(std::static_pointer_cast<UserOfferProd>(shared_from_this()), addLogParams);
}

void UserOfferProd::GetReward()
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    // Returning here without a query manager leaves the flag unset, so the claim can still be made
    // later.
    if (_querySend || queries == nullptr) {
        return;
    }
    // Set before sending, so a second call cannot send another claim. It also turns CanGetReward
    // false, and with it the availability a reached target gave the offer past its end.
    _querySend = true;
    // The callbacks share ownership, keeping the offer alive until OnRewardShown has run, even if
    // nothing else holds it by then.
    auto self = std::static_pointer_cast<const UserOfferProd>(shared_from_this());
    queries->RequestPromise(std::make_shared<OfferGetPrizeOperation>(Id), true)
        .Then([self](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer == nullptr) {
                return;
            }
            if (Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            // Shows what the answer gave, not RewardItems; an answer without a drop passes an
            // empty list.
            YouGotItemsWindow::Of(answer->GetDrop().value_or(std::vector<ItemCount>{}), YouGotItemsWindow::TYPE_GOT,
                nullptr, nullptr, nullptr, std::nullopt, true, true)
                .Then([self] { self->OnRewardShown(); })
                .Done();
        })
        .Done();
}

void UserOfferProd::OnRewardShown() const
{
    // A reward without a decoration is finished at this point; the steps below present the new
    // decoration and drop it.
    if (Entity == nullptr || !Entity->IsDecorReward()) {
        return;
    }
    NewDecorRewardWindow::Of(Entity, nullptr);
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->AddNewEntities({Entity});
    }
    DropProdOfferEntity(Entity);
}

void UserOfferProd::BuyBankItem(const UserBankItem* userBankItem, Callback onComplete, Callback onError)
{
    UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    // Without a position or a bank nothing is bought and neither callback runs.
    if (userBankItem == nullptr || bank == nullptr) {
        return;
    }
    // The referrer is set ahead of the purchase it belongs to; offer 12 gives prod_offer_12.
    bank->SetRef(bankRef() + std::to_string(Id));
    // The payment may outlast the offer. The weak pointer does not keep it alive, and onComplete
    // runs even when the offer is gone.
    std::weak_ptr<UserOffer> weak = weak_from_this();
    bank->Buy(*userBankItem,
        [weak, onComplete = std::move(onComplete)] {
            if (auto offer = std::static_pointer_cast<UserOfferProd>(weak.lock())) {
                offer->BankItems[1] = nullptr;
                offer->ShowBoughtPack();
            }
            if (onComplete) {
                onComplete();
            }
        },
        std::move(onError));
}

void UserOfferProd::ShowBoughtPack() const
{
    if (!EntityCount) {
        return;
    }
    const std::shared_ptr<::Entity> entity = EntityCount->Entity();
    const std::vector<ItemCount> pack{ItemCount::ItemCountDirect::FromEntityCount(*EntityCount)};
    // Captures the entity rather than the offer, so the drop at closing does not depend on the
    // offer still existing. The callback returns a promise, already resolved because nothing is
    // left to wait for.
    auto dropOnClose = [entity] {
        DropProdOfferEntity(entity);
        return engine::Promise<void>::Resolved();
    };
    YouGotItemsWindow::Of(pack, YouGotItemsWindow::TYPE_PAY, dropOnClose, nullptr, nullptr, std::nullopt, true, false)
        .Done();
}
