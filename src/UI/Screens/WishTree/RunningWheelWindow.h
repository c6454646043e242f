#pragma once
// The running wheel's window: the gifts the player's level allows, on the wish
// tree's board, and the wheel above them, which runs with the animal that eats
// the chosen gift while a gift is chosen and stands empty otherwise.

#include "UI/Screens/WishTree/WishDecorGiftsWindow.h"

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
} // namespace engine
class AbstractAnimationController;
class WindowsController;

class RunningWheelWindow : public WishDecorGiftsWindow {
public:
    static constexpr const char* ANIMAL_PATH = "Entities/";
    static constexpr const char* CHICKEN_CLIP = "chiken";
    static constexpr const char* DUCK_CLIP = "duck";
    static constexpr const char* DUCK2_CLIP = "duck2";
    static constexpr const char* ANIMAL_ANIMATION = "walk";
    static constexpr engine::Vector3 ANIMAL_SCALE{3, 3, 3};
    static constexpr engine::Vector3 ITEM_CHOOSED_SCALE{0.91f, 0.92f, 1};
    static constexpr const char* WHEEL_STANDING = "st_0";
    static constexpr const char* WHEEL_RUNNING = "st_1";
    static constexpr const char* WHEEL_CHANGE = "st_0-1";
    static constexpr const char* GIFT_TEMPLATE = "Windows/RunningWheelGift";

    // Above the top window, which is minimised; resolved when the window has
    // closed, or at once when it was refused.
    static engine::Promise<void> Of(std::shared_ptr<UserWishDecor> wheel);
    static engine::Promise<void> Of(WindowsController& windows, std::shared_ptr<UserWishDecor> wheel);

    void Init(std::shared_ptr<UserWishDecor> wheel);
    // The offered boxes are read again at every fill: a restart brings other boxes.
    void FillGifts() override;
    void StartWheelRunning();
    void StopWheelRunning();
    void SetAnimal(int boxNumber);
    void RemoveAnimal();
    std::string GetAnimalClipName(int boxNumber) const;

    engine::Handle<engine::Image> itemTemplate;
    engine::Handle<AbstractAnimationController> wheelController;
    engine::Handle<engine::RectTransform> animalContainer;

    AbstractAnimationController* CurrentAnimal() const { return _currentAnimal.Get(); }

protected:
    void OnAwake() override;
    const Boxes& OfferedBoxes() const override { return _boxes; }
    engine::RectTransform* GiftTemplate() const override;
    engine::RectTransform* MakeGiftView(engine::GameObject& board) override;
    void ShowBox(engine::RectTransform& view, const WishDecorBox& box) override;
    std::string RestartTimeParameter(std::int64_t seconds) const override;
    void OnChoiceRead() override;
    void OnGiftChosen(int index) override;
    void OnGiftTakenBack() override;
    bool Touches(const engine::RectTransform& gift, const engine::RectTransform& area) const override;
    std::optional<engine::Vector3> GiftScale(bool chosen) const override;

private:
    void ShowWheel();
    // The decor's boxes whose gift the player's level allows, in the decor's order.
    Boxes AllowedBoxes() const;
    // Plays the change once, then `loop` looped; nothing when `loop` plays already.
    void ChangeWheel(const std::string& loop);
    void PlayWheel(const std::string& loop);

    std::optional<engine::Template> _itemTemplateSource;
    Boxes _boxes;
    std::string _lastLoadedAnimal;
    engine::Handle<AbstractAnimationController> _currentAnimal;
};
