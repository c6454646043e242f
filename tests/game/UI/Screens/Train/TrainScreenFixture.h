/*
 * Sets up a started game in which the railway screens can be tested without a server or real
 * adverts. The constructor loads a small catalogue, builds the player and stops the clock; the
 * catalogue has to come first, because the player's level is looked up in it. A test then feeds a
 * train through Apply as server JSON, opens a screen or a bare layout, and reads or presses its
 * nodes by path. Time stands still until a test moves it through GameTime.
 */
#pragma once
// The ground of the railway screens: a started game with the advert stand-in
// the test answers, a window controller, a catalogue of a few goods, the
// ticket and the train chest, and a train the test fills from "tordr" texts.

#include "game/Static/CatalogueFixture.h"
#include "game/UI/Screens/ScriptedAdverts.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Orders/ServerTrainOrders.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/StaticData.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace test {

class TrainScreenFixture : public AdvertFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int EGG = 4;
    static constexpr int MILK = 5;
    static constexpr int TICKET = 50;
    static constexpr int CHEST = 51;

    TrainScreenFixture() : AdvertFixture(std::make_unique<ScriptedAdverts>(), true)
    {
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "4": {"id": 4, "#id": "Egg"},
                "5": {"id": 5, "#id": "Milk"}, "6": {"id": 6, "#id": "Wheat"}, "7": {"id": 7, "#id": "Corn"},
                "8": {"id": 8, "#id": "Carrot"}, "9": {"id": 9, "#id": "Apple"}, "10": {"id": 10, "#id": "Pear"},
                "11": {"id": 11, "#id": "Plum"}, "12": {"id": 12, "#id": "Bean"},
                "50": {"id": 50, "#id": "ticket_train_order"}, "51": {"id": 51, "#id": "train_reward_box"}}})"},
            {"levels.json", R"({"7": {"id": 7, "exp": 100, "trainorderdata": {"idle_tm": 7200, "in_it": [{"id": 2, "cnt": 20}]}}})"}}));
        Game::User->RegisterData = std::make_shared<UserRegisterData>();
        Game::User->RegisterData->Uid = "u1";
        Game::User->Init();
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        // Level 7 is the one level in the catalogue above. Its idle time of 7200 s and price of 20
        // crystals set the speed-up price: 3600 s left cost 20 * 3600 / 7200 = 10.
        Game::User->Level = Game::Static->GameLevels->Get(7);
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::UpdateFromServer(NOW);
        Windows = Game::Windows();
    }

    // The cast holds because the constructor hands the base a ScriptedAdverts; passing another
    // controller there would make it invalid.
    ScriptedAdverts& Adverts() { return static_cast<ScriptedAdverts&>(Controller()); }
    static UserTrainOrders& Train() { return *Game::User->TrainOrders; }
    // Another player, with a train of their own.
    static std::shared_ptr<UserData> Friend(const std::string& uid = "f2")
    {
        auto user = std::make_shared<UserData>();
        user->RegisterData = std::make_shared<UserRegisterData>();
        user->RegisterData->Uid = uid;
        user->Init();
        return user;
    }

    static void Apply(UserTrainOrders& train, const std::string& section)
    {
        const auto record = engine::json::FromText<ServerTrainOrders>(section);
        // A failed assertion leaves this helper only, not the test that called it, so the test
        // goes on with the train unchanged.
        ASSERT_TRUE(record.has_value()) << section;
        train.Update(&*record);
    }
    static void Give(const std::map<int, int>& counts)
    {
        for (const auto& [id, count] : counts) {
            Game::User->Items->AddItems({ItemCount(id, count)}, 1);
        }
    }
    // An advert point 46 or 47 that a ready partner serves.
    static void AdvertReady(int point) { ReadyPoint(point); }

    // A fresh copy of a window's layout with no window behaviour on it.
    static engine::GameObject& Layout(const std::string& path)
    {
        std::optional<engine::Template> layout = WindowTemplates::Load(path);
        EXPECT_TRUE(layout.has_value()) << path;
        return layout->Instantiate(nullptr);
    }
    static std::string TextAt(const engine::GameObject& root, const char* path)
    {
        engine::GameObject* node = root.Find(path);
        auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // A hidden parent makes a node count as hidden, and so does a path that finds nothing, so a
    // check for false needs the exact path.
    static bool Shown(const engine::GameObject& root, const char* path)
    {
        engine::GameObject* node = root.Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // The click is pushed straight into the button's event, with no pointer involved and no check
    // here that the button is visible.
    static void Press(const engine::GameObject& root, const char* path)
    {
        engine::GameObject* node = root.Find(path);
        ASSERT_NE(node, nullptr) << path;
        auto* button = node->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->OnClick().OnNext(engine::Unit{});
    }

    WindowsController* Windows = nullptr;
};

} // namespace test
