// The hover hints of the HUD's buttons.

#include "UI/HUD/HUD.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseEnter.h"
#include "User/Map/UserMap.h"

#include <utility>

// Needs Content, so HudInit calls it after MakeContent. The two tables differ in the side the hint
// opens to: true in SetHint gives +HINT_OFFSET_X, false gives -HINT_OFFSET_X.
void HUD::SetButtonHints()
{
    HudContent& c = *Content;
    // The pairs point at the handles inside Content and are used up before this method returns. A
    // button the content lacks gives null from Get, which AttachHint skips.
    const std::pair<const engine::Handle<engine::GameObject>*, const char*> left[] = {{&c.shopButton, "hint_btn_shop"},
        {&c.btnBuffs, "buffs_btn_hint"}, {&c.homeButton, "to_home"}, {&c.btnPlane, "process_energy_title"},
        {&c.friendsButton, "hint_btn_friends"}, {&c.btnBackpack, "backpack"}};
    const std::pair<const engine::Handle<engine::GameObject>*, const char*> right[] = {{&c.btnCar, "orders_board_title"},
        {&c.btnTree, "hint_btn_friend_tree"}, {&c.chatButton, "hint_chat_bm_0"}, {&c.btnMobileCode, "hint_btn_mobile"},
        {&c.btnRacing, "hint_racing"}, {&c.btnRating, "hint_rating"}, {&c.btnNews, "hint_btn_news"},
        {&c.btnMap, "hint_btn_story_map"}, {&c.btnAirship, "airship_window_title"}, {&c.btnSettings, "settings"},
        {&c.farmerPassButton, "fp_hint"}, {&c.btnDynamite, "hint_btn_story_dynamite"}};
    for (const auto& [button, key] : left) {
        SetHint(button->Get(), key, {}, true);
    }
    for (const auto& [button, key] : right) {
        SetHint(button->Get(), key, {}, false);
    }
    // The station is the player's own or a friend's, which may change between two hovers.
    AttachHint(c.btnTrain.Get(), [] {
        const MapBase* map = Game::Map();
        // With no map loaded the station counts as the player's own.
        const bool own = map == nullptr || map->UserMap().IsOwnerCurrent();
        return Game::Localize(own ? "train_station" : "hint_btn_friend_train");
    }, {}, -HINT_OFFSET_X);
}

void HUD::SetHint(engine::GameObject* target, const std::string& headerKey, const std::string& text, bool isLeft)
{
    // The key is captured, not the finished text, so the header is localized when the hint is
    // filled and follows a change of language.
    AttachHint(target, [headerKey] { return Game::Localize(headerKey); }, text, isLeft ? HINT_OFFSET_X : -HINT_OFFSET_X);
}

// The common end of both ways to set a hint. The header comes as a function because its wording
// may depend on the state at that moment, as with the train button; text and delay are fixed here.
void HUD::AttachHint(engine::GameObject* target, std::function<std::string()> header, const std::string& text,
    float offsetX, float appearDelay)
{
    if (target == nullptr) {
        return;
    }
    // The event system enters an element on a press as well, so this one display
    // opens the hint on hover and on touch.
    HintBuilder::SetupHintShower<HintDisplayMouseEnter, HeaderTextHint>("HeaderTextHint", *target,
        [header = std::move(header), text, appearDelay](HeaderTextHint& hint) {
            hint.SetAppearDelay(appearDelay);
            hint.SetData(HeaderTextHintData(header(), text, HINT_WIDTH));
        })
        .SetPosition(DisplayPosition::Mouse)
        .SetStaticOffset(offsetX, HINT_OFFSET_Y)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetDelayAppear(true);
}
