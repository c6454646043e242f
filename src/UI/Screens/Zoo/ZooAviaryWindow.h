#pragma once
// One animal family of the player's zoo: the family picture with its four
// members (owned ones drawn, missing ones as shadows) and one action: to the
// incubator while a young one is missing, to the book for the completion
// reward, then the countdown to the family's next daily reward. A young one
// that has just hatched is revealed here: its shadow shrinks, turns into the
// real picture and grows back with a shine.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class UserExpedition;
class ZooAnimalData;
class ZooAnimalType;

class ZooAviaryWindow : public AbstractWindow {
public:
    static constexpr std::string_view PICTURE_PATH = "img/expedition/AviaryAnimal_";
    static constexpr std::string_view BACK_PATH = "img/expedition/backs/aviary/family_background_";
    static constexpr float REVEAL_STEP_SECONDS = 0.5f;
    static constexpr float HIDDEN_SCALE = 0.01f;
    static constexpr float SHINE_SCALE = 0.6f;

    // All other windows closed first; resolved when it closes.
    static engine::Promise<void> Of(std::shared_ptr<ZooAnimalType> zooType);
    // The animal's picture (its locked one with `isLock`) into the image; one
    // without art shows the animal's name, or "?" while it is locked. None
    // for no image.
    static engine::Promise<std::optional<engine::Sprite>> LoadAnimalPicture(
        engine::Image* image, const ZooAnimalData& animal, bool isLock);

    engine::Handle<engine::Text> Title;
    engine::Handle<ButtonText> Btn;
    engine::GameObject* Animals = nullptr;
    engine::Handle<engine::Image> Back;
    engine::GameObject* TimerCont = nullptr;
    engine::Handle<engine::Text> Timer;
    engine::GameObject* shineAnimation = nullptr;

    void Init(std::shared_ptr<ZooAnimalType> type);
    void AddListeners();
    void OnTimer();
    // Reveals the new animal when it is of `type`; `loadImagePromise` is its shadow's load.
    void ShowNewAnimal(const ZooAnimalType& type, engine::GameObject& animals, std::optional<engine::Promise<void>> loadImagePromise);
    void onIncubatorClick();
    void onGetReward();

    bool CanIncubate() const { return canIncubate; }
    const std::shared_ptr<ZooAnimalType>& ZooType() const { return zooType; }
    // The loaded family picture; null until it has loaded or when it is missing.
    engine::GameObject* FamilyPicture() const { return _picture.Get(); }

protected:
    void OnAwake() override;

private:
    void SetUpButton();
    void LoadFamilyPicture();
    void DrawMembers(engine::GameObject& picture);
    bool Owns(int animalId) const;

    std::shared_ptr<ZooAnimalType> zooType;
    std::shared_ptr<UserExpedition> userExpedition;
    bool canIncubate = true;
    engine::Disposable TimerListener;
    engine::Sequence _reveal;
    engine::Handle<engine::GameObject> _picture;
};
