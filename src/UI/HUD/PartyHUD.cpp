/*
 * Opens the party windows from a group of HUD buttons and decides which of them are shown and
 * which carry an alarm. Start wires the clicks once and arranges the buttons in their columns.
 * UpdateVisual keeps no state between calls: it fetches the current offer and derives each
 * button's visibility first, then the alarms that depend on it. The helpers skip empty handles, so
 * a layout may leave out a button.
 */
#include "UI/HUD/PartyHUD.h"

#include "Tutors/Party/PartyForestStartTutor.h"
#include "UI/ControlElements/BasicButtonWithAlarm.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/BeautySalonWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/PartyLeaderboardWindow.h"
#include "UI/Screens/Party/PartyPremiumPassWindow.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"

#include <functional>

namespace {

// Needs both handles; with either one empty the button stays where the layout put it.
void PartyMoveToEnd(const engine::Handle<BasicButtonWithAlarm>& button, const engine::Handle<engine::GameObject>& column)
{
    if (button && column) {
        button->GetGameObject().SetParent(column.Get(), false);
        button->GetGameObject().SetAsLastSibling();
    }
}

void PartyShowButton(const engine::Handle<BasicButtonWithAlarm>& button, bool shown)
{
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

void PartyMarkButton(const engine::Handle<BasicButtonWithAlarm>& button, bool alarm)
{
    if (button) {
        button->SetAlarm(alarm);
    }
}

// The leaderboard needs loaded room players and not just a rating object: a rating whose player
// map has no value yet still gives false.
bool PartyHasRoomPlayers(const UserStoryOfferParty* party)
{
    return party != nullptr && party->LeaderboardRoomRating != nullptr
        && party->LeaderboardRoomRating->RoomPlayersByUserId.has_value();
}

} // namespace

std::shared_ptr<UserStoryOfferParty> PartyHUD::Offer() { return OffersController::GetStoryOfferParty(); }

void PartyHUD::Start()
{
    OnClick(battlePassBtn, [] { PartyPremiumPassWindow::Of(true); });
    OnClick(leadersBtn, [] { PartyLeaderboardWindow::Of(); });
    OnClick(beautySaloonBtn, [] { BeautySalonWindow::Of(); });
    OnClick(forestBtn, [] { PartyForestWindow::Of(); });
    OnClick(submarineBtn, [] { PartySubmarineWindow::Of(); });
    // Only the pass, the forest and the submarine have alarm rules.
    PartyMarkButton(leadersBtn, false);
    PartyMarkButton(beautySaloonBtn, false);
    PartyMoveToEnd(leadersBtn, leftBottomButtons);
    // Each button goes behind the ones before it, so this list is the order in the column: salon,
    // forest, submarine, pass.
    for (const auto* button : {&beautySaloonBtn, &forestBtn, &submarineBtn, &battlePassBtn}) {
        PartyMoveToEnd(*button, rightBottomButtons);
    }
}

// The subscription is kept in _clickSubs so that OnDestroy can end it; a button wired around this
// method would need its own clean-up.
void PartyHUD::OnClick(const engine::Handle<BasicButtonWithAlarm>& button, std::function<void()> open)
{
    if (button) {
        _clickSubs.push_back(button->onClick().Subscribe([open = std::move(open)](const engine::Unit&) { open(); }));
    }
}

void PartyHUD::OnDestroy()
{
    for (engine::Disposable& click : _clickSubs) {
        click.Dispose();
    }
    _clickSubs.clear();
}

void PartyHUD::UpdateVisual()
{
    // This reads the panel's own flag, not its parents', so the caller has to set the panel's
    // visibility before calling.
    const bool visible = GetGameObject().ActiveSelf();
    const std::shared_ptr<UserStoryOfferParty> party = Offer();
    // The cast gives null both for no party and for a party of another kind. The raw pointer is
    // borrowed from party, which must outlive its use here.
    const auto* hawaii = dynamic_cast<const UserStoryOfferPartyHawaii*>(party.get());
    const bool hawaiiShown = visible && hawaii != nullptr;

    // Both flags include hawaiiShown, so a true one also means hawaii is not null. The alarm rules
    // below test the flag first and rely on that before they dereference it.
    const bool forestShown = hawaiiShown && UserStoryOfferPartyHawaii::IsForestAvailable();
    const bool submarineShown = hawaiiShown && UserStoryOfferPartyHawaii::IsSubmarineAvailable();
    PartyShowButton(battlePassBtn, visible);
    PartyShowButton(leadersBtn, visible && PartyHasRoomPlayers(party.get()));
    PartyShowButton(beautySaloonBtn, hawaiiShown && UserStoryOfferPartyHawaii::IsSaloonAvailable());
    PartyShowButton(forestBtn, forestShown);
    PartyShowButton(submarineBtn, submarineShown);

    // The forest stays quiet until its tutorial is done; after that one of the three is enough, so
    // a ready chest alone raises the alarm.
    PartyMarkButton(forestBtn, forestShown && PartyForestStartTutor::WasTutor()
            && (hawaii->Forest->CanGetFreePack() || hawaii->Forest->CanGetForFlower() || hawaii->Forest->CanGetChest()));
    PartyMarkButton(submarineBtn, submarineShown && hawaii->Submarine != nullptr
            && (hawaii->Submarine->CanGetFreeFuel() || hawaii->Submarine->CanGetFuelForMoney()));
    // Unlike the two above, this alarm does not depend on the panel being visible, so the mark is
    // already right when the button appears.
    PartyMarkButton(battlePassBtn, party != nullptr && party->BattlePass != nullptr && party->BattlePass->HasReward());
}
