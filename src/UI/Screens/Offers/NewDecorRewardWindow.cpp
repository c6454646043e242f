#include "UI/Screens/Offers/NewDecorRewardWindow.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferRewardViews.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/StandInLabel.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr float DECOR_BORDER = 5.0f;
constexpr int DECOR_STATE = 1;
constexpr std::string_view REWARD_KIND = "decor_reward";

// A reward kind's picture without its art: coins and crystals as their signs
// in their own colours, as every counter shows them; tools and tickets by
// name, each in a colour of its own.
engine::Sprite DecorRewardStandIn(std::string_view icon, const std::string& path)
{
    // Only two icons stand for money: ICON_3 for MONEY1 and ICON_2 for MONEY2. The others leave
    // this empty and take the named portrait below.
    const std::string_view currency = icon == NewDecorRewardWindow::ICON_3 ? Item::MONEY1
        : icon == NewDecorRewardWindow::ICON_2                              ? Item::MONEY2
                                                                            : std::string_view();
    // A currency without a sign also falls through to the portrait; a sign without a fill colour
    // is drawn in white.
    if (const std::optional<StandInLabel::Shown> sign = currency.empty() ? std::nullopt : StandInLabel::OfCurrency(currency)) {
        return engine::SpriteStandIn{sign->Fill.value_or(engine::Color::White()), sign->Label}.ToSprite(
            {IconStandIn::SIZE, IconStandIn::SIZE});
    }
    // The icon's name is part of both the text key and the portrait's kind, so no two icons share
    // a kind.
    const std::string name = Game::Localize(std::string("new_decor_reward_") + std::string(icon));
    return IconStandIn::PortraitOf(std::string(REWARD_KIND) + "_" + std::string(icon), name, path);
}

} // namespace

NewDecorRewardWindow* NewDecorRewardWindow::Of(std::shared_ptr<Entity> entity, Action onBtnClick)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(entity), std::move(onBtnClick)) : nullptr;
}

NewDecorRewardWindow* NewDecorRewardWindow::Of(
    WindowsController& windows, std::shared_ptr<Entity> entity, Action onBtnClick)
{
    // The lambda refers to this function's own parameters, so it is valid only while this call
    // runs.
    return windows.ScreenChange<NewDecorRewardWindow>(
        false, [&](NewDecorRewardWindow& window) { window.Init(std::move(entity), std::move(onBtnClick)); }, true);
}

void NewDecorRewardWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    BtnOk = TrainLayout::TextButton(root, "BtnOk");
    Title = TrainLayout::Text(root, "Title");
    Desc = TrainLayout::Text(root, "Desc");
    EntityIcon = OfferViews::Rect(root, "EntityIcon");
    const std::vector<engine::GameObject*> images = TrainLayout::Children(root, "Items");
    // Bounded by both sides: slots without a matching child in the layout keep an empty handle.
    for (std::size_t i = 0; i < Items.size() && i < images.size(); ++i) {
        Items[i] = images[i]->GetComponent<engine::Image>();
    }
    if (BtnOk) {
        BtnOk->onClick().Subscribe([this](engine::Unit) { OnBtnClick(); });
    }
}

void NewDecorRewardWindow::Init(std::shared_ptr<Entity> needEntity, Action onBtnClick)
{
    // The window shares ownership, so the raw pointer AddDecor passes on stays valid while the
    // window holds the entity.
    entity = std::move(needEntity);
    onBtnClickCallback = std::move(onBtnClick);
    Draw();
}

void NewDecorRewardWindow::Draw()
{
    OfferViews::SetText(Title.Get(), Game::Localize("new_decor_reward_title"));
    OfferViews::SetText(Desc.Get(), Game::Localize("new_decor_reward_desc"));
    AddDecor();
    AddItems();
    DrawBtn();
}

void NewDecorRewardWindow::AddDecor()
{
    // Without an entity or a place for it the window still opens, with just texts and rewards.
    if (entity != nullptr && EntityIcon) {
        IconPlacer::InstantiateEntityIconInsideRect(*EntityIcon, entity.get(), DECOR_STATE, DECOR_BORDER).Done();
    }
}

void NewDecorRewardWindow::AddItems()
{
    // Matched to Items by position, so the order here is the order on screen: slot 0 shows ICON_1
    // and slot 2 ICON_3. A new slot needs a name here too.
    static constexpr std::array<const char*, ITEMS_COUNT> icons{ICON_1, ICON_2, ICON_3, ICON_4, ICON_5};
    for (std::size_t i = 0; i < Items.size(); ++i) {
        const std::string path = std::string(PATH) + icons[i];
        OfferRewardViews::LoadPicture(Items[i].Get(), path, DecorRewardStandIn(icons[i], path));
    }
}

void NewDecorRewardWindow::DrawBtn()
{
    if (BtnOk) {
        BtnOk->SetText(Game::Localize("ok"));
    }
}

void NewDecorRewardWindow::OnBtnClick()
{
    // The action runs before Close, so the window is still open during it; an empty action just
    // closes the window.
    if (onBtnClickCallback) {
        onBtnClickCallback();
    }
    Close();
}
