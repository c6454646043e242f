#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyShopItemClip.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "User/MiniGames/UserForestData.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

void ForestKeyShopItemClip::Init(ForestMainWindow* window, std::shared_ptr<UserBankItem> data)
{
    _data = std::move(data);
    ForestKeyAbstractItemClip::Init(window, CHEST_TYPE_REAL);
}

std::vector<ItemCount> ForestKeyShopItemClip::rewardItems() const
{
    return _data != nullptr && _userForestData != nullptr ? _userForestData->BankItems : std::vector<ItemCount>{};
}

void ForestKeyShopItemClip::Draw()
{
    ForestKeyAbstractItemClip::Draw();
    Show(topPanel.Get(), false);
    _isTopPanelVisible = false;
    if (engine::GameObject* sale = salePanel.Get()) {
        if (engine::Text* text = sale->GetComponentInChildren<engine::Text>(true)) {
            text->SetText("x2");
        }
        sale->SetActive(_data != nullptr);
    }
    RedrawButton();
}

void ForestKeyShopItemClip::RedrawButton()
{
    ButtonTextIcon* button = buyButton.Get();
    if (button != nullptr && _data != nullptr) {
        UserBank::MakeBuyButton(button, _data.get(), [this] { OnBtnClick(); });
    }
}

void ForestKeyShopItemClip::OnBtnClick()
{
    ForestKeyAbstractItemClip::OnBtnClick();
    if (_data != nullptr && Game::User != nullptr && Game::User->Bank != nullptr) {
        Game::User->Bank->Buy(*_data);
    }
}

void ForestKeyShopItemClip::UpdateUserBankItem(const std::shared_ptr<UserBankItem>& item)
{
    if (item == _data) {
        return;
    }
    _data = item;
    RedrawButton();
}
