// The training base's fields found by name in its templates: the window
// ("Windows/TrainingBaseWindow") with its rows, bubble and state views, and a
// bookmark ("Windows/TrainingBaseBookmark"), copied once per animal.

#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmark.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmarks.h"
#include "UI/Screens/TrainingBase/TrainingBaseBubble.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothes.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothesItemView.h"
#include "UI/Screens/TrainingBase/TrainingBaseSport.h"
#include "UI/Screens/TrainingBase/TrainingBaseSports.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/TrainingBase/TrainingBaseItemPrice.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateBuy.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateLock.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateSpeedUp.h"
#include "UI/Screens/TrainingBase/TrainingBaseStateTrain.h"
#include "UI/Screens/TrainingBase/TrainingBaseTutor.h"
#include "UI/Screens/TrainingBase/TrainingBaseTutorBonus.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// Bookmarks and price cells are not nodes of the window itself. Each has its own template, loaded
// by path together with the function below that attaches and fills its component.
constexpr const char* TRAINING_BOOKMARK_PATH = "Windows/TrainingBaseBookmark";
constexpr const char* TRAINING_PRICE_PATH = "Windows/TrainingBaseItemPrice";
// The sport values are per cent.
constexpr float TRAINING_SPORT_SLIDER_MAX = 100;

engine::Handle<engine::Image> TrainingImage(engine::GameObject& root, std::string_view name)
{
    return WindowLayout::ImageAt(root, name);
}

// Handed to WindowTemplates::Load as the setup of the bookmark template, so that an instance
// already carries a TrainingBaseBookmark when BindLayout asks for it.
void AttachTrainingBookmark(engine::GameObject& root)
{
    auto& bookmark = root.AddComponent<TrainingBaseBookmark>();
    bookmark.activeLook = root.Find("active");
    bookmark.inactiveLook = root.Find("inactive");
    // The two looks use the same child names, such as "head" and "lockBadge". Each is therefore
    // searched from its own node; a search from the root could not tell them apart.
    if (engine::GameObject* active = root.Find("active")) {
        bookmark.activeBookmarkHeadImage = TrainingImage(*active, "head");
        bookmark.activeLockImage = TrainingImage(*active, "lockBadge");
        bookmark.activeTrainingImage = TrainingImage(*active, "trainingBadge");
        bookmark.activeRaceImage = TrainingImage(*active, "raceBadge");
    }
    if (engine::GameObject* inactive = root.Find("inactive")) {
        bookmark.inactiveBookmarkHeadImage = TrainingImage(*inactive, "head");
        bookmark.inactiveLockImage = TrainingImage(*inactive, "lockBadge");
        bookmark.inactiveTrainingImage = TrainingImage(*inactive, "trainingBadge");
        bookmark.inactiveRaceImage = TrainingImage(*inactive, "raceBadge");
    }
    // One button serves both looks, so it is searched from the root and not inside either of them.
    bookmark.button = WindowLayout::BasicButtonAt(root, "button");
}

void BindTrainingSport(TrainingBaseSport& tab, engine::GameObject& node)
{
    // The tab's own node carries the background picture, while the other parts are children of it.
    tab.sportBG = node.GetComponent<engine::Image>();
    tab.sportImage = TrainingImage(node, "sportImage");
    tab.progressBarMaxBG = TrainingImage(node, "progressBarMaxBG");
    // Both bars lie inside the background node, so they are addressed by path. One slider is for
    // the maximum, the other for the current value.
    tab.progressBarMax = HudContent::AddDisplaySlider(node.Find("progressBarMaxBG/progressBarMax"));
    tab.progressBarCurrent = HudContent::AddDisplaySlider(node.Find("progressBarMaxBG/progressBarCurrent"));
    for (engine::Slider* slider : {tab.progressBarMax.Get(), tab.progressBarCurrent.Get()}) {
        if (slider != nullptr) {
            // With the maximum at 100, a sport value of 35 fills 35 per cent of the bar without
            // conversion. A slider missing from the layout is skipped.
            slider->SetMaxValue(TRAINING_SPORT_SLIDER_MAX);
        }
    }
    tab.timeFieldBG = node.Find("timeFieldBG");
    tab.timeField = WindowLayout::TextAt(node, "timeField");
    // The button is looked up under the tab's own node name, not under a fixed name as in the
    // bookmark, because the tabs are taken from the row whatever they are called.
    tab.button = WindowLayout::BasicButtonAt(node, node.Name());
}

ItemCountView* TrainingPriceView(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = root.Find(name);
    // A variant missing from the template gives null, and the cell's handle for it stays empty.
    // The component is added only to a node that exists.
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<ItemCountView>();
    view.icon = TrainingImage(*node, "icon");
    view.count = WindowLayout::TextAt(*node, "count");
    return &view;
}

void AttachTrainingPrice(engine::GameObject& root)
{
    // The four variants are separate nodes with the same inner structure, an icon and a count, so
    // one helper binds them all.
    auto& cell = root.AddComponent<TrainingBaseItemPrice>();
    cell.itemPrice = TrainingPriceView(root, "itemPrice");
    cell.itemPriceNotEnough = TrainingPriceView(root, "itemPriceNotEnough");
    cell.itemPriceNotMoney = TrainingPriceView(root, "itemPriceNotMoney");
    cell.itemPriceNotMoneyNotEnough = TrainingPriceView(root, "itemPriceNotMoneyNotEnough");
}

template <class State>
void BindCommon(State& state, engine::GameObject& root)
{
    // A template, because it needs nothing but these four fields in the state type. The search
    // starts at the window's root, not at the state's node, so the lock, buy, train and speed-up
    // states all point to the same title, backgrounds and animal box. What one state changes there
    // is still there when the next one takes over, so each has to set what it needs.
    state.sportTitleField = WindowLayout::TextAt(root, "sportTitleField");
    state.bgSportImage = TrainingImage(root, "bgSportImage");
    state.bgTopSportImage = TrainingImage(root, "bgTopSportImage");
    if (engine::GameObject* box = WindowLayout::Node(root, "trainingAnimalAnimRectTransform")) {
        state.trainingAnimalAnimRectTransform = &engine::RectTransform::Ensure(*box);
    }
}

void BindTrainingTutor(TrainingBaseWindow& window, engine::GameObject& root, engine::GameObject& node)
{
    // Uses two starting points: `root` for the parts of the window that the tutorial hides and
    // shows, and `node` for the tutorial's own overlays. Keeping them apart matters when a name is
    // added, since a window part searched from `node` would not be found.
    auto& tutor = node.AddComponent<TrainingBaseTutor>();
    tutor.trainingBaseWindow = &window;
    // These handles are copied as they are now. The bookmarks, bubble and clothes must be bound
    // before this call, or the tutorial would keep empty handles.
    tutor.trainingBaseBookmarks = window.trainingBaseBookmarks;
    tutor.trainingBaseBubble = window.trainingBaseBubble;
    tutor.trainingBaseClothes = window.trainingBaseClothes;
    tutor.sportTabs = WindowLayout::Node(root, "trainingBaseSports");
    tutor.bgImage1 = WindowLayout::Node(root, "bgImage1");
    tutor.bgImage2 = WindowLayout::Node(root, "bgImage2");
    tutor.bgImage3 = WindowLayout::Node(root, "bgImage3");
    tutor.bubbleAnimalImage = WindowLayout::Node(root, "animalBubbleImage");
    tutor.sportTitle = WindowLayout::Node(root, "sportTitleField");
    // Several of these nodes are also bound by the train state as buttons, texts or sliders. The
    // tutorial holds the plain objects, because it switches whole nodes on and off.
    tutor.trainButton = WindowLayout::Node(root, "trainButton");
    tutor.sportBackground = WindowLayout::Node(root, "bgSportImage");
    tutor.animalBox = WindowLayout::Node(root, "trainingAnimalAnimRectTransform");
    tutor.arrow = WindowLayout::Node(root, "arrow");
    tutor.fromValue = WindowLayout::Node(root, "fromPercentField");
    tutor.toValue = WindowLayout::Node(root, "toPercentField");
    tutor.progressBarHolder = WindowLayout::Node(root, "progressBarHolder");
    tutor.priceContainer = WindowLayout::Node(root, "itemPriceContainer");
    tutor.trainingTime = WindowLayout::Node(root, "trainingTimeField");
    tutor.animalPictureMask = WindowLayout::Node(root, "animalPictureMask");
    // From here on the parts belong to the tutorial and are searched inside its own node.
    tutor.continueButton = WindowLayout::ButtonAt(node, "continueButton");
    tutor.tutorStepAnimalImage = TrainingImage(node, "tutorStepAnimalImage");
    tutor.tutorStepTextField = WindowLayout::TextAt(node, "tutorStepTextField");
    tutor.tutorStep1 = WindowLayout::Node(node, "tutorStep1");
    tutor.tutorStep2 = WindowLayout::Node(node, "tutorStep2");
    tutor.tutorStep2TextField = WindowLayout::TextAt(node, "tutorStep2TextField");
    tutor.tutorStep2CurrentBonusTextField = WindowLayout::TextAt(node, "tutorStep2CurrentBonusTextField");
    tutor.tutorStep2MaxBonusTextField = WindowLayout::TextAt(node, "tutorStep2MaxBonusTextField");
    tutor.tutorStep2StartTrainingTextField = WindowLayout::TextAt(node, "tutorStep2StartTrainingTextField");
    tutor.tutorStep2SportTypeTextField = WindowLayout::TextAt(node, "tutorStep2SportTypeTextField");
    tutor.tutorStep2SportTypeTextField2 = WindowLayout::TextAt(node, "tutorStep2SportTypeTextField2");
    tutor.tutorStep3 = WindowLayout::Node(node, "tutorStep3");
    // Set last, when the tutorial is completely bound. If the layout has no tutorial node, this
    // function is not called and the window's handle is not set.
    window.trainingBaseTutor = &tutor;
}

} // namespace

void TrainingBaseWindow::BindLayout()
{
    // The order of the blocks matters. Clothes, bookmarks and bubble come first because the states
    // and tutorials below copy their handles. A panel missing from the layout skips its block, so
    // code that uses these handles must expect empty ones.
    engine::GameObject& root = GetGameObject();
    titleField = WindowLayout::TextAt(root, "titleField");
    helpButton = WindowLayout::BasicButtonAt(root, "helpButton");
    if (engine::GameObject* panel = WindowLayout::Node(root, "trainingBaseClothes")) {
        auto& clothes = panel->AddComponent<TrainingBaseClothes>();
        clothes.totalBonusContainer = panel->Find("totalBonusContainer");
        clothes.totalBonusText = WindowLayout::TextAt(*panel, "totalBonusText");
        // Slots are numbered from 0 without gaps, as the loop stops at the first missing name:
        // with slot0, slot1 and slot3 only two cells are bound. The position in the list is thus
        // the slot number, and the clothes scene relies on this when it looks up a cell by its
        // slot.
        for (int slot = 0; engine::GameObject* node = panel->Find("slot" + std::to_string(slot)); ++slot) {
            auto& cell = node->AddComponent<TrainingBaseClothesItemView>();
            cell.unknownItem = TrainingImage(*node, "unknownItem");
            cell.clothesItem = TrainingImage(*node, "clothesItem");
            cell.textContainer = node->Find("textContainer");
            cell.itemSportImage = TrainingImage(*node, "itemSportImage");
            cell.itemText = WindowLayout::TextAt(*node, "itemText");
            clothes.animalItemClothes.emplace_back(&cell);
        }
        // Assigned before the states are bound, since each of them takes a copy of this handle.
        trainingBaseClothes = &clothes;
    }
    WindowLayout::AddCloser(*this);

    if (engine::GameObject* row = WindowLayout::Node(root, "trainingBaseBookmarks")) {
        auto& bookmarks = row->AddComponent<TrainingBaseBookmarks>();
        engine::GameObject* active = row->Find("bgActiveRectTransform");
        engine::GameObject* inactive = row->Find("bgInactiveRectTransform");
        bookmarks.bgActiveRectTransform = active != nullptr ? &engine::RectTransform::Ensure(*active) : nullptr;
        bookmarks.bgInactiveRectTransform = inactive != nullptr ? &engine::RectTransform::Ensure(*inactive) : nullptr;
        // The template is kept in the component, so that more bookmarks can be made from it later.
        bookmarks.bookmarkTemplate = WindowTemplates::Load(TRAINING_BOOKMARK_PATH, AttachTrainingBookmark);
        if (bookmarks.bookmarkTemplate && active != nullptr) {
            // The first bookmark is made here, under the active background, and becomes element 0
            // of the list. It needs both the template and that background; without either the list
            // starts empty.
            engine::GameObject& first = bookmarks.bookmarkTemplate->Instantiate(active);
            bookmarks.trainingBaseBookmarks.emplace_back(first.GetComponent<TrainingBaseBookmark>());
        }
        trainingBaseBookmarks = &bookmarks;
    }
    if (engine::GameObject* row = WindowLayout::Node(root, "trainingBaseSports")) {
        auto& sports = row->AddComponent<TrainingBaseSports>();
        // Each child of the row becomes a sport tab, in the order of the layout. A decorative node
        // must not be put directly into this row, because it would become a tab too.
        for (engine::GameObject* child : row->Children()) {
            auto& tab = child->AddComponent<TrainingBaseSport>();
            BindTrainingSport(tab, *child);
            sports.trainingBaseSports.emplace_back(&tab);
        }
        trainingBaseSports = &sports;
    }
    // Kept outside the block because the lock state below needs the node once more.
    engine::GameObject* bubbleNode = WindowLayout::Node(root, "trainingBaseBubble");
    if (bubbleNode != nullptr) {
        auto& bubble = bubbleNode->AddComponent<TrainingBaseBubble>();
        bubble.titleBubbleField = WindowLayout::TextAt(*bubbleNode, "titleBubbleField");
        bubble.descBubbleField = WindowLayout::TextAt(*bubbleNode, "descBubbleField");
        bubble.titleBubbleFieldVariant2 = WindowLayout::TextAt(*bubbleNode, "titleBubbleFieldVariant2");
        bubble.descBubbleFieldVariant2 = WindowLayout::TextAt(*bubbleNode, "descBubbleFieldVariant2");
        bubble.animalBubbleImage = TrainingImage(*bubbleNode, "animalBubbleImage");
        trainingBaseBubble = &bubble;
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "trainingBaseStateLock")) {
        auto& lock = node->AddComponent<TrainingBaseStateLock>();
        // The common parts come from the whole window, the lock texts and picture from the state's
        // own node.
        BindCommon(lock, root);
        lock.lockTitleField = WindowLayout::TextAt(*node, "lockTitleField");
        lock.lockDescField = WindowLayout::TextAt(*node, "lockDescField");
        lock.animalLockImage = TrainingImage(*node, "animalLockImage");
        lock.trainingBaseBubble = trainingBaseBubble;
        // The lock state gets the picture's node as an object, whereas the bubble above holds the
        // Image on it. Without a bubble node the handle is empty.
        lock.bubbleAnimal = bubbleNode != nullptr ? bubbleNode->Find("animalBubbleImage") : nullptr;
        lock.trainingBaseClothes = trainingBaseClothes;
        trainingBaseStateLock = &lock;
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "trainingBaseStateBuy")) {
        auto& buy = node->AddComponent<TrainingBaseStateBuy>();
        BindCommon(buy, root);
        buy.animalToBuyImage = TrainingImage(*node, "animalToBuyImage");
        buy.buyDescField = WindowLayout::TextAt(*node, "buyDescField");
        // The free purchase and the priced one are separate buttons of different kinds: the first
        // has only a text, the second also an icon.
        buy.freeBuyButton = WindowLayout::ButtonAt(*node, "freeBuyButton");
        buy.buyButtonPrice = WindowLayout::IconButtonAt(*node, "buyButtonPrice");
        buy.trainingBaseBubble = trainingBaseBubble;
        buy.trainingBaseClothes = trainingBaseClothes;
        trainingBaseStateBuy = &buy;
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "trainingBaseStateTrain")) {
        auto& train = node->AddComponent<TrainingBaseStateTrain>();
        BindCommon(train, root);
        train.trainButton = WindowLayout::ButtonAt(*node, "trainButton");
        train.trainingTimeField = WindowLayout::TextAt(*node, "trainingTimeField");
        train.fromPercentField = WindowLayout::TextAt(*node, "fromPercentField");
        train.toPercentField = WindowLayout::TextAt(*node, "toPercentField");
        train.trainingDescField = WindowLayout::TextAt(*node, "trainingDescField");
        // The tutorial binds this same node by searching from the window's root, so the name
        // "arrow" should stay unique in the window.
        train.arrow = WindowLayout::Node(*node, "arrow");
        train.maxProgressBar = HudContent::AddDisplaySlider(WindowLayout::Node(*node, "maxProgressBar"));
        train.currentProgressBar = HudContent::AddDisplaySlider(WindowLayout::Node(*node, "currentProgressBar"));
        for (engine::Slider* slider : {train.maxProgressBar.Get(), train.currentProgressBar.Get()}) {
            if (slider != nullptr) {
                // The range is 100 divided by the state's divider, unlike the tabs, whose range is
                // the full 100. With a divider of 4, for instance, the bar would be full at 25, so
                // values must be divided the same way before they are set.
                slider->SetMaxValue(TRAINING_SPORT_SLIDER_MAX / TrainingBaseStateTrain::PROGRESS_DIVIDER);
            }
        }
        if (engine::GameObject* prices = WindowLayout::Node(*node, "itemPriceContainer")) {
            // The layout group places the price cells side by side, so cells added to the
            // container need no positions of their own.
            prices->AddComponent<engine::HorizontalLayoutGroup>();
            train.itemPriceContainer = &engine::RectTransform::Ensure(*prices);
        }
        // Only the template is loaded here. The cells made from it carry a TrainingBaseItemPrice,
        // attached by the setup function.
        train.priceCellTemplate = WindowTemplates::Load(TRAINING_PRICE_PATH, AttachTrainingPrice);
        train.chooseButton = WindowLayout::ButtonAt(*node, "chooseButton");
        train.trainingBaseBubble = trainingBaseBubble;
        train.trainingBaseClothes = trainingBaseClothes;
        trainingBaseStateTrain = &train;
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "trainingBaseStateSpeedUp")) {
        auto& speedUp = node->AddComponent<TrainingBaseStateSpeedUp>();
        BindCommon(speedUp, root);
        speedUp.trainingSpeedUpTitleField = WindowLayout::TextAt(*node, "trainingSpeedUpTitleField");
        speedUp.trainingSpeedUpDescField = WindowLayout::TextAt(*node, "trainingSpeedUpDescField");
        speedUp.trainingSpeedUpTimeBG = WindowLayout::Node(*node, "trainingSpeedUpTimeBG");
        speedUp.trainingSpeedUpTimeField = WindowLayout::TextAt(*node, "trainingSpeedUpTimeField");
        // No maximum is set for this slider here, in contrast to the sport bars, so whoever sets
        // its value must also know its range.
        speedUp.trainingSpeedUpTimeProgressBarMask =
            HudContent::AddDisplaySlider(WindowLayout::Node(*node, "trainingSpeedUpTimeProgressBarMask"));
        speedUp.buttonForceUpgradePrice = WindowLayout::IconButtonAt(*node, "buttonForceUpgradePrice");
        speedUp.buttonCancelUpgrade = WindowLayout::ButtonAt(*node, "buttonCancelUpgrade");
        // The field has the same name as the one in the train state, but the node is called
        // differently, so the two buttons can be told apart in the layout.
        speedUp.chooseButton = WindowLayout::ButtonAt(*node, "speedUpChooseButton");
        speedUp.trainingBaseBubble = trainingBaseBubble;
        speedUp.trainingBaseClothes = trainingBaseClothes;
        trainingBaseStateSpeedUp = &speedUp;
    }
    // Bound after the bookmarks, bubble and clothes, whose handles it copies from the window.
    if (engine::GameObject* node = WindowLayout::Node(root, "trainingBaseTutor")) {
        BindTrainingTutor(*this, root, *node);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "trainingBaseTutorBonus")) {
        auto& bonus = node->AddComponent<TrainingBaseTutorBonus>();
        bonus.trainingBaseWindow = this;
        // This is the same animal box that the states draw into. The clothes scene places its
        // temporary copy beside it and fades between the two, so both must refer to one node.
        if (engine::GameObject* box = WindowLayout::Node(root, "trainingAnimalAnimRectTransform")) {
            bonus.trainingAnimalAnimRectTransform = &engine::RectTransform::Ensure(*box);
        }
        bonus.trainingBaseClothes = trainingBaseClothes;
        // Only the binding happens here; nothing is played until Init of the scene is called.
        trainingBaseTutorBonus = &bonus;
    }
}
