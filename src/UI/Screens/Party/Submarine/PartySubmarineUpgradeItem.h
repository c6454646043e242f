#pragma once
// One element of the party submarine in the lobby's main view: its picture,
// its name and a bar of its level out of its last, with a highlight while its
// upgrade panel is open.

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

class BasicButton;
class PartySubmarineElementLevel;
class SubmarineElement;

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

class PartySubmarineUpgradeItem : public engine::Component {
public:
    static constexpr float PROGRESS_DURATION = 1.0f;
    static constexpr float FILL_END_SHARE = 0.95f;

    void Init(std::shared_ptr<PartySubmarineElementLevel> level, int i);
    // Shows the level: the bar moves there over a second, or at once.
    void OnUpdate(std::shared_ptr<PartySubmarineElementLevel> level, bool instant);
    engine::Promise<void> AnimateProgress(float endValue, float duration);
    void Active(bool value);
    // The shown level is its element's last.
    bool IsMaxed() const;
    // The element's picture; without its art, a tile with the element's name.
    static void LoadElementPicture(engine::Image& picture, const SubmarineElement& element);

    // Set with the layout.
    engine::Image* image = nullptr;
    engine::Text* title = nullptr;
    engine::Slider* progress = nullptr;
    engine::Text* progressText = nullptr;
    engine::GameObject* fillEnd = nullptr;
    engine::GameObject* activeBack = nullptr;
    BasicButton* button = nullptr;

    std::shared_ptr<PartySubmarineElementLevel> ElementLevel;
    int Index = 0;

protected:
    void OnDestroy() override;

private:
    void DrawProgress();

    engine::Tween _progressTween;
};
