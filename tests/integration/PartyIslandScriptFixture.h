#pragma once
// A started client on a party scenario, played on a headless screen: the
// party's icon on the HUD takes the player to the party island, as a player
// goes there, and the test's scripts play on that screen.

#include "integration/ScreenScriptFixture.h"

#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"

#include <gtest/gtest.h>

#include <string>

class PartyIslandScriptFixture : public ScreenScriptFixture {
protected:
    static constexpr int ISLAND = 3000;

    using ScreenScriptFixture::ScreenScriptFixture;
    using ScreenScriptFixture::Play;

    static bool OnIsland()
    {
        const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
        return map != nullptr && map->Id() == ISLAND;
    }
    ::testing::AssertionResult Play(const std::string& script) { return Play(*_screen.Host, _view, script); }
    // The game loaded on a screen of that size, then the party's icon tapped, until the island is the map.
    ::testing::AssertionResult ToIslandAt(ScreenSize size)
    {
        _screen = LoadAt(size);
        if (HasFatalFailure()) {
            return ::testing::AssertionFailure() << "the game did not load";
        }
        if (::testing::AssertionResult tapped = Play("wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 2\n");
            !tapped) {
            return tapped;
        }
        return RunUntil([] { return OnIsland(); }) << " (the party's icon did not take the player to the island)";
    }
    // The first guest bubble's give button, until the server has answered the gift.
    ::testing::AssertionResult GiveFirstWish()
    {
        if (::testing::AssertionResult given = Play("wait-ui PartyGuestBubbleSmall/button\nwait 1\ntap-ui PartyGuestBubbleSmall/button\n"
                                                    "wait-ui PartyGuestBubbleBig/button\nwait 1\ntap-ui PartyGuestBubbleBig/button\n");
            !given) {
            return given;
        }
        return UntilAnswered([this] { return !Sent("story_action_subtask_end").empty(); });
    }

    Screen _screen;
    GameInputScriptView _view;
};
