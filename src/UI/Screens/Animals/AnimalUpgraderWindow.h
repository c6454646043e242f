#pragma once
// The racing animals one at a time in a carousel of figures, with the
// current animal's racing properties: buy the animal, prepare and start the
// upgrade of one property, follow it, cancel it or finish it for crystals.
// Opened in choose mode it also returns the bought animal the player picks.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class AnimalLevel;
class AnimalPrepareContentView;
class AnimalPropertiesContentView;
class AnimalUpgradeContentView;
class AnimalView;
class BasicButton;
class UserRacingAnimal;
class WindowsController;

class AnimalUpgraderWindow : public AbstractWindow {
public:
    static std::optional<engine::Promise<std::shared_ptr<UserRacingAnimal>>> Of(bool forChoose);
    static std::optional<engine::Promise<std::shared_ptr<UserRacingAnimal>>> Of(WindowsController& windows, bool forChoose);
    static void SetNeedAnimalId(int val) { LastAnimalIndex = val; }
    // The animals' indices the figures show from `first` on, wrapping round.
    static std::vector<int> FigureIndices(int first, int figures, int animals);

    ~AnimalUpgraderWindow() override { _clicks.Dispose(); }

    std::optional<engine::Promise<std::shared_ptr<UserRacingAnimal>>> Init(bool forChoose);
    void ShowProperties();
    void ShowPrepare(const AnimalLevel& level);
    void OnChoose();
    void Browse(int step);
    std::string ClassName() const override { return "AnimalUpgraderWindow"; }

    bool ForChoose() const { return ChoosePromise.has_value(); }
    const std::vector<engine::Handle<AnimalView>>& Figures() const { return animals; }

    static inline int LastAnimalIndex = 1;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> animalName;
    std::vector<engine::Handle<AnimalView>> animals;
    engine::Handle<BasicButton> btnLeft;
    engine::Handle<BasicButton> btnRight;
    engine::Handle<AnimalPropertiesContentView> propertiesContent;
    engine::Handle<AnimalPrepareContentView> prepareContent;
    engine::Handle<AnimalUpgradeContentView> upgradeContent;
    std::vector<engine::Handle<engine::GameObject>> AllContens;
    int CurrentAnimalIndex = 0;
    std::shared_ptr<UserRacingAnimal> CurrentAnimal;
    std::optional<engine::Promise<std::shared_ptr<UserRacingAnimal>>> ChoosePromise;

protected:
    void OnAwake() override;

private:
    void DrawAnimals();
    void HideAllPages();
    static const std::vector<std::shared_ptr<UserRacingAnimal>>* AllAnimals();

    engine::CompositeDisposable _clicks;
};
