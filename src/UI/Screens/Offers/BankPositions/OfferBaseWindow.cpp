/*
 * Runs an offer window with a countdown, a price layout and a vendor animation. OnAwake finds the
 * panels and loads the templates, and Init stores the offer, starts the timer and picks the layout
 * by the number of bank items. The one-second timer refreshes the label and closes the window when
 * the offer runs out. Animations load later and check through a handle that the window still
 * exists. Both timers are disposed in OnDestroy.
 */
#include "UI/Screens/Offers/BankPositions/OfferBaseWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/Screens/Offers/BankPositions/OfferBlueWindowBankPos.h"
#include "UI/Screens/Offers/BankPositions/OfferBlueWindowOneBankPos.h"
#include "UI/Screens/Offers/BankPositions/OfferPositionQueries.h"
#include "UI/Screens/Offers/OfferBuyItems3Table.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "Utils/AnimationController/SpineAnimationController.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/BoneFollower.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SkeletonComponent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

namespace {

constexpr float ROW_SPACING = 10;

} // namespace

void OfferBaseWindow::OnAwake()
{
    // This family opens without the scale-in; its cones play instead.
    ScaleOnAppear = false;
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    titleTMP = TrainLayout::Text(root, "titleTMP");
    descTMP = TrainLayout::Text(root, "descTMP");
    timerTMP = TrainLayout::Text(root, "timerTMP");
    onePosPanel = OfferViews::Rect(root, "onePosPanel");
    manyPosPanel = OfferViews::Rect(root, "manyPosPanel");
    if (manyPosPanel) {
        OfferViews::Line(manyPosPanel->GetGameObject(), false, ROW_SPACING);
    }
    // The template is loaded with the Attach function of the view class that FillBankPosition
    // later looks for on the instance. LoadManyPosPrefab pairs the rows with their own class in
    // the same way.
    onePosPrefab = WindowTemplates::Load(ONE_POS_PREFAB, OfferBlueWindowOneBankPos::Attach);
    manyPosPrefab = LoadManyPosPrefab();
    if (engine::GameObject* table = TrainLayout::Node(root, "Table")) {
        Table = &OfferBuyItems3Table::On(*table);
    }
    AnimContainer = OfferViews::Rect(root, "AnimContainer");
    for (engine::GameObject* cone : TrainLayout::Children(root, "cones")) {
        // Nodes under "cones" without a Spine controller are passed over, so the list holds only
        // what OnStart can play.
        if (auto* controller = cone->GetComponent<SpineAnimationController>()) {
            cones.emplace_back(controller);
        }
    }
}

std::optional<engine::Template> OfferBaseWindow::LoadManyPosPrefab() const
{
    return WindowTemplates::Load(MANY_POS_PREFAB, OfferBlueWindowBankPos::Attach);
}

void OfferBaseWindow::OnStart()
{
    AbstractWindow::OnStart();
    for (const auto& cone : cones) {
        if (cone) {
            // A failed opening animation is ignored, as it is decoration and the window works
            // without it.
            cone->Play("open").Done([] {}, [](const std::exception_ptr&) {});
        }
    }
}

// Needs OnAwake to have run, since it writes through the handles and instantiates the templates
// loaded there. A null offer closes the window before a timer is started or a panel filled.
void OfferBaseWindow::Init(std::shared_ptr<UserOffer> offer, std::string persAnim, std::string saleAnim, bool needAnim)
{
    userOffer = std::move(offer);
    _characterAnim = std::move(persAnim);
    _saleAnim = std::move(saleAnim);
    if (userOffer == nullptr) {
        Close();
        return;
    }
    OfferViews::SetText(titleTMP.Get(), userOffer->Title());
    OfferViews::SetText(descTMP.Get(), userOffer->Desc());
    // Any earlier timer is stopped first, so calling Init again does not leave two of them
    // ticking.
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    // Called once by hand so that the label shows the remaining time at once instead of after the
    // first second.
    OnTimer();
    // Two or more positions get a row each; one position, or none, goes to the single block.
    if (userOffer->BankItems.size() > 1) {
        FillBankPositions();
    } else {
        FillBankPosition();
    }
    if (needAnim) {
        DrawAnims();
    }
}

void OfferBaseWindow::OnTimer()
{
    if (userOffer == nullptr) {
        return;
    }
    const std::int64_t left = userOffer->TimeLeft();
    OfferViews::SetText(timerTMP.Get(), TextFormatting::GetNumericTime(left, true, true));
    CloseWhenOver(left);
}

void OfferBaseWindow::CloseWhenOver(std::int64_t timeLeft)
{
    // Zero already counts as over: with 1 second left the window stays, and at 0 it closes. The
    // WasClose test keeps a later tick from closing it a second time.
    if (timeLeft < 1 && !WasClose()) {
        _timer.Dispose();
        Close();
    }
}

// Plays the book sound now and the petard sound after the delay. A repeated call cancels the
// petard still waiting, so only the latest one is heard.
void OfferBaseWindow::PlayBookThenPetard(float delay)
{
    SoundManager* sound = Game::Sound.Get();
    if (sound == nullptr) {
        return;
    }
    sound->PlaySoundBookOpen();
    _petard.Dispose();
    _petard = Utils::TimerOnce(delay, [] {
        // The sound manager is looked up again when the timer fires, because the one found above
        // may no longer exist by then.
        if (SoundManager* later = Game::Sound.Get()) {
            later->PlaySoundPetardBoom();
        }
    });
}

void OfferBaseWindow::FillBankPositions()
{
    if (!manyPosPanel || !manyPosPrefab) {
        return;
    }
    manyPosPanel->GetGameObject().SetActive(true);
    const int count = static_cast<int>(userOffer->BankItems.size());
    // Keys start at 1, not 0: an offer with 3 bank items is asked for keys 1, 2 and 3. The same
    // key is passed to the row's view.
    for (int key = 1; key <= count; ++key) {
        // A key the offer lacks has nothing to sell: its row is left out.
        UserOffer::BankItemPtr position = OfferPositionQueries::Position(*userOffer, key);
        if (position == nullptr) {
            continue;
        }
        engine::GameObject& row = manyPosPrefab->Instantiate(&manyPosPanel->GetGameObject());
        if (auto* view = row.GetComponent<OfferBlueWindowBankPos>()) {
            view->Fill(userOffer, std::move(position), key, this);
        }
    }
}

void OfferBaseWindow::FillBankPosition()
{
    if (!onePosPanel || !onePosPrefab) {
        return;
    }
    onePosPanel->GetGameObject().SetActive(true);
    engine::GameObject& block = onePosPrefab->Instantiate(&onePosPanel->GetGameObject());
    if (auto* view = block.GetComponent<OfferBlueWindowOneBankPos>()) {
        view->Fill(userOffer, this);
    }
}

// Chooses between three pictures. With NO_VENDOR_POSITIONS or more items there is neither table
// nor vendor; without an old price to compare, the vendor stands alone with the character
// animation; with both prices the sale animation carries the table. Init calls this only with an
// offer set, so the pointer is not tested here.
void OfferBaseWindow::DrawAnims()
{
    auto dropTable = [this] {
        if (Table) {
            engine::Object::Destroy(&Table->GetGameObject());
        }
    };
    if (userOffer->BankItems.size() >= NO_VENDOR_POSITIONS) {
        dropTable();
        return;
    }
    const UserOffer::BankItemPtr old = GetOldPos(1);
    const UserOffer::BankItemPtr first = OfferPositionQueries::Position(*userOffer, 1);
    // The table needs both the current and the old position of key 1. If either is missing it is
    // removed rather than shown with half its prices.
    if (old == nullptr || first == nullptr || !Table) {
        dropTable();
        ShowVendor(_characterAnim, false);
        return;
    }
    // The labels are written before the vendor is requested, so the table is already filled when
    // the animation finishes loading.
    OfferViews::SetText(Table->Price.Get(), first->Label());
    OfferViews::SetText(Table->OldPrice.Get(), old->Label());
    ShowVendor(_saleAnim, true);
}

void OfferBaseWindow::ShowVendor(const std::string& animation, bool holdsTable)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !AnimContainer) {
        return;
    }
    // Loading can outlast the window, so the callback checks this handle before it reaches for the
    // table.
    const engine::Handle<OfferBaseWindow> self(this);
    assets->CreateSpineGraphic(PATH + animation, AnimContainer.Get(), "idle", false)
        .Done(
            [self, holdsTable](const engine::Handle<AbstractAnimationController>& loaded) {
                auto* vendor = dynamic_cast<SpineAnimationController*>(loaded.Get());
                if (!self || vendor == nullptr || !holdsTable || !self->Table) {
                    return;
                }
                // Tying the table to a bone of the vendor's skeleton makes it move with the
                // animation instead of staying at its template position.
                if (engine::BoneFollower* follower = self->Table->BoneFollower.Get()) {
                    follower->SetBone(vendor->GetAnimator(), TABLE_BONE);
                }
                // Drawn first, so the table shows in front of the vendor.
                vendor->GetGameObject().SetAsFirstSibling();
            },
            [](const std::exception_ptr&) {});
}

UserOffer::BankItemPtr OfferBaseWindow::GetOldPos(int index) const
{
    return OfferPositionQueries::GetOldPos(userOffer.get(), index);
}

void OfferBaseWindow::OnDestroy()
{
    // The repeating timer calls back into this window through a bare pointer, so it must be
    // stopped before the object goes away.
    _timer.Dispose();
    _petard.Dispose();
    AbstractWindow::OnDestroy();
}
