#include "User/Offers/UserOfferNewDecor.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "UI/Screens/Offers/OfferNewDecorWindow.h"
#include "User/UserData.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

constexpr const char* NEW_DECOR_REF = "decor_";

} // namespace

void UserOfferNewDecor::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (const auto pos = data.find("pos"); pos != data.end() && pos->is_number_integer()) {
        Position = pos->get<int>();
    }
}

void UserOfferNewDecor::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferNewDecorWindow::Of(std::static_pointer_cast<UserOfferNewDecor>(shared_from_this()), addLogParams);
}

std::string UserOfferNewDecor::Title() const { return Game::Localize("offer_new_decor_title"); }

std::string UserOfferNewDecor::Desc() const { return Game::Localize("offer_new_decor_desc"); }

std::shared_ptr<const UserBankItem> UserOfferNewDecor::BankItem() const
{
    const UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    return bank != nullptr ? bank->GetById(Position) : nullptr;
}

void UserOfferNewDecor::BuyBankItem(const UserBankItem* item, Callback onComplete, Callback onError)
{
    UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    if (item == nullptr || bank == nullptr) {
        if (onError) {
            onError();
        }
        return;
    }
    bank->SetRef(NEW_DECOR_REF + std::to_string(Id));
    std::weak_ptr<UserOffer> self = weak_from_this();
    bank->Buy(*item,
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
