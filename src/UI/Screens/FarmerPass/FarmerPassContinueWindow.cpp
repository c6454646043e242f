/*
 * Fills a window that offers an unfinished season for a price, and carries out the purchase. Of
 * looks the season up and opens the window, Init fills the texts and stores the price, and
 * ShowPrice ties the button to Buy. Buy hands everything to the static Pay, which either starts
 * the season through FarmerPassEnterWindow or offers to obtain the missing items and then tries
 * again. Pay works without a window, because a retry can come after this one has closed. The
 * promise returned by Of is resolved in Close.
 */
#include "UI/Screens/FarmerPass/FarmerPassContinueWindow.h"

#include "Game.h"
#include "Static/FarmerPass/FarmerPass.h"
#include "Static/FarmerPass/FarmerPassSeason.h"
#include "Static/Items/Item.h"
#include "Static/Museum/Collection.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/FarmerPass/FarmerPassEnterWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/GameChecks.h"
#include "User/Museum/UserCollection.h"
#include "User/Museum/UserMuseum.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace {

// The farmer pass's pictures in one colour.
constexpr std::string_view CONTINUE_COLLECTION_KIND = "farmer_pass";

} // namespace

engine::Promise<void> FarmerPassContinueWindow::Of(int seasonId)
{
    const auto season = Game::Static != nullptr && Game::Static->FarmerPass != nullptr
        ? Game::Static->FarmerPass->getSeasonById(seasonId)
        : nullptr;
    WindowsController* windows = Game::Windows();
    auto* window = season != nullptr && windows != nullptr
        ? windows->ScreenChange<FarmerPassContinueWindow>(false, [season](FarmerPassContinueWindow& made) { made.Init(season); })
        : nullptr;
    return window != nullptr ? window->closePromise : engine::Promise<void>::Resolved();
}

int FarmerPassContinueWindow::DaysOf(int seconds)
{
    // Rounds up by adding one second less than a day before dividing: 86400 gives 172799 / 86400 =
    // 1, 86401 gives 172800 / 86400 = 2, and a single second gives 1. Zero and negative times give
    // 0 days.
    return seconds <= 0 ? 0 : (seconds + SECONDS_PER_DAY - 1) / SECONDS_PER_DAY;
}

void FarmerPassContinueWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Title = WindowLayout::TextAt(root, "Title");
    Desc1 = WindowLayout::TextAt(root, "Desc1");
    Desc2 = WindowLayout::TextAt(root, "Desc2");
    Desc3 = WindowLayout::TextAt(root, "Desc3");
    Complete = WindowLayout::TextAt(root, "Complete");
    Prc = WindowLayout::TextAt(root, "Prc");
    BtnOk = WindowLayout::IconButtonAt(root, "BtnOk");
    CollIcon = WindowLayout::ImageAt(root, "CollIcon");
    WindowLayout::AddCloser(*this);
}

void FarmerPassContinueWindow::Init(std::shared_ptr<FarmerPassSeason> season)
{
    // The season must not be null, since the next line reads it; Of opens the window only for a
    // season it has found.
    Season = std::move(season);
    const int id = Season->Id;
    // A season without an offer id falls back to the key "offer_title_0".
    WindowLayout::SetText(Title, Utils::Localize("offer_title_" + std::to_string(Season->OfferId.value_or(0))));
    WindowLayout::SetText(Desc1, Utils::Localize("fp_continue_desc1"));
    WindowLayout::SetText(
        Desc2, Utils::Localize("fp_continue_desc2", {std::to_string(DaysOf(UserOfferFarmerPass::getSeasonContinueTime(id)))}));
    WindowLayout::SetText(
        Desc3, Utils::Localize(id == FarmerPassSeason::SPRING ? "fp_continue_desc3_2" : "fp_continue_desc3_1"));
    WindowLayout::SetText(Complete, Utils::Localize("completed_prc"));
    WindowLayout::SetText(Prc, std::to_string(UserOfferFarmerPass::getSeasonContinuePrc(id)) + "%");
    const UserMuseum* museum = Game::User != nullptr ? Game::User->UserMuseum.get() : nullptr;
    const auto collection = museum != nullptr ? museum->GetUserCollectionByID(Season->Coll) : nullptr;
    // The picture is optional: with no museum, no matching collection or no image node, the rest
    // of the window is still filled.
    if (collection != nullptr && CollIcon) {
        const std::string path = collection->getResultIcon();
        const std::string name = collection->CollectionData != nullptr ? collection->CollectionData->Name() : std::string();
        // Both handlers are empty on purpose, as nothing in the window waits for the picture and a
        // failed load needs no further step here.
        IconPlacer::LoadOrStandIn(CollIcon.Get(), path, IconStandIn::PortraitOf(CONTINUE_COLLECTION_KIND, name, path))
            .Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
    // The price is stored before ShowPrice reads it, and Buy later passes on the same value, so
    // the price shown is the one checked.
    needItem = UserOfferFarmerPass::getSeasonContinuePrice(id);
    ShowPrice();
}

void FarmerPassContinueWindow::ShowPrice()
{
    ButtonTextIcon* button = BtnOk.Get();
    if (button == nullptr) {
        return;
    }
    // Earlier handlers are dropped first, so filling the button again cannot make one tap buy
    // twice.
    button->onClick().Clear();
    engine::Handle<FarmerPassContinueWindow> self(this);
    auto buy = [self] {
        if (FarmerPassContinueWindow* window = self.Get()) {
            window->Buy();
        }
    };
    // A missing price and a count of 0 both mean free. A real price asks for a double tap, while
    // the free button below reacts to a single one.
    if (needItem && needItem->Count != 0) {
        TextFormatting::CheckAsianStringPrice(*button, *needItem, "fp_continue", true);
        button->SetOnDoubleClick(buy);
        return;
    }
    button->SetText(Utils::Localize("free_btn"));
    if (engine::Image* icon = button->Icon()) {
        icon->GetGameObject().SetActive(false);
    }
    button->onClick().Subscribe([buy](engine::Unit) { buy(); });
}

namespace {

// Compares the price's item id with those of the two currencies. Without static data neither is
// known and the answer is false.
bool ContinuePriceIsMoney(const ItemCount& price)
{
    const Items* items = Game::Static != nullptr ? Game::Static->Items.get() : nullptr;
    const auto coins = items != nullptr ? items->Money1() : nullptr;
    const auto crystals = items != nullptr ? items->Money2() : nullptr;
    return (coins != nullptr && coins->Id == price.ItemId) || (crystals != nullptr && crystals->Id == price.ItemId);
}

} // namespace

void FarmerPassContinueWindow::Buy() { Pay(Season, needItem, engine::Handle<FarmerPassContinueWindow>(this)); }

// The alert closes this window, so its purchase retries with the season and price alone.
void FarmerPassContinueWindow::Pay(const std::shared_ptr<FarmerPassSeason>& season, const std::optional<ItemCount>& price,
    const engine::Handle<FarmerPassContinueWindow>& window)
{
    const GameChecks* checks = Game::Checks.get();
    if (season == nullptr) {
        return;
    }
    // No price is passed on as null. When there is no checks object the season is started without
    // asking for the amount.
    if (checks == nullptr || checks->EnoughItems(price ? &*price : nullptr, 1, 0, true)) {
        FarmerPassEnterWindow::StartSeason(*season).Done([window](bool started) {
            // After a failed start the window stays open, so the player can tap again.
            if (!started) {
                return;
            }
            // The handle is empty on a retry from the alert; the track is opened below in either
            // case.
            if (FarmerPassContinueWindow* open = window.Get()) {
                open->Close();
            }
            UserOfferFarmerPass::onIconClick(true).Done();
        });
        return;
    }
    WindowsController* windows = Game::Windows();
    // Short of coins or crystals the check has opened the bank.
    if (!price || ContinuePriceIsMoney(*price) || windows == nullptr) {
        return;
    }
    // The callback owns a share of the season and a copy of the price, so both outlive this
    // window. The retry goes through Pay from the top and checks the amount again.
    WindowsControllerExtension::OpenResourcesAlertWindow(
        *windows, {*price}, [season, price] { Pay(season, price, engine::Handle<FarmerPassContinueWindow>()); });
}

void FarmerPassContinueWindow::Close()
{
    // The promise is resolved once only, and not while closing is forbidden, so whoever waits on
    // Of is not told of a close that was held back.
    if (CanClose.Value() && closePromise.IsPending()) {
        closePromise.Resolve();
    }
    AbstractWindow::Close();
}
