#include "UI/Screens/Offers/NewDecorRewardWindow.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferRewardViews.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <utility>

namespace {

constexpr float DECOR_BORDER = 5.0f;
constexpr int DECOR_STATE = 1;
constexpr std::string_view REWARD_KIND = "decor_reward";

} // namespace

NewDecorRewardWindow* NewDecorRewardWindow::Of(std::shared_ptr<Entity> entity, Action onBtnClick)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(entity), std::move(onBtnClick)) : nullptr;
}

NewDecorRewardWindow* NewDecorRewardWindow::Of(
    WindowsController& windows, std::shared_ptr<Entity> entity, Action onBtnClick)
{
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
    for (std::size_t i = 0; i < Items.size() && i < images.size(); ++i) {
        Items[i] = images[i]->GetComponent<engine::Image>();
    }
    if (BtnOk) {
        BtnOk->onClick().Subscribe([this](engine::Unit) { OnBtnClick(); });
    }
}

void NewDecorRewardWindow::Init(std::shared_ptr<Entity> needEntity, Action onBtnClick)
{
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
    if (entity != nullptr && EntityIcon) {
        IconPlacer::InstantiateEntityIconInsideRect(*EntityIcon, entity.get(), DECOR_STATE, DECOR_BORDER).Done();
    }
}

void NewDecorRewardWindow::AddItems()
{
    static constexpr std::array<const char*, ITEMS_COUNT> icons{ICON_1, ICON_2, ICON_3, ICON_4, ICON_5};
    for (std::size_t i = 0; i < Items.size(); ++i) {
        const std::string path = std::string(PATH) + icons[i];
        const std::string name = Game::Localize(std::string("new_decor_reward_") + icons[i]);
        OfferRewardViews::LoadPicture(Items[i].Get(), path, IconStandIn::PortraitOf(REWARD_KIND, name, path));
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
    if (onBtnClickCallback) {
        onBtnClickCallback();
    }
    Close();
}
