/*
 * Fills the shared gift board with the wish tree's own look. OnAwake() loads both gift templates
 * and puts a hidden instance of each on the board; Init() then keeps the one the decor asks for,
 * and only after that starts the timer and the first fill. From there the base window calls back:
 * GiftTemplate() gives the width for the layout, MakeGiftView() makes a copy, and ShowBox() draws
 * a box on it, on the first fill and on each refill.
 */
#include "UI/Screens/WishTree/WishTreeWindow.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HeaderTextHintBubble.h"
#include "UI/Hints/HeaderTextHintBubbleData.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/EntitiesIconFactory.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/WishTree/WishTreeWindowTutor.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "User/WishDecor/UserWishDecor.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

// The colour of a hidden gift's picture while it has no art.
constexpr const char* HIDDEN_GIFT_KIND = "hidden_gift";

// A gift from its template under the parent, its icon and count bound by name.
ItemCountView* InstantiateTreeGift(const std::optional<engine::Template>& source, engine::GameObject& parent)
{
    // Without a loaded template the answer is null; MakeGiftView() passes it on, and the fill
    // leaves that gift out.
    if (!source) {
        return nullptr;
    }
    engine::GameObject& root = source->Instantiate(&parent);
    // The count view is added here and its parts are found by child name, so a template has to
    // name them "icon" and "count".
    auto& view = root.AddComponent<ItemCountView>();
    view.icon = Utils::GetChildComponentByName<engine::Image>(root, "icon");
    view.count = Utils::GetChildComponentByName<engine::Text>(root, "count");
    return &view;
}

void ShowTreeCount(ItemCountView& view, bool shown)
{
    if (view.count) {
        view.count->GetGameObject().SetActive(shown);
    }
}

} // namespace

engine::Promise<void> WishTreeWindow::Of(std::shared_ptr<UserWishDecor> tree)
{
    WindowsController* windows = Game::Windows();
    // With no windows controller the promise is already resolved, so a caller that waits for the
    // window to close is not left hanging.
    return windows != nullptr ? Of(*windows, std::move(tree)) : engine::Promise<void>::Resolved();
}

engine::Promise<void> WishTreeWindow::Of(WindowsController& windows, std::shared_ptr<UserWishDecor> tree)
{
    WishTreeWindow* window =
        windows.ScreenChange<WishTreeWindow>(false, [&tree](WishTreeWindow& opened) { opened.Init(std::move(tree)); }, true);
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

// Both gift templates wait hidden on the board, whose layout counts them; the
// one not in use goes once the decor is known.
void WishTreeWindow::OnAwake()
{
    // Comes first because it binds giftsRect, which the templates are placed under. Without a
    // board they go under the window's root.
    WishDecorGiftsWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    silhouette = Utils::GetChildComponentByName<engine::Image>(root, "silhouette");
    _giftTemplateSource = WindowTemplates::Load(GIFT_TEMPLATE);
    _giftBoxlessTemplateSource = WindowTemplates::Load(GIFT_BOXLESS_TEMPLATE);
    engine::GameObject& holder = giftsRect ? giftsRect->GetGameObject() : root;
    giftTemplate = InstantiateTreeGift(_giftTemplateSource, holder);
    giftBoxlessTemplate = InstantiateTreeGift(_giftBoxlessTemplateSource, holder);
    for (ItemCountView* placed : {giftTemplate.Get(), giftBoxlessTemplate.Get()}) {
        if (placed != nullptr) {
            placed->GetGameObject().SetActive(false);
        }
    }
}

void WishTreeWindow::Init(std::shared_ptr<UserWishDecor> tree)
{
    // A null or ended decor has already closed the window here, and the steps below would
    // dereference it.
    if (!KeepDecor(std::move(tree))) {
        return;
    }
    ShowNames();
    // Has to precede the fill: until then GiftTemplate() is null, the gift width counts as 0 and
    // there is no source to copy gifts from.
    ChooseCurrentGiftTemplate();
    LoadSilhouette();
    StartTimerAndFill();
    RunTutorOnFirstOpen();
}

void WishTreeWindow::ChooseCurrentGiftTemplate()
{
    const bool boxless = Decor()->IgnoreBoxGfx();
    // The instance on the board serves for measuring, the source for making copies. Both are
    // switched together, so the measured width belongs to the gifts shown.
    _currentGiftlessTemplate = boxless ? giftBoxlessTemplate : giftTemplate;
    _currentSource = boxless ? _giftBoxlessTemplateSource : _giftTemplateSource;
    // At once: the board's layout counts its children.
    if (ItemCountView* unused = (boxless ? giftTemplate : giftBoxlessTemplate).Get()) {
        // The layout expects one hidden child. With both left on a board 420 wide with 3 gifts of
        // width 100 and padding 20, the gap would be (420 - 40 - 400) / 5 = -4 and the gifts would
        // overlap.
        engine::Object::DestroyImmediate(&unused->GetGameObject());
    }
}

void WishTreeWindow::LoadSilhouette()
{
    if (!silhouette) {
        return;
    }
    const Entity* entity = Decor()->DecorEntity();
    // A ModelId of "oak" gives "img/wish_tree/oak_silhouette". With no entity the name part is
    // empty, and the fallback below covers a picture that is not found.
    const std::string path = IMAGE_FOLDER + (entity != nullptr ? entity->ModelId : std::string()) + SILHOUETTE_SUFFIX;
    engine::Handle<engine::Image> image = silhouette;
    std::optional<engine::Sprite> standIn;
    if (entity != nullptr) {
        // Made now and captured by value, so the callback does not need the entity pointer later.
        standIn = EntitiesIconFactory::StandInFor(*entity);
    }
    IconPlacer::LoadFromAssets(silhouette.Get(), path)
        .Then([image, standIn](const std::optional<engine::Sprite>& picture) {
            // Stops when the picture has loaded, or when the image went away with its window
            // during the load.
            if (picture || !image) {
                return;
            }
            if (standIn) {
                IconPlacer::LoadOrStandIn(image.Get(), FALLBACK_SILHOUETTE, *standIn).Done();
            } else {
                IconPlacer::LoadFromAssets(image.Get(), FALLBACK_SILHOUETTE, true, false).Done();
            }
        })
        .Done();
}

void WishTreeWindow::RunTutorOnFirstOpen()
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // The tutor runs only while the stored value is below 1, and is skipped when there is no user,
    // no settings or no controller. The value is only read here.
    if (settings != nullptr && settings->WasWishTreeWindowTutor() < 1 && Controller) {
        WishTreeWindowTutor::Of(*Controller);
    }
}

engine::RectTransform* WishTreeWindow::GiftTemplate() const
{
    ItemCountView* current = _currentGiftlessTemplate.Get();
    // Null before the template is chosen or when it did not load; the layout then takes the gift
    // width as 0.
    return current != nullptr ? &engine::RectTransform::Ensure(current->GetGameObject()) : nullptr;
}

engine::RectTransform* WishTreeWindow::MakeGiftView(engine::GameObject& board)
{
    // Copied from the loaded source and not from the instance on the board, which has been
    // switched off.
    ItemCountView* view = InstantiateTreeGift(_currentSource, board);
    return view != nullptr ? &engine::RectTransform::Ensure(view->GetGameObject()) : nullptr;
}

// A box with its own picture hides what it holds: only the picture and the hidden-gift hint show.
void WishTreeWindow::ShowBox(engine::RectTransform& view, const WishDecorBox& box)
{
    auto* items = view.GetGameObject().GetComponent<ItemCountView>();
    if (items == nullptr) {
        return;
    }
    if (!box.Image.empty()) {
        if (items->icon) {
            IconPlacer::LoadOrStandIn(items->icon.Get(), IMAGE_FOLDER + box.Image,
                IconStandIn::SpriteOf(HIDDEN_GIFT_KIND, Game::Localize("wish_tree_hidden_title"), box.Image))
                .Done();
        }
        // Views are reused across refills, so each branch sets the count's visibility: a gift that
        // showed a count before may now be hidden, and the other way round.
        ShowTreeCount(*items, false);
        PlaceHint(HintBuilder::SetupOnMouseEnterOrDownHint<HeaderTextHintBubble>(
                      view.GetGameObject(),
                      [](HeaderTextHintBubble& hint) {
                          hint.SetData(HeaderTextHintBubbleData(Game::Localize("wish_tree_hidden_title"),
                              Game::Localize("wish_tree_hidden_desc"), HINT_MAX_WIDTH));
                      }),
            view);
        // Returns before the item is touched, so neither its icon, its count nor its description
        // gives the content away.
        return;
    }
    items->SetItemCount(box.Items).Done();
    ShowTreeCount(*items, true);
    // A box without items, or whose items name no item, gets no hint.
    if (std::shared_ptr<Item> item = box.Items ? box.Items->GetItem() : nullptr) {
        AttachItemHint(view, std::move(item));
    }
}
