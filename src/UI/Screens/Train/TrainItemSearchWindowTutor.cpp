/*
 * Opens a window for one item and fills it in two stages. Init hides the content and starts a
 * timer; when it fires, ShowContent swaps the locker for the item's picture and localized text.
 * OnAwake has to find the nodes first, since both stages work through those handles.
 */
#include "UI/Screens/Train/TrainItemSearchWindowTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TrainItemSearchWindowTutor::Of(const std::shared_ptr<Item>& item)
{
    WindowsController* windows = Game::Windows();
    const auto* opened = windows != nullptr
        ? windows->ScreenChange<TrainItemSearchWindowTutor>(false, [&](TrainItemSearchWindowTutor& made) { made.Init(item); }, false)
        : nullptr;
    // A missing windows controller ends here too, because it also leaves the pointer null.
    if (opened == nullptr) {
        GameLogger::warning("[TrainItemSearchWindowTutor] The window did not open");
    }
}

std::string TrainItemSearchWindowTutor::DescriptionKey(const Item& item)
{
    // Without a user or train orders the key falls back to the "next" form.
    const UserTrainOrders* orders = Game::User != nullptr ? Game::User->TrainOrders.get() : nullptr;
    return (orders != nullptr && orders->IsHaveItemInReward(item) ? "train_search_item_" : "train_search_item_next_") + item.ModelId;
}

void TrainItemSearchWindowTutor::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    image = WindowLayout::ImageAt(root, "image");
    description = WindowLayout::TextAt(root, "description");
    locker = WindowLayout::Node(root, "locker");
    content = WindowLayout::Node(root, "content");
    WindowLayout::AddCloser(*this);
}

void TrainItemSearchWindowTutor::Init(const std::shared_ptr<Item>& item)
{
    WindowLayout::SetActive(content.Get(), false);
    // With no item the timer is not started, so the content stays hidden.
    if (item == nullptr) {
        GameLogger::warning("[TrainItemSearchWindowTutor] No item to search for");
        return;
    }
    // The window may be destroyed during the delay, so the callback holds a handle and does
    // nothing once it is empty. The captured shared pointer keeps the item alive until then.
    engine::Handle<TrainItemSearchWindowTutor> self(this);
    engine::Waits::Seconds(CONTENT_DELAY).Done([self, item] {
        if (TrainItemSearchWindowTutor* window = self.Get()) {
            window->ShowContent(*item);
        }
    });
}

void TrainItemSearchWindowTutor::ShowContent(const Item& item)
{
    WindowLayout::SetActive(locker.Get(), false);
    WindowLayout::SetActive(content.Get(), true);
    if (image) {
        IconPlacer::LoadItemImage(image.Get(), item).Done();
    }
    WindowLayout::SetText(description, Game::Localize(DescriptionKey(item)));
}
