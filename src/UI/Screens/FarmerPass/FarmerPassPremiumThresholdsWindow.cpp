/*
 * Decides whether to offer the premium thresholds and turns the window's two buttons into
 * operations on the pass. Of checks the current pass and gives back either nothing or the close
 * promise of the window it opened, which Init has filled from that pass. Buying goes through
 * FarmerPassPremiumWindow and opens the thresholds only once the purchase succeeds, while
 * discarding opens them at once and then moves on to the season entry. Both paths end in Close,
 * which settles the promise that the caller of Of may be waiting on.
 */
#include "UI/Screens/FarmerPass/FarmerPassPremiumThresholdsWindow.h"

#include "Game.h"
#include "Static/FarmerPass/FarmerPassSeason.h"
#include "Static/Museum/Collection.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/FarmerPass/FarmerPassEnterWindow.h"
#include "UI/Screens/FarmerPass/FarmerPassPremiumWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Map/UserMaps.h"
#include "User/Museum/UserMuseum.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace {

// The farmer pass's pictures in one colour.
constexpr std::string_view THRESHOLDS_KIND = "farmer_pass";

// The last prize of a finished pass went to a zoo attraction the player has not built.
bool LastPrizeAwaitsItsAttraction(const UserOfferFarmerPass& pass)
{
    if (!pass.completed || pass.LastOpenedThreshold == nullptr || !pass.LastOpenedThreshold->isPrizeForZoo()) {
        return false;
    }
    const UserData* user = Game::User.get();
    const auto collection = pass.Season != nullptr ? pass.Season->getCollection() : nullptr;
    // A gap anywhere in the data, be it the user, the museum, the season or the user's collection,
    // leaves this null and makes the answer false, so missing data never holds the offer back.
    const auto owned = user != nullptr && user->UserMuseum != nullptr && collection != nullptr
        ? user->UserMuseum->GetUserCollectionByID(collection->Id)
        : nullptr;
    // A non-null owned implies a non-null user, which is why user->Maps is read here without a
    // test of its own.
    return owned != nullptr && user->Maps != nullptr && !user->Maps->isAttractionCollectionBuild(*owned);
}

} // namespace

std::optional<engine::Promise<void>> FarmerPassPremiumThresholdsWindow::Of()
{
    const auto pass = UserOfferFarmerPass::getOfferFarmerPass();
    if (pass == nullptr || pass->IsPremiumBought() || pass->getBankItem() == nullptr) {
        return std::nullopt;
    }
    // Tested last, because it changes the pass: the reset must not happen when one of the plain
    // refusals above already applies.
    if (LastPrizeAwaitsItsAttraction(*pass)) {
        pass->resetOpenedLastThreshold();
        return std::nullopt;
    }
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr
        ? windows->ScreenChange<FarmerPassPremiumThresholdsWindow>(false, [](FarmerPassPremiumThresholdsWindow& made) { made.Init(); })
        : nullptr;
    // Without a window there is no promise to hand out, so this counts as not opened and the
    // caller does not wait.
    if (window == nullptr) {
        return std::nullopt;
    }
    return window->closePromise;
}

void FarmerPassPremiumThresholdsWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    Desc = WindowLayout::TextAt(root, "Desc");
    Icons = {WindowLayout::ImageAt(root, "Icon0"), WindowLayout::ImageAt(root, "Icon1"), WindowLayout::ImageAt(root, "Icon2")};
    BtnOk = WindowLayout::IconButtonAt(root, "BtnOk");
    BtnCancel = WindowLayout::ButtonAt(root, "BtnCancel");
    WindowLayout::AddCloser(*this);
}

void FarmerPassPremiumThresholdsWindow::Init()
{
    offer = UserOfferFarmerPass::getOfferFarmerPass();
    // The season number goes into both the title key and the decor picture: season 3 gives
    // offer_title_3 and decor_season3, and a missing pass or season gives 0 in both.
    const int season = offer != nullptr && offer->Season != nullptr ? offer->Season->Id : 0;
    WindowLayout::SetText(Title, Game::Localize("fp_close_title"));
    WindowLayout::SetText(Desc, Game::Localize("window_fp3_1", {Game::Localize("offer_title_" + std::to_string(season))}));
    if (ButtonTextIcon* buy = BtnOk.Get()) {
        buy->SetText(Game::Localize("buy"));
        // Cleared before subscribing so that a second Init leaves one handler on the button
        // instead of two; the discard button below follows the same rule.
        buy->onClick().Clear();
        buy->onClick().Subscribe([this](engine::Unit) { onBuyClick(); });
    }
    if (ButtonText* discard = BtnCancel.Get()) {
        discard->SetText(Game::Localize("discard"));
        discard->onClick().Clear();
        discard->onClick().Subscribe([this](engine::Unit) { onDiscard(); });
    }
    const std::string pictures[] = {"img/fp/chest_items", "img/fp/premium_decors/decor_season" + std::to_string(season), "img/fp/money_grate"};
    // What each premium threshold holds: goods, the season's decor, coins; the
    // coins have a name of their own, so they never read as a free chest of the track.
    const std::string names[] = {
        Game::Localize("fp_chest_2_title"), Game::Localize("fp_season_decor_title"), Game::Localize("fp_coin_crate_title")};
    // Icons, pictures and names are matched by index, so the three arrays must keep the same
    // length and order.
    for (std::size_t i = 0; i < Icons.size(); ++i) {
        if (Icons[i]) {
            IconPlacer::LoadOrStandIn(Icons[i].Get(), pictures[i], IconStandIn::PortraitOf(THRESHOLDS_KIND, names[i], pictures[i])).Done();
        }
    }
}

void FarmerPassPremiumThresholdsWindow::onBuyClick()
{
    // The premium window's promise resolves when it closes, bought or not, and this window then
    // closes too. The purchase action captures nothing from this window, so it can still run
    // afterwards; the handle covers the case where the window went first.
    engine::Handle<FarmerPassPremiumThresholdsWindow> self(this);
    FarmerPassPremiumWindow::Of([] { UserOfferFarmerPass::OpenAndDropAllCurrentThresholds(false).Done(); }).Done([self] {
        if (FarmerPassPremiumThresholdsWindow* window = self.Get()) {
            window->Close();
        }
    });
}

void FarmerPassPremiumThresholdsWindow::onDiscard()
{
    // With no pass there is nothing to claim, so the window just closes and the season entry is
    // not opened.
    if (offer == nullptr) {
        Close();
        return;
    }
    engine::Handle<FarmerPassPremiumThresholdsWindow> self(this);
    offer->openAllThresholds(true).Done([self](const UserOfferFarmerPass::ClaimedAll&) {
        if (FarmerPassPremiumThresholdsWindow* window = self.Get()) {
            window->Close();
        }
        // Outside the handle check on purpose: the season entry opens after the claim even if this
        // window is already gone.
        FarmerPassEnterWindow::Of().Done();
    });
}

void FarmerPassPremiumThresholdsWindow::Close()
{
    // Close can be reached from the closer, the buttons and the callbacks above, so the promise is
    // resolved only while still pending.
    if (closePromise.IsPending()) {
        closePromise.Resolve();
    }
    AbstractWindow::Close();
}
