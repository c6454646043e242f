#pragma once
// The window a win of puzzle pieces opens: a loot box drops and bursts, the
// new pieces scatter, the pictures they belong to fall in, each piece flies
// into its place, completed pictures celebrate, and a button leads on (to the
// puzzle book, to the second estate, or just closes). The player's counts
// already hold the win when it opens.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class PageScroller;
class ParticleSystem;
class Text;
} // namespace engine
class AbstractAnimationController;
class BasicButton;
class PuzzleItem;
class PuzzlePart;
class PuzzlePictureView;
class WindowsController;

class PuzzleCollectWindow : public AbstractWindow {
public:
    static constexpr const char* ITEM_TEMPLATE = "Windows/Estate/PuzzleCollectWindowItem";
    static constexpr const char* LOOT_BOX_PATH = "estate/box_{0}_SkeletonData";
    static constexpr int ESTATE2_MAP_ID = 2001;
    static constexpr float SCATTER_RADIUS = 400.0f;
    static constexpr float PIECE_MOVE_TIME = 0.5f;
    static constexpr float PIECE_STEP_DELAY = 0.05f;
    static constexpr float PICTURE_STEP_DELAY = 0.7f;
    static constexpr float BLINK_TIME = 0.6f;

    // Over the window below, which is minimised; null when it cannot open.
    static PuzzleCollectWindow* Of(const std::vector<ItemCount>& puzzles);
    static PuzzleCollectWindow* Of(WindowsController& windows, const std::vector<ItemCount>& puzzles);

    std::string ClassName() const override { return "PuzzleCollectWindow"; }

    // Sorts the pictures and starts the sequence.
    void Init(const std::vector<ItemCount>& puzzles);

    // 1 for fewer than 3 pieces in all, 2 for 3 or 4, 3 from 5 on.
    static int LootBoxId(const std::vector<ItemCount>& puzzles);
    static std::string LootBoxPath(const std::vector<ItemCount>& puzzles);
    // 100 times the whole pictures owned: 0 until complete, 100 when complete, 200 for twice.
    static int GetPercentageFill(const PuzzleItem& puzzle);
    // The positions a win of `count` brings when `owned` are owned with it:
    // the entries owned - count .. owned - 1 of the order in that order,
    // those outside the order left out.
    static std::vector<int> NewPositions(const PuzzleItem& puzzle, int owned, int count);

    // What the closing button offers once the pieces have landed.
    struct ButtonChoice {
        std::string TextKey;
        // A pointing hand over the button.
        bool TutorHand = false;
        // The tap opens the puzzle book before closing.
        bool OpenBook = false;
        // The tap goes on to the player's second estate after closing.
        bool GoToEstate = false;
    };
    // `hasReward`: some picture is complete now; `wasTutor`: the second
    // estate's postman tutorial is done.
    static ButtonChoice ChooseButton(bool hasReward, bool onEstate2, bool wasTutor);

    // In panel order once Init has sorted them.
    const std::vector<ItemCount>& Puzzles() const { return _puzzles; }
    PuzzlePictureView* PictureOf(int puzzleId) const;
    // The new pieces of a picture with their positions, in the order they were made.
    const std::vector<std::pair<int, engine::Handle<PuzzlePart>>>& PiecesOf(int puzzleId) const;
    // Resolved once the button shows; rejected when the window went first.
    engine::Promise<void> SequencePromise() const { return _sequence; }

    engine::Handle<engine::Text> _title;
    engine::Handle<BasicButton> _okBtn;
    engine::Handle<engine::Text> _okBtnText;
    std::optional<engine::Template> _itemTemplate;
    engine::Handle<engine::GameObject> _itemsViewport;
    engine::Handle<engine::GameObject> _lootBoxContainer;
    engine::Handle<engine::ParticleSystem> _explosionParticle;
    engine::Handle<engine::GameObject> _tutorHandRect;
    engine::Handle<engine::PageScroller> _scrollSnap;

protected:
    void OnAwake() override;

private:
    void DrawScroll();
    void HideAll();
    engine::Promise<void> LoadPuzzles();
    engine::Promise<void> LoadLootBox();
    engine::Promise<void> DropLootBox();
    engine::Promise<void> DropPuzzlesAndBlow();
    void BlowLootBox();
    void DropPuzzles();
    engine::Promise<void> ShowList();
    engine::Promise<void> MovePuzzlesToPictures();
    engine::Promise<void> MovePuzzleToPicture(int puzzleId, PuzzlePart& piece, int pos);
    void BlinkPuzzle(PuzzlePart& piece);
    engine::Promise<void> ShowTitle();
    engine::Promise<void> ShowButton();
    bool IsComplete(const PuzzleItem& puzzle) const;

    engine::Handle<AbstractAnimationController> _animation;
    // The layout's box that drops and bursts in place of the animation while it has no art.
    engine::Handle<engine::GameObject> _lootBoxStandIn;
    std::vector<ItemCount> _puzzles;
    std::map<int, std::vector<std::pair<int, engine::Handle<PuzzlePart>>>> _puzzlesGOAndPoses;
    std::map<int, engine::Handle<PuzzlePictureView>> _pictures;
    bool _wasStarSound = false;
    engine::Promise<void> _sequence;
};
