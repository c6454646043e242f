#pragma once
// The racing animal upgrader's page that offers one property's next level:
// its value, how long the upgrade takes and what it costs.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Text;
} // namespace engine
class AnimalLevel;
class AnimalPropertyProgressView;
class AnimalUpgraderWindow;
class ButtonText;
class ButtonTextIcon;
class UserRacingAnimal;

class AnimalPrepareContentView : public engine::Component {
public:
    ~AnimalPrepareContentView() override { _clicks.Dispose(); }

    void Bind(AnimalUpgraderWindow& owner);
    void Init(const std::shared_ptr<UserRacingAnimal>& animal, const AnimalLevel& level);
    void OnUpgradeClick();

    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> nextValue;
    engine::Handle<engine::Text> time;
    engine::Handle<AnimalPropertyProgressView> progressView;
    engine::Handle<ButtonText> btnBack;
    engine::Handle<ButtonTextIcon> btnUpgrade;
    engine::Handle<AnimalUpgraderWindow> window;

private:
    std::shared_ptr<UserRacingAnimal> _animal;
    const AnimalLevel* _level = nullptr;
    engine::CompositeDisposable _clicks;
};
