#pragma once
// The prize overlay of the lottery card: the prize with its rays, or the
// jackpot for a lottery ticket, until the player takes it. Taking it flies the
// prize to its counter once, however often the button is pressed.

#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine
class ButtonText;
class ItemCountView;

class PrizeWindow : public engine::Component {
public:
    static constexpr std::string_view match_idle = "match_idle";
    static constexpr std::string_view jackpot_in = "in";
    static constexpr std::string_view jackpot_idle = "idle";

    engine::GameObject* jackpot = nullptr;
    engine::GameObject* rays = nullptr;
    engine::Handle<ButtonText> grabBtn;
    engine::Handle<ItemCountView> itemCountView;
    engine::Handle<engine::Text> itemCount;
    engine::Handle<engine::Text> youWon;
    engine::Handle<engine::Image> prizeImage;
    bool showJackpot = false;

    engine::Event<> onWindowClose;

    // "in" once on track 0, then "idle" looping; nothing without a graphic.
    static void PlayJackpotIn(engine::SkeletonGraphic* graph);

    void PlayPrizeAnimation(const ItemCount& prize);
    // Flies the waiting prize to its counter; nothing once it has flown.
    void Drop();
    void Close();

    const std::optional<ItemCount>& CurrentItem() const { return _currentItem; }
    bool JackpotShown() const;

    ~PrizeWindow() override;

protected:
    void Awake() override;

private:
    // The fields are the overlay's nodes of the same names.
    void BindLayout();
    void OnGrab();

    engine::Handle<engine::SkeletonGraphic> jackpotGraph;
    engine::Handle<engine::SkeletonGraphic> raysGraph;
    std::optional<ItemCount> _currentItem;
    engine::Disposable _grabClick;
    AliveGuard _alive;
};
