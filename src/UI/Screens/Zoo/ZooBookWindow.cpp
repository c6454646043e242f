/*
 * Opens the zoo book, pairs the families into pages and keeps the page counter in step with the
 * carousel. Of opens the window and runs Init, which collects the families, adds a view for each
 * pair and wires the arrows to ShowPages. The incubator choice takes its list from Families too,
 * so a change to its content or order alters both screens.
 */
#include "UI/Screens/Zoo/ZooBookWindow.h"

#include "Game.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Zoo/ZooBookPage.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

#include <string>

engine::Promise<void> ZooBookWindow::Of()
{
    WindowsController* windows = Game::Windows();
    ZooBookWindow* window = windows != nullptr
        ? windows->ScreenChange<ZooBookWindow>(false, [](ZooBookWindow& book) { book.Init(); })
        : nullptr;
    // If no window opened there is nothing to wait for, so the caller gets a resolved promise and
    // carries on.
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

std::vector<std::shared_ptr<ZooAnimalType>> ZooBookWindow::Families()
{
    std::vector<std::shared_ptr<ZooAnimalType>> families;
    if (Game::Static == nullptr || Game::Static->ZooTypes == nullptr) {
        return families;
    }
    for (int bookmark : {ZooAnimalTypes::ANIMALS_BOKKMARK_ID, ZooAnimalTypes::NEW_ANIMALS_BOKKMARK_ID}) {
        const auto types = Game::Static->ZooTypes->getAllAnimalsByBookmarkId(bookmark);
        families.insert(families.end(), types.begin(), types.end());
    }
    return families;
}

void ZooBookWindow::OnAwake()
{
    BindLayout();
}

void ZooBookWindow::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    page = WindowLayout::TextAt(root, "page");
    leftBtn = WindowLayout::BasicButtonAt(root, "leftBtn");
    rightBtn = WindowLayout::BasicButtonAt(root, "rightBtn");
    Carousel = WindowLayout::ClippedCarouselAt(root, "ScrollView");
    WindowLayout::AddCloser(*this);
}

void ZooBookWindow::Init()
{
    Animals.clear();
    int counter = 0;
    for (const auto& family : Families()) {
        // An even position starts a page and an odd one fills its second half, so back() has a
        // page to work on. Five families give three pages, the last without animal2, and a maxpage
        // of 3.
        if (counter % 2 == 0) {
            Animals.push_back(std::make_shared<BookPage>(BookPage{family, nullptr}));
        } else {
            Animals.back()->animal2 = family;
        }
        ++counter;
    }
    maxpage = static_cast<int>(Animals.size());
    // Drops the wiring of an earlier Init, so that a page change is not handled twice.
    _subscriptions.Clear();
    engine::PageScroller* carousel = Carousel.Get();
    if (carousel != nullptr) {
        const auto pageTemplate = WindowTemplates::Load("Windows/ZooBookPage", ZooBookPage::Attach);
        for (const auto& bookPage : Animals) {
            if (!pageTemplate) {
                break;
            }
            if (auto* view = carousel->AddPage(*pageTemplate).GetComponent<ZooBookPage>()) {
                view->SetData(bookPage);
            }
        }
        carousel->GoToPage(0, true);
    }
    WindowLayout::WirePages(_subscriptions, Carousel, leftBtn.Get(), rightBtn.Get(), [this] { ShowPages(); });
    ShowPages();
}

// Reads maxpage, so Init sets that first; the result is kept for CurPage.
void ZooBookWindow::ShowPages()
{
    curpage = WindowLayout::ShowPageCounter(Carousel, page, leftBtn.Get(), rightBtn.Get(), maxpage);
}
