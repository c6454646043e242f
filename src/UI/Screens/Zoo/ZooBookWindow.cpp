#include "UI/Screens/Zoo/ZooBookWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Zoo/ZooBookPage.h"
#include "UI/Screens/Zoo/ZooWindowLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// The carousel on the node: a horizontal scroll rect over its child "content".
engine::PageScroller* BookCarouselAt(engine::GameObject* node)
{
    engine::GameObject* content = node != nullptr ? node->Find("content") : nullptr;
    if (content == nullptr) {
        return nullptr;
    }
    auto& scroll = node->AddComponent<engine::ScrollRect>();
    scroll.SetContent(&engine::RectTransform::Ensure(*content));
    scroll.SetVertical(false);
    return &node->AddComponent<engine::PageScroller>();
}

BasicButton* BookArrowAt(engine::GameObject& root, const char* name)
{
    engine::GameObject* node = ZooWindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* button = node->GetComponent<BasicButton>();
    return button != nullptr ? button : &node->AddComponent<BasicButton>();
}

} // namespace

engine::Promise<void> ZooBookWindow::Of()
{
    WindowsController* windows = Game::Windows();
    ZooBookWindow* window = windows != nullptr
        ? windows->ScreenChange<ZooBookWindow>(false, [](ZooBookWindow& book) { book.Init(); })
        : nullptr;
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
    page = ZooWindowLayout::TextAt(root, "page");
    leftBtn = BookArrowAt(root, "leftBtn");
    rightBtn = BookArrowAt(root, "rightBtn");
    Carousel = BookCarouselAt(ZooWindowLayout::Node(root, "ScrollView"));
    ZooWindowLayout::AddCloser(*this);
}

void ZooBookWindow::Init()
{
    Animals.clear();
    int counter = 0;
    for (const auto& family : Families()) {
        if (counter % 2 == 0) {
            Animals.push_back(std::make_shared<BookPage>(BookPage{family, nullptr}));
        } else {
            Animals.back()->animal2 = family;
        }
        ++counter;
    }
    maxpage = static_cast<int>(Animals.size());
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
        _subscriptions.Add(carousel->OnPageChanged().Subscribe([this](const int&) { ShowPages(); }));
        _subscriptions.Add(carousel->OnPageChanging().Subscribe([](const int&) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickNavi();
            }
        }));
    }
    if (BasicButton* left = leftBtn.Get()) {
        left->onClick().Clear();
        _subscriptions.Add(left->onClick().Subscribe([this](engine::Unit) {
            if (Carousel.IsAlive()) {
                Carousel->PreviousPage();
            }
        }));
    }
    if (BasicButton* right = rightBtn.Get()) {
        right->onClick().Clear();
        _subscriptions.Add(right->onClick().Subscribe([this](engine::Unit) {
            if (Carousel.IsAlive()) {
                Carousel->NextPage();
            }
        }));
    }
    ShowPages();
}

void ZooBookWindow::ShowPages()
{
    curpage = Carousel.IsAlive() ? Carousel->CurrentPage() : 0;
    ZooWindowLayout::SetText(page, std::to_string(curpage + 1) + "/" + std::to_string(maxpage));
    ZooWindowLayout::SetActive(rightBtn.IsAlive() ? &rightBtn->GetGameObject() : nullptr, curpage < maxpage - 1);
    ZooWindowLayout::SetActive(leftBtn.IsAlive() ? &leftBtn->GetGameObject() : nullptr, curpage > 0);
}
