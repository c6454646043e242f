#pragma once
// The look of a skinned estate object: it shows the model of its group's
// current level, idles with the animation of its interactive state
// ("idle-0", "idle-1"… or plain "idle"), steps to the next state on a tap,
// plays level animations on its model or on the level's additional model, is
// tinted for a locked group, and blinks with a white copy of itself while its
// group asks for it.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Color.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

class MapObjectEstate;
class UserEstateSkinComponent;
class UserMapObjectEstate;

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

class MapEstateSkinComponent : public MapObjectAbstractComponent {
public:
    static constexpr float BLINK_ALPHA = 0.4f;
    static constexpr float BLINK_SECONDS = 1.0f;

    // The blinking copy of the owner's content and its sprites.
    engine::Handle<engine::GameObject> ExtraContent;
    std::vector<engine::Handle<engine::SpriteRenderer>> ExtraContentRenderers;

    // None for a model or an owner of another kind.
    UserMapObjectEstate* EstateUserMapObject() const;
    MapObjectEstate* EstateMapObject() const;
    UserEstateSkinComponent* UserSkin() const;

    void Create() override;
    bool OnClick() override;
    void Destroy() override;

    // Moves on to the next numbered idle the art has, else back to 0; the stored state.
    int SetNextInteractiveState();
    // The state's idle, or plain "idle" when the art lacks it; nothing before the content is in.
    void PlayIdleAnim();
    // The first choice (the model's own animation when staticAnimFirst, else the
    // additional model's), and the other only when the first ended at once.
    engine::Promise<void> PlayAnim(const std::string& animName, int level, bool staticAnimFirst);
    // On the model of the level (the group's current one for none), when it has the animation.
    engine::Promise<void> TryPlayStaticAnim(const std::string& animName, std::optional<int> level);
    // On the level's additional model, when that asset exists.
    engine::Promise<void> TryPlayAdditionAnim(const std::string& animName, int level);
    // The group's current level for none.
    void SetContentToLevel(std::optional<int> level);
    void StartBlinkingLight();
    void StopBlinkingLight();
    engine::Color GetColor(bool isLocked) const;
    // The art's animations whose names start with animName.
    std::vector<std::string> GetAnims(const std::string& animName) const;

private:
    // The additional model in place of the content while one of its animations plays, then the content again.
    engine::Promise<void> PlayAdditionAnim(const std::string& assetPath, const std::string& animName);
    engine::Promise<void> PlayOnceThroughQueue(const std::string& animName);
    std::optional<int> GroupLevel() const;
    void StartBlinking(engine::GameObject& copy);

    // Renewed by every start and stop, so a copy that comes after a stop is dropped.
    int _blinkRequest = 0;
    AliveGuard _alive;
};
