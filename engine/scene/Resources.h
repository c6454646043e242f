#pragma once
// The templates the game loads by relative path ("Windows/LevelUpScreen"). Each
// feature registers the builders of its own templates in code; paths are
// case-sensitive and a path nobody registered loads as none.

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
    // Forgets every registration (tests, reloads).
    static void Clear();
};

} // namespace engine
