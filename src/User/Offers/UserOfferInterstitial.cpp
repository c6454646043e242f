#include "User/Offers/UserOfferInterstitial.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "UI/Screens/Offers/IADWindowNew.h"
#include "User/UserData.h"

#include <nlohmann/json.hpp>

void UserOfferInterstitial::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (const auto pos = data.find("pos"); pos != data.end() && pos->is_number_integer()) {
        Position = pos->get<int>();
    }
}

void UserOfferInterstitial::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    IADWindowNew::Of(std::static_pointer_cast<UserOfferInterstitial>(shared_from_this()));
}

std::shared_ptr<const UserBankItem> UserOfferInterstitial::BankItem() const
{
    const UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    return bank != nullptr ? bank->GetById(Position) : nullptr;
}
