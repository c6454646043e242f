#pragma once
// One production slot of the pet in its energy window: empty, filling with
// the fed input, or full while the slot's contract rests on its timer, which
// the speed-up button skips. While the pet's skin is active it shows the
// skin's energy bonus.

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine
class ButtonTextIcon;
class Contract;
class EntityProduction;
class UserMapObjectProductionPet;
class UserMapObjectSlot;
class UserSkin;

class EnergySlotView : public engine::Component {
public:
    static constexpr float BAR_TIME = 1.5f;
    // The help hint opens beside its button, to the lower left.
    static constexpr float HINT_OFFSET_X = -120;
    static constexpr float HINT_OFFSET_Y = -60;
    // The stand-in kind of the pet's portrait.
    static constexpr const char* PET_KIND = "pet";

    // The skin type of a pet model id: the parts between the first and the last "_"; empty for fewer than three parts.
    static std::string SkinNameOf(const std::string& modelId);
    // The pet's skin of that type while it has time left; none otherwise.
    static std::shared_ptr<UserSkin> AvailableSkin(const std::string& skinName);
    // The pet's first contract; none without one.
    static std::shared_ptr<Contract> ContractOf(const UserMapObjectProductionPet* pet);

    void Init(int index, UserMapObjectProductionPet* userMapObject, std::function<void()> onBtnClick);
    void SetProgress(int value);
    void SetCapacity(int value);
    void UpdateValues();
    void UpdateProgressBar(int progress);
    void RunTimer(UserMapObjectSlot* slot);
    void OnTimer(std::int64_t timer);
    void KillTimer();
    void DrawSkin();
    void DrawPet(const EntityProduction* entity);
    void LoadHints();

    bool IsFull() const { return FillProgress >= Capacity; }
    bool IsPartFilled() const { return FillProgress >= 1 && FillProgress < Capacity; }
    ButtonTextIcon* SpeedUpBtn() const { return _speedUpBtn.Get(); }

    engine::Handle<engine::Slider> _progressBar;
    engine::Handle<engine::Text> _progressBarStatus;
    engine::Handle<engine::GameObject> _clockIcon;
    engine::Handle<ButtonTextIcon> _helpBtn;
    engine::Handle<ButtonTextIcon> _speedUpBtn;
    engine::Handle<engine::Text> _skinBonus;
    engine::Handle<engine::Image> _petPicture;
    engine::Disposable _observTimer;
    UserMapObjectProductionPet* _userMapObject = nullptr;
    int Index = 0;
    int FillProgress = 0;
    int Capacity = 0;
    int _energyCount = 0;
    std::string _energyCountString;
    std::string _skinName;
    engine::Tween _progBar;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();

    engine::Disposable _speedUpClick;
    bool _bound = false;
};
