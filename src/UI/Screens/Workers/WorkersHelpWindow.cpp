/*
 * Shows a house's help one page at a time, with one page for each dot found in the layout. Of
 * opens the window and its callback runs Init, which stores the entity, wires the two navigation
 * buttons and selects the first page to show. Page changes meet in SetPage, which checks the
 * index, updates buttons and dots, records activeIndex and has ShowPage load the text and picture.
 * Button taps arrive there through TurnPage, which adds the sound.
 */
#include "UI/Screens/Workers/WorkersHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Entities/Entity.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/EntitiesIconFactory.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Workers/WorkersWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>
#include <stdexcept>

namespace {

constexpr float HELP_DOT_SIZE = 35;
constexpr float HELP_ACTIVE_DOT_SIZE = 40;

void PlayPageTurn()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("book_page_turning");
    }
}

// Without the dots' art a dot keeps a plain colour of its own, so the page shown still stands out.
constexpr engine::Color HELP_DOT_COLOR{0.55f, 0.36f, 0.2f, 1};
constexpr engine::Color HELP_ACTIVE_DOT_COLOR{0.95f, 0.62f, 0.2f, 1};

// The size is applied at once, while the art arrives later. The callback therefore holds a handle,
// as the dot may be destroyed in the meantime, and it sets the plain colour when no sprite came
// back.
void ShowHelpDot(engine::Image* dot, const std::string& sprite, float size, engine::Color plain)
{
    if (dot == nullptr) {
        return;
    }
    engine::Handle<engine::Image> shown(dot);
    IconPlacer::LoadFromAssets(dot, sprite).Done([shown, plain](const std::optional<engine::Sprite>& art) {
        if (!art && shown) {
            shown->SetColor(plain);
        }
    });
    engine::RectTransform::Ensure(dot->GetGameObject()).SetSizeDelta({size, size});
}

} // namespace

engine::Promise<WorkersHelpWindow*> WorkersHelpWindow::Of(const Entity& entity, int page)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return engine::Promise<WorkersHelpWindow*>::Rejected(std::make_exception_ptr(std::runtime_error("no windows")));
    }
    return Of(*windows, entity, page);
}

engine::Promise<WorkersHelpWindow*> WorkersHelpWindow::Of(WindowsController& windows, const Entity& entity, int page)
{
    // The shared pointer keeps the entity alive until the asynchronous opening has run Init. The
    // entity must be owned by a shared_ptr for this call to work.
    const std::shared_ptr<const Entity> held = entity.shared_from_this();
    return windows.ScreenChangeAsync<WorkersHelpWindow>(
        false,
        [held, page](WorkersHelpWindow& window) {
            window.Init(*held, page);
            return engine::Promise<void>::Resolved();
        },
        false, true);
}

void WorkersHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    pers = WindowLayout::ImageAt(root, "pers");
    text = WindowLayout::TextAt(root, "text");
    title = WindowLayout::TextAt(root, "title");
    image = WindowLayout::ImageAt(root, "image");
    // The order matters: Init pairs slot 0 with direction -1 and slot 1 with +1, and SetPage reads
    // the slots the same way.
    for (const char* name : {"previous", "next"}) {
        navButtons.emplace_back(WindowLayout::BasicButtonAt(root, name));
    }
    if (engine::GameObject* dots = WindowLayout::Node(root, "pageButtons")) {
        for (engine::GameObject* dot : dots->Children()) {
            auto* picture = dot->GetComponent<engine::Image>();
            // A dot node without an Image is given one, so each child of the node counts as a page
            // in PageCount.
            pageButtons.emplace_back(picture != nullptr ? picture : &dot->AddComponent<engine::Image>());
        }
    }
    WindowLayout::AddCloser(*this);
}

void WorkersHelpWindow::Init(const Entity& entity, int page)
{
    // Set before SetPage is reached at the end, because ShowPage draws nothing without an entity.
    _entity = entity.shared_from_this();
    WindowLayout::SetText(title, entity.Name());
    WorkersWindow::LoadCharacter(pers.Get(), entity);
    // Cleared, not disposed: a disposed composite would drop the new listeners at once.
    _clicks.Clear();
    const int directions[] = {-1, 1};
    for (std::size_t i = 0; i < navButtons.size(); ++i) {
        if (BasicButton* button = navButtons[i].Get()) {
            const int direction = directions[i];
            _clicks.Add(button->onClick().Subscribe([this, direction](const engine::Unit&) { TurnPage(direction); }));
        }
    }
    // Goes straight to SetPage, so opening the help does not play the page-turning sound.
    SetPage(page);
}

void WorkersHelpWindow::TurnPage(int direction)
{
    PlayPageTurn();
    SetPage(activeIndex + direction);
}

void WorkersHelpWindow::ChangePage(int direction) { TurnPage(direction); }

void WorkersHelpWindow::SetPage(int index)
{
    // This check also guards the indexing of pageButtons below. With three dots the valid indices
    // are 0 to 2; with no dots no index is valid and the call does nothing.
    if (index < 0 || index >= PageCount()) {
        return;
    }
    if (navButtons.size() == 2) {
        if (BasicButton* previous = navButtons[0].Get()) {
            previous->SetButtonEnabled(index != 0);
        }
        if (BasicButton* next = navButtons[1].Get()) {
            // With three pages, index 2 gives 2 + 1 == 3, so the next button is disabled on the
            // last page.
            next->SetButtonEnabled(index + 1 != PageCount());
        }
    }
    // The old dot is handled first, while activeIndex still names it. On the first call both
    // indices may be 0; the same dot is then sized to 35 and right after to 40, so it ends up at
    // the active size.
    ShowHelpDot(pageButtons[static_cast<std::size_t>(activeIndex)].Get(), disactivePageImage, HELP_DOT_SIZE, HELP_DOT_COLOR);
    ShowHelpDot(pageButtons[static_cast<std::size_t>(index)].Get(), activePageImage, HELP_ACTIVE_DOT_SIZE, HELP_ACTIVE_DOT_COLOR);
    activeIndex = index;
    ShowPage();
}

void WorkersHelpWindow::ShowPage()
{
    if (_entity == nullptr) {
        return;
    }
    const std::string page = std::to_string(activeIndex + 1);
    WindowLayout::SetText(text, Utils::Localize(_entity->ModelId + "_help_" + page, {_entity->Name()}));
    const std::string picture = IMAGE_PREFIX + _entity->ModelId + "_help_" + page + "_1";
    IconPlacer::LoadOrStandIn(image.Get(), picture, EntitiesIconFactory::StandInFor(*_entity)).Done();
}

void WorkersHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("prohibited");
    }
}

void WorkersHelpWindow::OnDestroy()
{
    // The click listeners capture a bare this and must not outlive the window.
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
