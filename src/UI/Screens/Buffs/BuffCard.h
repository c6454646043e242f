#pragma once
// One buff drawn as a card, the whole card a button: the back by buff kind,
// the centre picture, the bonus and duration badges and the rarity stars. A
// card of a running buff counts its time down each second.

#include "UI/ControlElements/BasicButton.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class BuffIncreasePanel;
class ItemBuff;
class UserBuff;

class BuffCard : public BasicButton {
public:
    static constexpr const char* TEMPLATE = "Windows/Buffs/BuffCard";
    // Badge templates live beside the card's, one file per badge field.
    static constexpr const char* PANELS_FOLDER = "Windows/Buffs/";
    static constexpr const char* CENTER_ICON_TEMPLATE = "Windows/Buffs/BuffForItemsCenterIcon";

    // The card on a layout node (its root), its fields bound by node name.
    static BuffCard& On(engine::GameObject& node);
    // A new card from its template under the parent; null without the template.
    static BuffCard* Create(engine::GameObject& parent);

    void OfItem(std::shared_ptr<ItemBuff> item, std::function<void(const std::shared_ptr<ItemBuff>&)> onSelect = nullptr);
    void OfUserBuff(std::shared_ptr<UserBuff> buff, std::function<void(const std::shared_ptr<UserBuff>&)> onSelect = nullptr);
    // The duration badge shows the time left of the running buff.
    void OnTimer();

    // "img/buffs/buff_icon_" with the kind (and sub-kind) or, for a production
    // buff aimed at entities, their ids ascending.
    static std::string CenterPicturePath(const ItemBuff& buff, bool isLocaleZh);
    // The badge field of the buff kind; empty for a kind without a bonus badge.
    static std::string IncreasePanelName(int type);
    // The back field of the buff kind.
    static std::string BackName(int type);

    const std::shared_ptr<UserBuff>& Buff() const { return _buff; }

    engine::Handle<engine::Image> BackImage;
    engine::Handle<engine::Image> centerImage;
    engine::Handle<engine::GameObject> increaseContainer;
    std::vector<engine::Handle<engine::Image>> stars;
    engine::Handle<BuffIncreasePanel> timerPanel;
    std::shared_ptr<ItemBuff> Item;

protected:
    void OnDestroy() override;

private:
    void Draw();
    void DrawBack(int type);
    void DrawCenter(int type);
    BuffIncreasePanel* AddPanel(const std::string& name);
    void BindSelect(std::function<void()> onSelect);

    std::shared_ptr<UserBuff> _buff;
    engine::Disposable _timer;
    engine::Disposable _select;
};
