#pragma once
// The achievement groups' icons, keyed by the group id written in decimal: the
// pictures of the screen's template, one child image of the table node per key.

#include "engine/scene/Handle.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class UserAchievementGroup;

class AchievementIcons {
public:
    // The stand-in tiles' kind, in one colour for every group.
    static constexpr std::string_view STAND_IN_KIND = "achievement";

    // The children of `table` that carry an image, each under its own name.
    void Bind(const engine::GameObject* table);
    // Draws the key's picture (sprite and tint) on `target`; nothing for a key the table lacks.
    void Apply(const std::string& key, engine::Image* target) const;
    void Apply(const UserAchievementGroup* group, engine::Image* target) const;
    // The key's picture; none when the table lacks it.
    const engine::Image* Get(const std::string& key) const;

private:
    std::map<std::string, engine::Handle<engine::Image>> _pictures;
};
