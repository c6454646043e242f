/*
 * Fills the cells of one feed page from an entry list that the pages share. The cell views are
 * collected once, by whichever of SetData and Awake runs first. SetData then gives each cell the
 * entry at the page's start plus the cell's index, in the form its kind needs, or a null ad where
 * there is no entry. An offer's callback edits the shared list and asks the window to draw the
 * pages again.
 */
#include "UI/Screens/Teletype/TeletypePage.h"

#include "UI/Screens/Teletype/TeletypeItemView.h"
#include "UI/Screens/Teletype/TeletypeWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserOfferTeletype.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <type_traits>

void TeletypePage::Awake() { Bind(); }

// A page is filled right after it is made, before it wakes.
void TeletypePage::Bind()
{
    if (_bound) {
        return;
    }
    _bound = true;
    // A cell without a view component is given one, so PageSize() equals the number of cells
    // found.
    for (engine::GameObject* cell : TrainLayout::Children(GetGameObject(), "views")) {
        auto* view = cell->GetComponent<TeletypeItemView>();
        views.emplace_back(view != nullptr ? view : &cell->AddComponent<TeletypeItemView>());
    }
}

void TeletypePage::SetData(const std::shared_ptr<void>& data)
{
    Bind();
    Data = data;
    const auto* init = static_cast<const TeletypeWindow::TeletypePageInitData*>(data.get());
    const TeletypeWindow::EntryList items = init != nullptr ? init->items : nullptr;
    for (int i = 0; i < PageSize(); ++i) {
        TeletypeItemView* view = views[static_cast<std::size_t>(i)].Get();
        if (view == nullptr) {
            continue;
        }
        // With a start of 8, cell 1 takes entry 9; in a list of 9 entries that is past the end, so
        // the cell is given a null ad.
        const int index = init != nullptr ? init->start + i : -1;
        if (items == nullptr || index < 0 || index >= static_cast<int>(items->size())) {
            view->Init(static_cast<const UserTeletypeAd*>(nullptr), nullptr);
            continue;
        }
        std::visit(
            [&](const auto& entry) {
                using Kind = std::decay_t<decltype(entry)>;
                if constexpr (std::is_same_v<Kind, UserTeletypeAd>) {
                    view->Init(&entry, init->onAdClick);
                } else if constexpr (std::is_same_v<Kind, NativeAdWrapper>) {
                    view->Init(&entry);
                } else {
                    // Bought, the offer leaves the shared list and the pages are drawn again without it.
                    view->Init(entry, [items, offer = entry, redraw = init->onOfferClick] {
                        // Offers are matched by pointer, so ads, native adverts and other offers
                        // stay in the list.
                        items->erase(std::remove_if(items->begin(), items->end(),
                                         [&offer](const TeletypeWindow::Entry& listed) {
                                             const auto* shown = std::get_if<std::shared_ptr<UserOfferTeletype>>(&listed);
                                             return shown != nullptr && *shown == offer;
                                         }),
                            items->end());
                        if (redraw) {
                            redraw(items);
                        }
                    });
                }
            },
            (*items)[static_cast<std::size_t>(index)]);
    }
}
