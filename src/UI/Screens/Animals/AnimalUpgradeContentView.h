#pragma once
// The racing animal upgrader's page of a running upgrade: its countdown and
// bar, a cancel and a finish-now for crystals.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Slider;
class Text;
} // namespace engine
class AnimalLevel;
class AnimalUpgraderWindow;
class ButtonText;
class UserRacingAnimal;

class AnimalUpgradeContentView : public engine::Component {
public:
    ~AnimalUpgradeContentView() override;

    void Bind(AnimalUpgraderWindow& owner);
    void Init(const std::shared_ptr<UserRacingAnimal>& animal);
    void Tick();

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Slider> progressBar;
    engine::Handle<ButtonText> btnBack;
    engine::Handle<ButtonText> btnSpeedUp;
    engine::Handle<AnimalUpgraderWindow> window;
    const AnimalLevel* UpgradingLevel = nullptr;

protected:
    void OnDisable() override { timerObserver.Dispose(); }

private:
    std::shared_ptr<UserRacingAnimal> _animal;
    engine::Disposable timerObserver;
    engine::CompositeDisposable _clicks;
};
