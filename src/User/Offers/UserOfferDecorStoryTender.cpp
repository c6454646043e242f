/*
 * Builds a tender's text and looks up its bank position afresh on each call.
 */
#include "User/Offers/UserOfferDecorStoryTender.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "User/Offers/UserOfferDecorStory.h"
#include "User/UserData.h"

std::string UserOfferDecorStoryTender::Description() const
{
    // Offer 12 and tender 3 with count 5 ask for "offer_12_tender_3" with "5".
    return Game::Localize(
        "offer_" + std::to_string(Offer->Id) + "_tender_" + std::to_string(Id), {std::to_string(Count)});
}

std::shared_ptr<UserBankItem> UserOfferDecorStoryTender::BankItem() const
{
    // The default 0 means no bank position, so the bank is not asked.
    if (BankItemId < 1 || Game::User == nullptr || Game::User->Bank == nullptr) {
        return nullptr;
    }
    return Game::User->Bank->GetById(BankItemId);
}
