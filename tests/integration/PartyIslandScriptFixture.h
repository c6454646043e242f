#pragma once
// A started client on a party scenario, played at the test's screen size: the
// party's icon on the HUD takes the player to the party island, as a player
// goes there.

#include "integration/ScreenScriptFixture.h"

#include "integration/HudOfferIcons.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"

#include <gtest/gtest.h>

#include <string>

class PartyIslandScriptFixture : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    static constexpr int ISLAND = 3000;

    using ScreenScriptFixture::ScreenScriptFixture;

    static bool OnIsland()
    {
        const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
        return map != nullptr && map->Id() == ISLAND;
    }
    ::testing::AssertionResult ToIsland(const Screen& screen, GameInputScriptView& view)
    {
        if (::testing::AssertionResult tapped =
                Play(*screen.Host, view, "wait 1\n" + hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 2\n");
            !tapped) {
            return tapped;
        }
        return RunUntil([] { return OnIsland(); }) << " (the party's icon did not take the player to the island)";
    }
    // The first guest bubble's give button, until the server has answered the gift.
    ::testing::AssertionResult GiveFirstWish(const Screen& screen, GameInputScriptView& view)
    {
        if (::testing::AssertionResult given = Play(*screen.Host, view,
                "wait-ui PartyGuestBubbleSmall/button\nwait 1\ntap-ui PartyGuestBubbleSmall/button\n"
                "wait-ui PartyGuestBubbleBig/button\nwait 1\ntap-ui PartyGuestBubbleBig/button\n");
            !given) {
            return given;
        }
        return UntilAnswered([this] { return !Sent("story_action_subtask_end").empty(); });
    }
};
