#pragma once
// One reward cell of a pass line, free or premium: the reward's item or entity,
// its take button and glow while it can be taken, the lock of a premium cell
// without the premium pass and the check mark once taken.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class ButtonText;
class ItemCountView;
class RewardItem;
struct EntityCount;
struct ItemCount;
struct PartyPassElementGroupData;

class PartyPremiumPassElement : public engine::Component {
public:
    void Init(std::shared_ptr<PartyPassElementGroupData> data, bool isPremium);
    void UpdateVisual();
    void OnRewardTake();

    const std::shared_ptr<RewardItem>& Reward() const;
    bool IsRewardTaken() const;
    bool IsAwailable() const;
    bool IsPremiumBuyed() const;
    bool IsTakeable() const;
    ButtonText* TutorTarget() const { return button.Get(); }

    engine::Handle<ItemCountView> itemCountView;
    engine::Handle<ButtonText> button;
    engine::GameObject* pool = nullptr;
    engine::GameObject* lockImg = nullptr;
    engine::GameObject* galkaImg = nullptr;
    engine::GameObject* hintTarget = nullptr;
    engine::Handle<engine::RectTransform> entityRect;
    std::shared_ptr<PartyPassElementGroupData> groupData;
    bool isPremiumElement = false;

protected:
    void OnDestroy() override;

private:
    void UpdateImage(const std::shared_ptr<RewardItem>& reward);
    void LoadImg(const std::optional<ItemCount>& count);
    void LoadEnt(const std::optional<EntityCount>& count);
    void LoadHint(std::string name, std::string desc);
    void OnClick();
    engine::GameObject* Icon() const;
    engine::Text* Count() const;

    engine::CompositeDisposable _subscriptions;
    engine::Disposable _click;
    std::pair<std::string, std::string> _hintData;
    bool _hinted = false;
};
