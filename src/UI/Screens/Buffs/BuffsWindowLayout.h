#pragma once
// What the buff decision windows share: the card made in its place in the
// layout, the price button, the crystal icon, settling their answer once and
// their sounds.

#include "engine/core/Promise.h"

#include <string_view>

namespace engine {
class GameObject;
} // namespace engine
class BuffCard;
class ButtonDoubleTextIcon;
class SoundManager;
class UserBuffs;

class BuffsWindowLayout {
public:
    // A card made from its template inside the named node; null without either.
    static BuffCard* CardAt(engine::GameObject& root, std::string_view name);
    // The named node's button with text, second text ("text2") and icon.
    static ButtonDoubleTextIcon* PriceButtonAt(engine::GameObject& root, std::string_view name);
    // The button shows the crystal price.
    static void ShowPrice(ButtonDoubleTextIcon* button, std::string_view textKey, int price);
    static void ResolveOnce(engine::Promise<bool> promise, bool value);
    // The player's buffs; null before sign-in.
    static UserBuffs* Buffs();
    static void Play(void (SoundManager::*sound)());
};
