/*
 * Builds the global state the forest lobby reads, then lets a test open the window and look at the
 * result. The constructor fills the shared Game and GlobalMiniGames state, so a test first feeds a
 * room through ForestRoom, sets item counts, and then calls OpenLobby. Rooms pass through the JSON
 * reader into the shared Forest object, and sounds end up in Output, which Played searches. Game
 * keeps a raw pointer to Output, so the destructor closes the windows before it clears that
 * pointer.
 */
#pragma once
// Test helper: the forest event beside the submarine one for the scripted
// player "u42": the variant's settings (lollipop 1602, boosts 1606 and 2, no
// third boost, key 1601), a room from its players' JSON text, the window controller with
// the lobby's templates, and the sounds the lobby plays, recorded.

#include "game/Core/Controllers/SubmarineEventFixture.h"

#include "Core/Sound/SoundManager.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerForest.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowGame.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/GlobalForest.h"

#include "engine/render/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <string>

namespace test {

class ForestLobbyFixture : public SubmarineEventFixture {
protected:
    static constexpr int LOLLIPOP = 1602;
    static constexpr int BOOST_1 = 1606;
    static constexpr int KEY = 1601;

    ForestLobbyFixture()
    {
        // This static outlives a test; -1 keeps the bar value shown in an earlier test from
        // counting as the last one.
        ForestMainWindowGame::wasProgress = -1;
        const auto settings = Value::parse(R"({"link_items": {"data": {"lollipop": {"item": 1602},
            "boost_1": {"item": 1606}, "boost_2": {"item": 2}, "key_1": {"item": 1601}}}})");
        Game::Static->UpdateMiniGames("forest", "forest", "forest_settings.json", &settings);
        GlobalMiniGames::All["forest"] = Forest;
        Game::AudioOutput = &Output;
        Game::User->Settings->SetInt(UserSettings::SOUND, 1);
        // Played looks for the URL plus .wav, so each clip carries exactly that name.
        for (const char* name : {"tab_list", "forest_pb_move", "book_page_turning", "prohibited"}) {
            engine::Resources::Add(SoundManager::GetSoundUrl(name),
                engine::Asset::Of(std::make_shared<const engine::AudioClip>(
                    engine::AudioClip{SoundManager::GetSoundUrl(name) + ".wav", 0.1, name})));
        }
        engine::GameObject::Create("Sound").AddComponent<SoundManager>();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    ~ForestLobbyFixture() override
    {
        // Closing takes frames, and windows may still use sound meanwhile, so the pointers are
        // cleared only afterwards.
        Windows->CloseAllScreens();
        Frames(30);
        Game::Sound = nullptr;
        Game::AudioOutput = nullptr;
    }

    // A running room (`playLeft` < 0: counting) whose player 1 is "u42" with `me`'s extra keys.
    void ForestRoom(const std::string& me, std::int64_t playLeft = 3600, std::int64_t left = 7200,
        const std::string& others = {})
    {
        // The tail closes players, Data and the root. The text in others goes in after player 1,
        // so it may close players itself and add a further Data key, as long as it leaves one
        // object open in its place.
        const std::string text = R"({"id": "f1", "Data": {"game_type": "forest", "etm": )" + std::to_string(NOW + playLeft)
            + R"(, "ctm": )" + std::to_string(NOW + left) + R"(, "players": {"1": {"user": {"info": {"uid": "u42"}})"
            + (me.empty() ? "" : ", " + me) + "}" + others + "}}}";
        const auto record = engine::json::FromText<ServerForest>(text);
        ASSERT_TRUE(record.has_value()) << text;
        Forest->Update(&*record);
    }

    // Null when no lobby is open after the five frames.
    ForestMainWindow* OpenLobby(int tab)
    {
        Windows->ScreenChangeAsync<ForestMainWindow>(false, [tab](ForestMainWindow& lobby) { return lobby.Init(tab); }, true, false)
            .Done();
        Frames(5);
        return ForestMainWindow::Instance.Get();
    }

    // Counts since the fixture was built, not since the last opening.
    int Played(const std::string& name) const
    {
        return static_cast<int>(std::ranges::count_if(Output.Record(),
            [&name](const auto& clip) { return clip.Clip == SoundManager::GetSoundUrl(name) + ".wav"; }));
    }

    // A missing part counts as not shown, and only the node's own flag is asked, not its parents'.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }

    std::shared_ptr<GlobalForest> Forest = std::make_shared<GlobalForest>();
    WindowsController* Windows = nullptr;
    engine::NullAudio Output;
};

} // namespace test
