#pragma once
// What the wish tree's and the running wheel's windows share: the decor's name,
// description and timers, the board of the cycle's gifts and the chosen slot,
// gifts moved by a tap or a drag with an arrow that shows the way, the touch
// lock while gifts move, and the refill once the decor has restarted. Each
// choice and each removal goes to the server at once through the decor; the
// window shows its own view of the choice until the next fill reads it again.

#include "Network/Queries/ServerObjects/Map/WishDecorBox.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class HintDisplayBase;
class Item;
class UserWishDecor;

class WishDecorGiftsWindow : public AbstractWindow {
public:
    using Boxes = engine::json::OrderedMap<int, WishDecorBox>;
    // By box number, in the order the numbers first came.
    using GiftViews = engine::json::OrderedMap<int, engine::Handle<engine::RectTransform>>;

    static constexpr float BOARD_GIFT_Y = 18;
    static constexpr int HINT_MAX_WIDTH = 450;

    // A tap on the gift of box `index`, or its drop on the other area.
    void OnGiftClick(int index);
    // Puts the chosen gift back on the board and tells the decor.
    void RemoveGift();
    void SelectGift(int index);
    // Called before the drag lifts the gift.
    void OnDragStart(engine::GameObject& object);
    // Whether the drop is taken; a refused gift slides back.
    bool OnDragEnd(engine::GameObject& object);
    virtual void FillGifts();
    void UpdateGiftsPositions(bool instant);
    void SetBoardWidth();
    void SetItemsTouchable(bool touchable);
    void OnTimer();
    // Moves the child keeping its world position; a negative index keeps its order.
    static void SetParentAtIndex(engine::GameObject& child, engine::GameObject& parent, int index);
    void Close() override;

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> hintText;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Text> restartTimerText;
    engine::Handle<engine::RectTransform> chosenRect;
    engine::Handle<engine::RectTransform> giftsRect;
    engine::Handle<engine::RectTransform> closeBlockerRect;
    engine::Handle<engine::GameObject> arrow;
    float giftsPadding = 20;
    float giftsSpacing = 20;
    float tweenTime = 0.3f;

    const std::shared_ptr<UserWishDecor>& Decor() const { return _decor; }
    int Chosen() const { return _chosen; }
    const GiftViews& GiftsViews() const { return _giftsViews; }

protected:
    void OnAwake() override;
    void OnDestroy() override;

    // Keeps the decor; without one, or once it has ended, closes the window and answers false.
    bool KeepDecor(std::shared_ptr<UserWishDecor> decor);
    void ShowNames();
    // The per-second timer, its first tick and the first fill.
    void StartTimerAndFill();

    // The gifts shown, in the order the server sent them.
    virtual const Boxes& OfferedBoxes() const;
    // The gift template in use: its width lays the board out.
    virtual engine::RectTransform* GiftTemplate() const = 0;
    // A new gift under the board, from the template in use; null when it cannot be made.
    virtual engine::RectTransform* MakeGiftView(engine::GameObject& board) = 0;
    // Draws the box on the gift and gives it its hint.
    virtual void ShowBox(engine::RectTransform& view, const WishDecorBox& box) = 0;
    // The one parameter of the restart label.
    virtual std::string RestartTimeParameter(std::int64_t seconds) const;
    // The decor's choice has just been read by a fill.
    virtual void OnChoiceRead() {}
    // The player has chosen the gift (after it was sent), or taken the chosen one back.
    virtual void OnGiftChosen(int) {}
    virtual void OnGiftTakenBack() {}
    // Whether a dropped gift touches the area.
    virtual bool Touches(const engine::RectTransform& gift, const engine::RectTransform& area) const;
    // The scale a gift takes with its move; none leaves the scale alone.
    virtual std::optional<engine::Vector3> GiftScale(bool chosen) const;
    // A gift's hint opens at the pointer, above the gift.
    static void PlaceHint(HintDisplayBase& display, const engine::RectTransform& view);
    static void AttachItemHint(engine::RectTransform& view, std::shared_ptr<Item> item);

private:
    // The box number of a gift view; none for anything else.
    std::optional<int> NumberOf(const engine::GameObject& object) const;
    bool IsChosenGift(int number) const { return _chosen > 0 && number == _chosen; }
    // Gives the view its drag, which lifts it above the window while it moves.
    void HookDrag(engine::RectTransform& view);
    void MoveToBoard(int number);
    void MoveToChosen(int number);
    void TakeChosenBack();
    void PlaceGift(engine::RectTransform& view, engine::Vector2 anchor, engine::Vector2 target, bool chosen, bool instant);
    void ShowArrow(const engine::RectTransform& origin, float edgeY, const engine::RectTransform& target);
    void HideArrow();
    void BlockTouchesForReturn();
    void TerminateTouchWait();
    void OnRestarted();
    void RemoveViewsNotOffered();
    engine::RectTransform* ChosenArea() const;

    std::shared_ptr<UserWishDecor> _decor;
    int _chosen = 0;
    GiftViews _giftsViews;
    engine::Disposable _timer;
    engine::Sequence _moveSequence;
    std::optional<engine::Promise<void>> _makeTouchablePromise;
};
