#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertWindowBase.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/ResourcesAlertWindow/ResourceToolWithButton.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertLayout.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesInfoWindow.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

void ResourcesAlertWindowBase::BindSharedNodes(std::string_view cardPrefix)
{
    engine::GameObject& root = GetGameObject();
    infoWindow = ResourcesAlertLayout::Widget<ResourcesInfoWindow>(root, "infoWindow");
    header = ResourcesAlertLayout::Widget<engine::Text>(root, "header");
    toolContent = ResourcesAlertLayout::Node(root, "toolContent");
    toolsHeader = ResourcesAlertLayout::Widget<engine::Text>(root, "toolsHeader");
    resourcesContent = ResourcesAlertLayout::Node(root, "resourcesContent");
    if (toolContent) {
        for (engine::GameObject* card : toolContent->Children()) {
            if (card->Name().starts_with(cardPrefix)) {
                toolViews.emplace_back(ResourcesAlertLayout::Widget<ResourceToolWithButton>(*card, card->Name()));
            }
        }
    }
    if (auto* close = ResourcesAlertLayout::Widget<BasicButton>(root, "btnClose")) {
        close->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
}

void ResourcesAlertWindowBase::ShowInfo(const std::shared_ptr<Item>& item, engine::Vector3 worldPoint, bool couldBeTop)
{
    if (ResourcesInfoWindow* info = infoWindow.Get()) {
        info->Open(item, worldPoint, couldBeTop);
    }
}

void ResourcesAlertWindowBase::HideInfo()
{
    if (infoWindow) {
        infoWindow->GetGameObject().SetActive(false);
    }
}

void ResourcesAlertWindowBase::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void ResourcesAlertWindowBase::BeforeClose()
{
    AbstractWindow::BeforeClose();
    if (_wasBuyClick) {
        return;
    }
    Callback onCancel = std::exchange(OnCancel, nullptr);
    if (onCancel) {
        onCancel();
    }
}

void ResourcesAlertWindowBase::CallOnBuy() const
{
    if (OnBuy) {
        OnBuy();
    }
}
