/*
 * Builds the customisation window from its layout, loads a male and a female avatar into their
 * places, and keeps the avatar on show, the cart, the buy panel and the shop in step when the
 * gender changes. OnAwake binds the layout first, because the rest of that method reads the
 * handles it fills. Loading is asynchronous, so SetVisual runs once before the avatars are
 * requested and again from OnAvatarLoaded. The static handles belong to the class, so a window
 * that awakes later overwrites those of an earlier one.
 */
#include "UI/Screens/CharacterWindow/CustomizeCharacterWindow.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/TabPanel.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Character/ChooseNameWindow.h"
#include "UI/Screens/CharacterWindow/BuyCharacterItemPanel.h"
#include "UI/Screens/CharacterWindow/CharacterLoader.h"
#include "UI/Screens/CharacterWindow/CharacterShopBookmarkView.h"
#include "UI/Screens/CharacterWindow/CharacterShopItemView.h"
#include "UI/Screens/CharacterWindow/CharacterShopView.h"
#include "UI/Screens/CharacterWindow/CharacterShopWindow.h"
#include "UI/Screens/CharacterWindow/PersBuilder.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <exception>

engine::Handle<CharacterShopView> CustomizeCharacterWindow::CurrentShop;
engine::Handle<::PersBuilder> CustomizeCharacterWindow::PersBuilder;
engine::Handle<BuyCharacterItemPanel> CustomizeCharacterWindow::BuyPanel;

namespace {

constexpr const char* CUSTOMIZE_SECTION_PATH = "Windows/CharacterShopBookmarkView";
constexpr const char* CUSTOMIZE_ITEM_PATH = "Windows/CharacterShopItemView";
constexpr engine::Vector2 CUSTOMIZE_ITEM_SIZE{160, 200};
// The vertical gap is 0 because a section has a single row; the sideways gap is the one that
// shows.
constexpr engine::Vector2 CUSTOMIZE_ITEM_SPACING{12, 0};
constexpr float CUSTOMIZE_SECTION_SPACING = 8;

// Gives an empty string while there is no user, so the rename button can be filled without a check
// of its own.
std::string CustomizeShownName()
{
    const UserData* user = Game::User.get();
    return user != nullptr ? user->Name() : std::string();
}

// Set-up for the item template: adds the view and fills its fields with nodes found by path below
// the root, where "priceInfo/price" is a child of a child.
void AttachCustomizeItem(engine::GameObject& root)
{
    auto& view = root.AddComponent<CharacterShopItemView>();
    view.icon = HudContent::ComponentAt<engine::Image>(&root, "icon");
    view.itemName = HudContent::ComponentAt<engine::Text>(&root, "itemName");
    view.price = HudContent::ComponentAt<engine::Text>(&root, "priceInfo/price");
    view.lockText = HudContent::ComponentAt<engine::Text>(&root, "lockInfo/lockText");
    view.itemBtn = WindowLayout::BasicButtonAt(root, "itemBtn");
    view.purchasedIcon = root.Find("purchasedIcon");
}

// Set-up for one shop section. The item template is stored before the node check, so a layout
// without the scroll nodes still yields a section that has its template, but with content and
// scrollRect left unset.
void AttachCustomizeSection(engine::GameObject& root)
{
    auto& section = root.AddComponent<CharacterShopBookmarkView>();
    section.charShopItemView = WindowTemplates::Load(CUSTOMIZE_ITEM_PATH, AttachCustomizeItem);
    engine::GameObject* scrollNode = root.Find("scroll");
    engine::GameObject* contentNode = root.Find("scroll/content");
    if (scrollNode == nullptr || contentNode == nullptr) {
        return;
    }
    engine::RectTransform& content = engine::RectTransform::Ensure(*contentNode);
    auto& grid = contentNode->AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(CUSTOMIZE_ITEM_SIZE);
    grid.SetSpacing(CUSTOMIZE_ITEM_SPACING);
    // Each section is one row of garments that scrolls sideways.
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(1);
    // The fitter widens the content to the grid's preferred width, which gives the scroll rect a
    // distance to scroll: five garments need 5 * 160 + 4 * 12 = 848 units.
    contentNode->AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& rect = scrollNode->AddComponent<engine::ScrollRect>();
    rect.SetContent(&content);
    rect.SetVertical(false);
    section.content = &content;
    section.scrollRect = &rect;
}

} // namespace

// Gives null as well when the game has no windows controller at the moment.
CustomizeCharacterWindow* CustomizeCharacterWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

CustomizeCharacterWindow* CustomizeCharacterWindow::Of(WindowsController& windows)
{
    return windows.ScreenChange<CustomizeCharacterWindow>(false, nullptr, true);
}

void CustomizeCharacterWindow::OnAwake()
{
    ScaleOnAppear = false;
    BindLayout();
    // Empty when the layout has no shopView node, because BindLayout then returns before it sets
    // shopView.
    CurrentShop = shopView;
    if (ButtonText* rename = renameBtn.Get()) {
        rename->SetText(CustomizeShownName());
        rename->onClick().Subscribe([this](const engine::Unit&) { RenameBtn(); });
    }
    if (BasicButton* male = maleBtn.Get()) {
        male->onClick().Subscribe([this](const engine::Unit&) { SetIsMale(true); });
    }
    if (BasicButton* female = femaleBtn.Get()) {
        female->onClick().Subscribe([this](const engine::Unit&) { SetIsMale(false); });
    }
    BuyPanel = buyPanel ? buyPanel->GetComponent<BuyCharacterItemPanel>() : nullptr;

    const UserCharacter* character = UserCharacter::Current();
    // Without a character the condition is false and the female place is shown. No avatar has been
    // requested yet, so this call settles which place is active, and PersBuilder is looked up
    // again once a load finishes.
    SetVisual(character != nullptr && character->IsMale());

    // A load can finish after the window is gone. The callback therefore holds a handle, which
    // then yields null, instead of using this directly.
    engine::Handle<CustomizeCharacterWindow> self(this);
    // Both genders are loaded up front, so a later switch has no load to wait for once they are
    // in. The two loads are independent: a failure of one is ignored and the other still reports
    // to OnAvatarLoaded.
    for (const bool male : {true, false}) {
        engine::GameObject* place = male ? maleChar.Get() : femaleChar.Get();
        (male ? CharacterLoader::LoadMale(place) : CharacterLoader::LoadFemale(place))
            .Done(
                [self, male](const engine::Handle<engine::GameObject>&) {
                    if (CustomizeCharacterWindow* alive = self.Get()) {
                        alive->OnAvatarLoaded(male);
                    }
                },
                [](const std::exception_ptr&) {});
    }
}

void CustomizeCharacterWindow::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    renameBtn = WindowLayout::ButtonAt(root, "renameBtn");
    maleBtn = WindowLayout::BasicButtonAt(root, "maleBtn");
    femaleBtn = WindowLayout::BasicButtonAt(root, "femaleBtn");
    maleChar = WindowLayout::Node(root, "maleChar");
    femaleChar = WindowLayout::Node(root, "femaleChar");
    buyPanel = WindowLayout::Node(root, "buyPanel");
    // The callback looks its names up under the node it is given, not under the window's root.
    HudContent::AddAwake<BuyCharacterItemPanel>(buyPanel.Get(), [](BuyCharacterItemPanel& panel, engine::GameObject& node) {
        panel.buyForText = WindowLayout::TextAt(node, "buyForText");
        panel.noBuyBtn = WindowLayout::BasicButtonAt(node, "noBuyBtn");
        panel.buyBtn = WindowLayout::BasicButtonAt(node, "buyBtn");
        panel.iconMoney2 = WindowLayout::Node(node, "iconMoney2");
    });
    engine::GameObject* shopNode = WindowLayout::Node(root, "shopView");
    if (shopNode == nullptr) {
        return;
    }
    auto& view = shopNode->AddComponent<CharacterShopView>();
    view.title = HudContent::ComponentAt<engine::Text>(shopNode, "title");
    view.inactiveTabPanel = HudContent::WidgetAt<TabPanel>(*shopNode, "inactiveTabPanel");
    view.activeTabPanel = HudContent::WidgetAt<TabPanel>(*shopNode, "activeTabPanel");
    view.holder = shopNode->Find("holder");
    if (engine::GameObject* holder = view.holder.Get()) {
        auto& rows = holder->AddComponent<engine::VerticalLayoutGroup>();
        rows.SetSpacing(CUSTOMIZE_SECTION_SPACING);
        // With height control and forced expansion both off, the sections keep their own height
        // and are stacked 8 units apart instead of being stretched to fill the holder.
        rows.SetChildControlHeight(false);
        rows.SetChildForceExpandHeight(false);
    }
    // AttachCustomizeSection loads the item template in turn, so the section template brings the
    // template of its items with it.
    view.bookmarkViewTemplate = WindowTemplates::Load(CUSTOMIZE_SECTION_PATH, AttachCustomizeSection);
    shopView = &view;
    // Comes after the view's fields are filled, since CharacterShopWindow::Start passes the pack
    // to the view through this handle and returns without filling anything when it is empty.
    shopNode->AddComponent<CharacterShopWindow>().shopView = &view;
    WindowLayout::AddCloser(*this);
}

void CustomizeCharacterWindow::Close()
{
    // The state is read before the base call to tell a real close from a repeated one. Open before
    // and closed after saves the character; a call on a window that is already closed saves
    // nothing.
    const bool wasOpen = !WasClose();
    AbstractWindow::Close();
    if (wasOpen && WasClose()) {
        if (const UserCharacter* character = UserCharacter::Current()) {
            character->Save();
        }
    }
}

void CustomizeCharacterWindow::SetMaleVisual() { SetVisual(true); }

void CustomizeCharacterWindow::SetFemaleVisual() { SetVisual(false); }

// Changes what is on show and leaves the player's gender, the cart and the shop alone, which
// SetIsMale handles. It can be called before the avatars exist and repeated for the same gender.
void CustomizeCharacterWindow::SetVisual(bool male)
{
    WindowLayout::SetActive((male ? femaleChar : maleChar).Get(), false);
    engine::GameObject* shown = (male ? maleChar : femaleChar).Get();
    WindowLayout::SetActive(shown, true);
    // Before that gender's avatar has loaded there is no builder below the place, so the handle
    // goes empty until OnAvatarLoaded calls SetVisual again.
    PersBuilder = shown != nullptr ? shown->GetComponentInChildren<::PersBuilder>(true) : nullptr;
    const engine::Handle<BasicButton>& other = male ? femaleBtn : maleBtn;
    const engine::Handle<BasicButton>& own = male ? maleBtn : femaleBtn;
    Utils::SetEnabled(other ? &other->GetGameObject() : nullptr, false);
    Utils::SetEnabled(own ? &own->GetGameObject() : nullptr, true);
}

void CustomizeCharacterWindow::OnAvatarLoaded(bool male)
{
    // Here the avatar keeps what was tried on and worn: only a gender switch
    // and "no" dress it from the pack again.
    engine::GameObject* place = (male ? maleChar : femaleChar).Get();
    if (::PersBuilder* builder = place != nullptr ? place->GetComponentInChildren<::PersBuilder>(true) : nullptr) {
        // Must be cleared before ResetToPack, which subscribes to pack changes while the flag is
        // set. In this order the call drops the earlier subscription and makes no new one, so a
        // later pack update does not strip a garment being tried on.
        builder->needUpdates = false;
        builder->ResetToPack(builder->CurrentPack());
    }
    const UserCharacter* character = UserCharacter::Current();
    // The loads of both genders end here, but the one matching the player refreshes the visual, so
    // that PersBuilder finds the new avatar. For a male player, the female load just stops its
    // builder from following the pack.
    if (character != nullptr && character->IsMale() == male) {
        SetVisual(male);
    }
}

void CustomizeCharacterWindow::SetIsMale(bool value)
{
    // Goes first so that PersBuilder already points at the newly shown avatar when it is reset
    // below.
    SetVisual(value);
    if (UserCharacter* character = UserCharacter::Current()) {
        // The gender has to be stored before ResetToCurrent, which dresses the avatar from the
        // character's current pack. The cart is emptied before the buy panel and the shop are
        // refreshed, so both are redrawn from the new state.
        character->SetIsMale(value);
        character->ClearCart();
    }
    if (::PersBuilder* builder = PersBuilder.Get()) {
        builder->ResetToCurrent();
    }
    if (BuyCharacterItemPanel* panel = BuyPanel.Get()) {
        panel->UpdatePanel();
    }
    if (CharacterShopView* view = shopView.Get()) {
        view->UpdatePage();
    }
}

void CustomizeCharacterWindow::RenameBtn()
{
    engine::Handle<CustomizeCharacterWindow> self(this);
    // Two steps in a chain: the loaded avatar is handed to the name window, and the name that
    // window yields reaches Done. A failure at either step leaves the name as it was.
    CharacterLoader::LoadCurrentGender(nullptr)
        .Then([](const engine::Handle<engine::GameObject>& avatar) {
            return ChooseNameWindow::Of("choose_character_name", "", avatar, false, false);
        })
        .Done(
            [self](const std::string& name) {
                if (CustomizeCharacterWindow* alive = self.Get()) {
                    alive->Rename(name);
                }
            },
            [](const std::exception_ptr&) {});
}

void CustomizeCharacterWindow::Rename(const std::string& name)
{
    if (!name.empty()) {
        if (UserData* user = Game::User.get()) {
            // The text goes into the first name whole, and the last name is emptied before saving
            // so that no old part stays beside it.
            user->SetFirstName(name);
            user->LastName.clear();
            user->SaveUserNameAndAvatar();
        }
    }
    // Runs for an empty name too. A name that is not empty is shown as given, not read back from
    // the user.
    if (ButtonText* rename = renameBtn.Get()) {
        rename->SetText(name.empty() ? CustomizeShownName() : name);
    }
}
