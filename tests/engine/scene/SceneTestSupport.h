#pragma once
// Shared pieces of the scene tests: a fixture that starts every test from an
// empty scene, a frame driver, and a component that records its hooks.

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SortingLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace scenetest {

using HookLog = std::vector<std::string>;

// Appends "<object>.<hook>" to a shared log for every hook it receives.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::shared_ptr<HookLog> log, bool logFrames = false) : _log(std::move(log)), _logFrames(logFrames) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { NoteFrame("Update"); }
    void LateUpdate() override { NoteFrame("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { _log->push_back(Name() + "." + hook); }
    void NoteFrame(const char* hook)
    {
        if (_logFrames) {
            Note(hook);
        }
    }

    std::shared_ptr<HookLog> _log;
    bool _logFrames;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { StartOver(); }
    void TearDown() override { StartOver(); }

    static void StartOver()
    {
        engine::SceneManager::Reset();
        engine::Resources::Clear();
    }

    static void RunFrame()
    {
        engine::SceneManager::FixedUpdate();
        engine::SceneManager::Update();
        engine::SceneManager::LateUpdate();
        engine::SceneManager::EndOfFrame();
    }

    // Takes the recorded hooks and empties the log.
    HookLog TakeLog()
    {
        HookLog taken = std::move(*Log);
        Log->clear();
        return taken;
    }

    std::shared_ptr<HookLog> Log = std::make_shared<HookLog>();
};

// A scene test with the sorting layers "Default", "Map" and "Top".
class LayeredSceneTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        engine::SortingLayer::Define({"Default", "Map", "Top"});
    }
    void TearDown() override
    {
        engine::SortingLayer::Define({});
        SceneTest::TearDown();
    }
};

} // namespace scenetest
