#pragma once
// The farm's gates to the estates, taken as a player takes them: a location
// object of the sample catalogue placed on the farm and tapped, up to the
// loaded estate.

#include "integration/ScreenScriptFixture.h"

#include "integration/DevServerWire.h"

#include "GameInputScriptView.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

class EstateGateFixture : public ScreenScriptFixture {
protected:
    // The catalogue's gates: to the first estate (2000) and to the second (4000).
    static constexpr int ESTATE_GATE = 891;
    static constexpr int ESTATE2_GATE = 890;

    using ScreenScriptFixture::ScreenScriptFixture;

    // Puts `gate` on the farm's free cell that `WalkThroughTheGate` taps. The
    // first estate's gate opens only for a player of the first estate.
    static void PlaceGate(devserver_wire::Json& player, int gate)
    {
        player["maps"]["1"]["map"].push_back({GATE_OBJECT, gate, GATE_X, GATE_Y, 0});
        if (gate == ESTATE_GATE) {
            player["info"]["estate_2"] = false;
        }
    }

    // Taps the gate, with a look at the farm first, and runs until `arrived`
    // and the camera has come to rest on the estate.
    void WalkThroughTheGate(engine::EngineHost& host, GameInputScriptView& view, const std::function<bool()>& arrived)
    {
        const std::filesystem::path farm = std::filesystem::temp_directory_path() / "estate-gate-farm.png";
        const std::string tap = "tap-cell " + std::to_string(GATE_X) + " " + std::to_string(GATE_Y);
        ASSERT_TRUE(RunScript(
            host.PlayInputScript(engine::InputScript::Parse("wait 1\nscreenshot " + farm.string() + "\n" + tap + "\nwait 1\n"), view)));
        ASSERT_TRUE(RunUntil([&arrived] { return arrived() && FullyLoaded(); })) << "the gate leads to its estate";
        ASSERT_TRUE(RunScript(host.PlayInputScript(engine::InputScript::Parse("wait 2\n"), view)));
    }

private:
    static constexpr int GATE_OBJECT = 990;
    static constexpr int GATE_X = 18;
    static constexpr int GATE_Y = 66;
};
