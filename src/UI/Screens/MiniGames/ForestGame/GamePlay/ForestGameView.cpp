/*
 * Scrolls the forest board to a column, hands over cells that leave on the left, requests more map
 * and plays boosts over the cells they hit. FocusColumn locks the board and moves the content; the
 * end of the scroll leads to OnScrollComplete, whose finish step unlocks and redraws. PlayBoost is
 * a chain: the boost's own animation, then the cell animation picked by PlayCellAnim, then the
 * effect on the cells. The scroll, request and boost callbacks reach the view through a handle and
 * test it again, since it can be destroyed while they are pending.
 */
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/Loader.h"
#include "UI/Screens/MiniGames/ForestGame/ForestTrollInfoClip.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/CombinationBuilder.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameBackContainer.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Utils/ObservableUtils.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/IForestGameData.h"
#include "User/MiniGames/IForestGameWindow.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SCROLL_TIME = 0.5f;
// Both distances are in the local units of the effects container, the space in which the mowers
// move.
constexpr float RUN_OVERSHOOT = 100;
constexpr float RUN_HIT_DISTANCE = 25;

// Opacity at fraction p of a run: it reaches 1 at p = 0.1 and stays there up to 0.7. Past that it
// starts from about 0.9 and falls evenly to 0 at the end; p = 0.85 gives 0.45.
float RunAlpha(float p)
{
    if (p > 0.7f) {
        return (1 - p) * 3;
    }
    if (p < 0.1f) {
        return std::min(1.0f, p * 10);
    }
    return 1;
}

// One lawnmower run along its list of cells, up or down from the target.
struct LawnmowerRun {
    // Cells still to be hit. A cell leaves the list as its hit animation starts, so one run never
    // hits it twice.
    std::vector<engine::Handle<ForestFieldCellView>> Cells;
    engine::Handle<engine::GameObject> Carrier;
    // Hit animations started by this run. They can outlast the run itself, so they are awaited
    // separately from Done.
    std::vector<engine::Promise<void>> Hits;
    engine::Promise<void> Done;
    float Duration = 0;
    double Started = 0;
    bool Finished = false;
};

// Starts the hit animation of the waiting cells within 25 units of the mower and drops cells that
// no longer exist. Both heights are in the effects container's space: with runY at 100, cells from
// 75 to 125 are hit. A cell that a long frame jumps over stays in the list for the finish step of
// the run.
void HitNear(LawnmowerRun& run, const std::shared_ptr<Item>& boost, engine::Transform& effects, float runY)
{
    for (auto cell = run.Cells.begin(); cell != run.Cells.end();) {
        ForestFieldCellView* view = cell->Get();
        if (view == nullptr) {
            cell = run.Cells.erase(cell);
            continue;
        }
        const float y = effects.InverseTransformPoint(view->GetTransform().Position()).y;
        if (std::fabs(y - runY) <= RUN_HIT_DISTANCE) {
            run.Hits.push_back(view->PlayAffectAnim(boost));
            cell = run.Cells.erase(cell);
        } else {
            ++cell;
        }
    }
}

} // namespace

// Null until Init has set the game, and whenever the game has no current forest, so callers test
// the result.
IForestGameData* ForestGameView::Data() const { return ForestGame != nullptr ? ForestGame->CurrentForest : nullptr; }

engine::Promise<void> ForestGameView::Init(::ForestGame* game)
{
    ForestGame = game;
    return Draw();
}

engine::Promise<void> ForestGameView::Draw()
{
    if (backContainer != nullptr) {
        backContainer->Init(this);
    }
    if (scrollableContent != nullptr) {
        // The content is made wide enough for the largest number of columns the field can have;
        // its height stays as laid out.
        scrollableContent->SetSizeDelta({static_cast<float>(ForestField::MAX_COLUMNS * ForestFieldCellView::WIDTH),
            scrollableContent->SizeDelta().y});
    }
    if (trollInfoClip != nullptr && ForestGame != nullptr) {
        trollInfoClip->Init(ForestGame->Controller.get());
    }
    return gameFieldView != nullptr ? gameFieldView->Init(this) : engine::Promise<void>::Resolved();
}

engine::Vector3 ForestGameView::NullGlobalPoint() const
{
    return scrollContainer != nullptr ? scrollContainer->GetTransform().Position() : engine::Vector3{};
}

void ForestGameView::Lock() const
{
    if (Game::Locker != nullptr && Data() != nullptr) {
        Game::Locker->Lock(Data()->LockKey());
    }
}

void ForestGameView::Unlock() const
{
    if (Game::Locker != nullptr && Data() != nullptr) {
        Game::Locker->Unlock(Data()->LockKey());
    }
}

// Scrolls so that the given column becomes the last of the NUM_COLS in sight. Column NUM_COLS - 1
// or lower gives a target of 0, and column NUM_COLS gives one cell width. Pending cells are passed
// to onCellHide as they cross the left edge.
void ForestGameView::FocusColumn(int column, std::vector<ForestFieldCellView*> pending,
    std::function<void(ForestFieldCellView*)> onCellHide, bool instant)
{
    if (scrollContainer == nullptr || scrollableContent == nullptr) {
        return;
    }
    // Taken after the null checks, so an early return leaves nothing locked. The matching Unlock
    // is in the finish step of OnScrollComplete.
    Lock();
    _scrollTween.Kill();
    const float edge = NullGlobalPoint().x;
    const float target = std::max(0.0f, static_cast<float>(ForestFieldCellView::WIDTH * (column - ForestField::NUM_COLS + 1)));
    // Shared because step is copied into both tween callbacks: a cell removed by one is gone for
    // the other, so it is handed over once. Handles let cells destroyed during the scroll be
    // noticed and dropped.
    auto waiting = std::make_shared<std::vector<engine::Handle<ForestFieldCellView>>>();
    for (ForestFieldCellView* view : pending) {
        waiting->emplace_back(view);
    }
    const auto step = [waiting, edge, onCellHide] {
        if (waiting->empty()) {
            return;
        }
        // The cells are gathered first and reported after the walk, so a callback cannot disturb
        // the iteration.
        std::vector<ForestFieldCellView*> hidden;
        for (auto cell = waiting->begin(); cell != waiting->end();) {
            ForestFieldCellView* view = cell->Get();
            if (view == nullptr) {
                cell = waiting->erase(cell);
            } else if (view->FieldCell != nullptr && !view->FieldCell->IsQuerySended() && view->GetWorldCenter().x < edge) {
                hidden.push_back(view);
                cell = waiting->erase(cell);
            } else {
                ++cell;
            }
        }
        for (ForestFieldCellView* view : hidden) {
            if (onCellHide) {
                onCellHide(view);
            }
        }
    };
    engine::RectTransform* content = scrollableContent;
    // The instant path does the same work in one go: final position, one check for hidden cells,
    // then completion.
    if (instant) {
        content->SetAnchoredPosition({-target, content->AnchoredPosition().y});
        step();
        OnScrollComplete();
        return;
    }
    engine::Handle<ForestGameView> self(this);
    // The content moves left as the target grows, hence the negative end value. The height is read
    // afresh on each update, so only x is driven here.
    _scrollTween = engine::Tween::To([content] { return content->AnchoredPosition().x; },
        [content](float x) { content->SetAnchoredPosition({x, content->AnchoredPosition().y}); }, -target, SCROLL_TIME)
                       .SetLink(GetGameObject().LifeToken())
                       .OnUpdate(step)
                       .OnComplete([self, step] {
                           // Checked once more at the end position, for cells that crossed the
                           // edge with the last move.
                           step();
                           if (ForestGameView* view = self.Get()) {
                               view->OnScrollComplete();
                           }
                       });
}

// Asks for the next stretch of the map and refreshes the view when the answer comes. The flag lets
// one request run at a time; it stays set until finish has run.
void ForestGameView::OnScrollComplete()
{
    if (_isGeneratingMap) {
        return;
    }
    _isGeneratingMap = true;
    IForestGameData* data = Data();
    engine::Handle<ForestGameView> self(this);
    // The flag is cleared last, so a scroll that completes during these updates does not start
    // another request.
    const auto finish = [self] {
        ForestGameView* view = self.Get();
        if (view == nullptr) {
            return;
        }
        view->Unlock();
        if (view->backContainer != nullptr) {
            view->backContainer->OnUpdate();
        }
        if (view->gameFieldView != nullptr) {
            view->gameFieldView->OnUpdate();
        }
        view->_isGeneratingMap = false;
    };
    // With no data the promise is already resolved, so finish still runs and the flag does not
    // stay set.
    engine::Promise<void> map = data != nullptr ? data->TryGenerateMap([self] {
        if (ForestGameView* view = self.Get(); view != nullptr && view->gameFieldView != nullptr) {
            view->gameFieldView->InvalidateUserCellChanges();
        }
    })
                                                : engine::Promise<void>::Resolved();
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(map, 0.2f);
    }
    // A failed request frees the board as an empty answer does.
    map.Done(finish, [finish](std::exception_ptr) { finish(); });
}

// Plays a boost on a cell and then applies it. The affected cells are worked out once, before any
// animation, so the cells that are animated are the same ones that are changed. The returned
// promise settles after the effect has been applied.
engine::Promise<void> ForestGameView::PlayBoost(const std::shared_ptr<Item>& boost, ForestFieldCellView* cellView)
{
    if (cellView == nullptr || gameFieldView == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const auto affected = CombinationBuilder::GetAffectedByCombination(cellView, *gameFieldView, boost, false);
    if (Game::Sound && Data() != nullptr) {
        Game::Sound->PlayForestBoost(*Data(), boost);
    }
    // The effect comes after the animations, so the cells are kept as handles and those destroyed
    // meanwhile are skipped.
    std::vector<engine::Handle<ForestFieldCellView>> hit(affected.begin(), affected.end());
    engine::Handle<ForestFieldCellView> target(cellView);
    engine::Handle<ForestGameView> self(this);
    return cellView->PlayBoostAnim(boost)
        .Then([self, target, boost, affected] {
            ForestGameView* view = self.Get();
            // A resolved promise keeps the chain going: with the target gone the cell animation is
            // skipped, but the next step still affects the remaining cells.
            if (view == nullptr || target.Get() == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            return view->PlayCellAnim(boost, target.Get(), affected);
        })
        .Then([self, hit, boost] {
            ForestGameView* view = self.Get();
            for (const auto& handle : hit) {
                ForestFieldCellView* cell = handle.Get();
                if (cell == nullptr) {
                    continue;
                }
                cell->AffectByBoost(boost);
                // The field is told after each cell, so three live cells give three updates. The
                // cells are affected even if the view itself is gone.
                if (view != nullptr && view->gameFieldView != nullptr && view->gameFieldView->Field() != nullptr) {
                    view->gameFieldView->Field()->OnUserUpdate();
                }
            }
        });
}

engine::Promise<void> ForestGameView::PlayCellAnim(
    const std::shared_ptr<Item>& boost, ForestFieldCellView* cellView, const std::vector<ForestFieldCellView*>& affected)
{
    // Boost 1 animates just the target, boost 2 sends mowers along the cells, and boost 3 hits all
    // affected cells at once. Other numbers resolve immediately, so PlayBoost goes straight on to
    // the effect.
    switch (CombinationBuilder::BoostNumber(Data(), boost)) {
    case 1:
        return cellView->PlayAffectAnim(boost);
    case 2:
        return PlayBoost2Anim(boost, cellView, affected);
    case 3: {
        std::vector<engine::Promise<void>> hits;
        for (ForestFieldCellView* view : affected) {
            hits.push_back(view->PlayAffectAnim(boost));
        }
        return engine::Promise<void>::All(hits);
    }
    default:
        return engine::Promise<void>::Resolved();
    }
}

// Sends one mower up and one down from the target, each hitting its cells as it passes. With the
// target in row 2 and rows 0 to 4 affected, the upper run takes rows 1 and 0, the lower one rows
// 2, 3 and 4. At 0.5 seconds a cell they last 1 and 1.5 seconds.
engine::Promise<void> ForestGameView::PlayBoost2Anim(
    const std::shared_ptr<Item>& boost, ForestFieldCellView* cellView, const std::vector<ForestFieldCellView*>& affected)
{
    std::vector<ForestFieldCellView*> up;
    std::vector<ForestFieldCellView*> down;
    for (ForestFieldCellView* view : affected) {
        (view->Row < cellView->Row ? up : down).push_back(view);
    }
    // Nearest cell first in both lists, so back() is the farthest one and sets where the run ends.
    std::sort(up.begin(), up.end(), [](auto* a, auto* b) { return a->Row > b->Row; });
    std::sort(down.begin(), down.end(), [](auto* a, auto* b) { return a->Row < b->Row; });
    if (effectsContainer == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::Transform& effects = effectsContainer->GetTransform();
    const engine::Vector3 start = effects.InverseTransformPoint(cellView->GetWorldCenter());
    std::vector<engine::Promise<void>> runs;
    auto all = std::make_shared<std::vector<std::shared_ptr<LawnmowerRun>>>();
    for (const bool isUp : {true, false}) {
        const auto& list = isUp ? up : down;
        auto run = std::make_shared<LawnmowerRun>();
        all->push_back(run);
        runs.push_back(run->Done);
        for (ForestFieldCellView* view : list) {
            run->Cells.emplace_back(view);
        }
        // A side without cells resolves at once; otherwise the All below would wait for it
        // forever.
        if (list.empty()) {
            run->Done.Resolve();
            continue;
        }
        const std::string name = isUp ? "mg_forest_lavnmover_top" : "mg_forest_lavnmover_bottom";
        engine::GameObject& carrier = engine::GameObject::Create(name, &effectsContainer->GetGameObject());
        auto& rect = engine::RectTransform::Ensure(carrier);
        rect.SetSizeDelta({0, 0});
        carrier.GetTransform().SetLocalScale({0.75f, 0.75f, 0.75f});
        carrier.AddComponent<engine::CanvasGroup>().SetAlpha(1);
        carrier.GetTransform().SetLocalPosition(start);
        run->Carrier = engine::Handle<engine::GameObject>(&carrier);
        if (AssetsManager* assets = AssetsManager::Instance()) {
            assets->CreateSpineGraphic(std::string(ForestFieldCellView::ANIM_FOLDER) + name, &rect, "work", false).Done();
        }
        // The run ends 100 units beyond its last cell: 300 becomes 400 going up, and -300 becomes
        // -400 going down.
        const float lastY = effects.InverseTransformPoint(list.back()->GetWorldCenter()).y;
        const float endY = lastY + (isUp ? RUN_OVERSHOOT : -RUN_OVERSHOOT);
        run->Duration = static_cast<float>(list.size()) * BOOST_2_SPEED;
        engine::Transform* carrierTransform = &carrier.GetTransform();
        engine::CanvasGroup* group = carrier.GetComponent<engine::CanvasGroup>();
        const double begun = engine::Time::Now();
        // Closes a run whether its tween completes or is killed. Cells not reached yet get their
        // hit animation now, so a run cut short still hits the whole list.
        const auto finish = [run, boost] {
            if (run->Finished) {
                return;
            }
            // Set before the carrier is destroyed: the tween is linked to the carrier's life, so
            // destroying it can lead back here through OnKill.
            run->Finished = true;
            for (const auto& handle : run->Cells) {
                if (ForestFieldCellView* view = handle.Get()) {
                    run->Hits.push_back(view->PlayAffectAnim(boost));
                }
            }
            run->Cells.clear();
            if (engine::GameObject* object = run->Carrier.Get()) {
                engine::Object::Destroy(object);
            }
            // Resolved last, when Hits is complete, because the step after All reads that list.
            run->Done.Resolve();
        };
        engine::Tween::To([carrierTransform] { return carrierTransform->LocalPosition().y; },
            [carrierTransform](float y) {
                const engine::Vector3 at = carrierTransform->LocalPosition();
                carrierTransform->SetLocalPosition({at.x, y, at.z});
            },
            endY, run->Duration)
            .SetLink(carrier.LifeToken())
            .OnUpdate([run, boost, &effects, carrierTransform, group, begun] {
                // Progress comes from the clock, not from the mower's height, and is clamped to
                // 0..1. A run without duration counts as finished, which also avoids dividing by
                // zero.
                const float p = run->Duration > 0
                    ? std::clamp(static_cast<float>(engine::Time::Now() - begun) / run->Duration, 0.0f, 1.0f)
                    : 1.0f;
                group->SetAlpha(RunAlpha(p));
                HitNear(*run, boost, effects, carrierTransform->LocalPosition().y);
            })
            .OnComplete(finish)
            .OnKill(finish);
    }
    // Waits in two stages, since Hits fills up while the mowers move: first for both runs, then
    // for the hit animations they started.
    return engine::Promise<void>::All(runs)
        .Then([all] {
            std::vector<engine::Promise<void>> hits;
            for (const auto& run : *all) {
                hits.insert(hits.end(), run->Hits.begin(), run->Hits.end());
            }
            return engine::Promise<void>::All(hits);
        });
}

void ForestGameView::OnCellsUpdated(bool wasShift)
{
    if (gameFieldView != nullptr) {
        gameFieldView->OnCellsUpdated(wasShift);
    }
}

void ForestGameView::OnUserUpdate()
{
    if (gameFieldView != nullptr) {
        gameFieldView->OnUserUpdate();
    }
}

void ForestGameView::OnTrollClick(ForestFieldCellView* cellView)
{
    if (ForestGame == nullptr || ForestGame->Win == nullptr || !ForestGame->Win->IsCanPlay() || trollInfoClip == nullptr) {
        return;
    }
    trollInfoClip->SetCell(cellView);
    // The watch of an earlier click is ended first, or it could hide the panel just opened for
    // another cell.
    infoClipSubscribe.Dispose();
    engine::Handle<ForestTrollInfoClip> clip(trollInfoClip);
    // The first press outside the panel hides it and ends the watch, so a new click on a troll has
    // to set it up again.
    infoClipSubscribe = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
        &engine::RectTransform::Ensure(trollInfoClip->GetGameObject()), nullptr, [this, clip] {
            if (ForestTrollInfoClip* panel = clip.Get()) {
                panel->Hide();
            }
            infoClipSubscribe.Dispose();
        });
}

void ForestGameView::OnDestroy()
{
    // The press callback holds a plain pointer to this view, so its subscription must end here
    // along with the scroll.
    _scrollTween.Kill();
    infoClipSubscribe.Dispose();
}
