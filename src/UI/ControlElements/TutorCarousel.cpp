/*
 * Collects the children of the "pages" node as panels and shows the one whose index the base
 * carousel reports.
 */
#include "UI/ControlElements/TutorCarousel.h"

#include "UI/ControlElements/CarouselPages.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"

void TutorCarousel::OnChangePage(int page)
{
    CarouselControlls::OnChangePage(page);
    CarouselPages::ShowOnly(panels, page, nullptr);
}

TutorCarousel& TutorCarousel::MakeOn(engine::GameObject& node)
{
    TutorCarousel& made = node.AddComponent<TutorCarousel>();
    if (engine::GameObject* pages = WindowLayout::Node(node, "pages")) {
        for (engine::GameObject* page : pages->Children()) {
            made.panels.emplace_back(page);
        }
    }
    made.TakeArrows(node);
    // The page count comes from the collected panels, so it is set after them; without a "pages"
    // node it is 0.
    made.SetMax(static_cast<int>(made.panels.size()));
    return made;
}
