#pragma once
// A started client that a test brings to the story island the way a player
// goes there (the HUD's map button, the island's pin) and then plays through
// input scripts, with the commands sent to the server from the arrival on.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Map/MapBase.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "UI/MapLoaderView.h"
#include "UI/Screens/DialogueWindow.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class StoryIslandScriptFixture : public ScreenScriptFixture {
protected:
    static constexpr int ISLAND = 101;

    using ScreenScriptFixture::ScreenScriptFixture;
    using ScreenScriptFixture::Play;

    static DialogueWindow* Phrase() { return Open<DialogueWindow>(); }
    bool WasSent(const std::string& action) const { return std::find(_sent.begin(), _sent.end(), action) != _sent.end(); }

    ::testing::AssertionResult Play(engine::EngineHost& host, const std::string& script)
    {
        return RunScript(host.PlayInputScript(engine::InputScript::Parse(script), _view));
    }

    // Loads the game and travels to the island, until its loading curtain has opened.
    void Arrive(engine::EngineHost& host)
    {
        Load();
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            _sent.push_back(operation->RequestObject()->Write().value("action", ""));
        });
        ASSERT_TRUE(Play(host, "wait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\n"));
        ASSERT_TRUE(RunUntil([] {
            return Game::Map() != nullptr && Game::Map()->Id() == ISLAND && !MapLoaderView::IsVisible().Value();
        })) << "the island shows once the loading curtain opens";
    }

    GameInputScriptView _view;
    std::vector<std::string> _sent;
    engine::Disposable _queued;
};
