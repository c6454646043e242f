#pragma once
// The letter of a gift sent through a community: who sent it, to whom, and
// its items. Closing the letter, by its button or any other way, takes the gift.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class ButtonText;
class WindowsController;
struct UserGift;

class CommunityGiftWindow : public AbstractWindow {
public:
    static constexpr const char* ENVELOPE = "img/envelope";
    static constexpr const char* ITEM_PREFAB = "Windows/OfferBankPosItem";

    engine::Handle<engine::Text> titleTMP;
    engine::Handle<engine::Text> fromTMP;
    engine::Handle<engine::Text> toTMP;
    engine::Handle<engine::Text> fromNameTMP;
    engine::Handle<engine::Text> toNameTMP;
    engine::Handle<engine::Text> friendTMP;
    engine::Handle<engine::Text> letterTMP;
    engine::Handle<engine::RectTransform> itemsPanel;
    engine::Handle<ButtonText> button;
    std::optional<engine::Template> itemPrefab;
    engine::Handle<engine::Image> envelope;
    std::shared_ptr<UserGift> userGift;

    // Null when the window cannot open now.
    static CommunityGiftWindow* Of(std::shared_ptr<UserGift> gift);
    static CommunityGiftWindow* Of(WindowsController& windows, std::shared_ptr<UserGift> gift);

    void Init(std::shared_ptr<UserGift> gift);

protected:
    void OnAwake() override;
    void BeforeClose() override;

private:
    void CreateItems();

    engine::CompositeDisposable _clicks;
    bool _taken = false;
};
