#pragma once
// One prize inside an offer pass step: the small item picture with its count,
// or the big picture of a single item, an entity or a group of prizes (a
// group's picture carries the help marker and opens the prize bubble).

#include "UI/General/ItemCountView.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
struct Sprite;
} // namespace engine
class BasicButton;
class Entity;
class Item;

class OPPrizeItem : public ItemCountView {
public:
    // The view on `node`: its "icon", "count", "IconBig", "HelpIcon", "PrizeHintPosition" and "btn"; made once.
    static OPPrizeItem& On(engine::GameObject& node);

    engine::Handle<engine::Image> IconBig;
    engine::Handle<engine::GameObject> HelpIcon;
    engine::Handle<engine::GameObject> PrizeHintPosition;
    engine::Handle<BasicButton> Btn;

    std::string ReplaceIconPath() const { return "img/icons/" + _bigPath; }
    std::string ReplaceSpinePath() const { return "offer_pass/" + _bigPath; }
    // The picture path the big form shows; empty for the small form.
    const std::string& BigPath() const { return _bigPath; }
    bool IsBig() const;

    // The small form: the item's picture and count.
    void SetItemCount(const ItemCount& value);
    // The big form for a picture path; resolves once the picture is placed.
    // Without art the picture shows a tile with `name`.
    engine::Promise<void> SetBigItem(const std::string& iconPath, bool needHelpIcon, const std::string& name);
    // The big form for one item: without art, the tile its icons show
    // everywhere, so that coins and crystals keep their own look.
    engine::Promise<void> SetBigItem(const Item& item);
    // The big form for an entity's own icon.
    void SetEntity(const std::shared_ptr<Entity>& entity);
    void SetOnPointerClickAction(std::function<void()> action) { _onClick = std::move(action); }
    void OnPointerClick();

private:
    engine::Promise<void> ShowBig(const std::string& iconPath, bool needHelpIcon, const engine::Sprite& standIn);

    std::string _bigPath;
    std::function<void()> _onClick;
};
