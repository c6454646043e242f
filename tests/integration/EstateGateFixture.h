#pragma once
// The farm's gates to the estates, taken as a player takes them: the gate
// that the estate scenarios put on the farm's cell 18 66 tapped, up to the
// loaded estate.

#include "integration/ScreenScriptFixture.h"

#include "GameInputScriptView.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class EstateGateFixture : public ScreenScriptFixture {
protected:
    using ScreenScriptFixture::ScreenScriptFixture;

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

    // Starts a headless 1280x720 screen whose taps reach the game's gestures,
    // loads the game and walks through the gate until `arrived`.
    engine::EngineHost& EnterThroughTheGate(const std::function<bool()>& arrived)
    {
        _host = render_test::StartHeadlessHost(_application, 1280, 720);
        _pointer = _host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
        Load();
        WalkThroughTheGate(*_host, _view, arrived);
        return *_host;
    }

    GameInputScriptView _view;

private:
    static constexpr int GATE_X = 18;
    static constexpr int GATE_Y = 66;
    std::unique_ptr<engine::EngineHost> _host;
    engine::Disposable _pointer;
};
