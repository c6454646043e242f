/*
 * Runs the party's version of the submarine game, from building its patterns to the return to the
 * lobby. Init builds the patterns, spread over frames when they run long, and then starts the base
 * controller. During the run AddToCollected counts items into _items, which the exit window, the
 * final report and the end window all receive. A crash leads through AfterCrash to the end window,
 * whose confirmation calls OnEndConfirm. The submarine and its catalogue are reached through
 * _partyWin, so that pointer must be set before anything else.
 */
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameController.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/SubmarineGameItemType.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "Static/Party/PartySubmarineGameConfig.h"
#include "UI/ControlElements/Loader.h"
#include "UI/Screens/InfoScreenExtensions.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPattern.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarinePatternCreator.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameIngredient.h"
#include "UI/Screens/Party/Submarine/PartySubmarineEndGameWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineExitGameWindow.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "Utils/Utils.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float SHOW_LOADER_AFTER = 0.2f;

// The frame budget of work spread over frames.
bool LastFrameTookTheBudget()
{
    // Unscaled time keeps the measure true when the game's time scale is changed. At a target of
    // 20 frames per second, a frame of 0.05 seconds or more would use up the budget.
    return engine::Time::UnscaledDeltaTime() >= 1.0f / static_cast<float>(Game::LOAD_MAP_TARGET_FPS);
}

using PresetStep = std::function<void()>;

// Runs the steps from `index` on, waiting a frame after a step whenever the last frame took the budget.
engine::Promise<void> RunPresetSteps(std::shared_ptr<std::vector<PresetStep>> steps, std::size_t index,
    engine::Handle<PartySubmarineGameController> owner)
{
    while (index < steps->size()) {
        // Frames may pass between steps, so the owner is checked before each one. If it is gone,
        // the rest is dropped and the promise still resolves, not fails.
        if (!owner) {
            return engine::Promise<void>::Resolved();
        }
        (*steps)[index++]();
        if (LastFrameTookTheBudget() && index < steps->size()) {
            // The index has already moved past the step just run, so the next call goes on with
            // the following one.
            return Utils::NextFrame().Then([steps, index, owner] { return RunPresetSteps(steps, index, owner); });
        }
    }
    return engine::Promise<void>::Resolved();
}

SubmarinePatternCreator::PresetRecord PresetRecordOf(const ServerSubmarinePatterns::Pattern& layout)
{
    SubmarinePatternCreator::PresetRecord record;
    for (const auto& [key, places] : layout) {
        std::vector<SubmarinePatternCreator::Pair> pairs;
        for (const auto& place : places) {
            // A place needs two numbers; a shorter one is dropped and further numbers are ignored,
            // so {4, 7, 9} becomes the pair 4, 7. A key that loses all its places is still
            // recorded, with an empty list.
            if (place.size() >= 2) {
                pairs.push_back({place[0], place[1]});
            }
        }
        record.emplace_back(key, std::move(pairs));
    }
    return record;
}

bool Lists(const std::vector<std::int32_t>& ids, std::int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

engine::Promise<void> PartySubmarineGameController::Init(SubmarineGameWindow& submarineGameWindow,
    std::shared_ptr<SubmarineGameMap> submarineGameMap, std::shared_ptr<SubmarineGameConfig> config,
    std::shared_ptr<const engine::SkeletonData> skeletonDataAsset)
{
    // Set first because CreatePresets finds the catalogue through it. A window of another kind
    // leaves it null, and then no pattern is built.
    _partyWin = dynamic_cast<PartySubmarineGameWindow*>(&submarineGameWindow);
    if (SubmarineGamePlayer* figure = _gameView != nullptr ? _gameView->Player() : nullptr) {
        figure->LoadSkeleton(std::move(skeletonDataAsset), "default", "idle");
    }
    // Without a map the base Init is not run, although the promise resolves, so a resolved promise
    // does not prove that the game has started.
    if (submarineGameMap == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const engine::Handle<PartySubmarineGameController> self(this);
    const engine::Handle<SubmarineGameWindow> window(&submarineGameWindow);
    // The base Init waits until the pattern lists are filled. The controller or the window may go
    // during that wait, so both are held by handle and checked, while the map and the config are
    // kept alive by their shared pointers.
    return CreatePresets(*submarineGameMap).Then([self, window, submarineGameMap, config] {
        if (self && window) {
            self->SubmarineGameController::Init(*window, submarineGameMap, config);
        }
    });
}

engine::Promise<void> PartySubmarineGameController::CreatePresets(SubmarineGameMap& submarineGameMap)
{
    auto steps = std::make_shared<std::vector<PresetStep>>();
    const engine::Handle<PartySubmarineGameController> self(this);
    const auto catalogue = Static();
    // The old patterns go before new ones are queued, so a repeated call does not add to lists
    // that are already full.
    DestroyPatterns();
    const auto build = [self, catalogue](std::int32_t id, const ServerSubmarinePatterns::Pattern& layout, bool bottom) {
        // Calling build does no work yet; it returns a step for RunPresetSteps. The step keeps its
        // own copy of the layout and a shared pointer to the catalogue, because it may run some
        // frames later.
        return [self, catalogue, id, layout, bottom] {
            SubmarinePatternCreator* creator = catalogue != nullptr ? catalogue->PatternCreator() : nullptr;
            if (!self || creator == nullptr || self->_templateContainer == nullptr) {
                return;
            }
            try {
                SubmarineGameItemsPattern& pattern = creator->BuildPresetFromData(id, PresetRecordOf(layout), *self->_templateContainer);
                pattern.GetGameObject().SetName(
                    (bottom ? "submarine_game_bottom_pattern_" : "submarine_game_pattern_") + std::to_string(id));
                (bottom ? self->_bottomGamePatterns : self->_gamePatterns).push_back(&pattern);
            } catch (const std::invalid_argument&) {
                // A preset the creator cannot build is left out.
            }
        };
    };
    if (catalogue != nullptr) {
        for (const auto& [id, layout] : catalogue->PresetsData) {
            // Only presets the map uses are built, and one named in both the start and the cycle
            // list is built once. The patterns follow the catalogue's order, not the map's.
            if (Lists(submarineGameMap.StartPatterns(), id) || Lists(submarineGameMap.CyclePatterns(), id)) {
                steps->push_back(build(id, layout, false));
            }
        }
        for (const auto& [id, layout] : catalogue->BottomPresetsData) {
            if (Lists(submarineGameMap.BottomPatterns(), id)) {
                steps->push_back(build(id, layout, true));
            }
        }
    }
    // The one wait the other way round: after a short frame the building starts on the next.
    if (!LastFrameTookTheBudget()) {
        return Utils::NextFrame().Then([steps, self] { return RunPresetSteps(steps, 0, self); });
    }
    return RunPresetSteps(steps, 0, self);
}

void PartySubmarineGameController::DestroyPatterns()
{
    for (auto* list : {&_gamePatterns, &_bottomGamePatterns}) {
        for (SubmarineGameItemsPattern* pattern : *list) {
            if (pattern != nullptr) {
                // The whole game object is destroyed, not just the component, and the list is then
                // cleared so that no pointer to a destroyed pattern stays behind.
                engine::Object::Destroy(&pattern->GetGameObject());
            }
        }
        list->clear();
    }
}

void PartySubmarineGameController::AddToCollected(SubmarineGameItem& item)
{
    SubmarineGameController::AddToCollected(item);
    const std::string type = item.ItemType();
    if (SubmarineGameItemType::IsFlow(type)) {
        OnFlowCollect();
    }
    std::shared_ptr<Item> collected;
    // An ingredient carries its own item; for other types the catalogue gives the item. Where
    // neither yields one, _items stays unchanged, though the base class has still handled the
    // pickup.
    if (auto* ingredient = dynamic_cast<PartySubmarineGameIngredient*>(&item)) {
        collected = ingredient->CarriedItem();
    } else if (const auto catalogue = Static()) {
        collected = catalogue->GetGameItemByType(type);
    }
    if (collected != nullptr) {
        _items[collected->Id] += 1;
    }
}

void PartySubmarineGameController::OnFlowCollect()
{
    const PartySubmarineGameConfig* config = PartyConfig();
    if (IsCrashing() || config == nullptr) {
        return;
    }
    // The running tween writes the same speed, so it must stop before the jump or it would
    // overwrite the boost.
    _speedTween.Kill();
    // FlowBoost is a percentage of the current speed. With a boost of 150 and a ScrollSpeed of 10,
    // the speed jumps from 10 to 15 and eases back to 10 over FlowTime. A second pickup at 12
    // jumps to 18, so boosts build on each other.
    _curScrollSpeed *= config->FlowBoost / 100.0f;
    _speedTween = engine::Tween::To([this] { return _curScrollSpeed; }, [this](float speed) { _curScrollSpeed = speed; },
        config->ScrollSpeed, config->FlowTime)
                      .SetLink(LifeToken());
}

ItemCount PartySubmarineGameController::GetItemCount(const Item& item) const
{
    const auto found = _items.find(item.Id);
    return ItemCount(item.Id, found != _items.end() ? found->second : 0);
}

void PartySubmarineGameController::RemoveCoins()
{
    // Only the middle patterns are searched; the bottom ones are left as they are.
    for (SubmarineGameItemsPattern* pattern : _gamePatterns) {
        if (pattern == nullptr) {
            continue;
        }
        // The loop walks a copy of the list, since OnItemRemove may change the pattern's own while
        // it runs.
        const std::vector<SubmarineGameItem*> items = pattern->GetItems();
        for (SubmarineGameItem* item : items) {
            if (item != nullptr && SubmarineGameItemType::IsCoin(item->ItemType())) {
                // The pattern lets go of the coin before the object is destroyed, so it is not
                // left with a pointer to it.
                pattern->OnItemRemove(*item);
                engine::Object::Destroy(&item->GetGameObject());
            }
        }
    }
}

void PartySubmarineGameController::OpenExitWindow(std::function<void()> onExit, std::function<void()> onCancel)
{
    if (UserPartySubmarine* submarine = Submarine()) {
        PartySubmarineExitGameWindow::Of(*submarine, _items, CurDistanceMeters(), std::move(onExit), std::move(onCancel));
    } else if (onCancel) {
        // With no submarine there is no window to ask the player, so the request counts as
        // cancelled and the caller still gets an answer.
        onCancel();
    }
}

void PartySubmarineGameController::AfterCrash()
{
    UserPartySubmarine* submarine = Submarine();
    if (submarine == nullptr) {
        return;
    }
    engine::json::OrderedMap<std::string, std::int32_t> generated;
    if (_gameView != nullptr && _gameView->ItemsContainer() != nullptr) {
        for (const auto& [type, count] : _gameView->ItemsContainer()->GeneratedObjects) {
            generated.insert_or_assign(type, count);
        }
    }
    // Read once, so the report and the end window show the same distance even though the reply
    // comes later.
    const int distance = CurDistanceMeters();
    engine::Promise<void> sent = submarine->MapEnd(
        distance, _curBattery, _tapCount, true, _items, generated, _usedMiddlePatterns, _usedBottomPatterns);
    if (Loader* loader = Game::Loader()) {
        loader->ShowByPromise(sent, SHOW_LOADER_AFTER, true);
    }
    const engine::Handle<PartySubmarineGameController> self(this);
    // The end window opens only after the report has gone through, and only if the controller
    // still exists by then.
    sent.Done([self, submarine, distance] {
        if (PartySubmarineGameController* controller = self.Get()) {
            PartySubmarineEndGameWindow::Of(*submarine, controller->_items, distance, false, [self] {
                if (PartySubmarineGameController* owner = self.Get()) {
                    owner->OnEndConfirm();
                }
            });
        }
    });
}

void PartySubmarineGameController::OnEndConfirm()
{
    // Both pointers are fetched before the window is closed, because they are reached through
    // _partyWin.
    UserStoryOfferPartyHawaii* party = _partyWin != nullptr ? _partyWin->Party : nullptr;
    UserPartySubmarine* submarine = Submarine();
    if (_partyWin != nullptr) {
        _partyWin->SetCanClose(true);
        _partyWin->Close();
    }
    DestroyPatterns();
    // The end window, which the player cannot close, goes even when no lobby opens.
    const auto dropAndHide = [] {
        if (PartySubmarineEndGameWindow* window = PartySubmarineEndGameWindow::Instance.Get()) {
            window->DropAndHide();
        }
    };
    // The lobby is opened only while the party's main timer holds; otherwise hiding the end window
    // is all that is left to do.
    if (party == nullptr || !party->IsMainTimer()) {
        dropAndHide();
        return;
    }
    // True as soon as the store holds anything at all, not just when it is at its limit. It is
    // worked out now so that the later callbacks need only the flag and not the submarine.
    const bool storeFull = submarine != nullptr && !submarine->Store.IsEmpty();
    PartySubmarineWindow::Of()
        .Then([storeFull, dropAndHide](PartySubmarineWindow* opened) {
            if (opened == nullptr) {
                dropAndHide();
                return;
            }
            // The end window stays up until the lobby's opening animation is over, and the lobby
            // is held by handle in case it is closed meanwhile.
            opened->OpenAnimEndPromise().Done([lobby = engine::Handle<PartySubmarineWindow>(opened), storeFull, dropAndHide] {
                if (storeFull) {
                    // Waiting a frame lets dropAndHide below run first, so the message opens after
                    // the end window has been told to go.
                    Utils::NextFrame().Done([lobby] {
                        WindowsController* windows = Game::Windows();
                        // The player may have moved on during that frame; the message and the
                        // store open only if the lobby is still the current screen.
                        if (lobby && windows != nullptr && windows->CurrentScreen.Value().Get() == lobby.Get()) {
                            InfoScreenExtensions::OpenNotEnoughSpaceInPartyStorageForSubmarine(*windows);
                            lobby->OpenStore();
                        }
                    });
                }
                dropAndHide();
            });
        })
        .Catch([dropAndHide](const std::exception_ptr&) { dropAndHide(); });
}

PartySubmarineGameConfig* PartySubmarineGameController::PartyConfig() const
{
    // Null when the config is of another kind, which callers have to check.
    return dynamic_cast<PartySubmarineGameConfig*>(Config.get());
}

UserPartySubmarine* PartySubmarineGameController::Submarine() const
{
    // Null before Init, in a window of another kind, or when the window has no party. Callers
    // treat this as nothing to do.
    return _partyWin != nullptr && _partyWin->Party != nullptr ? _partyWin->Party->Submarine.get() : nullptr;
}

std::shared_ptr<PartySubmarineStatic> PartySubmarineGameController::Static() const
{
    UserPartySubmarine* submarine = Submarine();
    return submarine != nullptr ? submarine->Static() : nullptr;
}
