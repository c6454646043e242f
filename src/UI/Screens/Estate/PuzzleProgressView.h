#pragma once
// One half of a puzzle book spread: for one estate bubble, the next skin a
// picture pays for, with its name, its picture and progress, and its reward
// or the button that takes the skin once the picture is complete.

#include "Static/Items/ItemCount.h"
#include "UI/Screens/Estate/PuzzlePictureViewEnum.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class EntityEstate;
class EntityEstateLevel;
class EstateGroupBubble;
class PuzzleItem;
class PuzzlePictureView;
class TutorHand;
class UserMapLevelsComponent;

class PuzzleProgressView : public engine::Component {
public:
    // A skin level that a picture pays for.
    struct NextSkinRecord {
        std::shared_ptr<EntityEstateLevel> Level;
        bool IsBought = false;
        std::shared_ptr<PuzzleItem> Puzzle;
        std::optional<ItemCount> Reward;
    };
    // Which entry comes next and where it stands among the entries.
    struct NextSkinChoice {
        int Index = 0;
        int CurrentLevel = 0;
        int MaxLevel = 0;
        int NextNumber = 0;
        int MaxNumber = 0;
    };
    using TakeRewardAction = std::function<void(ButtonTextIcon*, EstateGroupBubble*, std::shared_ptr<EntityEstateLevel>)>;

    // The entity's levels that a picture pays for, in the catalogue's order.
    static std::vector<NextSkinRecord> SkinsOf(const EntityEstate& entity, const UserMapLevelsComponent* levels, int objectId);
    // The smallest level above the largest bought one (the highest when none
    // lies above it), or the smallest of all when none is bought; none for no entries.
    static std::optional<NextSkinChoice> ChooseNextSkin(const std::vector<NextSkinRecord>& skins, int minEntityLevel);
    static PuzzlePictureViewEnum StateFor(bool pictureComplete, const NextSkinChoice& choice);

    // None hides the view.
    void Init(EstateGroupBubble* groupBubble);

    PuzzlePictureViewEnum State() const { return _state; }
    void SetState(PuzzlePictureViewEnum state);
    EstateGroupBubble* GroupBubble() const { return _groupBubble; }
    const std::optional<NextSkinRecord>& NextSkin() const { return _nextSkin; }
    bool NeedTutorHand() const { return _needTutorHand; }
    void SetNeedTutorHand(bool value);
    bool CanShowRewardBtn() const { return _canShowRewardBtn; }
    void SetCanShowRewardBtn(bool value);
    TakeRewardAction OnClickTakeReward;

    // Each adds a handler and returns the view, so calls chain.
    PuzzleProgressView& SetOnCupClick(std::function<void()> onClick);
    PuzzleProgressView& SetOnPuzzleClick(std::function<void()> onClick);

    void AddTutorHand();
    void RemoveTutorHand();
    engine::Promise<void> SetSlider(int collected, int need, float animDuration);

    // Layout nodes, bound by name in Awake.
    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _cupText;
    engine::Handle<engine::Text> _progressText;
    engine::Handle<PuzzlePictureView> _puzzlePictureView;
    engine::Handle<ButtonTextIcon> _takeBtn;
    engine::Handle<engine::GameObject> _tutorHandPosition;
    engine::Handle<engine::Slider> _slider;
    engine::Handle<BasicButton> _puzzleBtn;
    engine::Handle<BasicButton> _cupBtn;

protected:
    void Awake() override;

private:
    void UpdateState();
    void ShowRewardPictures();
    void OnButtonShowUpdated();
    UserMapLevelsComponent* MapLevelsComponent();

    EstateGroupBubble* _groupBubble = nullptr;
    std::optional<NextSkinRecord> _nextSkin;
    bool _canShowRewardBtn = true;
    bool _needTutorHand = false;
    PuzzlePictureViewEnum _state = PuzzlePictureViewEnum::None;
    UserMapLevelsComponent* _mapLevelsComponent = nullptr;
    std::optional<engine::Promise<engine::Handle<TutorHand>>> _tutorHand;
    bool _takeBound = false;
};
