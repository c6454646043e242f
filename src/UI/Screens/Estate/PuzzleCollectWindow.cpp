/*
 * Shows newly won puzzle pieces as a staged sequence: a box drops and bursts, the pieces scatter,
 * then fly one by one into their pictures, and last a title and a button appear. Init sorts the
 * winnings and chains the stages as promises, so each starts when the one before has resolved.
 * DrawScroll fills the pictures and LoadPuzzles the pieces, both keyed by puzzle id, and the later
 * stages look them up there. Counts come from the user's items, which are taken to include the won
 * pieces already, so the state before the win is found by subtraction. Missing art or nodes
 * shorten a stage instead of stopping the chain.
 */
#include "UI/Screens/Estate/PuzzleCollectWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Static/Areas/Area.h"
#include "Static/Items/PuzzleItem.h"
#include "Tutors/Estate2/PostmanTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Estate/EstatePuzzleLoader.h"
#include "UI/Screens/Estate/PuzzleBookWindow.h"
#include "UI/Screens/Estate/PuzzlePart.h"
#include "UI/Screens/Estate/PuzzlePictureView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/PromiseUtils/EveryThenPromise.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// Pieces count on the farm.
constexpr int PUZZLE_COLLECT_AREA = 1;
// Seconds between the appearance of one picture and the next; ShowList adds the tail below after
// the last one.
constexpr float PUZZLE_COLLECT_LIST_STEP = 0.1f;
constexpr float PUZZLE_COLLECT_LIST_TAIL = 0.2f;
constexpr float PUZZLE_COLLECT_BURST_TIME = 0.5f;
constexpr float PUZZLE_COLLECT_TITLE_FADE = 0.2f;
// Shorter than the title fade, so the button stage starts at 0.1 s while the 0.2 s fade is still
// running.
constexpr float PUZZLE_COLLECT_STEP_TAIL = 0.1f;
constexpr float PUZZLE_COLLECT_STAND_IN_DROP = 400.0f;
constexpr float PUZZLE_COLLECT_STAND_IN_DROP_TIME = 0.6f;

using PuzzleCollectPieces = std::vector<std::pair<int, engine::Handle<PuzzlePart>>>;

// Null when the entry's item is not a puzzle. The callers test for this and skip such entries, so
// a mixed list of winnings is accepted.
std::shared_ptr<PuzzleItem> PuzzleCollectPictureOf(const ItemCount& entry)
{
    return std::dynamic_pointer_cast<PuzzleItem>(entry.GetItem());
}

// Reads the live count on each call instead of a stored one. Without a user or items it gives 0,
// and the callers clamp their subtractions from it.
int PuzzleCollectOwned(const PuzzleItem& puzzle)
{
    return Game::User != nullptr && Game::User->Items != nullptr ? Game::User->Items->GetCount(puzzle.Id, false, PUZZLE_COLLECT_AREA) : 0;
}

void AttachPuzzleCollectItem(engine::GameObject& root)
{
    root.AddComponent<PuzzlePictureView>();
}

// The turn from `from` to `to` degrees the short way round.
float PuzzleCollectShortestTurn(float from, float to)
{
    // fmod keeps the sign of the difference and leaves it within one turn. From 10 to 350 the
    // difference is 340, which becomes -20, so the result is -10: the same heading as 350, reached
    // by a 20 degree turn. The result may therefore lie outside 0 to 360.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    return from + delta;
}

// Tweens the local position from wherever the object is now. The lambdas hold a handle, not the
// reference, because the object can be destroyed while the tween runs; `life` ties the tween to
// its owner's lifetime.
void PuzzleCollectMove(engine::Transform& moved, engine::Vector3 to, float duration, std::weak_ptr<const void> life)
{
    engine::Handle<engine::Transform> target(&moved);
    engine::Tween::To([target] { return target ? target->LocalPosition() : engine::Vector3{}; },
        [target](engine::Vector3 position) {
            if (target) {
                target->SetLocalPosition(position);
            }
        },
        to, duration)
        .SetLink(std::move(life));
}

// Same handle and lifetime rules as the move. The end angle is fixed from the rotation at the time
// of the call, so a turn started later by other code is not taken into account.
void PuzzleCollectTurn(engine::Transform& turned, float to, float duration, std::weak_ptr<const void> life)
{
    engine::Handle<engine::Transform> target(&turned);
    engine::Tween::To([target] { return target ? target->LocalRotation() : 0.0f; },
        [target](float degrees) {
            if (target) {
                target->SetLocalRotation(degrees);
            }
        },
        PuzzleCollectShortestTurn(turned.LocalRotation(), to), duration)
        .SetLink(std::move(life));
}

// Takes the sound as a pointer to a SoundManager method, so the null check for a missing manager
// stands in one place.
void PuzzleCollectPlay(void (SoundManager::*sound)())
{
    if (SoundManager* manager = Game::Sound.Get()) {
        (manager->*sound)();
    }
}

// False also when no map is loaded, which ChooseButton then treats as being away from the estate.
bool PuzzleCollectOnEstate2()
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->UserMap().Area().IsEstate2();
}

} // namespace

PuzzleCollectWindow* PuzzleCollectWindow::Of(const std::vector<ItemCount>& puzzles)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, puzzles) : nullptr;
}

PuzzleCollectWindow* PuzzleCollectWindow::Of(WindowsController& windows, const std::vector<ItemCount>& puzzles)
{
    // The list is captured by value, so the initialiser does not depend on the caller's vector
    // staying alive.
    return windows.ScreenChange<PuzzleCollectWindow>(
        false, [puzzles](PuzzleCollectWindow& window) { window.Init(puzzles); }, true);
}

// Picks the box by the total number of pieces over all entries, not by the number of pictures: up
// to 2 pieces give box 1, 3 or 4 give box 2, 5 or more give box 3. Two entries of 2 pieces each
// make 4, so box 2; an empty list gives box 1.
int PuzzleCollectWindow::LootBoxId(const std::vector<ItemCount>& puzzles)
{
    int pieces = 0;
    for (const ItemCount& entry : puzzles) {
        pieces += entry.Count;
    }
    return pieces < 3 ? 1 : pieces < 5 ? 2 : 3;
}

std::string PuzzleCollectWindow::LootBoxPath(const std::vector<ItemCount>& puzzles)
{
    std::string path = LOOT_BOX_PATH;
    // LOOT_BOX_PATH must contain "{0}": without it find returns npos and replace throws
    // std::out_of_range.
    path.replace(path.find("{0}"), 3, std::to_string(LootBoxId(puzzles)));
    return path;
}

int PuzzleCollectWindow::GetPercentageFill(const PuzzleItem& puzzle)
{
    return puzzle.PuzzlesInPicture > 0 ? 100 * (PuzzleCollectOwned(puzzle) / puzzle.PuzzlesInPicture) : 0;
}

// Takes the last `count` of the owned pieces as the new ones and maps each index to its place in
// the picture. With 5 owned and 2 won the indices are 3 and 4. The result holds no negative place,
// which MovePuzzleToPicture relies on when it indexes the picture's list.
std::vector<int> PuzzleCollectWindow::NewPositions(const PuzzleItem& puzzle, int owned, int count)
{
    std::vector<int> positions;
    for (int index = owned - count; index < owned; ++index) {
        // More owned than the picture has, or fewer than were won: no such entry.
        if (const int pos = EstatePuzzleLoader::GetPuzzlePos(puzzle, index); pos >= 0) {
            positions.push_back(pos);
        }
    }
    return positions;
}

// Null both for a picture DrawScroll never added and for one whose view has since been destroyed,
// so callers must check on each use.
PuzzlePictureView* PuzzleCollectWindow::PictureOf(int puzzleId) const
{
    const auto found = _pictures.find(puzzleId);
    return found != _pictures.end() ? found->second.Get() : nullptr;
}

const PuzzleCollectPieces& PuzzleCollectWindow::PiecesOf(int puzzleId) const
{
    // The shared empty list lets the method return a reference even for a picture without loaded
    // pieces; callers then simply loop over nothing.
    static const PuzzleCollectPieces none;
    const auto found = _puzzlesGOAndPoses.find(puzzleId);
    return found != _puzzlesGOAndPoses.end() ? found->second : none;
}

void PuzzleCollectWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _title = WindowLayout::TextAt(root, "_title");
    _okBtn = WindowLayout::BasicButtonAt(root, "_okBtn");
    _okBtnText = WindowLayout::TextAt(root, "_okBtnText");
    _itemsViewport = WindowLayout::Node(root, "_itemsViewport");
    _scrollSnap = WindowLayout::CarouselAt(root, "_itemsViewport");
    // The mask clips the pages to the viewport; it is added only when the layout does not bring
    // one.
    if (engine::GameObject* viewport = _itemsViewport.Get(); viewport != nullptr && viewport->GetComponent<engine::RectMask2D>() == nullptr) {
        viewport->AddComponent<engine::RectMask2D>();
    }
    _lootBoxContainer = WindowLayout::Node(root, "_lootBoxContainer");
    _lootBoxStandIn = WindowLayout::Node(root, "lootBoxStandIn");
    if (engine::GameObject* burst = WindowLayout::Node(root, "_explosionParticle")) {
        auto* effect = burst->GetComponent<engine::ParticleSystem>();
        // An effect is added to a node that has none, so BlowLootBox needs to check only whether
        // the node itself was found.
        _explosionParticle = effect != nullptr ? effect : &burst->AddComponent<engine::ParticleSystem>();
    }
    _tutorHandRect = WindowLayout::Node(root, "_tutorHandRect");
    // Kept until DrawScroll has made its pages from it and then released, so the list can be drawn
    // only once per window.
    _itemTemplate = WindowTemplates::Load(ITEM_TEMPLATE, AttachPuzzleCollectItem);
}

void PuzzleCollectWindow::Init(const std::vector<ItemCount>& puzzles)
{
    _puzzles = puzzles;
    // Pictures still incomplete come first, completed ones last.
    std::sort(_puzzles.begin(), _puzzles.end(), [](const ItemCount& a, const ItemCount& b) {
        const auto first = PuzzleCollectPictureOf(a);
        const auto second = PuzzleCollectPictureOf(b);
        return (first ? GetPercentageFill(*first) : 0) < (second ? GetPercentageFill(*second) : 0);
    });
    const engine::Handle<PuzzleCollectWindow> self(this);
    // The check turns into a rejection once the window is gone. The stages below use `self`
    // without testing it, so they depend on this check being made before each of them.
    EveryThenPromise chain([self] {
        return self ? engine::Promise<void>::Resolved()
                    : engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("The puzzle window is gone")));
    });
    // The pages are built before anything is hidden and before the first asynchronous load, so
    // every later stage finds its pictures in place.
    chain.Then([self] {
        self->DrawScroll();
        self->HideAll();
    });
    chain.Then([self] { return self->LoadPuzzles(); });
    chain.Then([self] { return self->LoadLootBox(); });
    chain.Then([self] { return self->DropLootBox(); });
    chain.Then([self] { return self->DropPuzzlesAndBlow(); });
    chain.Then([self] { return self->ShowList(); });
    chain.Then([self] { return self->MovePuzzlesToPictures(); });
    chain.Then([self] { return self->ShowTitle(); });
    chain.Then([self] { return self->ShowButton(); });
    _sequence = chain.Base();
    // A rejection ends the sequence quietly; the usual cause is the window being closed while a
    // stage was still waiting.
    _sequence.Done([] {}, [](const std::exception_ptr&) {});
}

void PuzzleCollectWindow::DrawScroll()
{
    engine::PageScroller* scroll = _scrollSnap.Get();
    if (scroll == nullptr || !_itemTemplate) {
        GameLogger::error("No pictures list in PuzzleCollectWindow");
        // The chain goes on without pictures: PictureOf then gives null, and the pieces burst out
        // and blink away without flying to a place.
        return;
    }
    for (const ItemCount& entry : _puzzles) {
        const auto puzzle = PuzzleCollectPictureOf(entry);
        if (puzzle == nullptr) {
            continue;
        }
        auto* view = scroll->AddPage(*_itemTemplate).GetComponent<PuzzlePictureView>();
        if (view == nullptr) {
            continue;
        }
        // The panel shows as a picture in progress until its own completion.
        view->SetState(PuzzlePictureViewEnum::Progress);
        // Starts at the count before the win, so that the landings can raise it piece by piece.
        // With 5 owned and 2 won the panel opens at 3. The clamp keeps the start at 0 if fewer are
        // owned than were won.
        view->InitPuzzles(*puzzle, std::max(0, PuzzleCollectOwned(*puzzle) - entry.Count));
        _pictures[puzzle->Id] = engine::Handle<PuzzlePictureView>(view);
    }
    _itemTemplate.reset();
    scroll->GoToPage(0, true);
}

void PuzzleCollectWindow::HideAll()
{
    if (_explosionParticle) {
        _explosionParticle->GetGameObject().SetActive(false);
    }
    WindowLayout::SetActive(_title ? &_title->GetGameObject() : nullptr, false);
    WindowLayout::SetActive(_okBtn ? &_okBtn->GetGameObject() : nullptr, false);
    WindowLayout::SetActive(_itemsViewport.Get(), false);
    WindowLayout::SetActive(_lootBoxStandIn.Get(), false);
}

engine::Promise<void> PuzzleCollectWindow::LoadPuzzles()
{
    // Ties a piece that is still loading to its picture and its place there, as loads may finish
    // in any order.
    struct Made {
        int PuzzleId;
        int Pos;
        engine::Promise<PuzzlePart*> Piece;
    };
    std::vector<Made> made;
    for (const ItemCount& entry : _puzzles) {
        const auto puzzle = PuzzleCollectPictureOf(entry);
        if (puzzle == nullptr) {
            continue;
        }
        // Oldest first, so that each landing colours the entry it fills.
        for (const int pos : NewPositions(*puzzle, PuzzleCollectOwned(*puzzle), entry.Count)) {
            // Places count from 0 while the piece is asked for by a number from 1, hence the
            // shift.
            made.push_back({puzzle->Id, pos, PuzzlePart::Of(_lootBoxContainer.Get(), *puzzle, pos + 1)});
        }
    }
    std::vector<engine::Promise<void>> loads;
    // Sized up front so that each load writes to its own slot. The order of the pieces is then
    // that of the request, not of the finish, and the vector is never resized under the callbacks.
    auto pieces = std::make_shared<std::vector<engine::Handle<PuzzlePart>>>(made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        loads.push_back(made[i].Piece
                .Then([pieces, i](PuzzlePart* piece) {
                    if (piece != nullptr) {
                        // Kept hidden until the burst, since the box has not even dropped when the
                        // pieces arrive.
                        piece->GetGameObject().SetActive(false);
                        (*pieces)[i] = engine::Handle<PuzzlePart>(piece);
                    }
                })
                .Catch([](const std::exception_ptr&) { GameLogger::error("A puzzle piece failed to load"); }));
    }
    const engine::Handle<PuzzleCollectWindow> self(this);
    std::vector<std::pair<int, int>> slots;
    for (const Made& entry : made) {
        // Ids and places are copied out because `made` is local and gone by the time the loads
        // finish.
        slots.emplace_back(entry.PuzzleId, entry.Pos);
    }
    // Each load has its own Catch, so one failed piece does not reject the whole set. It leaves an
    // empty handle, which is skipped here, and the other pieces still play.
    return engine::Promise<void>::All(loads).Then([self, pieces, slots] {
        if (!self) {
            return;
        }
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if ((*pieces)[i]) {
                self->_puzzlesGOAndPoses[slots[i].first].emplace_back(slots[i].second, (*pieces)[i]);
            }
        }
    });
}

engine::Promise<void> PuzzleCollectWindow::LoadLootBox()
{
    AssetsManager* assets = AssetsManager::Instance();
    engine::GameObject* container = _lootBoxContainer.Get();
    if (assets == nullptr || container == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const std::string path = LootBoxPath(_puzzles);
    const engine::Handle<PuzzleCollectWindow> self(this);
    return assets->CreateSpineGraphic(path, &engine::RectTransform::Ensure(*container), {}, true, {})
        .Then([self, path](const engine::Handle<AbstractAnimationController>& animation) {
            // Without its art the pieces still burst out of the box's place.
            if (!animation) {
                GameLogger::warning("No loot box " + path);
            }
            if (self) {
                self->_animation = animation;
            }
        });
}

engine::Promise<void> PuzzleCollectWindow::DropLootBox()
{
    if (AbstractAnimationController* animation = _animation.Get()) {
        return animation->Play("st_0");
    }
    engine::GameObject* standIn = _lootBoxStandIn.Get();
    if (standIn == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The stand-in falls into place as the box's drop would.
    standIn->SetActive(true);
    engine::Handle<engine::Transform> dropped(&standIn->GetTransform());
    dropped->SetLocalPosition({0, PUZZLE_COLLECT_STAND_IN_DROP, 0});
    engine::Tween::To([dropped] { return dropped ? dropped->LocalPosition().y : 0.0f; },
        [dropped](float y) {
            if (dropped) {
                dropped->SetLocalPosition({0, y, 0});
            }
        },
        0.0f, PUZZLE_COLLECT_STAND_IN_DROP_TIME)
        .SetEase(engine::Ease::OutBounce)
        .SetLink(LifeToken());
    return Utils::Wait(PUZZLE_COLLECT_STAND_IN_DROP_TIME);
}

engine::Promise<void> PuzzleCollectWindow::DropPuzzlesAndBlow()
{
    BlowLootBox();
    DropPuzzles();
    // A fixed wait, not tied to the end of the box animation or of the scatter, which may still be
    // running when the list appears.
    return Utils::Wait(PUZZLE_COLLECT_BURST_TIME);
}

void PuzzleCollectWindow::BlowLootBox()
{
    PuzzleCollectPlay(&SoundManager::PlaySoundBlowLootBox);
    WindowLayout::SetActive(_lootBoxStandIn.Get(), false);
    if (engine::ParticleSystem* burst = _explosionParticle.Get()) {
        burst->GetGameObject().SetActive(true);
        // Clears leftover particles so the burst starts from nothing; the object is switched on
        // first because HideAll had switched it off.
        burst->Clear();
        burst->Play();
    }
    if (AbstractAnimationController* animation = _animation.Get()) {
        const engine::Handle<AbstractAnimationController> box(animation);
        animation->Play("st_1").Done(
            [box] {
                // Only the animation's own object is hidden, and only after the opening has played
                // out. The handle is tested because the box may be destroyed with the window in
                // the meantime.
                if (box) {
                    box->GetGameObject().SetActive(false);
                }
            },
            [](const std::exception_ptr&) {});
    }
}

void PuzzleCollectWindow::DropPuzzles()
{
    for (const ItemCount& entry : _puzzles) {
        const auto puzzle = PuzzleCollectPictureOf(entry);
        if (puzzle == nullptr) {
            continue;
        }
        for (const auto& [pos, handle] : PiecesOf(puzzle->Id)) {
            PuzzlePart* piece = handle.Get();
            if (piece == nullptr) {
                continue;
            }
            engine::GameObject& object = piece->GetGameObject();
            object.SetActive(true);
            engine::Transform& transform = object.GetTransform();
            transform.SetLocalPosition({0, 0, 0});
            engine::Vector2 direction = engine::Random::InsideUnitCircle();
            const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
            // Scales the random point to length 1, so pieces end on a circle of SCATTER_RADIUS and
            // not somewhere inside it. A point (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8). A
            // point too close to the centre to divide by gives no direction, and that piece stays
            // in the middle.
            direction = length > 0.00001f ? engine::Vector2{direction.x / length, direction.y / length} : engine::Vector2{};
            const int angle = engine::Random::IntRange(-180, 180);
            PuzzleCollectMove(transform, {SCATTER_RADIUS * direction.x, SCATTER_RADIUS * direction.y, 0}, PIECE_MOVE_TIME,
                LifeToken());
            PuzzleCollectTurn(transform, static_cast<float>(angle), PIECE_MOVE_TIME, LifeToken());
        }
    }
}

engine::Promise<void> PuzzleCollectWindow::ShowList()
{
    float delay = 0;
    for (const ItemCount& entry : _puzzles) {
        const auto puzzle = PuzzleCollectPictureOf(entry);
        if (PuzzlePictureView* view = puzzle != nullptr ? PictureOf(puzzle->Id) : nullptr) {
            // The delay grows by one step per picture that has a view: three pictures appear at
            // 0.1, 0.2 and 0.3 s, and the stage ends at 0.5 s.
            delay += PUZZLE_COLLECT_LIST_STEP;
            view->Show(delay);
        }
    }
    WindowLayout::SetActive(_itemsViewport.Get(), true);
    return Utils::Wait(delay + PUZZLE_COLLECT_LIST_TAIL);
}

// Schedules all flights up front on one running delay instead of chaining them. With two pieces in
// the first picture they leave after one and two PIECE_STEP_DELAY, and the second picture's turn
// comes PICTURE_STEP_DELAY after that. Flights may overlap if the steps are shorter than
// PIECE_MOVE_TIME. The stage resolves when every picture has had its landings and, if complete,
// its completion show.
engine::Promise<void> PuzzleCollectWindow::MovePuzzlesToPictures()
{
    const engine::Handle<PuzzleCollectWindow> self(this);
    std::vector<engine::Promise<void>> pictures;
    float delay = 0;
    for (std::size_t index = 0; index < _puzzles.size(); ++index) {
        const auto puzzle = PuzzleCollectPictureOf(_puzzles[index]);
        if (puzzle == nullptr) {
            continue;
        }
        const int page = static_cast<int>(index);
        // Brings the picture into view at the moment its turn begins. This wait is not among the
        // promises returned, so scrolling never holds up the stage.
        Utils::Wait(delay).Done(
            [self, page] {
                if (engine::PageScroller* scroll = self ? self->_scrollSnap.Get() : nullptr) {
                    scroll->GoToPage(page);
                }
            },
            [](const std::exception_ptr&) {});
        const int before = std::max(0, PuzzleCollectOwned(*puzzle) - _puzzles[index].Count);
        const int puzzleId = puzzle->Id;
        std::vector<engine::Promise<void>> landings;
        int landed = 0;
        for (const auto& [pos, piece] : PiecesOf(puzzleId)) {
            delay += PIECE_STEP_DELAY;
            // Fixed while scheduling, so each landing sets an absolute count: with 5 owned and 2
            // won, `before` is 3 and the landings set 4 and 5.
            const int count = before + ++landed;
            landings.push_back(Utils::Wait(delay)
                    .Then([self, puzzleId, piece, pos] {
                        // A piece or window lost during the wait skips the flight, but the promise
                        // still resolves, so the rest of the picture goes on.
                        return self && piece ? self->MovePuzzleToPicture(puzzleId, *piece, pos)
                                             : engine::Promise<void>::Resolved();
                    })
                    .Then([self, puzzleId, piece, count] {
                        if (!self) {
                            return;
                        }
                        if (piece) {
                            self->BlinkPuzzle(*piece);
                        }
                        if (PuzzlePictureView* view = self->PictureOf(puzzleId)) {
                            // Runs even if the piece itself is gone, so the picture still reaches
                            // its count. It follows right after the blink has begun, so the new
                            // entry is coloured while the white piece fades over it.
                            view->SetCountAvailable(count);
                        }
                    }));
        }
        // Completion is judged only after every piece of this picture has landed, so the panel
        // does not turn complete with pieces still in the air.
        pictures.push_back(engine::Promise<void>::All(landings).Then([self, puzzle] {
            PuzzlePictureView* view = self ? self->PictureOf(puzzle->Id) : nullptr;
            if (view == nullptr || !self->IsComplete(*puzzle)) {
                return engine::Promise<void>::Resolved();
            }
            // The reward sound plays once per window however many pictures are completed; the
            // sound after it plays for each.
            if (!self->_wasStarSound) {
                self->_wasStarSound = true;
                PuzzleCollectPlay(&SoundManager::PlaySoundPuzzleBookHasReward);
            }
            PuzzleCollectPlay(&SoundManager::PlaySoundAllPuzzlesCollected);
            return view->ShowComplete();
        }));
        delay += PICTURE_STEP_DELAY;
    }
    return engine::Promise<void>::All(pictures);
}

engine::Promise<void> PuzzleCollectWindow::MovePuzzleToPicture(int puzzleId, PuzzlePart& piece, int pos)
{
    PuzzlePictureView* view = PictureOf(puzzleId);
    std::vector<engine::Handle<PuzzlePart>>* targets = view != nullptr ? &view->PuzzleList() : nullptr;
    PuzzlePart* target = targets != nullptr && pos < static_cast<int>(targets->size()) ? (*targets)[pos].Get() : nullptr;
    // Without a view or a matching entry there is nowhere to fly. The promise resolves at once and
    // the piece blinks away where it lies.
    if (target == nullptr || view->PuzzleRect() == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::GameObject& object = piece.GetGameObject();
    // Must come before the tweens: the target's local position and scale are used as the piece's
    // own, which fits only once the piece is under the picture's rect.
    object.SetParent(view->PuzzleRect(), true);
    engine::Transform& transform = object.GetTransform();
    const engine::Transform& place = target->GetGameObject().GetTransform();
    PuzzleCollectMove(transform, place.LocalPosition(), PIECE_MOVE_TIME, LifeToken());
    PuzzleCollectTurn(transform, 0.0f, PIECE_MOVE_TIME, LifeToken());
    engine::Handle<engine::Transform> scaled(&transform);
    engine::Tween::To([scaled] { return scaled ? scaled->LocalScale() : engine::Vector3{1, 1, 1}; },
        [scaled](engine::Vector3 scale) {
            if (scaled) {
                scaled->SetLocalScale(scale);
            }
        },
        place.LocalScale(), PIECE_MOVE_TIME)
        .SetLink(LifeToken());
    // Move, turn and scale share this duration, so the blink starts when all three are due to end.
    return Utils::Wait(PIECE_MOVE_TIME);
}

// Ends the flown piece: its back turns white, fades out over BLINK_TIME, and then the object is
// destroyed. The picture's own entry stays in its place. The piece must not be used by the caller
// afterwards.
void PuzzleCollectWindow::BlinkPuzzle(PuzzlePart& piece)
{
    PuzzleCollectPlay(&SoundManager::PlaySoundCollectPuzzle);
    const engine::Handle<PuzzlePart> flown(&piece);
    engine::Image* back = piece.back.Get();
    if (back == nullptr) {
        // With no back there is nothing to fade, so the piece goes at once; otherwise it would
        // stay lying on the picture.
        engine::Object::Destroy(&piece.GetGameObject());
        return;
    }
    back->GetGameObject().SetAsLastSibling();
    back->SetMaterial(engine::UiMaterial::WhiteBlink);
    back->SetColor(engine::Color::White());
    const engine::Handle<engine::Image> white(back);
    engine::Tween::To([white] { return white ? white->GetColor().a : 0.0f; },
        [white](float alpha) {
            if (white) {
                engine::Color colour = white->GetColor();
                colour.a = alpha;
                white->SetColor(colour);
            }
        },
        0.0f, BLINK_TIME)
        .SetEase(engine::Ease::InOutQuad)
        .SetLink(piece.LifeToken())
        .OnComplete([flown] {
            if (flown) {
                engine::Object::Destroy(&flown->GetGameObject());
            }
        });
}

engine::Promise<void> PuzzleCollectWindow::ShowTitle()
{
    if (engine::Text* title = _title.Get()) {
        title->GetGameObject().SetActive(true);
        title->SetText(Utils::Localize("new_puzzles"));
        if (auto* rect = title->GetGameObject().GetComponent<engine::RectTransform>()) {
            Utils::DOFade(*rect, 1.0f, PUZZLE_COLLECT_TITLE_FADE, 0.0f).SetLink(LifeToken());
        }
    }
    return Utils::Wait(PUZZLE_COLLECT_STEP_TAIL);
}

engine::Promise<void> PuzzleCollectWindow::ShowButton()
{
    BasicButton* button = _okBtn.Get();
    if (button == nullptr) {
        // Waits the same time without a button, so the sequence ends alike in both cases.
        return Utils::Wait(PUZZLE_COLLECT_STEP_TAIL);
    }
    button->GetGameObject().SetActive(true);
    bool hasReward = false;
    for (const ItemCount& entry : _puzzles) {
        const auto puzzle = PuzzleCollectPictureOf(entry);
        // One completed picture is enough for the reward choice, whichever entry it belongs to.
        hasReward = hasReward || (puzzle != nullptr && IsComplete(*puzzle));
    }
    const ButtonChoice choice = ChooseButton(hasReward, PuzzleCollectOnEstate2(), PostmanTutor::WasTutor());
    if (choice.TutorHand && _tutorHandRect) {
        TutorHand::CreateHandUI(&_tutorHandRect->GetTransform(), 0).Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
    WindowLayout::SetText(_okBtnText, Utils::Localize(choice.TextKey));
    const engine::Handle<PuzzleCollectWindow> self(this);
    // Drops earlier handlers so that a click runs only the one below.
    button->onClick().Clear();
    button->onClick().Subscribe([self, choice](engine::Unit) {
        if (!self) {
            return;
        }
        if (choice.OpenBook) {
            // The book is opened before this window closes; the journey to the estate starts after
            // it.
            PuzzleBookWindow::Of();
        }
        self->Close();
        Game* game = Game::Instance();
        // After Close the handler uses only the captured choice and the game, not `self`, so it
        // does not matter whether the window still exists here.
        if (choice.GoToEstate && game != nullptr) {
            game->GoToUserEstate(Game::User.get(), ESTATE2_MAP_ID).Done([] {}, [](const std::exception_ptr&) {});
        }
    });
    return Utils::Wait(PUZZLE_COLLECT_STEP_TAIL);
}

// Depends on its three arguments alone, so the choice can be checked without a window. Away from
// the estate with a reward, the tutorial flag decides between the pointing hand and the journey,
// never both. On the estate a reward makes "ok" open the book; without a reward "ok" only closes.
PuzzleCollectWindow::ButtonChoice PuzzleCollectWindow::ChooseButton(bool hasReward, bool onEstate2, bool wasTutor)
{
    ButtonChoice choice;
    if (hasReward && !onEstate2) {
        // Before the postman tutorial the estate cannot be visited yet: the button only closes.
        choice.TextKey = "go_to_estate";
        choice.TutorHand = !wasTutor;
        choice.GoToEstate = wasTutor;
    } else {
        choice.TextKey = "ok";
        choice.OpenBook = hasReward && onEstate2;
    }
    return choice;
}

bool PuzzleCollectWindow::IsComplete(const PuzzleItem& puzzle) const
{
    // Compares with the price of the picture's reward and reads the current count, so owning more
    // than needed also counts as complete.
    return PuzzleCollectOwned(puzzle) >= puzzle.NeedItemCount().Count;
}
