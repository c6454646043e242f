#pragma once
// The animations of an estate's skinned objects, each a promise that resolves
// when it is over so that a group can wait for all its objects. An object
// plays its own "in" and "out" when its art has them, else the programmed
// animation of its entity (a kind and a time: fade, slide, squash); builds and
// changes chain a hide and a show; a tap steps the object's interactive state.

#include "engine/core/Promise.h"

#include <string>

class MapEstateSkinComponent;
class MapObject;

class EstateAnimHelper {
public:
    static constexpr const char* SHOW_ANIM = "in";
    static constexpr const char* HIDE_ANIM = "out";
    static constexpr float ANIM_START_DISTANCE = 25.0f;

    EstateAnimHelper() = delete;

    // The additional part's own animation at the level, else the programmed one.
    static engine::Promise<void> ShowAdditionAnim(MapEstateSkinComponent& skin, int level);
    static engine::Promise<void> HideAdditionAnim(MapEstateSkinComponent& skin, int level);
    // The programmed show plays whenever it has a time, also after the own "in".
    static engine::Promise<void> ShowStaticAnim(MapEstateSkinComponent& skin, int level);
    // The programmed hide only when the static content has no "out".
    static engine::Promise<void> HideStaticAnim(MapEstateSkinComponent& skin, int level);

    // Waits the skin's pause, hides the old level's addition, shows the new one's, then shows the new level.
    static engine::Promise<void> BuildAnim(MapEstateSkinComponent& skin, int fromLevel, int toLevel);
    // Waits the skin's pause, shows the new level's static content, then shows the new level.
    static engine::Promise<void> HalfBuildAnim(MapEstateSkinComponent& skin, int toLevel);
    static engine::Promise<void> ChangeAnim(MapEstateSkinComponent& skin, int fromLevel, int toLevel);

    // Steps the interactive state: the art's "idle-{old}-{new}" when it plays,
    // else the entity's click animation, then the new state's idle.
    static engine::Promise<void> InteractAnim(MapEstateSkinComponent& skin);

    // One of the entity's programmed kinds over `time` seconds; resolved at
    // once without content, without time or for an unknown kind.
    static engine::Promise<void> ProgramAnim(MapObject& mapObject, const std::string& animType, float time);
};
