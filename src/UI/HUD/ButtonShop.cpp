/*
 * Recounts the shop's bookmarks and shows the result on a badge whenever something that affects it
 * changes. New entities, the first currency, the map's editor and the end of a soft load all lead
 * to UpdateCount, which counts from scratch each time. The editor is followed only while the
 * button is enabled; the settings and money subscriptions are dropped for a soft load and made
 * again after it.
 */
#include "UI/HUD/ButtonShop.h"

#include "Game.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ClientBookmark.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "UI/ControlElements/NotificationCounter.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Reactive.h"
#include "engine/scene/GameObject.h"


namespace {

struct ShopMarks {
    int NewCount = 0;
    int CanBuildCount = 0;
    bool CanBuyAny = false;
};

ShopMarks CountShopMarks()
{
    ShopMarks marks;
    if (Game::Static == nullptr || Game::Static->ShopBookmarks == nullptr) {
        return marks;
    }
    const TutorController* tutor = Game::Tutor();
    // During the main tutorial nothing is counted as buildable, so the badge can then show only
    // new entities.
    const bool mainTutor = tutor != nullptr && tutor->IsMainTutor();
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    for (const auto& bookmark : Game::Static->ShopBookmarks->GetAllForShop()) {
        if (settings != nullptr) {
            marks.NewCount += settings->GetNewEntitiesCountForBookmark(bookmark->GetItemsForShop());
        }
        if (!mainTutor) {
            // Each bookmark reports through its own flag, and the results are joined with "or", so
            // a later bookmark with nothing affordable cannot undo an earlier one.
            bool canBuy = false;
            marks.CanBuildCount += bookmark->GetCanBuildCount(canBuy);
            marks.CanBuyAny = marks.CanBuyAny || canBuy;
        }
    }
    return marks;
}

} // namespace

void ButtonShop::OnAwake()
{
    ListenToSettings();
    SubscribeToMoney();
    // These two are kept apart from the other subscriptions because they must survive
    // OnStartSoftLoad; without them the finish would go unheard.
    _loadSubs.Add(Game::OnStartSoftLoad.Subscribe([this] { OnStartSoftLoad(); }));
    _loadSubs.Add(Game::OnFinishSoftLoad.Subscribe([this] { OnFinishSoftLoad(); }));
    if (notif) {
        notif->GetGameObject().SetActive(true);
    }
    UpdateCount();
}

void ButtonShop::OnEnable()
{
    UpdateCount();
    ListenToEditor();
}

void ButtonShop::OnDisable() { _editorSub.Dispose(); }

void ButtonShop::UpdateCount()
{
    if (!notif) {
        return;
    }
    const ShopMarks marks = CountShopMarks();
    // New entities win over buildable ones: 3 new and 5 buildable show 3, while 0 new and 5
    // buildable show the alarm.
    if (marks.NewCount >= 1) {
        notif->SetCount(marks.NewCount);
    } else {
        notif->SetAlarm(marks.CanBuildCount > 0, marks.CanBuyAny);
    }
}

void ButtonShop::ListenToSettings()
{
    _settingsSub.Dispose();
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        _settingsSub = Game::User->Settings->entitiesNewChanged.Subscribe([this](const auto&) { UpdateCount(); });
    }
}

void ButtonShop::SubscribeToMoney()
{
    // Dropped before the lookup, so without a reactive count no old subscription stays behind.
    _money1Sub.Dispose();
    const auto money = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money1() : nullptr;
    if (const auto reactive = money != nullptr ? money->UserReactive() : nullptr) {
        _money1Sub = reactive->Subscribe([this](int) { UpdateCount(); });
    }
}

// A build started, placed or called off changes what can be built next.
void ButtonShop::ListenToEditor()
{
    _editorSub.Dispose();
    const MapBase* map = Game::Map();
    if (map != nullptr && map->Editor != nullptr) {
        _editorSub = map->Editor->OnUpdated.Subscribe([this] { UpdateCount(); });
    }
}

void ButtonShop::OnStartSoftLoad()
{
    _settingsSub.Dispose();
    _editorSub.Dispose();
    _money1Sub.Dispose();
}

void ButtonShop::OnFinishSoftLoad()
{
    // Settings and money are looked up again through Game, so the button listens to the objects in
    // place after the load.
    ListenToSettings();
    SubscribeToMoney();
    UpdateCount();
}

void ButtonShop::OnDestroy()
{
    BasicButton::OnDestroy();
    _settingsSub.Dispose();
    _money1Sub.Dispose();
    _editorSub.Dispose();
    _loadSubs.Dispose();
}
