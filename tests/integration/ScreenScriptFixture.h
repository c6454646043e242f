#pragma once
// A started client that a test plays through input scripts, as a player taps
// it: the script's steps, the window a step opened, the tutorial text and the
// dialogue phrase shown and what reached the server.

#include "integration/GameStartFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"
#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A screen size a layout is checked at, named "1280x720" in a test's name.
struct ScreenSize {
    int Width;
    int Height;

    static std::string Name(const ::testing::TestParamInfo<ScreenSize>& info)
    {
        return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
    }
    // A screenshot's file in the temporary folder, named for what it shows at this size.
    std::string Shot(const std::string& what) const
    {
        return (std::filesystem::temp_directory_path() / (what + "_" + std::to_string(Width) + "x" + std::to_string(Height) + ".png"))
            .string();
    }
};

class ScreenScriptFixture : public GameStartFixture {
protected:
    using GameStartFixture::GameStartFixture;

    // A headless screen of that size whose taps reach the gestures, with the game loaded on it.
    struct Screen {
        std::unique_ptr<engine::EngineHost> Host;
        engine::Disposable Pointer;
    };
    Screen LoadAt(ScreenSize size)
    {
        Screen screen{render_test::StartHeadlessHost(_application, size.Width, size.Height), {}};
        screen.Pointer =
            screen.Host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
        Load();
        return screen;
    }

    // The window of that kind now open; null when there is none.
    template <typename Window>
    static Window* Open()
    {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? windows->GetOpenWindow<Window>() : nullptr;
    }
    // The phrase of the dialogue window on screen, or empty.
    static std::string PhraseText()
    {
        const DialogueWindow* phrase = Open<DialogueWindow>();
        return phrase != nullptr && phrase->txtPhrase ? phrase->txtPhrase->GetText() : std::string();
    }
    // The text of the line tutorial window on screen, or empty.
    static std::string LineText()
    {
        const LineTutorWindow* line = Open<LineTutorWindow>();
        if (line == nullptr) {
            return {};
        }
        for (const auto& clip : line->Clips) {
            if (clip && clip->GetGameObject().ActiveSelf() && clip->Text) {
                return clip->Text->GetText();
            }
        }
        return {};
    }
    // The script keys that type each character into the focused field.
    static std::string Typed(const std::string& text) { return FarmScriptRun::Typed(text); }
    std::vector<engine::json::Value> Sent(const std::string& action) const { return FarmScriptRun::Sent(_server, action); }
    // The values of one settings key that the "flash" commands carried, in order.
    std::vector<int> SentSetting(const std::string& key) const
    {
        std::vector<int> values;
        for (const auto& command : Sent("flash")) {
            if (command["sett"].contains(key)) {
                values.push_back(command["sett"].value(key, -1));
            }
        }
        return values;
    }
    ::testing::AssertionResult Play(engine::EngineHost& host, GameInputScriptView& view, const std::string& script)
    {
        return RunScript(host.PlayInputScript(engine::InputScript::Parse(script), view));
    }
};
