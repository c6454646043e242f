#pragma once
// Shows the parts of a fruit tree for its level and phase: the trunk of its
// size, and its leaves with flowers or fruit, or the dry leaves of a withered
// tree. A repeat of what is shown changes nothing.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SpriteRenderer.h"

class TreeAnimationController : public engine::Component {
public:
    // Leaves only, leaves with flowers, leaves with fruit.
    static constexpr int PHASE1 = 1;
    static constexpr int PHASE2 = 2;
    static constexpr int PHASE3 = 3;
    static constexpr int UNKNOWN_PHASE = -1;
    static constexpr int UNKNOWN_LEVEL_ID = -1;

    // Set on the template: the tree at its three sizes, their leaves, fruit
    // and flowers, and the dry leaves of the third size.
    engine::Handle<engine::GameObject> st1;
    engine::Handle<engine::GameObject> st2;
    engine::Handle<engine::GameObject> st3;
    engine::Handle<engine::GameObject> leaves1;
    engine::Handle<engine::GameObject> fruit1;
    engine::Handle<engine::GameObject> flower1;
    engine::Handle<engine::GameObject> leaves2;
    engine::Handle<engine::GameObject> fruit2;
    engine::Handle<engine::GameObject> flower2;
    engine::Handle<engine::GameObject> leaves3;
    engine::Handle<engine::GameObject> fruit3;
    engine::Handle<engine::GameObject> flower3;
    engine::Handle<engine::GameObject> leaves4;
    // For the tree's board; this class does not use it.
    engine::Handle<engine::SpriteRenderer> boardIcon;

    // Levels 4 and 6 show the withered third size; other levels no parts.
    void ShowStage(int levelId);
    // Level 1 shows the first size, 2 the second, 3 and 5 the third, in the phase.
    void ShowStage(int levelId, int phase);

private:
    struct Size {
        const engine::Handle<engine::GameObject>& Trunk;
        const engine::Handle<engine::GameObject>& Leaves;
        const engine::Handle<engine::GameObject>& Flower;
        const engine::Handle<engine::GameObject>& Fruit;
    };

    void ShowSize(const Size& size, int phase, bool hasDryLeaves);
    void ShowTrunk(const engine::Handle<engine::GameObject>& trunk);
    static void Show(const engine::Handle<engine::GameObject>& part, bool visible);

    int _currentLevelId = UNKNOWN_LEVEL_ID;
    int _currentPhase = UNKNOWN_PHASE;
};
