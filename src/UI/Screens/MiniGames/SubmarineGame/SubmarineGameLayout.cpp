/*
 * Builds the scene of a submarine run in code: the view, controller, scrolled world, item pool and
 * the templates from which items, marks and cards are made. Build creates the view and controller
 * first, then hands one layout object through the builders, which read the pointers set before
 * them and wire the components to each other. Templates are stored on the controller, where
 * TemplateOf finds item kinds by name. Patterns are a separate step after Build: AddPattern and
 * AddDefaultPatterns need the controller, its item list and the template container to exist.
 */
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameLayout.h"

#include "UI/IconStandIn.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameAbstractPart.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBattery.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBonus.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBoost.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBoostHelperItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameCoin.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameFish.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameGeyser.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameGeyserBubble.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemRandom.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPattern.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPool.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBackContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameCatapult.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBottomDistanceMarkPlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameDistanceMark.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameDistanceMarkContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameDragArea.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGamePlayerContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameRightPlayerPlace.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameRightPlayerPlacesContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Makes a coloured rectangle whose position is measured from the parent's lower left corner to the
// pivot, by default the block's centre. Later siblings draw over earlier ones, so the order of
// these calls is also the drawing order.
engine::GameObject& RunBlock(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
    engine::Vector2 size, engine::Color color, engine::Vector2 pivot = {0.5f, 0.5f})
{
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    SubmarineGameLayout::Rect(object, position, size, pivot);
    object.AddComponent<engine::Image>().SetColor(color);
    return object;
}

// A plain shape drawn from a picture of its own colour, so that it turns
// with its object and fades as a picture does.
engine::GameObject& PlainShape(engine::GameObject& piece)
{
    // The image must already be there, as it is on an object from RunBlock: unlike LabelPiece,
    // this does not check for null. The sprite is white, so the colour set on the image shows
    // unchanged.
    piece.GetComponent<engine::Image>()->SetSprite(engine::SpriteStandIn{engine::Color::White(), ""}.ToSprite());
    return piece;
}

// A piece of the dive without art shows a tile lettered after what it is,
// as the client's other pictures without art do.
engine::GameObject& LabelPiece(engine::GameObject& piece, std::string_view code)
{
    if (auto* image = piece.GetComponent<engine::Image>()) {
        image->SetSprite(IconStandIn::SpriteOf(SubmarineGameLayout::PIECE_KIND, "", code));
    }
    return piece;
}

// An item of kind T, 60 x 60 with a box of the same size.
template <class T>
engine::Template RunItemTemplate(const std::string& path, engine::Color color, std::function<void(engine::GameObject&, T&)> more = nullptr)
{
    // The optional step runs after the item component is added, and ItemTemplate has by then added
    // the picture, label and box. It can therefore replace the label, as the boost does, or hang
    // extra colliders on the root. It is captured by value because the template runs it long after
    // this call has returned.
    return SubmarineGameLayout::ItemTemplate(path, color, [more](engine::GameObject& root) -> SubmarineGameItem& {
        T& item = root.AddComponent<T>();
        if (more) {
            more(root, item);
        }
        return item;
    });
}

// Declared ahead because BuildRunArea calls these builders and stands above their bodies.
void BuildRunBackground(engine::GameObject& scroll, SubmarineGameLayout& L);
void BuildRunCatapult(engine::GameObject& scroll, SubmarineGameLayout& L);
void BuildRunPlayer(engine::GameObject& scroll, SubmarineGameLayout& L);
void BuildRunItemTemplates(SubmarineGameLayout& L);
void BuildRunRuler(engine::GameObject& view, engine::GameObject& scroll, SubmarineGameLayout& L);

// The order of steps matters. The view and the controller come first because the builders below
// copy L.View into their components and add templates to L.Controller. The item templates come
// last. A factory given in kinds replaces the default controller, items container or pool; an
// unset one falls back to the plain component.
void BuildRunArea(engine::GameObject& root, SubmarineGameLayout& L, const SubmarineGameLayout::Kinds& kinds)
{
    engine::GameObject& viewObject = engine::GameObject::Create("GameView", &root);
    // Puts the run behind the window's other children, so that buttons and texts stay visible and
    // can be clicked.
    viewObject.SetAsFirstSibling();
    SubmarineGameLayout::Rect(viewObject, {0, 0}, SubmarineGameLayout::SCREEN, {0, 0});
    L.View = &viewObject.AddComponent<SubmarineGameView>();
    engine::GameObject& controllerObject = engine::GameObject::Create("Controller", &root);
    L.Controller = kinds.Controller ? &kinds.Controller(controllerObject) : &controllerObject.AddComponent<SubmarineGameController>();
    L.Controller->_gameView = L.View;
    L.View->_controller = L.Controller;

    // Above the scrolled world, below the window's buttons: drags aim the catapult.
    engine::GameObject& dragArea = engine::GameObject::Create("dragArea", &viewObject);
    SubmarineGameLayout::Rect(dragArea, {0, 0}, SubmarineGameLayout::SCREEN, {0, 0});
    // Fully transparent: the image is there to give the area a surface that catches the pointer,
    // not to be seen.
    dragArea.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    dragArea.AddComponent<SubmarineGameDragArea>()._controller = L.Controller;

    engine::GameObject& scroll = engine::GameObject::Create("scrollContainer", &viewObject);
    // The drag area was created first, so the world has to be moved beneath it; otherwise the
    // world's pictures would lie above the area that takes the drags.
    scroll.SetAsFirstSibling();
    // The container has no size and its pivot is at the lower left, so positions inside it read
    // directly as world coordinates while it scrolls.
    L.View->_scrollContainer = &SubmarineGameLayout::Rect(scroll, {0, 0}, {0, 0}, {0, 0});

    BuildRunBackground(scroll, L);
    BuildRunCatapult(scroll, L);
    BuildRunPlayer(scroll, L);
    BuildRunRuler(viewObject, scroll, L);

    engine::GameObject& itemsObject = engine::GameObject::Create("itemsContainer", &scroll);
    SubmarineGameLayout::Rect(itemsObject, {0, 0}, {0, 0}, {0, 0});
    // Created after the ruler, so by default the items would draw over the marks; the marks
    // container is moved to the end below to undo that.
    L.Items = kinds.Items ? &kinds.Items(itemsObject) : &itemsObject.AddComponent<SubmarineGameItemsContainer>();
    L.Items->_gameView = L.View;
    L.View->_itemsContainer = L.Items;
    // The ruler's cards and marks read over the pieces that pass them.
    if (L.View->_distanceMarkContainer != nullptr) {
        L.View->_distanceMarkContainer->GetGameObject().SetAsLastSibling();
    }
    engine::GameObject& poolObject = engine::GameObject::Create("itemsPool", &root);
    SubmarineGameLayout::Rect(poolObject, {-500, -500}, {0, 0});
    L.Pool = kinds.Pool ? &kinds.Pool(poolObject) : &poolObject.AddComponent<SubmarineGameItemsPool>();
    L.Items->_itemsPool = L.Pool;

    L.Templates = &engine::GameObject::Create("templateContainer", &root);
    // Patterns are built as children of this container, so switching it off keeps them hidden and
    // inactive while they serve as models.
    L.Templates->SetActive(false);
    L.Controller->_templateContainer = L.Templates;
    BuildRunItemTemplates(L);
}

void BuildRunBackground(engine::GameObject& scroll, SubmarineGameLayout& L)
{
    engine::GameObject& backObject = engine::GameObject::Create("backContainer", &scroll);
    SubmarineGameLayout::Rect(backObject, {0, 0}, {0, 0}, {0, 0});
    L.Back = &backObject.AddComponent<SubmarineGameBackContainer>();
    L.Back->_gameView = L.View;
    L.View->_backContainer = L.Back;
    // RunBlock has already placed the picture; the outer Rect call repeats the same values and is
    // used for the RectTransform it returns.
    L.Back->_back = &SubmarineGameLayout::Rect(RunBlock("back", &backObject, {0, 0}, SubmarineGameLayout::SCREEN, {0.05f, 0.25f, 0.45f, 1}, {0, 0}), {0, 0}, SubmarineGameLayout::SCREEN, {0, 0});
    // Lays a row of four tiles and returns the row's transform, so that a whole layer can be moved
    // as one. The tiles start at 0, 700, 1400 and 2100 and are 701 wide, so each overlaps the next
    // by one unit and the row ends at 2801.
    auto layer = [&](const std::string& name, float y, float height, engine::Color color) {
        engine::GameObject& row = engine::GameObject::Create(name, &backObject);
        auto& rect = SubmarineGameLayout::Rect(row, {0, y}, {0, 0}, {0, 0});
        for (int i = 0; i < 4; ++i) {
            // A unit wider and taller than its step, so no seam of the sea shows between tiles and rows.
            RunBlock(name + "_tile" + std::to_string(i), &row, {i * 700.0f, 0}, {701, height + 1}, color, {0, 0});
        }
        return &rect;
    };
    // The three bed rows are stacked without a gap: layer_0 fills 0 to 60, layer_1 60 to 180 and
    // layer_2 180 to 260, each reaching one unit further up. Changing the height of one means
    // moving the rows above it.
    L.Back->_layer_0 = layer("layer_0", 0, 60, {0.75f, 0.65f, 0.4f, 1});
    // Tiled like the sea bed, so that the surface goes on as the world scrolls.
    L.Back->_waterLine = layer("waterLine", SubmarineGameLayout::TOP_Y, 80, {0.6f, 0.85f, 1, 1});
    L.Back->_layer_1 = layer("layer_1", 60, 120, {0.2f, 0.45f, 0.4f, 1});
    L.Back->_layer_2 = layer("layer_2", 180, 80, {0.15f, 0.35f, 0.35f, 1});
    engine::GameObject& colliders = engine::GameObject::Create("Colliders", &backObject);
    L.Back->_Colliders = &SubmarineGameLayout::Rect(colliders, {0, 0}, {0, 0}, {0, 0});
    engine::GameObject& top = engine::GameObject::Create("topBoxCollider", &colliders);
    SubmarineGameLayout::Rect(top, {960, SubmarineGameLayout::TOP_Y + 40}, {1920, 80});
    L.Back->_topBoxCollider = &top.AddComponent<engine::BoxCollider2D>();
    L.Back->_topBoxCollider->SetSize({10, 80});
    engine::GameObject& bottom = engine::GameObject::Create("crashBoxCollider", &colliders);
    // The middle lies at BOTTOM_Y / 2 and the height is BOTTOM_Y, so the crash zone runs from 0 up
    // to BOTTOM_Y. The player's shadow is placed from the same constant and must move with it.
    SubmarineGameLayout::Rect(bottom, {960, SubmarineGameLayout::BOTTOM_Y / 2}, {1920, SubmarineGameLayout::BOTTOM_Y});
    L.Back->_crashBoxCollider = &bottom.AddComponent<engine::BoxCollider2D>();
    L.Back->_crashBoxCollider->SetSize({10, SubmarineGameLayout::BOTTOM_Y});
    // Called last, when the layer fields are filled; assign a new layer before this call.
    L.Back->CollectLayers();
}

void BuildRunCatapult(engine::GameObject& scroll, SubmarineGameLayout& L)
{
    engine::GameObject& object = engine::GameObject::Create("catapult", &scroll);
    // The object is centred on x 0 and is 200 wide and 120 high, so its lower left corner lies at
    // x -100 and y START_Y - 180. The pieces below are measured from that corner, which is why x
    // 100 is the middle of the catapult.
    SubmarineGameLayout::Rect(object, {0, SubmarineGameLayout::START_Y - 120}, {200, 120}, {0.5f, 0.5f});
    L.Catapult = &object.AddComponent<SubmarineGameCatapult>();
    L.Catapult->_gameView = L.View;
    L.View->_catapult = L.Catapult;
    // The pieces stand under the submarine, which rests on the top part; the
    // piston reaches out of the top part's left end and grows as it is drawn.
    const float middle = 100;
    for (int level = 1; level <= 3; ++level) {
        // Level 1 is stored at index 0. The stands widen with the level, 80, 100 and 120 units for
        // levels 1 to 3, while the barrels keep one size. The three stand on the same spot, so
        // they overlap until some are hidden.
        L.Catapult->_stoyki.push_back(&LabelPiece(RunBlock("stoyka" + std::to_string(level), &object, {middle, 30}, {60.0f + 20 * level, 80}, {0.4f, 0.3f, 0.2f, 1}), "catapult"));
        L.Catapult->_dula.push_back(&RunBlock("dulo" + std::to_string(level), &object, {middle, 85}, {140, 30}, {0.5f, 0.5f, 0.55f, 1}));
    }
    // Centred at 110 above the catapult's corner and 20 high, its upper edge lies at START_Y - 60.
    // The submarine is centred on START_Y and 100 high, so its lower edge is at START_Y - 50, just
    // above this part.
    engine::GameObject& topPart = PlainShape(RunBlock("top", &object, {middle, 110}, {160, 20}, {0.6f, 0.4f, 0.2f, 1}));
    L.Catapult->_topObject = &topPart.GetTransform();
    // The point {0, 10} is the middle of the top part's left edge, as that part is 20 high. The
    // pivot at x 1 pins the piston's right end there, so a larger width grows to the left only. As
    // a child of the top part it also turns with it.
    L.Catapult->_piston = &SubmarineGameLayout::Rect(PlainShape(RunBlock("piston", &topPart, {0, 10}, {192, 16}, {0.8f, 0.8f, 0.8f, 1}, {1, 0.5f})), {0, 10}, {192, 16}, {1, 0.5f});
    engine::GameObject& dots = engine::GameObject::Create("dotTraceContainer", &object);
    // At 180 above the catapult's corner, y START_Y - 180, the trace starts at START_Y and x 0,
    // which is the submarine's resting centre.
    SubmarineGameLayout::Rect(dots, {middle, 180}, {0, 0});
    // One group lets the twelve dots fade together. They are created on a single point and have to
    // be spread out before they read as a trace.
    dots.AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 12; ++i) {
        RunBlock("dot" + std::to_string(i), &dots, {0, 0}, {10, 10}, {1, 1, 1, 1});
    }
    L.Catapult->_dotTraceContainer = &dots;
}

void BuildRunPlayer(engine::GameObject& scroll, SubmarineGameLayout& L)
{
    // A soft patch of darker sand, not a black bar: the shadow grows opaque as the submarine nears the bed.
    engine::GameObject& shadow = PlainShape(RunBlock("shadow", &scroll, {0, SubmarineGameLayout::BOTTOM_Y + 20}, {60, 12}, {0.55f, 0.45f, 0.3f, 0.5f}));
    engine::GameObject& containerObject = engine::GameObject::Create("playerContainer", &scroll);
    SubmarineGameLayout::Rect(containerObject, {0, 0}, {0, 0}, {0, 0});
    L.PlayerContainer = &containerObject.AddComponent<SubmarineGamePlayerContainer>();
    L.PlayerContainer->_gameView = L.View;
    L.View->_playerContainer = L.PlayerContainer;
    L.PlayerContainer->_shadow = &engine::RectTransform::Ensure(shadow);
    engine::GameObject& figureObject = LabelPiece(RunBlock("player", &containerObject, {0, SubmarineGameLayout::START_Y}, {200, 100}, {0.95f, 0.75f, 0.1f, 1}), "submarine");
    L.Figure = &figureObject.AddComponent<SubmarineGamePlayer>();
    L.Figure->_normalBoxCollider = &figureObject.AddComponent<engine::BoxCollider2D>();
    // The box equals the 200 x 100 picture; the upgraded box below is a fifth larger both ways,
    // 240 x 120. A change of the picture's size needs both adjusted.
    L.Figure->_normalBoxCollider->SetSize({200, 100});
    // Plain transforms: the boxes sit on their objects' centres.
    engine::GameObject& upgraded = engine::GameObject::Create("upgradedBox", &figureObject);
    L.Figure->_upgradedBoxCollider = &upgraded.AddComponent<engine::BoxCollider2D>();
    // This collider sits on a child of the submarine, so it moves and turns with it while staying
    // a separate object from the normal box.
    L.Figure->_upgradedBoxCollider->SetSize({240, 120});
    L.PlayerContainer->_player = L.Figure;
    // The splashes are placed 270 units under the surface, where their animation's
    // origin lies; the foam that stands in for them is drawn above that point, at the surface.
    const engine::Vector2 splashPivot{0.5f, -3.5f};
    L.PlayerContainer->_splashAnimIn = &PlainShape(RunBlock("splashIn", &scroll, {0, 0}, {120, 60}, {1, 1, 1, 0.8f}, splashPivot));
    L.PlayerContainer->_splashAnimOut = &PlainShape(RunBlock("splashOut", &scroll, {0, 0}, {120, 60}, {0.9f, 0.95f, 1, 0.8f}, splashPivot));
    // Both splashes start hidden, since they would otherwise show at the world's origin before the
    // first dive.
    L.PlayerContainer->_splashAnimIn->SetActive(false);
    L.PlayerContainer->_splashAnimOut->SetActive(false);
}

void BuildRunItemTemplates(SubmarineGameLayout& L)
{
    // The first value of each entry is the name by which patterns ask for an item, through
    // TemplateOf. It must match the type strings in AddDefaultPatterns exactly, because an unknown
    // name throws. The last part of the path becomes the letters on the tile.
    auto& items = L.Controller->_gameItems;
    items.push_back({"coin", RunItemTemplate<SubmarineGameCoin>("Items/coin", {1, 0.85f, 0.1f, 1})});
    items.push_back({"battery", RunItemTemplate<SubmarineGameBattery>("Items/battery", {0.2f, 0.9f, 0.3f, 1})});
    items.push_back({"part_1", RunItemTemplate<SubmarineGamePart1>("Items/part_1", {0.7f, 0.7f, 0.75f, 1})});
    items.push_back({"part_2", RunItemTemplate<SubmarineGamePart2>("Items/part_2", {0.6f, 0.6f, 0.7f, 1})});
    items.push_back({"part_3", RunItemTemplate<SubmarineGamePart3>("Items/part_3", {0.5f, 0.5f, 0.65f, 1})});
    items.push_back({"rand", RunItemTemplate<SubmarineGameItemRandom>("Items/rand", {1, 1, 1, 1})});
    items.push_back({"rand_2", RunItemTemplate<SubmarineGameItemRandom2>("Items/rand_2", {1, 1, 1, 1})});
    items.push_back({"bonus", RunItemTemplate<SubmarineGameBonus>("Items/bonus", {0.3f, 1, 0.8f, 1})});
    items.push_back({"boost", RunItemTemplate<SubmarineGameBoost>("Items/boost", {0.9f, 0.2f, 0.9f, 1},
                                  [](engine::GameObject& root, SubmarineGameBoost& boost) {
                                      // "Bo" would read as the bonus beside it; it pulls like a magnet.
                                      LabelPiece(root, "magnet");
                                      engine::GameObject& area = engine::GameObject::Create("affectCollider", &root);
                                      // A second collider on a child, separate from the 60 x 60
                                      // box that ItemTemplate registers as the item's collision
                                      // bounds. No radius is set here.
                                      boost._affectCollider = &area.AddComponent<engine::CircleCollider2D>();
                                  })});
    items.push_back({"fish", RunItemTemplate<SubmarineGameFish>("Items/fish", {1, 0.5f, 0.3f, 1},
                                 [](engine::GameObject& root, SubmarineGameFish& fish) {
                                     // Two body shapes are prepared, 80 and 120 wide and both 50
                                     // high. Both are created on every fish, and the component
                                     // keeps a pointer to each, so it can tell them apart.
                                     for (int variant = 1; variant <= 2; ++variant) {
                                         engine::GameObject& shape = engine::GameObject::Create("collider" + std::to_string(variant), &root);
                                         auto& box = shape.AddComponent<engine::BoxCollider2D>();
                                         box.SetSize({variant == 1 ? 80.0f : 120.0f, 50});
                                         (variant == 1 ? fish._collider1 : fish._collider2) = &box;
                                     }
                                 })});
    items.push_back({"geyser", RunItemTemplate<SubmarineGameGeyser>("Items/geyser", {0.4f, 0.8f, 1, 1},
                                   [](engine::GameObject& root, SubmarineGameGeyser& geyser) {
                                       for (int i = 0; i < 3; ++i) {
                                           engine::GameObject& bubble = RunBlock("bubble" + std::to_string(i), &root, {0, 0}, {20, 20}, {0.8f, 0.95f, 1, 1});
                                           auto& component = bubble.AddComponent<SubmarineGameGeyserBubble>();
                                           // The links run both ways: each bubble knows its geyser
                                           // and the geyser lists its bubbles. They join parts
                                           // built under the same root, so one geyser does not
                                           // drive another's bubbles.
                                           component._geyser = &geyser;
                                           component._canvasGroup = &bubble.AddComponent<engine::CanvasGroup>();
                                           geyser._bubbles.push_back(&component);
                                       }
                                   })});
    L.Controller->EmptyPatternTemplate.emplace("Items/EmptyPattern", [](engine::GameObject& root) {
        SubmarineGameLayout::Rect(root, {0, 0}, {0, 0}, {0, 0});
        root.AddComponent<SubmarineGameItemsPattern>();
    });
    L.Controller->BoostHelperTemplate.emplace("Items/BoostHelper", [](engine::GameObject& root) {
        SubmarineGameLayout::Rect(root, {0, 0}, {80, 80});
        auto& badge = root.AddComponent<SubmarineGameBoostHelperItem>();
        badge._canvasGroup = &root.AddComponent<engine::CanvasGroup>();
        // The count reads beside the icon, which sits at the badge's corner.
        engine::GameObject& text = engine::GameObject::Create("text", &root);
        // With the pivot on its left edge, the text starts 40 units to the right of the badge's
        // corner, and a longer count extends to the right, away from the icon.
        SubmarineGameLayout::Rect(text, {40, 0}, {120, 50}, {0, 0.5f});
        badge._text = &text.AddComponent<engine::Text>();
        badge._text->SetFontSize(36);
        badge._text->SetAlignment(engine::TextAnchor::MiddleLeft);
        badge._text->SetRaycastTarget(false);
    });
}

// A text of the ruler's marks and cards; the pointer passes through to the drag area.
engine::Text& RunLabel(const std::string& name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, float fontSize)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    SubmarineGameLayout::Rect(object, position, size);
    auto& text = object.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

engine::GameObject& RunMark(const std::string& name, engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size, engine::Color color)
{
    engine::GameObject& object = RunBlock(name, &parent, position, size, color);
    // The cards at the side are created after the drag area and so lie above it; a mark that
    // caught the pointer would swallow drags that begin on it.
    object.GetComponent<engine::Image>()->SetRaycastTarget(false);
    return object;
}

// The card's picture, place, score, three frames and three cups; the place
// is written on its cup, the medal of its colour, clear of the frame's corner.
template <class Card>
Card& RunPlayerCard(engine::GameObject& root)
{
    // Works for both card types because they share the names of the fields filled here. The three
    // frames and the three cups are stacked on the same spots, so a card has to show just the one
    // of each that fits its place.
    auto& card = root.AddComponent<Card>();
    card._rectTransform = &SubmarineGameLayout::Rect(root, {0, 0}, {110, 150});
    card._frame_1 = &RunMark("frame_1", root, {55, 95}, {96, 96}, {0.95f, 0.75f, 0.2f, 1});
    card._frame_2 = &RunMark("frame_2", root, {55, 95}, {96, 96}, {0.8f, 0.8f, 0.85f, 1});
    card._frame_3 = &RunMark("frame_3", root, {55, 95}, {96, 96}, {0.75f, 0.45f, 0.25f, 1});
    // Drawn over the frames, 84 units on 96, which leaves a rim of 6 units of the frame visible on
    // each side.
    card._ava = RunMark("ava", root, {55, 95}, {84, 84}, {0.7f, 0.8f, 0.9f, 1}).GetComponent<engine::Image>();
    card._cup_1 = &RunMark("cup_1", root, {95, 135}, {34, 34}, {0.95f, 0.75f, 0.2f, 1});
    card._cup_2 = &RunMark("cup_2", root, {95, 135}, {34, 34}, {0.8f, 0.8f, 0.85f, 1});
    card._cup_3 = &RunMark("cup_3", root, {95, 135}, {34, 34}, {0.75f, 0.45f, 0.25f, 1});
    // Created after the cups, since the number has to draw on top of them.
    card._textPlace = &RunLabel("place", root, {95, 135}, {34, 34}, 22);
    card._textPlace->SetColor({0.2f, 0.13f, 0.08f, 1});
    card._textScore = &RunLabel("score", root, {55, 25}, {160, 36}, 24);
    return card;
}

void BuildRunRuler(engine::GameObject& view, engine::GameObject& scroll, SubmarineGameLayout& L)
{
    // The marks hang on the scrolled world and move with the distance, while the cards for the
    // right side hang on the view and stay put when the world scrolls.
    engine::GameObject& marksObject = engine::GameObject::Create("distanceMarkContainer", &scroll);
    SubmarineGameLayout::Rect(marksObject, {0, 0}, {0, 0}, {0, 0});
    auto& marks = marksObject.AddComponent<SubmarineGameDistanceMarkContainer>();
    marks._gameView = L.View;
    L.View->_distanceMarkContainer = &marks;
    engine::GameObject& rightObject = engine::GameObject::Create("rightPlayerPlacesContainer", &view);
    SubmarineGameLayout::Rect(rightObject, {0, 0}, {0, 0}, {0, 0});
    auto& right = rightObject.AddComponent<SubmarineGameRightPlayerPlacesContainer>();
    right._gameView = L.View;
    L.View->_rightPlayerPlacesContainer = &right;

    L.Controller->DistanceMarkTemplate.emplace("Items/DistanceMark", [](engine::GameObject& root) {
        auto& mark = root.AddComponent<SubmarineGameDistanceMark>();
        mark._rectTransform = &SubmarineGameLayout::Rect(root, {0, 0}, {80, 60});
        // The tick is centred at height 50 and is 20 long, so it fills 40 to 60, the upper end of
        // the 60 unit mark, and leaves the space beneath for the number.
        RunMark("tick", root, {40, 50}, {4, 20}, {1, 1, 1, 0.8f});
        mark._text = &RunLabel("text", root, {40, 20}, {80, 36}, 24);
    });
    L.Controller->DistanceMarkPlayerTemplate.emplace("Items/DistanceMarkPlayer", [](engine::GameObject& root) {
        RunPlayerCard<SubmarineGameBottomDistanceMarkPlayer>(root);
    });
    L.Controller->RightPlayerTemplate.emplace("Items/RightPlayerPlace", [](engine::GameObject& root) {
        auto& card = RunPlayerCard<SubmarineGameRightPlayerPlace>(root);
        // Placed by its right edge, so that the card and its cup stay on screen.
        card._rectTransform->SetPivot({1, 0.5f});
        // The arrows lie outside the card: centred at -20 and 30 wide, they cover -35 to -5, level
        // with the middle of the picture at 95. Their colours repeat those of frames 1 to 3. The
        // changed pivot does not shift them, as they are measured from the card's corner.
        card._arrow_1 = &RunMark("arrow_1", root, {-20, 95}, {30, 40}, {0.95f, 0.75f, 0.2f, 1});
        card._arrow_2 = &RunMark("arrow_2", root, {-20, 95}, {30, 40}, {0.8f, 0.8f, 0.85f, 1});
        card._arrow_3 = &RunMark("arrow_3", root, {-20, 95}, {30, 40}, {0.75f, 0.45f, 0.25f, 1});
    });
}

} // namespace

engine::RectTransform& SubmarineGameLayout::Rect(
    engine::GameObject& object, engine::Vector2 position, engine::Vector2 size, engine::Vector2 pivot)
{
    auto& rect = engine::RectTransform::Ensure(object);
    // Both anchors sit on the parent's lower left corner, so the position is an offset from that
    // corner and the size delta is the real size, whatever the parent's size. The rest of the
    // layout counts on this.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

SubmarineGameLayout SubmarineGameLayout::Build(SubmarineGameWindow& window, const Kinds& kinds)
{
    // The layout holds plain pointers to objects that belong to the window's scene, so it must not
    // be used after the window is destroyed. No patterns are added here; the caller does that
    // next.
    SubmarineGameLayout layout;
    layout.Window = &window;
    BuildRunArea(window.GetGameObject(), layout, kinds);
    return layout;
}

engine::Template SubmarineGameLayout::ItemTemplate(
    const std::string& path, engine::Color color, std::function<SubmarineGameItem&(engine::GameObject&)> addItem)
{
    // Takes the text after the last slash: for "Items/part_1" the slash is at 5, so the code is
    // "part_1". Without a slash, rfind gives npos, adding 1 wraps to 0 and the whole path is used.
    const std::string code = path.substr(path.rfind('/') + 1);
    return engine::Template(path, [color, addItem, code](engine::GameObject& root) {
        Rect(root, {0, 0}, {60, 60});
        // The image has to come before LabelPiece, which does nothing on an object without one.
        root.AddComponent<engine::Image>().SetColor(color);
        LabelPiece(root, code);
        auto& box = root.AddComponent<engine::BoxCollider2D>();
        box.SetSize({60, 60});
        // The box becomes the bounds after addItem has run, so bounds set inside that step would
        // be replaced by this one.
        addItem(root).SetCollisionBounds(&box);
    });
}

engine::Template& SubmarineGameLayout::TemplateOf(const std::string& type) const
{
    // Compares names exactly and returns the first match, so a second entry with the same name
    // would never be found. The reference is to the controller's own entry, not to a copy.
    for (auto& entry : Controller->_gameItems) {
        if (entry.ItemType == type) {
            return entry.Template;
        }
    }
    throw std::invalid_argument("no template of " + type);
}

void SubmarineGameLayout::AddPattern(std::int32_t id, float width, bool bottom, const std::vector<PatternItem>& items) const
{
    // The new pattern is a child of the inactive container and its pivot is the lower left corner,
    // so item positions are offsets from that corner.
    engine::GameObject& object = engine::GameObject::Create("pattern_" + std::to_string(id), Templates);
    Rect(object, {0, 0}, {width, 400}, {0, 0});
    auto& pattern = object.AddComponent<SubmarineGameItemsPattern>();
    pattern.Id = id;
    for (const PatternItem& item : items) {
        // The template builds its root at {0, 0}, so the position is set afterwards. An unknown
        // type throws here, before the pattern is added to the controller's list, so the list
        // never holds a pattern with items left out.
        engine::GameObject& placed = TemplateOf(item.Type).Instantiate(&object);
        placed.GetTransform().SetLocalPosition({item.At.x, item.At.y, 0});
    }
    (bottom ? Controller->_bottomGamePatterns : Controller->_gamePatterns).push_back(&pattern);
}

void SubmarineGameLayout::AddDefaultPatterns() const
{
    // Defaults go in only where a list is still empty, and the two lists are checked separately.
    // Patterns added earlier are kept, and calling this again adds nothing.
    if (Controller->_gamePatterns.empty()) {
        // Heights are given relative to START_Y, the level at which the submarine starts. An
        // item's x has to stay below the pattern's width: here the last coin stands at 300 of 800.
        AddPattern(1, 800, false, {{"coin", {100, START_Y}}, {"coin", {300, START_Y}}});
        AddPattern(2, 900, false, {{"coin", {100, START_Y + 150}}, {"battery", {400, START_Y + 150}}, {"part_1", {700, START_Y + 250}}});
        // The coins form a rising line: each step of 150 to the right goes up by 50, from START_Y
        // - 150 to START_Y - 50.
        AddPattern(3, 700, false, {{"coin", {100, START_Y - 150}}, {"coin", {250, START_Y - 100}}, {"coin", {400, START_Y - 50}}});
        // "rand" and "rand_2" cells take their kinds from the map's two tables,
        // so the map decides where fish, boosts and bonuses turn up.
        AddPattern(4, 900, false, {{"rand", {100, START_Y}}, {"rand", {250, START_Y + 60}}, {"rand", {400, START_Y + 120}},
            {"rand_2", {650, START_Y + 200}}, {"coin", {800, START_Y}}});
        AddPattern(5, 900, false, {{"coin", {100, START_Y - 100}}, {"rand", {250, START_Y - 100}},
            {"rand_2", {450, START_Y - 160}}, {"rand", {600, START_Y - 100}}, {"rand", {750, START_Y - 40}}});
        AddPattern(6, 800, false, {{"rand_2", {150, START_Y + 160}}, {"rand", {400, START_Y}}, {"rand", {550, START_Y}},
            {"rand", {700, START_Y}}});
    }
    if (Controller->_bottomGamePatterns.empty()) {
        // Bottom patterns use plain heights of 100 and 120 instead of START_Y, so they stay low in
        // the world. Their ids start again at 1, so an id is unique only within its own list.
        AddPattern(1, 600, true, {{"coin", {100, 120}}});
        AddPattern(2, 600, true, {{"coin", {100, 120}}, {"rand", {350, 100}}});
        AddPattern(3, 600, true, {{"rand", {200, 100}}, {"coin", {450, 120}}});
    }
}
