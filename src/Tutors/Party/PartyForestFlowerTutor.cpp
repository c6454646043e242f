/*
 * Waits for one particular item to finish dropping, then shows a line whose closing records the
 * tutorial as done. The constructor decides everything: it starts the tutorial or ends it unsaved,
 * unless one is already active, when it does neither.
 */
#include "Tutors/Party/PartyForestFlowerTutor.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Network/Queries/ServerObjects/Party/PartyForestStatic.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/OffersController.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

// Without settings the answer is yes. A stored 0 also needs the tutorial, a stored 1 does not.
bool PartyForestFlowerTutor::NeedTutor()
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    return settings == nullptr || settings->GetInt(KEY) < 1;
}

PartyForestFlowerTutor::PartyForestFlowerTutor() : AbstractTutor(KEY)
{
    if (IsAlreadyActive()) {
        return;
    }
    const MapBase* map = Game::Map();
    const auto hawaii = std::dynamic_pointer_cast<UserStoryOfferPartyHawaii>(OffersController::GetStoryOfferParty());
    const PartyForestStatic* forest = hawaii != nullptr && hawaii->Forest != nullptr ? hawaii->Forest->Static() : nullptr;
    if (Game::User != nullptr && map != nullptr && map->IsEnabledForTutorController() && forest != nullptr) {
        // Set before Start, because OnDropFinish ignores every drop while this is null.
        _needItem = forest->Flower;
        if (NeedTutor()) {
            Start();
            return;
        }
    }
    Dispose(false);
}

void PartyForestFlowerTutor::AddListeners()
{
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _dropFinish = Game::User->Items->OnDropFinishEvent.Subscribe([this](const ItemCount& drop) { OnDropFinish(drop); });
    }
}

void PartyForestFlowerTutor::RemoveListeners() { _dropFinish.Dispose(); }

void PartyForestFlowerTutor::OnDropFinish(const ItemCount& drop)
{
    if (_needItem == nullptr || drop.ItemId != _needItem->Id) {
        return;
    }
    // Listening stops before the line opens, so a second flower landing while it is shown cannot
    // open another.
    RemoveListeners();
    LineTutorWindow::Of(HEAD, Utils::Localize(LINE), true, true, _alive.Wrap([this] { Dispose(true); }), LineTutorWindow::TutorAlign::TopRight);
}
