#pragma once
// One racing property of an animal as a bar of segments: the top level's
// value half lit, the current one fully lit, with the property's name, its
// bonus and a plus that offers the next level.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class AnimalLevel;
class AnimalUpgraderWindow;
class BasicButton;
class UserRacingAnimal;

class AnimalPropertyProgressView : public engine::Component {
public:
    static constexpr float VISIBLE_0 = 0;
    static constexpr float VISIBLE_50 = 0.5f;
    static constexpr float VISIBLE_100 = 1;

    ~AnimalPropertyProgressView() override { _plusClick.Dispose(); }

    void Init(const std::shared_ptr<UserRacingAnimal>& animal, const AnimalLevel* level);
    void SetMaxValue(int value);
    void SetCurrentValue(int value);
    void ResetValues();
    // The segments lit by a percentage out of `segments`.
    static int LitSegments(int value, int segments);
    // A property at its top level has no next level to prepare.
    static bool HasNextLevel(const AnimalLevel* level);

    const AnimalLevel* Level() const { return _level; }
    std::vector<float> Opacities() const;

    std::vector<engine::Handle<engine::Image>> progressItems;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> value;
    engine::Handle<BasicButton> btnPlus;
    engine::Handle<AnimalUpgraderWindow> window;

private:
    // Made under hidden pages, which do not wake: Init binds first.
    void BindLayout();

    bool _bound = false;
    void Light(int value, float opacity);
    void OnPlus();

    std::shared_ptr<UserRacingAnimal> _animal;
    const AnimalLevel* _level = nullptr;
    engine::Disposable _plusClick;
};
