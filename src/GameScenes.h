#pragma once
// The client's two scenes. "Start" holds the start-up object, which makes the
// game; "Main" is the scene the loading chain loads, with the window and panel
// hosts the game picks up. Both carry the main canvas with the UI's event
// system and the shared templates, from which the preloader is made. The map
// scenes ("Map_1_1"…) are the JSON descriptions in the read-only data folder's
// "Scenes", each named after its file.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

class GameServices;

class GameScenes {
public:
    GameScenes() = delete;

    static constexpr std::string_view START = "Start";
    static constexpr std::string_view MAIN = "Main";
    static constexpr std::string_view SCENES_FOLDER = "Scenes";

    // The game of "Start" is made with `services`.
    static void Register(std::shared_ptr<GameServices> services);
    static void RegisterMapScenes(const std::filesystem::path& folder);
    // The game's own file "Main" needs (the HUD's template) when it is damaged:
    // asked before "Main" replaces the loading screen, which then names it.
    static std::optional<std::filesystem::path> DamagedMainSceneFile();
};
