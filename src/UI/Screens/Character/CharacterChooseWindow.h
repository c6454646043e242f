#pragma once
// The choice of the player's character and name. Least form until the social
// screens come: it keeps the character and name the player has, logs them,
// sends nothing and resolves at once.

#include "engine/core/Promise.h"

class CharacterChooseWindow {
public:
    static engine::Promise<void> Of(bool canClose, bool haveCharacter, bool needCloseBtn);
};
