#pragma once
// One decoration of the chapter decor offer's strip: its picture, and while it
// is locked a button with its unlock price.

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
} // namespace engine
class OfferChapterDecorWindow;
class ShopItemEntity;
class StoryCompleteWithDecorItemClipView;

class OfferChapterDecorItemClip : public engine::Component {
public:
    // Gives the clip template's root its view and the clip.
    static void Attach(engine::GameObject& root);

    void SetData(std::shared_ptr<::ShopItemEntity> shopItemEntity, OfferChapterDecorWindow& win);
    const std::shared_ptr<::ShopItemEntity>& ShopItemEntity() const { return _shopItemEntity; }
    // Where the bought decoration starts its flight: the view's picture.
    engine::Vector3 DropPoint() const;

    engine::Handle<StoryCompleteWithDecorItemClipView> View;

private:
    engine::Handle<OfferChapterDecorWindow> _win;
    std::shared_ptr<::ShopItemEntity> _shopItemEntity;
    engine::Disposable _click;
};
