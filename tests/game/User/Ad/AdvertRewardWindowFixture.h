#pragma once
// Test helper: a reward window with an advert on offer, played through the main
// scene's window stack: coins (item 1) in the catalogue, an empty inventory, a
// started network and scripted adverts that wait for the test's answer.

#include "game/Static/CatalogueFixture.h"
#include "game/UI/Screens/ScriptedAdverts.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>

namespace test {

class AdvertRewardWindowFixture : public AdvertFixture {
protected:
    static constexpr int COINS = 1;

    AdvertRewardWindowFixture() : AdvertFixture(std::make_unique<ScriptedAdverts>(), true)
    {
        const auto settings = Game::Static->Settings;
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {"1": {"id": 1, "#id": "Money1"}}})"}}));
        Game::Static->Settings = settings;
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        UseNetwork();
    }

    ScriptedAdverts& Adverts() { return static_cast<ScriptedAdverts&>(Controller()); }
    static int Coins() { return Game::User->Items->GetCount(COINS, false, 1); }

    static void Press(const AbstractWindow& window, const char* path)
    {
        engine::GameObject* node = window.GetGameObject().Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    }
};

} // namespace test
