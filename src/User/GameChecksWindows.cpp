/*
 * Turns each kind of refusal into the screen that explains it. The checks decide and then call one
 * of these methods; the need-level, airship, story, bank and energy methods just open a window,
 * while the resources alert and the neighbour-slot box carry callbacks that tell the caller how
 * the player answered. Missing game objects are mostly met by opening less or nothing. Code
 * without a GameChecks at hand reaches the same set of windows through Current.
 */
#include "User/GameChecksWindows.h"

#include "Core/ButtonPrefab.h"
#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/Airship/AirshipNotAvailableWindow.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/NeedLevel/NeedLevelWindow.h"
#include "UI/Screens/Story/StoryNotAvailableDialogWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Friends/UserFriends.h"
#include "User/GameChecks.h"
#include "User/Map/UserMaps.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <exception>
#include <memory>
#include <string>

// The switch has no default branch, so a value outside the enumeration opens nothing. A new
// enumerator needs a case here and another in Name.
void GameChecksWindows::OpenNeedLevel(NeedLevel feature)
{
    switch (feature) {
    case NeedLevel::Teletype:
        return NeedLevelWindow::OfTeletype();
    case NeedLevel::Delivery:
        return NeedLevelWindow::OfDelivery();
    case NeedLevel::Market:
        return NeedLevelWindow::OfMarket();
    case NeedLevel::Community:
        return NeedLevelWindow::OfCommunity();
    case NeedLevel::Train:
        return NeedLevelWindow::OfTrain();
    case NeedLevel::Mine:
        return NeedLevelWindow::OfMine();
    case NeedLevel::Career:
        return NeedLevelWindow::OfCareer();
    case NeedLevel::FishStorage:
        return NeedLevelWindow::OfFishStorage();
    case NeedLevel::StoryIslands:
        return NeedLevelWindow::OfStoryIslands();
    case NeedLevel::AirShip:
        return NeedLevelWindow::OfAirShip();
    case NeedLevel::EstateSoon:
        return NeedLevelWindow::OfEstateSoon();
    case NeedLevel::Estate:
        return NeedLevelWindow::OfEstate();
    case NeedLevel::Estate2:
        return NeedLevelWindow::OfEstate2();
    case NeedLevel::HelicopterBase:
        return NeedLevelWindow::OfHelicopterBase();
    case NeedLevel::Cinema:
        return NeedLevelWindow::OfCinema();
    }
}

void GameChecksWindows::OpenAirshipNotAvailable()
{
    // Without a player or maps the window is still asked for, with a null airship.
    UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
    AirshipNotAvailableWindow::Of(maps != nullptr ? maps->Airship() : nullptr);
}

// The dialog takes no story, so the argument is ignored here; it remains in the signature for
// overriding forms that want to know which story was refused.
void GameChecksWindows::OpenStoryNotAvailable(UserStory* /*story*/) { StoryNotAvailableDialogWindow::Of().Done(); }

void GameChecksWindows::OpenBank(BankPage page)
{
    BankScreen::Of(page == BankPage::Money ? BankScreen::BankType::Money : BankScreen::BankType::Crystal, false);
}

// Does nothing while there is no player or the player has no story energy object.
void GameChecksWindows::OpenStoryEnergy()
{
    if (Game::User != nullptr && Game::User->StoryEnergy != nullptr) {
        Game::User->StoryEnergy->OpenEnergyWindow(false);
    }
}

void GameChecksWindows::OpenResourcesAlert(const std::vector<ItemCount>& missing, std::function<void()> onBuy,
    std::function<void()> onCancel, bool closeAllOthers, bool needCloseWindow)
{
    WindowsController* windows = Game::Windows();
    // onBuy is moved because it is not needed again, but onCancel is passed as a copy: the
    // fallback below may still have to call it.
    const AbstractWindow* shown = windows != nullptr ? WindowsControllerExtension::OpenResourcesAlertWindow(*windows,
                                                           missing, std::move(onBuy), onCancel, closeAllOthers, needCloseWindow)
                                                     : nullptr;
    // No window means nobody can press a button, so the cancel action runs here. Without it a
    // caller waiting for either answer, such as a pending purchase promise, would never hear back.
    if (shown == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[GameChecks] the missing-resources window did not open");
        if (onCancel) {
            onCancel();
        }
    }
}

void GameChecksWindows::OpenNotEnoughNeighbourSlots(std::function<void()> onBought)
{
    // The box is requested before the friends are looked up, so without a player it appears with
    // no buy button.
    InfoScreen* box = InfoScreen::Of("attention", "neighbours_slot_desc", true, false, true);
    UserFriends* friends = Game::User != nullptr ? Game::User->Friends.get() : nullptr;
    if (box == nullptr || friends == nullptr) {
        return;
    }
    // The price is read once, when the box opens, and put into the localized button text.
    const std::string price = Game::Localize("buy_for", {std::to_string(friends->GetAddNeighbourSlotMoney2())});
    const std::shared_ptr<Item> crystals = Game::Static != nullptr && Game::Static->Items != nullptr
        ? Game::Static->Items->Money2()
        : nullptr;
    box->AddButton(ButtonPrefab::GreenSquareButtonWithIconAndText, price, crystals,
           [friends, onBought = std::move(onBought)] {
               // The caller's action waits until the slot purchase has resolved, so it can count
               // on the purchase being done. A failed purchase is swallowed and onBought does not
               // run.
               friends->AddNeighbourSlot().Done([onBought] {
                   if (onBought) {
                       onBought();
                   }
               }, [](const std::exception_ptr&) {});
           },
           true, true)
        .FinishAddingButtons();
}

GameChecksWindows& GameChecksWindows::Current()
{
    // The fallback is created on the first call and lives until the program ends, so callers get a
    // usable reference even before Game::Checks is set. The other result belongs to the current
    // checks, so fetch it anew instead of keeping it across a change of checks.
    static GameChecksWindows withoutChecks;
    return Game::Checks != nullptr ? Game::Checks->Windows() : withoutChecks;
}

// The names are string literals, so the returned view stays valid for the whole run of the
// program.
std::string_view GameChecksWindows::Name(NeedLevel feature)
{
    switch (feature) {
    case NeedLevel::Teletype:
        return "teletype";
    case NeedLevel::Delivery:
        return "delivery";
    case NeedLevel::Market:
        return "market";
    case NeedLevel::Community:
        return "community";
    case NeedLevel::Train:
        return "train";
    case NeedLevel::Mine:
        return "mine";
    case NeedLevel::Career:
        return "career";
    case NeedLevel::FishStorage:
        return "fish storage";
    case NeedLevel::StoryIslands:
        return "story islands";
    case NeedLevel::AirShip:
        return "airship";
    case NeedLevel::EstateSoon:
        return "estate soon";
    case NeedLevel::Estate:
        return "estate";
    case NeedLevel::Estate2:
        return "second estate";
    case NeedLevel::HelicopterBase:
        return "helicopter base";
    case NeedLevel::Cinema:
        return "cinema";
    }
    return "unknown";
}
