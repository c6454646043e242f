#pragma once
// A fresh main loop, scene and game object for each test, with frames stepped by
// hand, and a record of what the engine log received.

#include "Game.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class LogRecord {
public:
    LogRecord()
        : _sink(engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            _lines.emplace_back(level, std::string(text));
        }))
    {
    }
    ~LogRecord() { engine::Log::RemoveSink(_sink); }
    LogRecord(const LogRecord&) = delete;
    LogRecord& operator=(const LogRecord&) = delete;

    const std::vector<std::pair<engine::LogLevel, std::string>>& Lines() const { return _lines; }
    std::vector<std::string> Texts(engine::LogLevel level) const
    {
        std::vector<std::string> texts;
        for (const auto& [lineLevel, text] : _lines) {
            if (lineLevel == level) {
                texts.push_back(text);
            }
        }
        return texts;
    }

private:
    int _sink;
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
};

class GameLoopFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.02f;

    // Every test draws the same random sequence: chance decides pets' cells,
    // walks and sounds, and a test must not pass or fail on a lucky draw.
    static constexpr unsigned RANDOM_SEED = 20261228;

    GameLoopFixture()
    {
        engine::Random::Seed(RANDOM_SEED);
        engine::Time::Reset();
        // Its presses are stamped with frame numbers, which restart here: an earlier
        // test's last release would count as this test's.
        PointerInputState::Shared() = PointerInputState{};
        engine::SceneManager::Reset();
        // A stand-in template another test registered must not replace a window's layout here.
        engine::Resources::Clear();
        engine::Screen::SetSize(0, 0);
        _sceneHook = engine::SceneManager::DriveFrames(_application);
    }

    ~GameLoopFixture() override { engine::SceneManager::Reset(); }

    void Frame(float delta = FRAME) { _application.Step(delta); }
    void Frames(int count, float delta = FRAME)
    {
        for (int i = 0; i < count; ++i) {
            Frame(delta);
        }
    }

    engine::Application _application;

private:
    engine::Disposable _sceneHook;
};
