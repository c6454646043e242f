/*
 * Fills the window's slots, debug button and native advert when it opens, then keeps slots and
 * advert in step with purchases. Of opens the window and runs Init, which numbers the slots and
 * listens to each of them. A purchase comes back through OnSlotBought, which refreshes the next
 * slot and the advert. The number of owned slots is read afresh from the user's expedition each
 * time, so the window keeps no count of its own.
 */
#include "UI/Screens/ProcessEnergy/ProcessEnergyWindow.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "Core/Sound/SoundManager.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/ProcessEnergy/ProcessEnergySlotView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Expedition/UserExpedition.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

ProcessEnergyWindow* ProcessEnergyWindow::Of(WindowsController& windows)
{
    return windows.ScreenChange<ProcessEnergyWindow>(true, [](ProcessEnergyWindow& window) { window.Init(); });
}

void ProcessEnergyWindow::OnAwake()
{
    BindLayout();
}

void ProcessEnergyWindow::Init()
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (ProcessEnergySlotView* slot = slots[i].Get()) {
            // Slots are numbered from 1 while the list counts from 0, so slots[0] becomes slot 1.
            slot->Init(static_cast<int>(i) + 1, energyFinish);
            // Earlier listeners go first, so that one purchase leads to one OnSlotBought.
            slot->slotBought.Clear();
            _subscriptions.Add(slot->slotBought.Subscribe([this] { OnSlotBought(); }));
        }
    }
    UpdateNativeAd();
    if (BasicButton* button = btn.Get()) {
        // Stepping every slot's state skips the server's timers: a tester's tool, not a player's.
        button->GetGameObject().SetActive(Game::IsDebugConsole());
        _subscriptions.Add(button->onClick().Subscribe([this](const engine::Unit&) {
            for (const auto& slot : slots) {
                if (slot) {
                    slot->AdvanceState();
                }
            }
        }));
    }
    if (engine::Text* text = title.Get()) {
        text->SetText(Game::Localize("process_energy_title"));
    }
}

void ProcessEnergyWindow::UpdateNativeAd()
{
    const UserData* user = Game::User.get();
    // A missing user or expedition counts as no slots, which hides the advert.
    const int owned = user != nullptr && user->Expedition != nullptr ? user->Expedition->SlotsCount : 0;
    AdvertisingController* adverts = Game::AdvertisingController();
    // The count must match exactly: 2 owned slots hide the advert, and so would 4. Since shown
    // also requires adverts, the pointer can be used without another check after the early return.
    const bool shown
        = owned == NATIVE_AD_SLOTS && adverts != nullptr && adverts->IsNativeBannerAvailable(AD_NATIVE_BANNER_ENERGY);
    engine::GameObject* view = nativeAdView.Get();
    if (view != nullptr) {
        view->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    if (AdmobAdvertising* admob = adverts->GetAdMob()) {
        admob->OnNativeAdShow(AD_NATIVE_BANNER_ENERGY);
    }
    if (view != nullptr) {
        NativeAdView::Of(*view).Init(NativeAdWrapper(AdmobAdvertising::NativeAd));
    }
}

void ProcessEnergyWindow::OnSlotBought()
{
    const UserData* user = Game::User.get();
    const int owned = user != nullptr && user->Expedition != nullptr ? user->Expedition->SlotsCount : 0;
    // The number of owned slots is also the index of the first one not owned: with 2 owned,
    // slots[2], the third, is refreshed. Once every slot is owned the index lies past the end and
    // only the advert is updated.
    if (owned >= 0 && static_cast<std::size_t>(owned) < slots.size()) {
        if (ProcessEnergySlotView* next = slots[static_cast<std::size_t>(owned)].Get()) {
            next->UpdateSlotState();
        }
    }
    UpdateNativeAd();
}

void ProcessEnergyWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("prohibited");
    }
}
