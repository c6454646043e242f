/*
 * Points the inherited counter at crystals: the item it counts, its two alarm checks and the bank
 * it opens are all chosen here. The static data and the player can be null, so each lookup tests
 * every pointer on its way and answers null or false when one is absent.
 */
#include "UI/HUD/Money2Display.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/BankScreen.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/Offers/UserOfferSuperMoney2.h"
#include "User/UserData.h"

std::shared_ptr<Item> Money2Display::MainItem() const
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
}

bool Money2Display::NeedShowNormalAlarm() const
{
    return Game::User != nullptr && Game::User->BankPacks != nullptr && Game::User->BankPacks->NeedAlarm(true);
}

bool Money2Display::NeedShowAdAlarm() const
{
    return Game::User != nullptr && Game::User->BankPacks != nullptr && Game::User->BankPacks->NeedAdAlarm(true);
}

void Money2Display::OpenBank() { BankScreen::Of(BankScreen::BankType::Crystal, true); }

void Money2Display::ListenToSuperOffer(bool listen) { ListenToOfferEvents<UserOfferSuperMoney2>(listen); }
