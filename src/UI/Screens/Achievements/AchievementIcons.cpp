#include "UI/Screens/Achievements/AchievementIcons.h"

#include "Static/Achievements/AchievementGroup.h"
#include "UI/IconStandIn.h"
#include "User/Achievements/UserAchievementGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void AchievementIcons::Bind(const engine::GameObject* table)
{
    // Binding again starts afresh, so pictures of an earlier table do not linger.
    _pictures.clear();
    if (table == nullptr) {
        return;
    }
    for (engine::GameObject* child : table->Children()) {
        if (auto* picture = child->GetComponent<engine::Image>()) {
            _pictures[child->Name()] = picture;
        }
    }
}

void AchievementIcons::Apply(const std::string& key, engine::Image* target) const
{
    const engine::Image* picture = Get(key);
    if (target == nullptr || picture == nullptr) {
        return;
    }
    target->SetSprite(picture->GetSprite());
    target->SetColor(picture->GetColor());
}

const engine::Image* AchievementIcons::Get(const std::string& key) const
{
    const auto found = _pictures.find(key);
    return found != _pictures.end() ? found->second.Get() : nullptr;
}

void AchievementIcons::Apply(const UserAchievementGroup* group, engine::Image* target) const
{
    if (group == nullptr || group->Group == nullptr || target == nullptr) {
        return;
    }
    const std::string key = std::to_string(group->Group->Id);
    Apply(key, target);
    // A group whose picture has no art shows a tile naming the group, in the group's tint.
    if (!target->GetSprite()) {
        target->SetSprite(IconStandIn::SpriteOf(STAND_IN_KIND, group->Name(), key));
    }
}
