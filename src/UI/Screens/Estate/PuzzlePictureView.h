#pragma once
// One estate puzzle picture drawn from its pieces: owned pieces in colour, the
// rest grey and darkening as the picture fills, a spinner while the pieces
// load, a fall-in and a completion animation. Owning k pieces means owning the
// first k positions of the picture's piece order.

#include "Static/Items/PuzzleItem.h"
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
class Image;
} // namespace engine
class BasicButton;
class PuzzlePart;

class PuzzlePictureView : public engine::Component {
public:
    // The tint of a piece not yet owned: 1 with none owned, darker as the picture fills.
    static float MissingTint(int countAvailable, int puzzlesInPicture);
    // The positions shown in colour with `count` owned: the first `count`
    // entries of the order, skipping entries outside it.
    static std::vector<int> OwnedPositions(const PuzzleItem& puzzle, int count);

    // The shown picture already given changes nothing, not even the count.
    void InitPuzzles(const PuzzleItem& puzzle, int countAvailable);
    // Stored at once, shown once the pieces have loaded.
    void SetCountAvailable(int count);
    int CountAvailable() const { return _countAvailable; }

    PuzzlePictureViewEnum State() const { return _state; }
    void SetState(PuzzlePictureViewEnum state);

    // The pieces of the shown picture's size, entry p at position p.
    std::vector<engine::Handle<PuzzlePart>>& PuzzleList();
    engine::GameObject* PuzzleRect() const;
    const std::optional<PuzzleItem>& GetPuzzleItem() const { return _puzzleItem; }

    // The fall-in after `delay` seconds.
    void Show(float delay);
    engine::Promise<void> ShowComplete();
    void SetOnClickPuzzles(std::function<void()> onClick);

    // Layout nodes, bound by name in Awake.
    engine::Handle<engine::GameObject> _container;
    engine::Handle<engine::GameObject> _particles;
    engine::Handle<engine::GameObject> _glow;
    engine::Handle<engine::GameObject> _progressBack;
    engine::Handle<engine::GameObject> _completeBack;
    engine::Handle<engine::GameObject> _galka;
    std::vector<engine::Handle<PuzzlePart>> _9Puzzle;
    std::vector<engine::Handle<PuzzlePart>> _16Puzzle;
    std::vector<engine::Handle<PuzzlePart>> _25Puzzle;
    engine::Handle<engine::GameObject> _9PuzzleParent;
    engine::Handle<engine::GameObject> _16PuzzleParent;
    engine::Handle<engine::GameObject> _25PuzzleParent;
    engine::Handle<BasicButton> _puzzleClickButton;
    engine::Handle<engine::Image> _loaderImage;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetLoading(bool on);
    engine::Promise<void> LoadPuzzles();
    // Colour or grey and the tint for every piece, from the count now stored.
    void ApplyCountAvailable();
    void UpdatePuzzleShadow();
    void OnStateUpdated();

    std::optional<PuzzleItem> _puzzleItem;
    // Pending from creation; a new picture rejects the old wait.
    engine::Promise<void> _waitLoadPuzzles;
    PuzzlePictureViewEnum _state = PuzzlePictureViewEnum::None;
    int _countAvailable = 0;
    bool _loading = false;
    std::function<void()> _onClick;
    bool _clickBound = false;
};
