#pragma once
// The player's character speaking to the player: the character and a speech
// text, each placeable, with a pulsing tap prompt. A tap anywhere closes it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class DialogWindowTutor : public AbstractWindow {
public:
    // Marks "the layout's own position"; only a position's x is compared with it.
    static constexpr int DEFAULT_POS = -9999;

    struct TutorParams {
        // Carried for the callers; the window always shows the player's own character.
        std::string PersName = "PersMale";
        bool ShowPers = true;
        // Already localised.
        std::string DialogText;
        bool ShowDialog = true;
        engine::Vector2 PersPos{DEFAULT_POS, DEFAULT_POS};
        engine::Vector2 DialogPos{DEFAULT_POS, DEFAULT_POS};
        bool ShowClickText = true;
    };

    // Over the open windows; the close promise, or a resolved one when refused.
    static engine::Promise<void> Of(const TutorParams& parameters);

    void Init(const TutorParams& parameters);
    // Stops the prompt and resolves closePromise before the base close.
    void Close() override;

    engine::Handle<engine::RectTransform> Pers;
    engine::Handle<engine::Text> DialogText;
    engine::Handle<engine::Text> ClickText;
    engine::Promise<void> closePromise;
    engine::Sequence Tween;

protected:
    void OnAwake() override;

private:
    engine::Tween _tint;
};
