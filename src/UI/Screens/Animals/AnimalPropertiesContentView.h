#pragma once
// The racing animal upgrader's properties page: a bar per property, the buy
// button while the animal is not bought and, in choose mode, the choose button.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class AnimalPropertyProgressView;
class AnimalUpgraderWindow;
class ButtonText;
class ButtonTextIcon;
class UserRacingAnimal;

class AnimalPropertiesContentView : public engine::Component {
public:
    ~AnimalPropertiesContentView() override { _clicks.Dispose(); }

    void Bind(AnimalUpgraderWindow& owner);
    void Init(const std::shared_ptr<UserRacingAnimal>& animal);
    void OnBuyClick();

    const std::shared_ptr<UserRacingAnimal>& Animal() const { return _animal; }

    std::vector<engine::Handle<AnimalPropertyProgressView>> progresses;
    engine::Handle<ButtonText> btnChoose;
    engine::Handle<ButtonTextIcon> btnBuy;
    engine::Handle<AnimalUpgraderWindow> window;

private:
    std::shared_ptr<UserRacingAnimal> _animal;
    engine::CompositeDisposable _clicks;
};
