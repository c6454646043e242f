#pragma once
// The wish tree's window: the decor's silhouette over the gift board, each gift
// drawn in a box or without one as the decor's entity asks, hidden gifts shown
// by their picture only. The first opening for a player also shows its tutor.

#include "UI/Screens/WishTree/WishDecorGiftsWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
} // namespace engine
class ItemCountView;
class WindowsController;

class WishTreeWindow : public WishDecorGiftsWindow {
public:
    static constexpr const char* IMAGE_FOLDER = "img/wish_tree/";
    static constexpr const char* SILHOUETTE_SUFFIX = "_silhouette";
    static constexpr const char* FALLBACK_SILHOUETTE = "img/wish_tree/wish_tree_silhouette";
    static constexpr const char* GIFT_TEMPLATE = "Windows/WishTreeGift";
    static constexpr const char* GIFT_BOXLESS_TEMPLATE = "Windows/WishTreeGiftBoxless";

    // Above the top window, which is minimised; resolved when the window has
    // closed, or at once when it was refused.
    static engine::Promise<void> Of(std::shared_ptr<UserWishDecor> tree);
    static engine::Promise<void> Of(WindowsController& windows, std::shared_ptr<UserWishDecor> tree);

    void Init(std::shared_ptr<UserWishDecor> tree);
    void ChooseCurrentGiftTemplate();
    void RunTutorOnFirstOpen();

    engine::Handle<engine::Image> silhouette;
    engine::Handle<ItemCountView> giftTemplate;
    engine::Handle<ItemCountView> giftBoxlessTemplate;

protected:
    void OnAwake() override;
    engine::RectTransform* GiftTemplate() const override;
    engine::RectTransform* MakeGiftView(engine::GameObject& board) override;
    void ShowBox(engine::RectTransform& view, const WishDecorBox& box) override;

private:
    void LoadSilhouette();

    // What copies of the template in use are made from.
    std::optional<engine::Template> _giftTemplateSource;
    std::optional<engine::Template> _giftBoxlessTemplateSource;
    engine::Handle<ItemCountView> _currentGiftlessTemplate;
    std::optional<engine::Template> _currentSource;
};
