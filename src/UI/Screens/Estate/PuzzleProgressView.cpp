/*
 * Works out which picture-paid skin of an estate comes next and shows it as progress, as a reward
 * to take or as complete. Init stores the bubble and calls UpdateState, which gathers the levels
 * with SkinsOf, picks one with ChooseNextSkin, names the state with StateFor and then fills the
 * texts, picture, slider and button. SetState and the two button flags all end in
 * OnButtonShowUpdated, which decides whether the take button and its tutor hand are visible. Awake
 * has to bind the nodes before Init, since Init subscribes to the take button only if it is bound.
 */
#include "UI/Screens/Estate/PuzzleProgressView.h"

#include "Estate/EstateGroupBubble.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/PuzzleItem.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Estate/PuzzlePictureView.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace {

// Pieces count on the farm.
constexpr int PUZZLE_AREA = 1;

// The first puzzle item among the level's inputs stands for its picture; later ones are ignored.
// Null when the level has no inputs or none of them is a puzzle.
std::shared_ptr<PuzzleItem> PuzzleProgressViewPictureOf(const EntityEstateLevel& level)
{
    if (!level.InItems) {
        return nullptr;
    }
    for (const ItemCount& entry : *level.InItems) {
        if (auto puzzle = std::dynamic_pointer_cast<PuzzleItem>(entry.GetItem())) {
            return puzzle;
        }
    }
    return nullptr;
}

// Counts as 0 while there is no user or no item store, so the picture then reads as not started.
int PuzzleProgressViewOwned(const PuzzleItem& puzzle)
{
    return Game::User != nullptr && Game::User->Items != nullptr ? Game::User->Items->GetCount(puzzle.Id, false, PUZZLE_AREA) : 0;
}

} // namespace

// Each returned record has a non-null Level and Puzzle, because null levels and levels without a
// puzzle are dropped; ChooseNextSkin and UpdateState dereference both without checking. Reward is
// the first output item and may be empty. With null `levels` no skin counts as bought.
std::vector<PuzzleProgressView::NextSkinRecord> PuzzleProgressView::SkinsOf(
    const EntityEstate& entity, const UserMapLevelsComponent* levels, int objectId)
{
    std::vector<NextSkinRecord> skins;
    for (const auto& [id, level] : entity.Levels) {
        if (level == nullptr) {
            continue;
        }
        NextSkinRecord skin;
        skin.Level = level;
        skin.IsBought = levels != nullptr && levels->IsBoughtLevel(objectId, level->Id);
        skin.Puzzle = PuzzleProgressViewPictureOf(*level);
        if (level->OutItems && !level->OutItems->empty()) {
            skin.Reward = level->OutItems->front();
        }
        if (skin.Puzzle != nullptr) {
            skins.push_back(std::move(skin));
        }
    }
    return skins;
}

// Compares level Ids, while the numbers shown to the player are list positions. With Ids 2, 3, 5
// and only 2 bought, the next level is 3: Index 1, CurrentLevel 2, MaxLevel 5, NextNumber 2,
// MaxNumber 3. With 5 bought nothing lies above, so 5 itself is chosen and CurrentLevel equals
// MaxLevel. A skipped lower level is not offered: with only 3 bought the choice is 5, not 2.
std::optional<PuzzleProgressView::NextSkinChoice> PuzzleProgressView::ChooseNextSkin(
    const std::vector<NextSkinRecord>& skins, int minEntityLevel)
{
    if (skins.empty()) {
        return std::nullopt;
    }
    int maxLevel = skins.front().Level->Id;
    int minLevel = maxLevel;
    int maxBought = 0;
    bool anyBought = false;
    for (const NextSkinRecord& skin : skins) {
        maxLevel = std::max(maxLevel, skin.Level->Id);
        minLevel = std::min(minLevel, skin.Level->Id);
        if (skin.IsBought) {
            // The first bought Id is taken as it is, so the starting 0 does not enter the
            // comparison.
            maxBought = anyBought ? std::max(maxBought, skin.Level->Id) : skin.Level->Id;
            anyBought = true;
        }
    }
    int nextLevel = minLevel;
    if (anyBought) {
        bool above = false;
        for (const NextSkinRecord& skin : skins) {
            // `!above` lets the first candidate replace the starting minLevel. That value is never
            // larger than a candidate, so a plain smaller-than test would keep it and offer the
            // lowest level again.
            if (skin.Level->Id > maxBought && (!above || skin.Level->Id < nextLevel)) {
                nextLevel = skin.Level->Id;
                above = true;
            }
        }
        if (!above) {
            nextLevel = maxLevel;
        }
    }
    // Ids may have gaps, so the position is searched for rather than computed. Both Ids passed in
    // come from `skins` and are found; if two entries share an Id, the earlier one counts.
    const auto positionOf = [&skins](int levelId) {
        for (std::size_t i = 0; i < skins.size(); ++i) {
            if (skins[i].Level->Id == levelId) {
                return static_cast<int>(i);
            }
        }
        return 0;
    };
    NextSkinChoice choice;
    choice.Index = positionOf(nextLevel);
    choice.CurrentLevel = anyBought ? maxBought : minEntityLevel;
    choice.MaxLevel = maxLevel;
    choice.NextNumber = choice.Index + 1;
    choice.MaxNumber = positionOf(maxLevel) + 1;
    return choice;
}

// An incomplete picture means Progress whatever was bought. With a complete one, CurrentLevel 2 of
// MaxLevel 5 gives TakeReward, and 5 of 5 gives Complete.
PuzzlePictureViewEnum PuzzleProgressView::StateFor(bool pictureComplete, const NextSkinChoice& choice)
{
    if (!pictureComplete) {
        return PuzzlePictureViewEnum::Progress;
    }
    return choice.CurrentLevel == choice.MaxLevel ? PuzzlePictureViewEnum::Complete : PuzzlePictureViewEnum::TakeReward;
}

void PuzzleProgressView::Awake()
{
    engine::GameObject& root = GetGameObject();
    _title = WindowLayout::TextAt(root, "_title");
    _cupText = WindowLayout::TextAt(root, "_cupText");
    _progressText = WindowLayout::TextAt(root, "_progressText");
    if (engine::GameObject* picture = WindowLayout::Node(root, "_puzzlePictureView")) {
        // A component already on the node is reused; one is added only when the layout has none.
        _puzzlePictureView = picture->GetComponent<PuzzlePictureView>();
        if (!_puzzlePictureView) {
            _puzzlePictureView = &picture->AddComponent<PuzzlePictureView>();
        }
    }
    _takeBtn = WindowLayout::IconButtonAt(root, "_takeBtn");
    _tutorHandPosition = WindowLayout::Node(root, "_tutorHandPosition");
    if (engine::GameObject* slider = WindowLayout::Node(root, "_slider")) {
        _slider = slider->GetComponent<engine::Slider>();
        if (!_slider) {
            _slider = &slider->AddComponent<engine::Slider>();
            // Only a slider created here needs its fill bound by hand; one found on the node keeps
            // its own setup.
            engine::GameObject* fill = slider->Find("fill");
            _slider->SetFillRect(fill != nullptr ? fill->GetComponent<engine::RectTransform>() : nullptr);
        }
    }
    _puzzleBtn = WindowLayout::BasicButtonAt(root, "_puzzleBtn");
    _cupBtn = WindowLayout::BasicButtonAt(root, "_cupBtn");
}

// Can be called again to show another bubble. The flag and the bubble are set before UpdateState
// because it reads both, the flag by way of OnButtonShowUpdated.
void PuzzleProgressView::Init(EstateGroupBubble* groupBubble)
{
    _canShowRewardBtn = true;
    _groupBubble = groupBubble;
    UpdateState();
    ButtonTextIcon* take = _takeBtn.Get();
    if (take == nullptr || _takeBound) {
        return;
    }
    // One handler for the view's life; it reads the bubble and skin shown at the tap.
    _takeBound = true;
    // The handler holds a handle instead of `this`, so a tap after the view is gone ends at the
    // null check.
    const engine::Handle<PuzzleProgressView> self(this);
    take->onClick().Subscribe([self](engine::Unit) {
        PuzzleProgressView* view = self.Get();
        if (view == nullptr) {
            return;
        }
        view->RemoveTutorHand();
        // Looked up at the tap, so OnClickTakeReward may be assigned or replaced after Init. The
        // level passed is null when no skin is chosen.
        if (view->OnClickTakeReward) {
            view->OnClickTakeReward(view->_takeBtn.Get(), view->_groupBubble,
                view->_nextSkin ? view->_nextSkin->Level : nullptr);
        }
    });
}

// Walks from the bubble to its map object and on to the map, and keeps the component once found.
// If a link is missing the result is null and the next call tries again; SkinsOf accepts the null.
UserMapLevelsComponent* PuzzleProgressView::MapLevelsComponent()
{
    if (_mapLevelsComponent == nullptr && _groupBubble != nullptr) {
        MapObjectEstateBubbleComponent* bubble = _groupBubble->Bubble();
        UserMapObjectEstate* object = bubble != nullptr ? bubble->EstateUserMapObject() : nullptr;
        if (object != nullptr && object->UserMap != nullptr) {
            _mapLevelsComponent = object->UserMap->GetUserMapComponent<UserMapLevelsComponent>();
        }
    }
    return _mapLevelsComponent;
}

void PuzzleProgressView::UpdateState()
{
    // Cleared first, so the early returns below leave no skin from an earlier bubble for the tap
    // handler or NextSkin to hand out.
    _nextSkin.reset();
    MapObjectEstateBubbleComponent* bubble = _groupBubble != nullptr ? _groupBubble->Bubble() : nullptr;
    UserMapObjectEstate* object = bubble != nullptr ? bubble->EstateUserMapObject() : nullptr;
    const auto* entity = object != nullptr ? dynamic_cast<const EntityEstate*>(object->Entity.get()) : nullptr;
    if (entity == nullptr) {
        SetState(PuzzlePictureViewEnum::None);
        return;
    }
    const std::vector<NextSkinRecord> skins = SkinsOf(*entity, MapLevelsComponent(), object->Id);
    const std::optional<NextSkinChoice> choice = ChooseNextSkin(skins, entity->MinEntityLevel);
    if (!choice) {
        GameLogger::error("No puzzles for " + entity->ModelName());
        SetState(PuzzlePictureViewEnum::None);
        return;
    }
    // Copied out of the local list, so the record and the items it shares stay alive after this
    // method returns.
    _nextSkin = skins[choice->Index];
    const PuzzleItem& puzzle = *_nextSkin->Puzzle;
    const int owned = PuzzleProgressViewOwned(puzzle);
    const PuzzlePictureViewEnum state = StateFor(owned >= puzzle.NeedItemCount().Count, *choice);
    SetState(state);
    if (PuzzlePictureView* picture = _puzzlePictureView.Get()) {
        picture->InitPuzzles(puzzle, owned);
    }
    if (state == PuzzlePictureViewEnum::Progress) {
        // The slider is visible only in Progress, so it is filled only here. The returned wait
        // matters to callers that chain on it; nothing here follows it.
        SetSlider(owned, puzzle.PuzzlesInPicture, 0.5f).Done();
        WindowLayout::SetText(_cupText, _nextSkin->Reward ? std::to_string(_nextSkin->Reward->Count) : std::string());
    }
    ShowRewardPictures();
    std::string title = _nextSkin->Level->Name();
    // A skin named Oak that is second of three reads "Oak", then "2/3" on a new line. A complete
    // picture shows the name alone.
    if (state != PuzzlePictureViewEnum::Complete) {
        title += "\n" + std::to_string(choice->NextNumber) + "/" + std::to_string(choice->MaxNumber);
    }
    WindowLayout::SetText(_title, std::move(title));
    if (ButtonTextIcon* take = _takeBtn.Get()) {
        if (_nextSkin->Reward) {
            take->SetText(Utils::Localize("take_it") + " " + std::to_string(_nextSkin->Reward->Count));
        } else {
            GameLogger::error("No Reward for " + _nextSkin->Level->NameKey());
            // SetState above may just have switched the button on, so hiding it has to come after
            // that call.
            take->GetGameObject().SetActive(false);
        }
    }
}

// Dereferences _nextSkin unchecked, so it may run only once UpdateState has chosen a skin. Without
// a reward item the pictures stay as they were.
void PuzzleProgressView::ShowRewardPictures()
{
    // The cup and the take button wear what the picture pays, so their counts say of what.
    const std::shared_ptr<Item> item = _nextSkin->Reward ? _nextSkin->Reward->GetItem() : nullptr;
    if (item == nullptr) {
        return;
    }
    BasicButton* cup = _cupBtn.Get();
    ButtonTextIcon* take = _takeBtn.Get();
    for (engine::Image* picture : {cup != nullptr ? cup->GetGameObject().GetComponent<engine::Image>() : nullptr,
             take != nullptr ? take->Icon() : nullptr}) {
        if (picture != nullptr) {
            // A failed load is swallowed: the picture is decoration and the rest of the view does
            // not wait for it.
            IconPlacer::LoadItemImage(picture, *item).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        }
    }
}

// _state is stored first because OnButtonShowUpdated reads it. None also deactivates the whole
// object, and any other state activates it again.
void PuzzleProgressView::SetState(PuzzlePictureViewEnum state)
{
    _state = state;
    OnButtonShowUpdated();
    WindowLayout::SetActive(_slider ? &_slider->GetGameObject() : nullptr, state == PuzzlePictureViewEnum::Progress);
    if (PuzzlePictureView* picture = _puzzlePictureView.Get()) {
        picture->SetState(state);
    }
    GetGameObject().SetActive(state != PuzzlePictureViewEnum::None);
}

void PuzzleProgressView::SetNeedTutorHand(bool value)
{
    _needTutorHand = value;
    OnButtonShowUpdated();
}

void PuzzleProgressView::SetCanShowRewardBtn(bool value)
{
    _canShowRewardBtn = value;
    OnButtonShowUpdated();
}

// The one place that weighs the flags against the state: the button needs both the permission and
// TakeReward, and the hand needs the button as well as its own flag. Every other case hides both,
// so the setters can be called in any order.
void PuzzleProgressView::OnButtonShowUpdated()
{
    ButtonTextIcon* take = _takeBtn.Get();
    if (_canShowRewardBtn && _state == PuzzlePictureViewEnum::TakeReward) {
        WindowLayout::SetActive(take != nullptr ? &take->GetGameObject() : nullptr, true);
        if (_needTutorHand) {
            AddTutorHand();
        } else {
            RemoveTutorHand();
        }
        return;
    }
    RemoveTutorHand();
    WindowLayout::SetActive(take != nullptr ? &take->GetGameObject() : nullptr, false);
}

void PuzzleProgressView::AddTutorHand()
{
    // Drops the earlier hand first, so repeated updates do not pile up hands.
    RemoveTutorHand();
    _tutorHand = TutorHand::CreateHandUI(_tutorHandPosition ? &_tutorHandPosition->GetTransform() : nullptr, 0.0f);
}

// The hand comes through a promise and may not exist yet. Destroying it in the completion handler
// covers both cases: a hand already there, and one that arrives after removal was asked for.
// Resetting the stored promise makes a second call do nothing.
void PuzzleProgressView::RemoveTutorHand()
{
    if (!_tutorHand) {
        return;
    }
    _tutorHand->Done(
        [](const engine::Handle<TutorHand>& hand) {
            if (hand) {
                engine::Object::Destroy(&hand->GetGameObject());
            }
        },
        [](const std::exception_ptr&) {});
    _tutorHand.reset();
}

// The text changes at once while the bar glides: 3 of 9 moves it to about 0.33. A `need` of 0
// skips the tween and so the division by zero. The returned promise is a plain wait of
// animDuration, so it runs its time even when there is no slider.
engine::Promise<void> PuzzleProgressView::SetSlider(int collected, int need, float animDuration)
{
    WindowLayout::SetText(_progressText, std::to_string(collected) + "/" + std::to_string(need));
    if (engine::Slider* slider = _slider.Get(); slider != nullptr && need > 0) {
        const engine::Handle<engine::Slider> moved(slider);
        engine::Tween::To([moved] { return moved ? moved->Value() : 0.0f; },
            [moved](float value) {
                if (moved) {
                    moved->SetValue(value);
                }
            },
            static_cast<float>(collected) / static_cast<float>(need), animDuration)
            .SetEase(engine::Ease::Linear)
            .SetLink(LifeToken());
    }
    return Utils::Wait(animDuration);
}

PuzzleProgressView& PuzzleProgressView::SetOnCupClick(std::function<void()> onClick)
{
    if (BasicButton* cup = _cupBtn.Get()) {
        cup->onClick().Subscribe([onClick = std::move(onClick)](engine::Unit) {
            if (onClick) {
                onClick();
            }
        });
    }
    return *this;
}

// The picture and the separate button both run the same action. The picture gets a copy first,
// because the button's handler then moves `onClick` away.
PuzzleProgressView& PuzzleProgressView::SetOnPuzzleClick(std::function<void()> onClick)
{
    if (PuzzlePictureView* picture = _puzzlePictureView.Get()) {
        picture->SetOnClickPuzzles(onClick);
    }
    if (BasicButton* button = _puzzleBtn.Get()) {
        button->onClick().Subscribe([onClick = std::move(onClick)](engine::Unit) {
            if (onClick) {
                onClick();
            }
        });
    }
    return *this;
}
