#pragma once
// The experience counter: "experience/needed" of the current level, a progress
// slider that never moves back within a level, and the level number. It rises
// onto the HUD's top layer while experience flies to it, without locking buttons.

#include "UI/HUD/Money1Display.h"

#include "engine/core/Tween.h"

namespace engine {
class Slider;
} // namespace engine

class ExpDisplay : public Money1Display {
public:
    static constexpr float SLIDER_DURATION = 0.2f;
    static constexpr float SLIDER_DELAY = 0.5f;

    engine::Handle<engine::Text> level;
    engine::Handle<engine::Slider> slider;

    std::shared_ptr<Item> MainItem() const override;

protected:
    void Init() override;
    void OnValue(int value) override;
    void OnDropStart(const ItemCount& itemCount) override;
    void OnDropFinish(const ItemCount& itemCount) override;
    void OnDestroy() override;

private:
    void UpdateLevel();
    void MoveTo(engine::GameObject* parent);

    engine::Tween sliderTween;
    int lastLevel = -1;
    engine::Disposable _userUpdated;
    engine::Handle<engine::GameObject> _contentParent;
};
