#pragma once
// The walking bomber's window, in one of two states: his information with the
// offer's timer (closable at any time, closing itself when the offer ends),
// or the clearing of a bought expansion's obstacles for free, listing what
// their removal would have cost, closable only by its button.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class MapObjectPresetRemovable;
class UserOfferBomber2;
struct ItemCount;

class OfferBomber2Window : public AbstractWindow, public IOfferWindow {
public:
    enum class State { Info, Clear };

    static constexpr const char* PERS_PATH = "pers";
    static constexpr const char* BACK_PATH = "back_9011";

    // Each resolves when the window closes, or at once when it cannot open.
    static engine::Promise<void> OfInfoState(std::shared_ptr<UserOfferBomber2> offer);
    static engine::Promise<void> OfClearState(std::shared_ptr<UserOfferBomber2> offer, std::vector<MapObjectPresetRemovable*> removables);
    // What clearing the obstacles would have cost: their levels' removal prices, summed per item in first-seen order.
    static std::vector<ItemCount> RemovalCosts(const std::vector<MapObjectPresetRemovable*>& removables);

    UserOffer* Offer() const override;
    State WindowState() const { return _state; }
    std::string InfoTitle() const;
    void InitInfoState(std::shared_ptr<UserOfferBomber2> offer);
    void InitClearState(std::shared_ptr<UserOfferBomber2> offer, const std::vector<MapObjectPresetRemovable*>& removables);
    void OnBuyClick();

    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Text> _bubbleText;
    engine::Handle<engine::Text> _timerText;
    engine::GameObject* _timerContainer = nullptr;
    engine::Handle<ButtonText> _buyButton;
    engine::GameObject* _itemsPanel = nullptr;
    std::optional<engine::Template> _itemTemplate;
    engine::Handle<engine::Text> _bubbleInfoText;
    engine::Handle<engine::Text> _timerBottomText;
    engine::GameObject* _timerBottomContainer = nullptr;
    engine::Handle<engine::Image> _headImage;
    engine::Handle<engine::Image> _backImage;
    engine::Handle<BasicButton> _closeButton;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static OfferBomber2Window* Open();
    void LoadPictures();
    void StartTimer();
    void OnTimer();

    std::shared_ptr<UserOfferBomber2> _offer;
    State _state = State::Info;
    engine::Disposable _timer;
    engine::CompositeDisposable _clicks;
};
