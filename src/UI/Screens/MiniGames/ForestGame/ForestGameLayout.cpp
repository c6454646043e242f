#include "UI/Screens/MiniGames/ForestGame/ForestGameLayout.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/ForestTrollInfoClip.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameBackContainer.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"

#include "Utils/Utils.h"

#include "engine/core/Color32.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PixelImage.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr float CELL_W = ForestFieldCellView::WIDTH;
constexpr float CELL_H = ForestFieldCellView::HEIGHT;
// The key of a cell kind's name, followed by the look's name.
constexpr std::string_view CELL_NAME_KEY = "forest_cell_";
constexpr engine::Vector2 CONTENT{CELL_W * ForestGameFieldView::MAX_COLUMNS, CELL_H * ForestGameFieldView::NUM_ROWS};

// A rectangle anchored and pivoted at the same point of its parent and of itself.
engine::RectTransform& Placed(engine::GameObject& object, engine::Vector2 point, engine::Vector2 at, engine::Vector2 size)
{
    auto& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

engine::RectTransform& TopLeft(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size)
{
    return Placed(object, {0, 1}, at, size);
}

engine::RectTransform& Centred(engine::GameObject& object, engine::Vector2 at, engine::Vector2 size)
{
    return Placed(object, {0.5f, 0.5f}, at, size);
}

engine::Image& Picture(engine::GameObject& object, engine::Color color, bool raycast = false)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycast);
    return image;
}

engine::Text& Label(engine::GameObject& object, const std::string& value, int size, engine::Color color)
{
    auto& text = object.AddComponent<engine::Text>();
    text.SetText(value);
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(color);
    return text;
}

// A one-colour picture: the look of a layer without art of its own.
engine::Sprite Solid(const std::string& name, engine::Color color)
{
    auto pixels = std::make_shared<engine::PixelImage>(1, 1);
    pixels->SetPixel(0, 0, engine::Color32::From(color));
    pixels->Apply();
    engine::Sprite sprite;
    sprite.PicturePath = name;
    sprite.Size = {1, 1};
    sprite.Image = pixels;
    return sprite;
}

BasicButton& MakeButton(engine::GameObject& object)
{
    object.AddComponent<engine::Button>();
    return object.AddComponent<BasicButton>();
}

constexpr engine::Color CLEARED_GROUND{0.62f, 0.5f, 0.32f, 1};

std::vector<FieldCellType> CellLooks()
{
    const auto look = ForestGameLayout::Look;
    return {
        look("cleared", CLEARED_GROUND, {0.68f, 0.56f, 0.37f, 1}, std::nullopt, {}),
        look("rock", {0.62f, 0.62f, 0.66f, 1}, {0.78f, 0.78f, 0.82f, 1}, engine::Color{0.5f, 0.5f, 0.54f, 1}, {}),
        look("grass", {0.3f, 0.62f, 0.25f, 1}, {0.38f, 0.72f, 0.3f, 1}, std::nullopt, {{0.5f, 0.8f, 0.35f, 1}}),
        look("bush", {0.14f, 0.42f, 0.16f, 1}, {0.2f, 0.5f, 0.2f, 1}, engine::Color{0.1f, 0.34f, 0.12f, 1},
            {{0.3f, 0.62f, 0.25f, 1}, {0.08f, 0.28f, 0.1f, 1}}),
    };
}

void BuildCell(engine::GameObject& root, const ForestGameLayout::Parts& parts)
{
    TopLeft(root, {0, 0}, {CELL_W, CELL_H});
    // The cell takes taps itself: a hit that clears it hides its ground, and
    // the reward it uncovers must still be tapped.
    Picture(root, {1, 1, 1, 0}, true);
    auto& view = parts.Cell ? parts.Cell(root) : root.AddComponent<ForestFieldCellView>();
    engine::GameObject& content = engine::GameObject::Create("content", &root);
    view.content = &TopLeft(content, {0, 0}, {CELL_W, CELL_H});
    content.AddComponent<engine::CanvasGroup>();
    const auto layer = [&content](const char* name, engine::Vector2 at, engine::Vector2 size, bool raycast) {
        engine::GameObject& object = engine::GameObject::Create(name, &content);
        TopLeft(object, at, size);
        return &Picture(object, {1, 1, 1, 1}, raycast);
    };
    view.backImage = layer("back", {0, 0}, {CELL_W, CELL_H}, true);
    view.middleImage = layer("middle", {6, -6}, {CELL_W - 12, CELL_H - 12}, false);
    engine::GameObject& item = engine::GameObject::Create("itemClip", &content);
    view.itemClip = &Centred(item, {0, 0}, ForestFieldCellView::ITEM_SIZE);
    view.itemClip->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    item.AddComponent<engine::CanvasGroup>();
    // The chest's picture is larger than the holder: kept inside it, a buried
    // chest stays under its grass like any reward.
    item.AddComponent<engine::RectMask2D>();
    engine::GameObject& picture = engine::GameObject::Create("image", &item);
    Centred(picture, {0, 0}, ForestFieldCellView::ITEM_SIZE);
    view.itemImage = &Picture(picture, {1, 1, 1, 1});
    item.SetActive(false);
    view.frontImage = layer("front", {22, -18}, {CELL_W - 44, CELL_H - 36}, false);
    // A hit's mark covers the reward picture whole: what grass hides is seen
    // only once it is cut.
    const float markWidth = ForestFieldCellView::ITEM_SIZE.x + 10;
    const engine::Vector2 itemCorner{(CELL_W - markWidth) / 2, -1};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& hp = engine::GameObject::Create("hp" + std::to_string(i + 1), &content);
        TopLeft(hp, itemCorner, {markWidth, CELL_H - 2});
        hp.AddComponent<engine::CanvasGroup>();
        view.HpImages.push_back(&Picture(hp, {1, 1, 1, 1}));
        hp.SetActive(false);
    }
    // Over the grass's mark, which would hide them.
    view.flowersImage = layer("flowers", {96, -10}, {36, 28}, false);
    view.flowersImage->SetSprite(Solid("forest_flowers", {0.95f, 0.85f, 0.3f, 1}));
    engine::GameObject& top = engine::GameObject::Create("topClip", &root);
    view.topClip = &Centred(top, {0, 0}, {CELL_W, CELL_H});
    view.topClip->SetAnchors({0, 1}, {0, 1});
    top.AddComponent<engine::CanvasGroup>();
    // A shade, not a lid: a cell out of reach still shows whether it holds rock, grass or bush.
    Picture(top, {0.05f, 0.08f, 0.05f, 0.7f});
}

// The bubble over a waiting troll: one slot (child 0) or two slots (child 1).
// The cell view lifts it 125 units from its anchor; anchored that far below the
// cell's top and hung from its own top edge, it sits on the troll's head, inside
// the board even in the top row, where the board's edge would cut it off.
constexpr float BUBBLE_LIFT = 125;
// Low enough to leave the middle of the troll, where its name is, in sight.
constexpr engine::Vector2 BUBBLE_SIZE{100, 40};

void BuildTrollBubble(engine::GameObject& root)
{
    auto& rect = engine::RectTransform::Ensure(root);
    const engine::Vector2 anchor{0.5f, (CELL_H - BUBBLE_LIFT) / CELL_H};
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta(BUBBLE_SIZE);
    // Opaque: the troll's label must not read through it.
    Picture(root, {1, 1, 1, 1}, true);
    MakeButton(root);
    for (int slots = 1; slots <= 2; ++slots) {
        engine::GameObject& holder = engine::GameObject::Create(slots == 1 ? "one" : "two", &root);
        Centred(holder, {0, 0}, BUBBLE_SIZE);
        for (int k = 0; k < slots; ++k) {
            engine::GameObject& slot = engine::GameObject::Create("slot" + std::to_string(k), &holder);
            const float x = slots == 1 ? 0.0f : (k == 0 ? -24.0f : 24.0f);
            Centred(slot, {x, 0}, {34, 34});
            engine::GameObject& icon = engine::GameObject::Create("icon", &slot);
            Centred(icon, {0, 0}, {34, 34});
            Picture(icon, {1, 1, 1, 1});
            engine::GameObject& tick = engine::GameObject::Create("tick", &slot);
            Centred(tick, {0, 0}, {26, 26});
            Picture(tick, {0.2f, 0.75f, 0.25f, 1});
        }
    }
}

void BuildLeafs(engine::GameObject& root)
{
    Centred(root, {0, 0}, {90, 70});
    root.AddComponent<engine::CanvasGroup>();
    Picture(root, {0.35f, 0.75f, 0.3f, 0.8f});
}

// The ground under the cells, which a cell cleared by a hit shows: the cleared
// cells' own colour, so every cleared cell looks alike.
void BuildBackTile(engine::GameObject& root)
{
    TopLeft(root, {0, 0}, ForestGameLayout::BOARD);
    Picture(root, CLEARED_GROUND);
}

ForestTrollInfoClip& BuildTrollInfo(engine::GameObject& parent)
{
    engine::GameObject& root = engine::GameObject::Create("trollInfoClip", &parent);
    auto& rect = Centred(root, {0, 0}, {300, 170});
    rect.SetAnchors({0, 1}, {0, 1});
    root.AddComponent<engine::CanvasGroup>();
    Picture(root, {0.98f, 0.95f, 0.86f, 1}, true);
    auto& clip = root.AddComponent<ForestTrollInfoClip>();
    engine::GameObject& items = engine::GameObject::Create("itemsContainer", &root);
    clip.itemsContainer = &Centred(items, {0, 30}, {280, 80});
    // Two wishes side by side, each count ("12/50") on one line.
    engine::HorizontalLayoutGroup::AddCentredRow(items, 6);
    clip.itemTemplate.emplace("Panels/ForestTrollInfoItem", [](engine::GameObject& counter) {
        Centred(counter, {0, 0}, {136, 80});
        engine::GameObject& icon = engine::GameObject::Create("icon", &counter);
        Centred(icon, {-40, 0}, {56, 56});
        Picture(icon, {1, 1, 1, 1});
        engine::GameObject& count = engine::GameObject::Create("count", &counter);
        Centred(count, {28, 0}, {80, 40});
        Label(count, "", 22, {0.25f, 0.15f, 0.05f, 1});
    });
    engine::GameObject& button = engine::GameObject::Create("btn", &root);
    Centred(button, {0, -45}, {220, 56});
    Picture(button, {0.28f, 0.64f, 0.28f, 1}, true);
    clip.btn = &MakeButton(button);
    engine::GameObject& text = engine::GameObject::Create("text", &button);
    Centred(text, {0, 0}, {220, 56});
    clip.btnText = &Label(text, "", 26, {1, 1, 1, 1});
    engine::GameObject& up = engine::GameObject::Create("pipkaUp", &root);
    clip.pipkaUp = &Centred(up, {0, 95}, {30, 20});
    Picture(up, {0.98f, 0.95f, 0.86f, 1});
    engine::GameObject& down = engine::GameObject::Create("pipkaDown", &root);
    clip.pipkaDown = &Centred(down, {0, -95}, {30, 20});
    Picture(down, {0.98f, 0.95f, 0.86f, 1});
    return clip;
}

// Where a boost button and its parts sit: in a row under the board (the
// party's tools), or in a column left of it (the event's boosts).
struct BoostPlace {
    engine::Vector2 Step;
    engine::Vector2 Size;
    engine::Vector2 Image;
    engine::Vector2 Count;
    engine::Vector2 Buy;
};

constexpr BoostPlace BOOST_ROW{{230, 0}, {200, 120}, {-30, 0}, {55, -30}, {55, 25}};
// A boost starts once it is dragged to the right, so the event's buttons wait
// left of the board's first column, where every cell lies to their right.
constexpr BoostPlace BOOST_COLUMN{{0, -187}, {180, 150}, {-38, 5}, {45, -40}, {48, 30}};
constexpr float BOOST_COLUMN_GAP = 10;

ForestBoostOnPanel& BuildBoostButton(engine::GameObject& root, int index, const BoostPlace& place)
{
    TopLeft(root, place.Step * static_cast<float>(index), place.Size);
    Picture(root, {0.98f, 0.95f, 0.86f, 1}, true);
    auto& panel = root.AddComponent<ForestBoostOnPanel>();
    engine::GameObject& image = engine::GameObject::Create("image", &root);
    // Clear of the buy button and the count beside it.
    Centred(image, place.Image, {92, 92});
    panel.image = &Picture(image, {1, 1, 1, 1});
    engine::GameObject& count = engine::GameObject::Create("countText", &root);
    Centred(count, place.Count, {80, 40});
    panel.countText = &Label(count, "", 28, {0.25f, 0.15f, 0.05f, 1});
    engine::GameObject& buy = engine::GameObject::Create("btnBuy", &root);
    Centred(buy, place.Buy, {70, 50});
    Picture(buy, {0.28f, 0.64f, 0.28f, 1}, true);
    panel.btnBuy = &MakeButton(buy);
    engine::GameObject& plus = engine::GameObject::Create("text", &buy);
    Centred(plus, {0, 0}, {70, 50});
    Label(plus, "+", 34, {1, 1, 1, 1});
    return panel;
}

} // namespace

FieldCellType ForestGameLayout::Look(const std::string& name, engine::Color back, engine::Color middle,
    std::optional<engine::Color> front, const std::vector<engine::Color>& hp)
{
    // Shades alone do not tell a rock from a bush: whatever lies on top of a
    // kind's ground, its face or a hit's mark, names the kind; cleared ground
    // says nothing.
    const bool cleared = name.ends_with("cleared");
    const std::string label = cleared ? std::string() : Utils::Localize(std::string(CELL_NAME_KEY) + name);
    const auto face = [&name, &label](const std::string& part, engine::Color color) {
        return label.empty() ? Solid("forest_" + name + "_" + part, color) : engine::SpriteStandIn{color, label}.ToSprite();
    };
    FieldCellType type;
    type.BackSprite = Solid("forest_" + name + "_back", back);
    type.MiddleSprite = front ? Solid("forest_" + name + "_middle", middle) : face("middle", middle);
    if (front) {
        type.FrontSprite = face("front", *front);
    }
    for (std::size_t i = 0; i < hp.size(); ++i) {
        type.HpSprites.emplace_back(face("hp" + std::to_string(i + 1), hp[i]));
    }
    return type;
}

engine::Template ForestGameLayout::BoostTemplate(int index, bool leftOfBoard)
{
    return engine::Template("Panels/ForestBoostOnPanel", [index, leftOfBoard](engine::GameObject& root) {
        root.SetName("boost" + std::to_string(index + 1));
        BuildBoostButton(root, index, leftOfBoard ? BOOST_COLUMN : BOOST_ROW);
    });
}

engine::Vector2 ForestGameLayout::BoostStep(bool leftOfBoard) { return leftOfBoard ? BOOST_COLUMN.Step : BOOST_ROW.Step; }

ForestGameLayout ForestGameLayout::Build(engine::GameObject& parent, engine::Vector2 at)
{
    Parts parts;
    parts.BoostsLeftOfBoard = true;
    return Build(parent, at, parts);
}

ForestGameLayout ForestGameLayout::Build(engine::GameObject& parent, engine::Vector2 at, const Parts& parts)
{
    ForestGameLayout L;
    engine::GameObject& board = engine::GameObject::Create("ForestGame", &parent);
    TopLeft(board, at, BOARD);
    L.Game = parts.Game ? &parts.Game(board) : &board.AddComponent<ForestGame>();

    engine::GameObject& viewObject = engine::GameObject::Create("GameView", &board);
    TopLeft(viewObject, {0, 0}, BOARD);
    L.View = parts.View ? &parts.View(viewObject) : &viewObject.AddComponent<ForestGameView>();
    L.Game->View = L.View;

    engine::GameObject& scroll = engine::GameObject::Create("scrollContainer", &viewObject);
    L.View->scrollContainer = &TopLeft(scroll, {0, 0}, BOARD);
    scroll.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = engine::GameObject::Create("scrollableContent", &scroll);
    L.View->scrollableContent = &TopLeft(content, {0, 0}, CONTENT);

    engine::GameObject& back = engine::GameObject::Create("backContainer", &content);
    TopLeft(back, {0, 0}, CONTENT);
    L.Back = &back.AddComponent<ForestGameBackContainer>();
    BuildBackTile(engine::GameObject::Create("back", &back));
    L.Back->tileTemplate.emplace("Panels/ForestBoardBack", BuildBackTile);
    L.View->backContainer = L.Back;

    engine::GameObject& fieldObject = engine::GameObject::Create("gameFieldView", &content);
    TopLeft(fieldObject, {0, 0}, CONTENT);
    L.Field = &fieldObject.AddComponent<ForestGameFieldView>();
    engine::GameObject& cells = engine::GameObject::Create("cellsLayer", &fieldObject);
    L.Field->cellsLayer = &TopLeft(cells, {0, 0}, CONTENT);
    L.Field->cellTypes = parts.Looks.empty() ? CellLooks() : parts.Looks;
    L.Field->chestSprites = {engine::SpriteStandIn{{0.72f, 0.45f, 0.15f, 1}, Utils::Localize("stand_in_chest")}.ToSprite()};
    L.Field->cellTemplate.emplace(
        "Panels/ForestFieldCellView", [parts](engine::GameObject& root) { BuildCell(root, parts); });
    L.Field->trollHelpBubble.emplace("Panels/ForestTrollHelpBubble", BuildTrollBubble);
    L.Field->leafsTemplate.emplace("Panels/ForestLeafs", BuildLeafs);
    L.View->gameFieldView = L.Field;

    engine::GameObject& inactive = engine::GameObject::Create("inactiveLayer", &content);
    L.Field->inactiveLayer = &TopLeft(inactive, {0, 0}, CONTENT);
    engine::GameObject& effects = engine::GameObject::Create("effectsContainer", &content);
    L.View->effectsContainer = &TopLeft(effects, {0, 0}, CONTENT);
    // Over the scroll area rather than in it: the panel of a troll in the middle
    // row reaches below the board, where the area's mask would cut it.
    L.TrollInfo = &BuildTrollInfo(viewObject);
    L.View->trollInfoClip = L.TrollInfo;

    engine::GameObject& boosts = engine::GameObject::Create("boostPanel", &parent);
    // Under the board, so that a troll's panel by the first column lies over the boosts.
    boosts.SetSiblingIndex(board.GetSiblingIndex());
    const BoostPlace& place = parts.BoostsLeftOfBoard ? BOOST_COLUMN : BOOST_ROW;
    if (parts.BoostsLeftOfBoard) {
        TopLeft(boosts, {at.x - BOOST_COLUMN.Size.x - BOOST_COLUMN_GAP, at.y}, {BOOST_COLUMN.Size.x, BOARD.y});
    } else {
        TopLeft(boosts, {at.x + 255, at.y - BOARD.y - 20}, {690, 120});
    }
    for (int i = 0; i < parts.BoostCount; ++i) {
        L.Boosts.push_back(&BuildBoostButton(engine::GameObject::Create("boost" + std::to_string(i + 1), &boosts), i, place));
    }
    return L;
}
