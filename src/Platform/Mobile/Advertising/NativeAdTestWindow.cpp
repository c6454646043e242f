/*
 * Opens the test window through the window controller and fills it from the AdMob partner's static
 * advert. OnAwake finds the widgets by node name, and Setup, handed to the controller as the
 * callback, copies each advert part into its widget and then registers that widget's object for
 * the part. Setup works on the handles OnAwake stored, and a handle still empty skips both steps
 * for its part.
 */
#include "Platform/Mobile/Advertising/NativeAdTestWindow.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

NativeAdTestWindow* NativeAdTestWindow::Of()
{
    // Without a window controller nothing opens and the caller gets null.
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<NativeAdTestWindow>(false, [](NativeAdTestWindow& window) { window.Setup(); }, true)
        : nullptr;
}

void NativeAdTestWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    adIcon = Utils::GetChildComponentByName<engine::Image>(root, "adIcon");
    adChoices = Utils::GetChildComponentByName<engine::Image>(root, "adChoices");
    adHeadline = Utils::GetChildComponentByName<engine::Text>(root, "adHeadline");
    adAdvertiser = Utils::GetChildComponentByName<engine::Text>(root, "adAdvertiser");
    adCallToAction = Utils::GetChildComponentByName<engine::Text>(root, "adCallToAction");
}

void NativeAdTestWindow::Setup()
{
    // Made even when the partner holds no advert: the texts then become test strings, the pictures
    // blank textures, and the register calls do nothing.
    const NativeAdWrapper ad(AdmobAdvertising::NativeAd);
    if (adIcon) {
        const engine::Texture icon = ad.GetIconTexture();
        adIcon->SetSprite(engine::Sprite{icon.PicturePath, icon.Size});
        ad.RegisterIconImageGameObject(adIcon->GetGameObject());
    }
    if (adChoices) {
        const engine::Texture logo = ad.GetAdChoicesLogoTexture();
        adChoices->SetSprite(engine::Sprite{logo.PicturePath, logo.Size});
        ad.RegisterAdChoicesLogoGameObject(adChoices->GetGameObject());
    }
    if (adHeadline) {
        adHeadline->SetText(ad.GetHeadlineText());
        ad.RegisterHeadlineTextGameObject(adHeadline->GetGameObject());
    }
    if (adCallToAction) {
        adCallToAction->SetText(ad.GetCallToActionText());
        ad.RegisterCallToActionGameObject(adCallToAction->GetGameObject());
    }
    if (adAdvertiser) {
        adAdvertiser->SetText(ad.GetAdvertiserText());
        ad.RegisterAdvertiserTextGameObject(adAdvertiser->GetGameObject());
    }
}
