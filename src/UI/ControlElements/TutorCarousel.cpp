#include "UI/ControlElements/TutorCarousel.h"

#include "UI/ControlElements/CarouselPages.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <utility>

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
    for (auto [name, arrow] : {std::pair{"btnNext", &made.btnNext}, std::pair{"btnPrev", &made.btnPrev}}) {
        if (engine::GameObject* button = WindowLayout::Node(node, name)) {
            auto* found = button->GetComponent<engine::Button>();
            *arrow = engine::Handle<engine::Button>(found != nullptr ? found : &button->AddComponent<engine::Button>());
        }
    }
    made.SetMax(static_cast<int>(made.panels.size()));
    return made;
}
