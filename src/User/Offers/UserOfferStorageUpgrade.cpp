#include "User/Offers/UserOfferStorageUpgrade.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "User/UserData.h"

#include <utility>

void UserOfferStorageUpgrade::BuyBankItem(
    const UserBankItem* bankItem, std::function<void()> onComplete, std::function<void()> onFail)
{
    UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    if (bankItem == nullptr || bank == nullptr) {
        if (onFail) {
            onFail();
        }
        return;
    }
    bank->Buy(*bankItem, std::move(onComplete), std::move(onFail));
}
