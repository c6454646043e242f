/*
 * Builds a complete in-memory game in the fixture's constructor and hands tests small helpers to
 * drive it. Tests set state with Hold and Apply, let frames run with Seconds, then read the
 * outcome from Held, Actions and the Banks counter. The globals in Game and GameTime are shared by
 * all of this, so the destructor has to undo what points back into the fixture. Commands are
 * recorded only from the end of the setup on, so a test starts with an empty list.
 */
#pragma once
// The beauty salon's screens over a started game: a Hawaii party with a 2 × 2
// salon whose max kind is 3 (its tile shows 8), the move item and the coupons in the
// catalogue, a shop selling moves for crystals and for an advert, the advert
// stand-in the test answers, a bank the test counts, and the commands queued.

#include "game/UI/Screens/ScriptedAdverts.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/Offers/Party/BeautySaloon.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"
#include "User/UserSettings.h"

#include "engine/core/Disposable.h"
#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

// Counts the banks a check opens and declines every offer to buy what is missing.
class SalonBanks : public GameChecksWindows {
public:
    void OpenBank(BankPage /*page*/) override { ++*Banks; }
    // Declining happens inside the call, so a purchase that is short has already been cancelled
    // when this returns. The callback is called unconditionally and must not be empty.
    void OpenResourcesAlert(const std::vector<ItemCount>& /*missing*/, std::function<void()> /*onBuy*/,
        std::function<void()> onCancel, bool /*closeAllOthers*/, bool /*needCloseWindow*/) override
    {
        onCancel();
    }
    // Shared, so the fixture can still read the count after the object itself has gone to
    // GameChecks.
    std::shared_ptr<int> Banks = std::make_shared<int>(0);
};

class BeautySalonFixture : public AdvertFixture {
protected:
    // Waits in the tests are absolute times built on this: "tm" 1700000090 ends 90 seconds after
    // it.
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr int OFFER = 1551;
    static constexpr int MOVE = 1900;
    static constexpr int COUPON = 90;
    // Must match the advert_id of shop lot 1616, or readying this point would not concern that
    // lot.
    static constexpr int ADVERT = 33;

    BeautySalonFixture() : AdvertFixture(std::make_unique<ScriptedAdverts>(), true)
    {
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "90": {"id": 90, "#id": "party_coupon", "type": "party"},
                "1900": {"id": 1900, "#id": "party_bs_step", "type": "party_saloon"}}})"}}));
        Game::User->RegisterData = std::make_shared<UserRegisterData>();
        Game::User->RegisterData->Uid = "u1";
        Game::User->Init();
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Settings->SetInt("party_bs_tut", 1);
        SetLevel(7);
        // The clock reads the member at every call, so a test moves time by assigning Now and then
        // calling SetDirty.
        GameTime::SetDeviceClock([this] { return Now; });
        GameTime::SetDirty();
        Game::User->Shop = std::make_shared<UserShop>();
        // Lot 1615 gives 5 moves for 3 of item 2; lot 1616 gives 3 moves for an advert.
        auto shop = engine::json::FromText<UserShop::Section>(R"({
            "1615": {"id": 1615, "item": 1900, "cnt": 5, "it_in": [{"id": 2, "cnt": 3}]},
            "1616": {"id": 1616, "item": 1900, "cnt": 3, "advert_id": 33}})");
        // A fatal ASSERT cannot be used in a constructor, since it returns from the function.
        EXPECT_TRUE(shop.has_value());
        Game::User->Shop->Update(&*shop);
        auto banks = std::make_shared<SalonBanks>();
        Banks = banks->Banks;
        Game::Checks = std::make_shared<GameChecks>(banks);
        Hawaii->TimeEnd = NOW + 86'400;
        Hawaii->Static = std::make_shared<PartyStaticData>();
        // Kinds 1, 2 and 3 pay 1, 2 and 5 coupons, so a board of 1, 0, 0, 2 is worth 3. The 20
        // start moves are what a finished game gives back.
        Hawaii->Static->LoadWithCrc(*AnswerPart({{"party_beauty_saloon.json", R"({"sizex": 2, "sizey": 2, "adp_id": 33,
            "cells": {"1": {"reward": [{"id": 90, "cnt": 1}], "probability": 2},
                      "2": {"reward": [{"id": 90, "cnt": 2}], "probability": 1},
                      "3": {"reward": [{"id": 90, "cnt": 5}], "probability": 0}},
            "move": {"item": 1900}, "start_moves": 20})"}}));
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->Offers->All.push_back(Hawaii);
        UseNetwork();
        // Each operation is stored as the JSON it writes at the moment it is added.
        _commands = Manager().OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Commands.push_back(operation->RequestObject()->Write()); });
    }
    ~BeautySalonFixture() override
    {
        // The handler captures this fixture, so it has to go before Commands does.
        _commands.Dispose();
        Game::Checks.reset();
        // Drops the clock that would otherwise read Now from a destroyed fixture.
        GameTime::Reset();
    }

    BeautySaloon& Saloon() { return *Hawaii->BeautySaloon; }
    void Apply(const std::string& section)
    {
        const auto value = engine::json::Value::parse(section);
        Saloon().Update(&value);
    }
    static void Hold(std::map<int, int> counts) { Game::User->Items->Update(&counts, 1); }
    static int Held(int item) { return Game::User->Items->Get(item, 1); }
    // Rounds to the nearest frame, so a quotient just under a whole number does not lose one. Now
    // stays where it is.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    // A command without an action gives an empty string, so it still shows up in an exact
    // comparison.
    std::vector<std::string> Actions() const
    {
        std::vector<std::string> actions;
        for (const auto& command : Commands) {
            actions.push_back(command.value("action", ""));
        }
        return actions;
    }
    // The unchecked cast holds because the constructor passed a ScriptedAdverts to the base.
    ScriptedAdverts& Adverts() { return static_cast<ScriptedAdverts&>(Controller()); }

    std::int64_t Now = NOW;
    std::shared_ptr<UserStoryOfferPartyHawaii> Hawaii = std::make_shared<UserStoryOfferPartyHawaii>(OFFER);
    std::shared_ptr<int> Banks;
    std::vector<engine::json::Value> Commands;

private:
    engine::Disposable _commands;
};

} // namespace test
