/*
 * Fills a window from one storage object and the player's goods of the matching type. OnAwake
 * looks up the widgets and loads the page template; one of the Init overloads then pairs the
 * storage with its type string and hands both to InitStorage, which sets the upgrade button, the
 * title and bar, and the pages in turn. The type string drives both the count and the list of
 * goods, so it has to match the kind of storage.
 */
#include "UI/Screens/SiloAndShed/SiloAndShedWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/SiloAndShed/SiloAndShedGridContainer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int OLD_STORAGE_HOME_AREA = 1;
constexpr int OLD_STORAGE_COLUMNS = 6;

// Puts the grid component on the page root, where FillPages later looks it up with GetComponent.
// Twelve cells in six columns make two rows.
void AttachOldStoragePage(engine::GameObject& root)
{
    root.AddComponent<SiloAndShedGridContainer>();
    SiloAndShedGridContainer::LayOutCells(root, OLD_STORAGE_COLUMNS);
}

void SearchOldStorageItem(const std::shared_ptr<Item>& item)
{
    if (item != nullptr) {
        // The controller is a temporary that lives only for this call.
        ItemsProductionFastSearchController(item).OnClickItem(true);
    }
}

} // namespace

void SiloAndShedWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    screenName = TrainLayout::Text(root, "screenName");
    gridContainer = TrainLayout::Node(root, "gridContainer");
    if (engine::GameObject* bar = TrainLayout::Node(root, "capacitySlider")) {
        capacitySlider = HudContent::AddDisplaySlider(bar);
    }
    buttonUpgrade = TrainLayout::TextButton(root, "buttonUpgrade");
    scrollView = WindowLayout::CarouselAt(root, "scrollView");
    _pageTemplate = WindowTemplates::Load(PAGE_PATH, AttachOldStoragePage);
    TrainLayout::WireClose(*this, _subscriptions);
    if (engine::PageScroller* pages = scrollView.Get()) {
        _subscriptions.Add(pages->OnPageChanged().Subscribe([](const int&) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickNavi();
            }
        }));
    }
}

void SiloAndShedWindow::Init(const std::shared_ptr<UserMapObjectShed>& shed) { InitStorage(shed, "shed"); }

void SiloAndShedWindow::Init(const std::shared_ptr<UserMapObjectSilo>& silo) { InitStorage(silo, "silos"); }

void SiloAndShedWindow::Init(const std::shared_ptr<UserMapObjectFishStorage>& fishStorage)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundFishClick();
    }
    InitStorage(fishStorage, "fishstorage");
}

void SiloAndShedWindow::InitStorage(std::shared_ptr<UserMapObjectStorage> storage, const std::string& type)
{
    _storage = std::move(storage);
    // Without a storage the widgets stay as they are; the lines below and SetupUpgradeButton read
    // _storage unchecked and rely on this return.
    if (_storage == nullptr) {
        return;
    }
    SetupUpgradeButton();
    const int capacity = _storage->Capacity();
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    const int current = items != nullptr ? items->GetItemsByTypeCount(type, true, OLD_STORAGE_HOME_AREA) : 0;
    if (engine::Text* title = screenName.Get()) {
        const std::string name = _storage->Entity != nullptr ? _storage->Entity->Name() : std::string();
        title->SetText(name + " " + std::to_string(current) + "/" + std::to_string(capacity));
    }
    if (engine::Slider* bar = capacitySlider.Get()) {
        // The casts keep the fraction: 45 of 60 gives 0.75, where integers would give 0. The lower
        // bound of 1 avoids a division by zero, and the clamp holds an overfull storage, say 70 of
        // 60, at a full bar while the title still reads 70/60.
        bar->SetValue(std::clamp(static_cast<float>(current) / static_cast<float>(std::max(1, capacity)), 0.0f, 1.0f));
    }
    FillPages(type);
}

// As in the storage window: straight up when the next level asks for no build items.
void SiloAndShedWindow::SetupUpgradeButton()
{
    ButtonText* button = buttonUpgrade.Get();
    if (button == nullptr) {
        return;
    }
    button->SetText(Utils::Localize("upgrade"));
    // The handler of an earlier storage goes before the new one is added, so a click does not act
    // twice.
    _upgradeClick.Dispose();
    button->onClick().Clear();
    // The lambda gets its own shared pointer: it keeps the storage alive and stays with this one
    // even if _storage changes. The next level is read at the click, not here.
    std::shared_ptr<UserMapObjectStorage> storage = _storage;
    _upgradeClick = button->onClick().Subscribe([storage](const engine::Unit&) {
        const std::shared_ptr<EntityLevel> next = storage->NextLevel();
        if (next != nullptr && (!next->BuildItems || next->BuildItems->empty())) {
            storage->Upgrade();
        } else if (WindowsController* windows = Game::Windows()) {
            WindowsControllerExtension::OpenSiloShedUpgradeScreen(*windows, *storage, false);
        }
    });
    // At the top level there is no next level and the button is hidden.
    button->GetGameObject().SetActive(_storage->NextLevel() != nullptr);
}

void SiloAndShedWindow::FillPages(const std::string& type)
{
    const std::vector<std::shared_ptr<Item>> goods = Game::User != nullptr && Game::User->Items != nullptr
        ? Game::User->Items->GetAllAvailableItemsByType(type, OLD_STORAGE_HOME_AREA)
        : std::vector<std::shared_ptr<Item>>();
    if (!_pageTemplate) {
        return;
    }
    // With no goods, a page is still made, directly under gridContainer and not through the
    // scroller, and is given null data.
    if (goods.empty() && gridContainer != nullptr) {
        engine::GameObject& empty = _pageTemplate->Instantiate(gridContainer);
        if (auto* grid = empty.GetComponent<SiloAndShedGridContainer>()) {
            grid->SetData(nullptr);
        }
    }
    engine::PageScroller* pages = scrollView.Get();
    if (pages == nullptr) {
        return;
    }
    for (const SiloAndShedGridContainer::GridItemsData& page :
        SiloAndShedGridContainer::PrepareData(goods, ITEMS_PER_PAGE, &SearchOldStorageItem)) {
        if (auto* grid = pages->AddPage(*_pageTemplate).GetComponent<SiloAndShedGridContainer>()) {
            // The grid gets its own shared copy, as page refers into a vector that ends with this
            // loop.
            grid->SetData(std::make_shared<SiloAndShedGridContainer::GridItemsData>(page));
        }
    }
}

void SiloAndShedWindow::OnHidePlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundShopHide();
    }
}

void SiloAndShedWindow::OnDestroy()
{
    // Both the page and the upgrade subscriptions end here, before the base class does its own
    // teardown.
    _subscriptions.Dispose();
    _upgradeClick.Dispose();
    AbstractWindow::OnDestroy();
}
