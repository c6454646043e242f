/*
 * Connects the lobby's node tree to the window's fields and builds what the template does not
 * hold. Bind finds nodes by name, gives each tab node its component when it has none, and lets
 * that tab's helper fill it before the window receives it. A tab node that is not found leaves its
 * field alone. The rating table gets two row templates instead of rows, each carrying the code
 * that builds one row. CopyBookmark stands apart from Bind and makes one more tab header from an
 * existing one.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestLobbyLayout.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/ForestGameLayout.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyFreeItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyShopItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowCompetitions.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowGame.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowKeys.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewards.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewardsScrollController.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopTitleClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestTopUserClip.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/StandInLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// The order is a rule. Bind fills contents in this order and the window pairs contents[i - 1] with
// tab id i, so the second name here is the page that tab 2 opens.
constexpr const char* LOBBY_PAGES[] = {"gameContent", "keysContent", "ratingContent", "rewardContent"};
// The board's top-left corner inside the game tab.
constexpr engine::Vector2 BOARD_AT{100, -40};
// Horizontal distance between neighbouring tab headers, used for the copies that CopyBookmark
// makes.
constexpr float BOOKMARK_STEP = 230;
// Player rows and title rows both take this width through LayoutRow, so they line up in the table.
constexpr float ROW_WIDTH = 1300;
// The table's rows are pale: their words are dark.
constexpr engine::Color ROW_TEXT_COLOR{0.25f, 0.15f, 0.05f, 1};

// Returns the node's component, adding it only when the node has none, so a repeated call gives
// the same object back. A null node gives null, which lets callers pass a failed lookup straight
// in and test the result once.
template <class C>
C* LayoutAdd(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    C* found = node->GetComponent<C>();
    return found != nullptr ? found : &node->AddComponent<C>();
}

engine::CanvasGroup* LayoutGroup(engine::GameObject* node) { return LayoutAdd<engine::CanvasGroup>(node); }

// Fills the game tab from its nodes, then builds the board under the same root and hands its parts
// to the tab.
void LayoutGame(ForestMainWindowGame& game)
{
    engine::GameObject& root = game.GetGameObject();
    game.progressContainer = TrainLayout::Node(root, "progressContainer");
    if (engine::GameObject* bar = TrainLayout::Node(root, "progressBar")) {
        // Dereferencing without a check holds here: LayoutAdd returns null only for a null node,
        // and bar has just been tested.
        auto& slider = *LayoutAdd<engine::Slider>(bar);
        if (engine::GameObject* fill = bar->Find("fill")) {
            slider.SetFillRect(&engine::RectTransform::Ensure(*fill));
        }
        game.progressBar = &slider;
    }
    game.progressText = TrainLayout::Text(root, "progressText");
    game.progressGlow = TrainLayout::Node(root, "progressGlow");
    game.chestButton = TrainLayout::Node(root, "chestButton");
    if (engine::GameObject* chest = game.chestButton.Get()) {
        // The buttons go on the chest's children, not on the chest node itself. A child that
        // already has a button keeps it.
        for (engine::GameObject* child : chest->Children()) {
            LayoutAdd<BasicButton>(child);
        }
    }
    game.coinsBtn = TrainLayout::PlainButton(root, "coinsBtn");
    game.countingTf = TrainLayout::Text(root, "countingTf");
    // The board is built rather than looked up, and its offset is counted inside the tab's root.
    const ForestGameLayout board = ForestGameLayout::Build(root, BOARD_AT);
    game.forestGame = board.Game;
    if (board.View != nullptr) {
        game.gameView = LayoutGroup(&board.View->GetGameObject());
    }
    // The panel is taken to be the parent of the first boost, so the boosts are expected to share
    // one parent. The emptiness test has to come first because front() on an empty list is
    // undefined.
    if (!board.Boosts.empty() && board.Boosts.front()->GetGameObject().Parent() != nullptr) {
        game.boostPanel = LayoutGroup(board.Boosts.front()->GetGameObject().Parent());
    }
    // Keeps the board's order: the window later picks a panel by the boost's index among the
    // event's boosts.
    for (ForestBoostOnPanel* panel : board.Boosts) {
        game.BoostsOnPanel.emplace_back(panel);
    }
}

// Binds the fields that the free key, the slots and the key pack have in common. Names are looked
// up from the clip's own root, so the same names can repeat in every clip.
void LayoutChest(ForestKeyAbstractItemClip& clip)
{
    engine::GameObject& root = clip.GetGameObject();
    clip.timeleftDesc = TrainLayout::Text(root, "timeleftDesc");
    clip.timeleftText = TrainLayout::Text(root, "timeleftText");
    clip.topPanel = TrainLayout::Node(root, "topPanel");
    clip.timerPanel = TrainLayout::Node(root, "timerPanel");
    clip.infoBtn = TrainLayout::PlainButton(root, "infoBtn");
    clip.chest = TrainLayout::Image(root, "chest");
}

// Fills the keys tab: one optional free key, a run of numbered slots and one optional key pack.
// Each clip gets its common fields from LayoutChest first and then the buttons of its own kind.
void LayoutKeys(ForestMainWindowKeys& keys)
{
    engine::GameObject& root = keys.GetGameObject();
    keys.itemsContainer = TrainLayout::Node(root, "itemsContainer");
    // The keys tutorial switches the row's taps off while it shows the row.
    LayoutGroup(keys.itemsContainer.Get());
    if (auto* free = LayoutAdd<ForestKeyFreeItemClip>(TrainLayout::Node(root, "freeKeyItem"))) {
        LayoutChest(*free);
        free->getButton = TrainLayout::TextButton(free->GetGameObject(), "getButton");
        keys.freeKeyItem = free;
    }
    // Slots are counted by trying names until one is missing. With slot0, slot1 and slot2 in the
    // template, the lookup of slot3 gives null and the loop ends with three slots. Numbers must
    // therefore start at 0 and have no gaps: slot0 and slot2 alone would give one slot.
    for (int i = 0;; ++i) {
        auto* slot = LayoutAdd<ForestKeyItemClip>(TrainLayout::Node(root, "slot" + std::to_string(i)));
        if (slot == nullptr) {
            break;
        }
        LayoutChest(*slot);
        // Searched from the slot and not from the tab, since every slot has a node with this name.
        slot->btnStart = TrainLayout::TextIconButton(slot->GetGameObject(), "btnStart");
        slot->btnSpeedup = TrainLayout::TextIconButton(slot->GetGameObject(), "btnSpeedup");
        slot->itemsPanel = TrainLayout::Node(slot->GetGameObject(), "itemsPanel");
        keys.slotItems.emplace_back(slot);
    }
    if (auto* pack = LayoutAdd<ForestKeyShopItemClip>(TrainLayout::Node(root, "shopItemClip"))) {
        LayoutChest(*pack);
        pack->buyButton = TrainLayout::TextIconButton(pack->GetGameObject(), "buyButton");
        pack->salePanel = TrainLayout::Node(pack->GetGameObject(), "salePanel");
        keys.shopItemClip = pack;
    }
}

// A row of the table: its rectangle hangs from the top of the rows' holder.
engine::GameObject& LayoutRow(engine::GameObject& root, engine::Color back)
{
    engine::RectTransform& rect = engine::RectTransform::Ensure(root);
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    // The height comes from the rating tab's own constant, so the rows are as tall as that tab
    // takes them to be.
    rect.SetSizeDelta({ROW_WIDTH, ForestMainWindowCompetitions::ITEM_CONTENT_HEIGHT});
    // The background has to be added here, before the row's component is set up: LayoutUserRow
    // fetches this image from the root afterwards.
    root.AddComponent<engine::Image>().SetColor(back);
    return root;
}

// Creates a named child of the row with a text on it. No words are set, only size, place, font
// size, colour and alignment; filling it is left to the row.
engine::Text& LayoutRowText(engine::GameObject& row, const char* name, engine::Vector2 at, engine::Vector2 size,
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter)
{
    engine::GameObject& node = engine::GameObject::Create(name, &row);
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    auto& text = node.AddComponent<engine::Text>();
    text.SetFontSize(28);
    text.SetColor(ROW_TEXT_COLOR);
    text.SetAlignment(alignment);
    return text;
}

// Creates a named child of the row with a square image on it, size being the length of both sides.
// No sprite is set here.
engine::Image& LayoutRowImage(engine::GameObject& row, const char* name, engine::Vector2 at, float size)
{
    engine::GameObject& node = engine::GameObject::Create(name, &row);
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    rect.SetSizeDelta({size, size});
    rect.SetAnchoredPosition(at);
    return node.AddComponent<engine::Image>();
}

// A row's picture that keeps a labelled tile until its art comes, as a player's face without a photo.
engine::Image& LayoutRowPicture(engine::GameObject& row, const char* name, engine::Vector2 at, float size, engine::Color fill)
{
    engine::Image& image = LayoutRowImage(row, name, at, size);
    // The tile itself is white and its label is derived from the node's name; the fill is applied
    // through the image's colour on the next line.
    image.SetSprite(engine::SpriteStandIn{engine::Color::White(), StandInLabel::Of(name).Label}.ToSprite());
    image.SetColor(fill);
    return image;
}

// Describes how a player's row is built. The cup and both place texts sit on the same spot, x =
// -580, so they overlap if shown together.
engine::Template LayoutUserRow()
{
    return engine::Template("Panels/ForestTopUserClip", [](engine::GameObject& root) {
        LayoutRow(root, {1, 0.98f, 0.9f, 1});
        auto& row = root.AddComponent<ForestTopUserClip>();
        // Finds the image that LayoutRow added two steps earlier, so LayoutRow must stay first.
        row.backImage = root.GetComponent<engine::Image>();
        row.cupImage = &LayoutRowImage(root, "cupImage", {-580, 0}, 70);
        row.placeText = &LayoutRowText(root, "placeText", {-580, 0}, {80, 60});
        row.place2Text = &LayoutRowText(root, "place2Text", {-580, 0}, {80, 60});
        row.avatar = &LayoutRowPicture(root, "avatar", {-470, 0}, 80, {0.8f, 0.85f, 0.95f, 1});
        row.nameText = &LayoutRowText(root, "nameText", {-180, 12}, {420, 44}, engine::TextAnchor::MiddleLeft);
        row.levelText = &LayoutRowText(root, "levelText", {-180, -26}, {420, 34}, engine::TextAnchor::MiddleLeft);
        row.distanceText = &LayoutRowText(root, "distanceText", {420, 0}, {300, 60}, engine::TextAnchor::MiddleRight);
        row.currentBack = engine::Color{0.85f, 0.95f, 0.7f, 1};
        // Equal to the colour LayoutRow gave the background above, so a new row already looks like
        // an ordinary one. Change the two together.
        row.allBack = engine::Color{1, 0.98f, 0.9f, 1};
    });
}

// Describes how a title row is built: a heading, a reward text and a fixed set of prize cells that
// start hidden.
engine::Template LayoutTitleRow()
{
    return engine::Template("Panels/ForestTopTitleClip", [](engine::GameObject& root) {
        LayoutRow(root, {0.95f, 0.8f, 0.45f, 1});
        auto& row = root.AddComponent<ForestTopTitleClip>();
        row.titleText = &LayoutRowText(root, "titleText", {-380, 0}, {500, 60}, engine::TextAnchor::MiddleLeft);
        row.rewardText = &LayoutRowText(root, "rewardText", {40, 0}, {260, 60});
        engine::GameObject& items = engine::GameObject::Create("itemsContainer", &root);
        engine::RectTransform::Ensure(items).SetAnchoredPosition({420, 0});
        // All cells are made up front, up to the limit held by the base title clip, so a row never
        // needs more nodes than it is built with.
        for (int i = 0; i < MiniGameTopTitleClip::MAX_ITEMS; ++i) {
            engine::GameObject& entry = engine::GameObject::Create("item" + std::to_string(i), &items);
            // Shown only when a prize fills it.
            entry.SetActive(false);
            // Cells stand 110 apart with the second one on the holder's centre: i = 0 gives -110,
            // i = 1 gives 0 and i = 2 gives 110. A larger MAX_ITEMS would extend the line to the
            // right only.
            engine::RectTransform::Ensure(entry).SetAnchoredPosition({static_cast<float>(i - 1) * 110, 0});
            LayoutRowImage(entry, "icon", {0, 10}, 56);
            LayoutRowText(entry, "count", {0, -33}, {80, 26});
            TrainLayout::Cell(entry);
        }
        row.itemsContainer = &items;
    });
}

// The table scrolls up and down inside its box, which cuts the rows off at its edges.
void LayoutTableScroll(engine::GameObject* view, engine::GameObject* rows)
{
    // Both nodes are needed, one as the window and one as the moving content. If either is
    // missing, neither the mask nor the scroll is added.
    if (view == nullptr || rows == nullptr) {
        return;
    }
    view->AddComponent<engine::RectMask2D>();
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    // The viewport is the very node that carries the mask and the scroll, so the area that cuts
    // the rows is also the one the scroll measures against.
    scroll.SetViewport(&engine::RectTransform::Ensure(*view));
    scroll.SetContent(&engine::RectTransform::Ensure(*rows));
}

// Binds the rating tab's table and its cap nodes, then gives it the two templates from which rows
// are made.
void LayoutCompetitions(ForestMainWindowCompetitions& rating)
{
    engine::GameObject& root = rating.GetGameObject();
    rating.tableContainer = TrainLayout::Node(root, "tableContainer");
    rating.scrollContainer = TrainLayout::Node(root, "scrollContainer");
    rating.itemsContainer = TrainLayout::Node(root, "itemsContainer");
    // Has to follow the two lookups above, since it works on the nodes those handles hold.
    LayoutTableScroll(rating.scrollContainer.Get(), rating.itemsContainer.Get());
    rating.worldTopButton = TrainLayout::TextButton(root, "worldTopButton");
    rating.capContainer = TrainLayout::Node(root, "capContainer");
    rating.capText = TrainLayout::Text(root, "capText");
    rating.capButton = TrainLayout::TextButton(root, "capButton");
    rating.capPersImage = TrainLayout::Image(root, "capPersImage");
    rating.capImage = TrainLayout::Image(root, "capImage");
    rating.userClipTemplate = LayoutUserRow();
    rating.titleClipTemplate = LayoutTitleRow();
}

void LayoutRewards(ForestMainWindowRewards& rewards)
{
    engine::GameObject& root = rewards.GetGameObject();
    rewards.scrollController = LayoutAdd<ForestMainWindowRewardsScrollController>(TrainLayout::Node(root, "scrollController"));
    rewards.buyPremiumPanel = TrainLayout::Node(root, "buyPremiumPanel");
    rewards.buyPremiumText = TrainLayout::Text(root, "buyPremiumText");
    rewards.buyPremiumButton = TrainLayout::TextButton(root, "buyPremiumButton");
    rewards.premiumIcon = TrainLayout::Image(root, "premiumIcon");
    // The lookup goes by the exact string, so the node in the template must carry this same
    // spelling, as must the text below.
    rewards.boughPremiumPanel = TrainLayout::Node(root, "boughPremiumPanel");
    rewards.boughPremiumText = TrainLayout::Text(root, "boughPremiumText");
    rewards.scoreText = TrainLayout::Text(root, "scoreText");
    rewards.timerText = TrainLayout::Text(root, "timerText");
}

} // namespace

// Expects the window's lists to be empty. Bookmarks, contents and border images are appended, so
// binding the same window twice would list each of them twice.
void ForestLobbyLayout::Bind(ForestMainWindow& lobby)
{
    engine::GameObject& root = lobby.GetGameObject();
    lobby.helpBtn = TrainLayout::PlainButton(root, "helpBtn");
    for (engine::GameObject* node : TrainLayout::Children(root, "bookmarks")) {
        lobby.bookmarks.emplace_back(&MiniGameBookmarkClip::BindOn(*node));
    }
    for (const char* name : LOBBY_PAGES) {
        // A page that is not found adds no empty entry, so the pages after it move up by one
        // place.
        if (engine::GameObject* page = TrainLayout::Node(root, name)) {
            lobby.contents.emplace_back(page);
        }
    }
    // The same node was stored above as a page to show and hide; here it gets the component that
    // runs the tab.
    if (auto* game = LayoutAdd<ForestMainWindowGame>(TrainLayout::Node(root, "gameContent"))) {
        LayoutGame(*game);
        lobby.gameContent = game;
    }
    if (auto* keys = LayoutAdd<ForestMainWindowKeys>(TrainLayout::Node(root, "keysContent"))) {
        LayoutKeys(*keys);
        lobby.keysContent = keys;
    }
    if (auto* rating = LayoutAdd<ForestMainWindowCompetitions>(TrainLayout::Node(root, "ratingContent"))) {
        LayoutCompetitions(*rating);
        lobby.ratingContent = rating;
    }
    if (auto* rewards = LayoutAdd<ForestMainWindowRewards>(TrainLayout::Node(root, "rewardContent"))) {
        LayoutRewards(*rewards);
        lobby.rewardContent = rewards;
    }
    // The tabs hold timers of their own: the lobby's are its panel's children.
    engine::GameObject* panel = TrainLayout::Node(root, "Panel");
    // A template without a Panel node falls back to the root.
    engine::GameObject& own = panel != nullptr ? *panel : root;
    lobby.timerPanel = own.Find("timerPanel");
    // Searched inside the lobby's own timer panel, because the rewards tab has a text with the
    // same name.
    lobby.timerText = lobby.timerPanel ? TrainLayout::Text(*lobby.timerPanel, "timerText") : nullptr;
    lobby.background = own.Find("background");
    for (engine::GameObject* border : TrainLayout::Children(root, "borders")) {
        // Only borders that already have an image are kept. These are the ones the window
        // recolours for premium.
        if (auto* image = border->GetComponent<engine::Image>()) {
            lobby.borderImages.emplace_back(image);
        }
    }
}

// Builds a new header node next to the model with the model's size and background colour, and
// returns it bound. The title text stays blank here and is set when the window initialises the
// clip.
MiniGameBookmarkClip& ForestLobbyLayout::CopyBookmark(MiniGameBookmarkClip& model)
{
    engine::GameObject& from = model.GetGameObject();
    engine::GameObject* parent = from.Parent();
    // Counts the children already under the parent. With two headers there, index is 2, the node
    // is named bookmark3 and lands 460 to the right of the model. The offset starts from the
    // model, so the model should be the first header. Without a parent the copy counts as the
    // second one, 230 to the right.
    const std::size_t index = parent != nullptr ? parent->Children().size() : 1;
    engine::GameObject& node = engine::GameObject::Create("bookmark" + std::to_string(index + 1), parent);
    const engine::RectTransform& modelRect = engine::RectTransform::Ensure(from);
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    rect.SetSizeDelta(modelRect.SizeDelta());
    rect.SetAnchoredPosition(modelRect.AnchoredPosition() + engine::Vector2{BOOKMARK_STEP * static_cast<float>(index), 0});
    auto& back = node.AddComponent<engine::Image>();
    if (const engine::Image* modelBack = model.background.Get()) {
        back.SetColor(modelBack->GetColor());
    }
    engine::GameObject& title = engine::GameObject::Create("title", &node);
    engine::RectTransform::Ensure(title).SetSizeDelta(modelRect.SizeDelta());
    title.AddComponent<engine::Text>();
    // The alarm mark and the alarm text below both start hidden, so a new tab shows no alarm until
    // one is set.
    engine::GameObject::Create("alarm", &node).SetActive(false);
    engine::GameObject& mark = engine::GameObject::Create("alarmText", &node);
    engine::GameObject::Create("text", &mark).AddComponent<engine::Text>();
    mark.SetActive(false);
    // Binding comes last so that the clip gets a node with all its children in place.
    return MiniGameBookmarkClip::BindOn(node);
}
