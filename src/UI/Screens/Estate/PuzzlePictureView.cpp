/*
 * Draws one puzzle picture as a grid of pieces, shows how many of them are owned, and plays its
 * fall and its completion. InitPuzzles stores the item, and that item decides which of the three
 * grids the other methods work on. Loading is asynchronous: one promise covers the current
 * picture, a newer picture rejects it if it is still pending, and the owned count is drawn only
 * after it resolves. The state is separate from loading and switches the backs, the glow and the
 * particles. Delayed callbacks hold a handle to the view and do nothing once it is gone.
 */
#include "UI/Screens/Estate/PuzzlePictureView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Estate/EstatePuzzleLoader.h"
#include "UI/Screens/Estate/PuzzlePart.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Shake.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Height above the resting place at local y 0 from which Show drops the container.
constexpr float FALL_HEIGHT = 500.0f;

// The pieces under a size's parent, in the order the layout lists them.
std::vector<engine::Handle<PuzzlePart>> PuzzlePictureViewPieces(engine::GameObject* parent)
{
    std::vector<engine::Handle<PuzzlePart>> pieces;
    if (parent == nullptr) {
        return pieces;
    }
    for (engine::GameObject* child : parent->Children()) {
        PuzzlePart& piece = PuzzlePart::On(*child);
        // Entry p of the list is place p of the picture.
        piece.Number = static_cast<int>(pieces.size()) + 1;
        pieces.emplace_back(&piece);
    }
    return pieces;
}

// A missing node, or one without a RectTransform, is passed over, so a layout may leave such parts
// out. The life token ties the fade to its owner.
void PuzzlePictureViewFade(engine::GameObject* node, float from, float to, float duration, std::weak_ptr<const void> life)
{
    if (node == nullptr) {
        return;
    }
    engine::RectTransform* rect = node->GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    Utils::DOFade(*rect, to, duration, from).SetEase(engine::Ease::Linear).SetLink(std::move(life));
}

} // namespace

float PuzzlePictureView::MissingTint(int countAvailable, int puzzlesInPicture)
{
    if (puzzlesInPicture <= 0) {
        return 1.0f;
    }
    // The more is owned, the darker the missing pieces: with 3 of 9 the tint is 1 - (3/9)/3, about
    // 0.89; with none it is 1, and at a full count it would reach 2/3. The casts matter, as 3/9 in
    // integers is 0.
    return 1.0f - (static_cast<float>(countAvailable) / static_cast<float>(puzzlesInPicture)) / 3.0f;
}

std::vector<int> PuzzlePictureView::OwnedPositions(const PuzzleItem& puzzle, int count)
{
    std::vector<int> positions;
    // i counts along the order in which pieces are won, and the lookup turns it into a place on
    // the picture. The second bound stops surplus copies: a count of 12 on a 9-piece picture still
    // looks at 9 entries. A negative place is skipped.
    for (int i = 0; i < count && i < puzzle.PuzzlesInPicture; ++i) {
        if (const int pos = EstatePuzzleLoader::GetPuzzlePos(puzzle, i); pos >= 0) {
            positions.push_back(pos);
        }
    }
    return positions;
}

void PuzzlePictureView::Awake()
{
    engine::GameObject& root = GetGameObject();
    _container = WindowLayout::Node(root, "_container");
    _particles = WindowLayout::Node(root, "_particles");
    _glow = WindowLayout::Node(root, "_glow");
    _progressBack = WindowLayout::Node(root, "_progressBack");
    _completeBack = WindowLayout::Node(root, "_completeBack");
    _galka = WindowLayout::Node(root, "_galka");
    _9PuzzleParent = WindowLayout::Node(root, "_9PuzzleParent");
    _16PuzzleParent = WindowLayout::Node(root, "_16PuzzleParent");
    _25PuzzleParent = WindowLayout::Node(root, "_25PuzzleParent");
    // The piece lists are read from the parents found above, so those lookups have to come first;
    // a missing parent gives an empty list.
    _9Puzzle = PuzzlePictureViewPieces(_9PuzzleParent.Get());
    _16Puzzle = PuzzlePictureViewPieces(_16PuzzleParent.Get());
    _25Puzzle = PuzzlePictureViewPieces(_25PuzzleParent.Get());
    _puzzleClickButton = WindowLayout::BasicButtonAt(root, "_puzzleClickButton");
    _loaderImage = WindowLayout::ImageAt(root, "_loaderImage");
    // Brings the nodes in line with the starting state, whatever the layout had switched on.
    OnStateUpdated();
}

void PuzzlePictureView::Update()
{
    // The spinner turns while it shows.
    if (engine::Image* loader = _loaderImage.Get(); loader != nullptr && loader->GetGameObject().ActiveInHierarchy()) {
        engine::Transform& turn = loader->GetGameObject().GetTransform();
        turn.SetLocalRotation(turn.LocalRotation() - 2.0f);
    }
}

std::vector<engine::Handle<PuzzlePart>>& PuzzlePictureView::PuzzleList()
{
    // The 25-piece list is also the answer when no item is set or its size is neither of the other
    // two. PuzzleRect has to make the same choice, or the pieces and their parent would belong to
    // different grids.
    if (_puzzleItem && _puzzleItem->Is3x3()) {
        return _9Puzzle;
    }
    if (_puzzleItem && _puzzleItem->Is4x4()) {
        return _16Puzzle;
    }
    return _25Puzzle;
}

engine::GameObject* PuzzlePictureView::PuzzleRect() const
{
    if (_puzzleItem && _puzzleItem->Is3x3()) {
        return _9PuzzleParent.Get();
    }
    if (_puzzleItem && _puzzleItem->Is4x4()) {
        return _16PuzzleParent.Get();
    }
    return _25PuzzleParent.Get();
}

void PuzzlePictureView::InitPuzzles(const PuzzleItem& puzzle, int countAvailable)
{
    // A repeated call for the picture already held stops here and does not take the new count; a
    // changed count goes through SetCountAvailable.
    if (_puzzleItem && _puzzleItem->ModelId == puzzle.ModelId) {
        return;
    }
    // Stored before SetLoading and LoadPuzzles, as both pick the grid from it.
    _puzzleItem = puzzle;
    SetLoading(true);
    const engine::Handle<PuzzlePictureView> self(this);
    // A rejected load changes nothing here: when a newer picture caused the rejection, the spinner
    // now belongs to that picture's own load.
    LoadPuzzles().Done(
        [self, countAvailable] {
            if (PuzzlePictureView* view = self.Get()) {
                // The pieces show first: greying reaches only what is shown.
                view->SetLoading(false);
                view->SetCountAvailable(countAvailable);
            }
        },
        [](const std::exception_ptr&) {});
}

void PuzzlePictureView::SetLoading(bool on)
{
    _loading = on;
    const bool is9 = _puzzleItem && _puzzleItem->Is3x3();
    const bool is16 = _puzzleItem && _puzzleItem->Is4x4();
    // Unlike in PuzzleList, having no item means no grid at all, so a view without a picture shows
    // none of the three.
    const bool is25 = _puzzleItem && !is9 && !is16;
    WindowLayout::SetActive(_9PuzzleParent.Get(), !on && is9);
    WindowLayout::SetActive(_16PuzzleParent.Get(), !on && is16);
    WindowLayout::SetActive(_25PuzzleParent.Get(), !on && is25);
    WindowLayout::SetActive(_loaderImage ? &_loaderImage->GetGameObject() : nullptr, on);
}

engine::Promise<void> PuzzlePictureView::LoadPuzzles()
{
    // The older wait is settled before the member is replaced, or its listeners would be left
    // hanging. Rejecting it keeps their success handlers from acting on the new picture.
    if (_waitLoadPuzzles.IsPending()) {
        _waitLoadPuzzles.Reject(std::make_exception_ptr(std::runtime_error("Another puzzle picture is shown")));
    }
    _waitLoadPuzzles = engine::Promise<void>();
    // The callbacks settle this copy and not the member, which may belong to a newer picture by
    // the time they run. Their pending tests cover a wait that was rejected in the meantime.
    engine::Promise<void> wait = _waitLoadPuzzles;
    std::vector<engine::Promise<void>> loads;
    std::vector<engine::Handle<PuzzlePart>>& pieces = PuzzleList();
    const int count = _puzzleItem ? _puzzleItem->PuzzlesInPicture : 0;
    // pos is a plain list index here, since owned and missing pieces alike need the picture. A gap
    // in the layout is logged and skipped, so the other pieces still load.
    for (int pos = 0; pos < count; ++pos) {
        PuzzlePart* part = pos < static_cast<int>(pieces.size()) ? pieces[pos].Get() : nullptr;
        if (part == nullptr) {
            GameLogger::error("No piece " + std::to_string(pos) + " for " + _puzzleItem->ModelId);
            continue;
        }
        loads.push_back(part->LoadImage(*_puzzleItem));
    }
    engine::Promise<void>::All(loads).Done(
        [wait]() mutable {
            if (wait.IsPending()) {
                wait.Resolve();
            }
        },
        [wait](const std::exception_ptr& error) mutable {
            if (wait.IsPending()) {
                wait.Reject(error);
            }
        });
    return wait;
}

void PuzzlePictureView::SetCountAvailable(int count)
{
    // Stored at once but drawn after the load. The callback reads the member, so two calls during
    // one load both draw the latest count.
    _countAvailable = count;
    const engine::Handle<PuzzlePictureView> self(this);
    // A wait rejected by a newer picture never applies the old count.
    _waitLoadPuzzles.Done(
        [self] {
            if (PuzzlePictureView* view = self.Get()) {
                view->ApplyCountAvailable();
            }
        },
        [](const std::exception_ptr&) {});
}

void PuzzlePictureView::ApplyCountAvailable()
{
    if (!_puzzleItem) {
        return;
    }
    std::vector<engine::Handle<PuzzlePart>>& pieces = PuzzleList();
    // i is the place in the winning order and pos the index in the list: with a count of 3, the
    // pieces for i = 0, 1 and 2 are enabled and the rest disabled, wherever they sit in the grid.
    for (int i = 0; i < _puzzleItem->PuzzlesInPicture; ++i) {
        const int pos = EstatePuzzleLoader::GetPuzzlePos(*_puzzleItem, i);
        PuzzlePart* part = pos >= 0 && pos < static_cast<int>(pieces.size()) ? pieces[pos].Get() : nullptr;
        if (part != nullptr && part->picture) {
            Utils::SetEnabled(&part->picture->GetGameObject(), i < _countAvailable, false);
        }
    }
    UpdatePuzzleShadow();
}

void PuzzlePictureView::UpdatePuzzleShadow()
{
    if (!_puzzleItem) {
        return;
    }
    // Owned pieces keep full colour and one shared tint serves the others: 8 of 16 owned gives 1 -
    // 0.5/3, about 0.83.
    const float missing = MissingTint(_countAvailable, _puzzleItem->PuzzlesInPicture);
    std::vector<engine::Handle<PuzzlePart>>& pieces = PuzzleList();
    for (int i = 0; i < _puzzleItem->PuzzlesInPicture; ++i) {
        const int pos = EstatePuzzleLoader::GetPuzzlePos(*_puzzleItem, i);
        PuzzlePart* part = pos >= 0 && pos < static_cast<int>(pieces.size()) ? pieces[pos].Get() : nullptr;
        if (part == nullptr || !part->picture) {
            continue;
        }
        const float tint = i < _countAvailable ? 1.0f : missing;
        part->picture->SetColor(engine::Color(tint, tint, tint, 1.0f));
        part->picture->SetMaterial(part->picture->Material());
    }
    // Comes after the loop, so the button refreshes with the final colours in place.
    if (BasicButton* button = _puzzleClickButton.Get()) {
        button->RefreshGraphicSettings();
    }
}

void PuzzlePictureView::SetState(PuzzlePictureViewEnum state)
{
    _state = state;
    OnStateUpdated();
}

void PuzzlePictureView::OnStateUpdated()
{
    // TakeReward shows what Complete shows, with the particles and the glow added. A state other
    // than these two and Progress turns all five nodes off.
    const bool complete = _state == PuzzlePictureViewEnum::TakeReward || _state == PuzzlePictureViewEnum::Complete;
    WindowLayout::SetActive(_progressBack.Get(), _state == PuzzlePictureViewEnum::Progress);
    WindowLayout::SetActive(_completeBack.Get(), complete);
    WindowLayout::SetActive(_galka.Get(), complete);
    WindowLayout::SetActive(_particles.Get(), _state == PuzzlePictureViewEnum::TakeReward);
    WindowLayout::SetActive(_glow.Get(), _state == PuzzlePictureViewEnum::TakeReward);
}

void PuzzlePictureView::SetOnClickPuzzles(std::function<void()> onClick)
{
    // An empty function is allowed and makes the click do nothing.
    _onClick = std::move(onClick);
    BasicButton* button = _puzzleClickButton.Get();
    if (button == nullptr) {
        return;
    }
    // The view keeps the one handler; the button calls whatever it holds now.
    if (!_clickBound) {
        _clickBound = true;
        const engine::Handle<PuzzlePictureView> self(this);
        button->onClick().Subscribe([self](engine::Unit) {
            PuzzlePictureView* view = self.Get();
            if (view != nullptr && view->_onClick) {
                view->_onClick();
            }
        });
    }
}

void PuzzlePictureView::Show(float delay)
{
    engine::GameObject* container = _container.Get();
    if (container == nullptr) {
        return;
    }
    const engine::Handle<PuzzlePictureView> self(this);
    if (delay > 0) {
        // Hidden during the wait, so the picture is not seen at rest before it falls. The later
        // call passes 0 and takes the path below, which also keeps the sound in step with the
        // fall.
        container->SetActive(false);
        Utils::Wait(delay).Done(
            [self] {
                if (PuzzlePictureView* view = self.Get()) {
                    view->Show(0);
                }
            },
            [](const std::exception_ptr&) {});
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPuzzlePictureFlowDown();
    }
    container->SetActive(true);
    engine::Handle<engine::Transform> moved(&container->GetTransform());
    // Placed at the start height before the tween is made, so the first frame already shows it up
    // there; the tween then takes y from 500 to 0 in one second.
    moved->SetLocalPosition(engine::Vector3{0, FALL_HEIGHT, 0});
    engine::Tween::To([moved] { return moved ? moved->LocalPosition().y : 0.0f; },
        [moved](float y) {
            if (moved) {
                moved->SetLocalPosition(engine::Vector3{0, y, 0});
            }
        },
        0.0f, 1.0f)
        .SetEase(engine::Ease::OutBounce)
        .SetLink(LifeToken())
        .OnComplete([self] {
            if (PuzzlePictureView* view = self.Get()) {
                WindowLayout::SetActive(view->_completeBack.Get(), false);
            }
        });
}

engine::Promise<void> PuzzlePictureView::ShowComplete()
{
    // Has to come first: it switches the progress back off, and a later step turns that back on
    // again, to remain once the flash of the complete back has faded.
    SetState(PuzzlePictureViewEnum::TakeReward);
    const engine::Handle<PuzzlePictureView> self(this);
    if (engine::GameObject* galka = _galka.Get()) {
        engine::Handle<engine::Transform> scaled(&galka->GetTransform());
        // Starts at four times its size and shrinks to 1 in half a second while fading in; OutBack
        // carries it slightly past 1 before it settles.
        scaled->SetLocalScale(engine::Vector3{4, 4, 4});
        engine::Tween::To([scaled] { return scaled ? scaled->LocalScale() : engine::Vector3{1, 1, 1}; },
            [scaled](engine::Vector3 scale) {
                if (scaled) {
                    scaled->SetLocalScale(scale);
                }
            },
            engine::Vector3{1, 1, 1}, 0.5f)
            .SetEase(engine::Ease::OutBack)
            .SetLink(LifeToken());
        PuzzlePictureViewFade(galka, 0.0f, 1.0f, 0.5f, LifeToken());
    }
    // Waits as long as that shrink takes, so the whole container shakes just as _galka settles.
    Utils::Wait(0.5f).Done(
        [self] {
            PuzzlePictureView* view = self.Get();
            engine::GameObject* container = view != nullptr ? view->_container.Get() : nullptr;
            if (container == nullptr) {
                return;
            }
            engine::Handle<engine::Transform> shaken(&container->GetTransform());
            // The shake works on the scale, with a strength of 0.05 in x and y; the 0 in z leaves
            // depth alone.
            engine::Shake::To([shaken] { return shaken ? shaken->LocalScale() : engine::Vector3{}; },
                [shaken](engine::Vector3 scale) {
                    if (shaken) {
                        shaken->SetLocalScale(scale);
                    }
                },
                1.0f, engine::Vector3{0.05f, 0.05f, 0.0f}, 20, 90.0f, true)
                .SetLink(view->LifeToken());
        },
        [](const std::exception_ptr&) {});
    WindowLayout::SetActive(_progressBack.Get(), true);
    if (engine::GameObject* back = _completeBack.Get()) {
        back->SetActive(true);
        PuzzlePictureViewFade(back, 1.0f, 0.0f, 0.5f, LifeToken());
    }
    // The back's flash and the glow's fade-in each end by hiding the back, at full alpha again.
    for (const float end : {0.5f, 1.0f}) {
        Utils::Wait(end).Done(
            [self] {
                PuzzlePictureView* view = self.Get();
                if (engine::GameObject* back = view != nullptr ? view->_completeBack.Get() : nullptr) {
                    // The fade ends at alpha 0, so without this the back would stay invisible when
                    // a later state shows it.
                    Utils::SetAlpha(*back, 1.0f);
                    back->SetActive(false);
                }
            },
            [](const std::exception_ptr&) {});
    }
    if (engine::GameObject* glow = _glow.Get()) {
        engine::Handle<engine::Transform> pulsed(&glow->GetTransform());
        // Swings between the current scale and 0.95, one second each way. The loop has no end of
        // its own, so the link to the view's life is needed to stop it.
        engine::Tween::To([pulsed] { return pulsed ? pulsed->LocalScale() : engine::Vector3{1, 1, 1}; },
            [pulsed](engine::Vector3 scale) {
                if (pulsed) {
                    pulsed->SetLocalScale(scale);
                }
            },
            engine::Vector3{0.95f, 0.95f, 0.95f}, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(LifeToken());
        PuzzlePictureViewFade(glow, 0.0f, 1.0f, 1.0f, LifeToken());
    }
    if (engine::GameObject* particles = _particles.Get()) {
        if (auto* effect = particles->GetComponent<engine::ParticleSystem>()) {
            // Drops particles left from an earlier run, so the effect starts empty.
            effect->Clear();
            effect->Play();
        }
    }
    // Resolves after 0.3 seconds, before the half-second fades and the shake are over, so a caller
    // waiting on it can go on to the next picture while this one is still celebrating.
    return Utils::Wait(0.3f);
}
