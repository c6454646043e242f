#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/Party/PartySubmarineGameMap.h"
#include "Static/StaticData.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/OffersController.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"

#include <utility>

engine::Promise<PartySubmarineGameWindow*> PartySubmarineGameWindow::Of(
    std::shared_ptr<PartySubmarineGameMap> submarineGameMap, std::shared_ptr<SubmarineGameConfig> config)
{
    auto party = std::dynamic_pointer_cast<UserStoryOfferPartyHawaii>(OffersController::GetStoryOfferParty());
    WindowsController* windows = Game::Windows();
    if (party == nullptr || windows == nullptr) {
        return engine::Promise<PartySubmarineGameWindow*>::Resolved(nullptr);
    }
    return windows->ScreenChangeAsync<PartySubmarineGameWindow>(
        false,
        [party, submarineGameMap, config](PartySubmarineGameWindow& window) {
            window.Init(*party, submarineGameMap, config);
            return engine::Promise<void>::Resolved();
        },
        false);
}

void PartySubmarineGameWindow::Init(UserStoryOfferPartyHawaii& party,
    std::shared_ptr<PartySubmarineGameMap> submarineGameMap, std::shared_ptr<SubmarineGameConfig> config)
{
    Party = &party;
    _partyMap = submarineGameMap;
    SubmarineGameWindow::Init(std::move(submarineGameMap), std::move(config));
}

std::shared_ptr<Item> PartySubmarineGameWindow::GetRandomIngredient() const
{
    if (_partyMap == nullptr || Game::Static == nullptr || Game::Static->Items == nullptr) {
        return nullptr;
    }
    return Game::Static->Items->Get(_partyMap->GetNextIngredientId());
}
