/*
 * Opens the window of the closed zoo and fills it with texts, two pictures and a horizontal strip
 * of animals. Of asks the window controller for it, OnAwake binds the fields by node name and
 * builds the strip, and Init then fills them from the static data. The strip works from two
 * templates: a bare row built in code here and the animal item, to which ZooLockAnimalItem is
 * attached.
 */
#include "UI/Screens/Zoo/ZooLockWindow.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Zoo/ZooLockAnimalItem.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view ZOO_LOCK_PERS_KIND = "dialog_pers";
constexpr std::string_view ZOO_LOCK_BACK_KIND = "zoo_lock_back";

// One constant for the row, its preferred layout size and its container, so that the three stay
// equal.
constexpr engine::Vector2 LOCK_ROW_SIZE{110, 110};

// The size is given both to the rectangle and to the layout element, so the row asks for 110 by
// 110 from a layout that arranges it as well.
void MakeLockRow(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root).SetSizeDelta(LOCK_ROW_SIZE);
    auto& size = root.AddComponent<engine::LayoutElement>();
    size.SetPreferredWidth(LOCK_ROW_SIZE.x);
    size.SetPreferredHeight(LOCK_ROW_SIZE.y);
    auto& row = root.AddComponent<ScrollItemViewAdvanced>();
    // The row's content gets a child node of its own, as large as the row, and the row is told of
    // it here.
    engine::GameObject& place = engine::GameObject::Create("container", &root);
    engine::RectTransform& container = engine::RectTransform::Ensure(place);
    container.SetSizeDelta(LOCK_ROW_SIZE);
    row.container = &container;
}

// Every animal of the families in use, each family's in ascending id.
std::vector<std::shared_ptr<void>> LockStripAnimals()
{
    // The strip takes untyped rows, and ZooLockAnimalItem::SetData casts them back to
    // ZooAnimalData, so nothing but pointers to that type may go in. Without static data the list
    // stays empty.
    std::vector<std::shared_ptr<void>> animals;
    if (Game::Static == nullptr || Game::Static->ZooData == nullptr) {
        return animals;
    }
    // Families keep the order they are given in: one with animals 10 and 11 followed by one with
    // 20 gives 10, 11, 20.
    for (const auto& type : Game::Static->ZooData->getAllUsedTypes()) {
        for (const auto& animal : Game::Static->ZooData->getAllByTypeId(type->Id)) {
            animals.push_back(animal);
        }
    }
    return animals;
}

} // namespace

// Nothing is returned, so a caller can't wait for the window to close.
void ZooLockWindow::Of()
{
    if (WindowsController* windows = Game::Windows()) {
        windows->ScreenChange<ZooLockWindow>(false, [](ZooLockWindow& window) { window.Init(); });
    }
}

void ZooLockWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    persHeadImage = WindowLayout::ImageAt(root, "persHeadImage");
    bgBackImage = WindowLayout::ImageAt(root, "bgBackImage");
    titleTextField = WindowLayout::TextAt(root, "titleTextField");
    persSaysTextField = WindowLayout::TextAt(root, "persSaysTextField");
    descTextField = WindowLayout::TextAt(root, "descTextField");
    buttonOk = WindowLayout::ButtonAt(root, "buttonOk");
    // The strip is built here, so that both templates are in place before Init gives it data.
    scrollViewAdvanced = ScrollViewAdvanced::AddHorizontal(WindowLayout::Node(root, "scrollViewAdvanced"),
        engine::Template("ZooLockAnimalRow", MakeLockRow), WindowTemplates::Load("Windows/ZooLockAnimalItem", ZooLockAnimalItem::Attach));
    WindowLayout::AddCloser(*this);
}

void ZooLockWindow::Init()
{
    const auto entrance = Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(ENTRANCE_CODE) : nullptr;
    const std::string title = entrance != nullptr ? Game::Localize(entrance->NameLocale()) : std::string();
    if (bgBackImage.IsAlive()) {
        IconPlacer::LoadOrStandIn(bgBackImage.Get(), std::string(bgBackImagePath),
            IconStandIn::PortraitOf(ZOO_LOCK_BACK_KIND, title, bgBackImagePath))
            .Done();
    }
    if (persHeadImage.IsAlive()) {
        IconPlacer::LoadOrStandIn(persHeadImage.Get(), std::string(persHeadImagePath),
            IconStandIn::PortraitOf(ZOO_LOCK_PERS_KIND, Game::Localize("meta1_master_name"), persHeadImagePath))
            .Done();
    }
    WindowLayout::SetText(titleTextField, title);
    if (ButtonText* button = buttonOk.Get()) {
        button->SetText(Game::Localize("ok"));
        // Earlier handlers are cleared, so a repeated Init still leaves one Close for a tap.
        button->onClick().Clear();
        button->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
    WindowLayout::SetText(persSaysTextField, Game::Localize("meta1_zoo_lock_master"));
    WindowLayout::SetText(descTextField, Game::Localize("meta1_zoo_lock_desc"));
    if (ScrollViewAdvanced* strip = scrollViewAdvanced.Get()) {
        // The strip gets the address of a local list that is gone at the end of this block, so its
        // Init has to take the entries over before it returns.
        const auto animals = LockStripAnimals();
        strip->Init(&animals);
    }
}
