#pragma once
// The templates the game loads by relative path ("Windows/LevelUpScreen"), and
// the other assets shipped inside the game (pictures, clips, skeletons). Each
// feature registers the builders of its own templates in code; paths are
// case-sensitive and a path nobody registered loads as none.

#include "engine/scene/Asset.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // Registering a path again replaces its builder (and logs a warning).
    static void Register(std::string path, Template::Builder builder);
    static bool Contains(std::string_view path);
    static std::optional<Template> Load(std::string_view path);

    // Adding a path again replaces its asset (and logs a warning).
    static void Add(std::string path, Asset asset);
    // A template registered under the path (as an asset holding the Template),
    // else the asset added under it; none when there is neither.
    static Asset LoadAsset(std::string_view path);
    // Forgets every registration and every added asset (tests, reloads).
    static void Clear();
};

} // namespace engine
