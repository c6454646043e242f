#include "UI/Screens/ComingSoon/ComingSoonWindow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void SetComingSoonText(const engine::GameObject& root, const char* path, const std::string& text)
{
    engine::GameObject* node = root.Find(path);
    if (auto* label = node != nullptr ? node->GetComponent<engine::Text>() : nullptr) {
        label->SetText(text);
    }
}

} // namespace

void ComingSoonWindow::Open(
    const std::string& titleKey, const std::string& descKey, const std::string& imgName, const std::string& refer)
{
    if (WindowsController* windows = Game::Windows()) {
        windows->ScreenChange<ComingSoonWindow>(
            false, [&](ComingSoonWindow& window) { window.Init(titleKey, descKey, imgName, refer, -1, true); });
    }
}

void ComingSoonWindow::OfEstate(int areaId)
{
    Open("estate_coming_soon_title", "estate_coming_soon_desc", areaId <= 0 ? "estate" : "estate_" + std::to_string(areaId),
        "estate");
}

void ComingSoonWindow::OfHelicopterBase()
{
    Open("helicopter_base_coming_soon_title", "helicopter_base_coming_soon_desc", "helicopter_base", "helicopter_base");
}

void ComingSoonWindow::Init(const std::string& titleKey, const std::string& descKey, const std::string& imgName,
    const std::string& refer, int needLevel, bool needLocalize)
{
    referrer = refer;
    const engine::GameObject& root = GetGameObject();
    SetComingSoonText(root, "Content/Panel/title", Game::Localize(titleKey));
    std::string desc = descKey;
    if (needLevel >= 0) {
        desc = Game::Localize(descKey, {std::to_string(needLevel)});
    } else if (needLocalize) {
        desc = Game::Localize(descKey);
    }
    SetComingSoonText(root, "Content/Panel/desc", desc);
    if (engine::GameObject* btn = root.Find("Content/Panel/btn")) {
        SetComingSoonText(*btn, "text", Game::Localize("ok"));
        if (auto* button = btn->GetComponent<engine::Button>()) {
            button->SwapOnClick();
            button->OnClick().Subscribe([this](engine::Unit) { Close(); });
        }
    }
    _picturePath = std::string(PATH) + imgName;
    engine::GameObject* img = root.Find("Content/Panel/img");
    if (auto* image = img != nullptr ? img->GetComponent<engine::Image>() : nullptr) {
        IconPlacer::LoadFromAssets(image, _picturePath, true).Done();
    }
}

std::optional<ServerLogsParams> ComingSoonWindow::LogParams() const
{
    std::optional<ServerLogsParams> params = AbstractWindow::LogParams();
    if (params && !referrer.empty()) {
        params->Params["ref"] = engine::json::Value(referrer);
    }
    return params;
}
