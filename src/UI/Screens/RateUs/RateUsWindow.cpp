/*
 * Runs the rating dialog as two steps on one panel, using the same button for both. Choosing a
 * star stores the score and reveals the button, whose first action is Rate. Five stars close the
 * window and call OnSend; one to four swap the stars for the feedback form and rebind the button
 * to Send. Both input fields feed one subject, which keeps the button locked until both hold text.
 * Callers pass in what happens on sending and on exit, and ShowRateUs supplies the usual set.
 */
#include "UI/Screens/RateUs/RateUsWindow.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Utils/NodeLabel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* RATE_PANEL = "Content/Panel/";
constexpr int STARS = 5;

// The log is sent even when the address or the message is empty; the thanks screen needs both.
void SendFeedback(int stars, const std::string& email, const std::string& message)
{
    ServerLogs::SendLog("feedback", ServerLogs::Params{{"star", engine::json::Value(stars)},
                                        {"email", engine::json::Value(email)}, {"message", engine::json::Value(message)}});
    if (!email.empty() && !message.empty()) {
        InfoScreen::Of("thanks", "rate_window_thanks", true, false, true);
    }
}

} // namespace

// A stored rating above 0 blocks the window. True means that the window was asked for, as the
// result of Of is not looked at.
bool RateUsWindow::ShowRateUs()
{
    if (Game::User == nullptr || Game::User->Settings == nullptr || Game::User->Settings->RateUs() > 0) {
        return false;
    }
    Of(
        [] {
            if (Game::Mobile != nullptr) {
                Game::Mobile->GoToStore();
            }
        },
        SendFeedback, nullptr);
    return true;
}

// The setup lambda refers to the three callbacks by reference, so it has to run before this call
// returns; Init then keeps its own copies.
RateUsWindow* RateUsWindow::Of(SendAction onSend, BadRateAction onBadRateSend, SendAction onExit)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<RateUsWindow>(false,
                                    [&](RateUsWindow& window) { window.Init(onSend, onBadRateSend, onExit); }, false)
                              : nullptr;
}

engine::GameObject* RateUsWindow::Node(const std::string& path) const { return GetGameObject().Find(RATE_PANEL + path); }

// The input field is added to the node in code and given the "text" child to write into. Null
// means that the layout lacks the node, and later users of _email and _comment check for that.
engine::InputField* RateUsWindow::AddInput(const std::string& path)
{
    engine::GameObject* node = Node(path);
    if (node == nullptr) {
        return nullptr;
    }
    auto& input = node->AddComponent<engine::InputField>();
    if (engine::GameObject* label = node->Find("text")) {
        input.SetTextComponent(label->GetComponent<engine::Text>());
    }
    // Both fields report into InputFieldChanged, so the send lock needs a single subscription.
    _inputs.Add(input.OnValueChanged().Subscribe([this](const std::string& text) { InputFieldChanged.OnNext(text); }));
    return &input;
}

// The callbacks are stored before any button is wired to them. The feedback form stays hidden
// until Rate opens it, though its fields are created here already.
void RateUsWindow::Init(SendAction onSend, BadRateAction onBadRateSend, SendAction onExit)
{
    OnSend = std::move(onSend);
    OnBadRateSend = std::move(onBadRateSend);
    OnExit = std::move(onExit);
    NodeLabel::Set(Node("title"), Utils::Localize("rate_window_title"));
    NodeLabel::Set(Node("desc"), Utils::Localize("rate_window_text"));
    if (engine::GameObject* form = Node("sendEmail")) {
        form->SetActive(false);
    }
    _email = AddInput("sendEmail/email");
    _comment = AddInput("sendEmail/comment");
    for (const auto& [path, picture] : {std::pair{"rateContent/back", "img/rate_us/sad_pig"},
             std::pair{"rateContent/happyPig", "img/rate_us/pig"}}) {
        engine::GameObject* node = Node(path);
        if (auto* image = node != nullptr ? node->GetComponent<engine::Image>() : nullptr) {
            IconPlacer::LoadFromAssets(image, picture, true).Done();
        }
    }
    for (int star = 1; star <= STARS; ++star) {
        engine::GameObject* node = Node("rateContent/star" + std::to_string(star));
        if (auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr) {
            button->OnClick().Subscribe([this, star](engine::Unit) { SetStars(star); });
        }
    }
    SetActionButton("rate_us_rate", &RateUsWindow::Rate);
    ClearStars();
}

// The button changes its role from Rate to Send, so SwapOnClick comes before the new subscription;
// with the old one still attached, a tap on Send would run Rate too.
void RateUsWindow::SetActionButton(const std::string& key, void (RateUsWindow::*action)())
{
    engine::GameObject* node = Node("sendBtn");
    NodeLabel::Set(node, Utils::Localize(key));
    if (auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr) {
        button->SwapOnClick();
        button->OnClick().Subscribe([this, action](engine::Unit) { (this->*action)(); });
    }
}

// Stars are made transparent rather than switched off, so their nodes and buttons stay active.
void RateUsWindow::ClearStars()
{
    for (int star = 1; star <= STARS; ++star) {
        engine::GameObject* node = Node("rateContent/star" + std::to_string(star));
        if (auto* image = node != nullptr ? node->GetComponent<engine::Image>() : nullptr) {
            image->SetColor(engine::Color(1, 1, 1, 0));
        }
    }
}

// Clearing first makes a lower choice work: going from 5 to 2 leaves stars 1 and 2 opaque and the
// rest transparent. The happy picture is shown for 5 and hidden for 1 to 4; a score of 0 leaves it
// as it was.
void RateUsWindow::SetStars(int score)
{
    starsCount = score;
    ClearStars();
    for (int star = 1; star <= score && star <= STARS; ++star) {
        engine::GameObject* node = Node("rateContent/star" + std::to_string(star));
        if (auto* image = node != nullptr ? node->GetComponent<engine::Image>() : nullptr) {
            image->SetColor(engine::Color(1, 1, 1, 1));
        }
    }
    if (engine::GameObject* happy = Node("rateContent/happyPig"); happy != nullptr && score > 0) {
        happy->SetActive(score == STARS);
    }
    if (engine::GameObject* action = Node("sendBtn")) {
        action->SetActive(true);
    }
}

// The score is saved before the branches, so it is kept even if the player leaves the feedback
// form unsent. With 0 stars the window stays as it is.
void RateUsWindow::Rate()
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->Set("rate_us", engine::json::Value(starsCount), true);
    }
    if (starsCount == STARS) {
        // Close comes first, so OnExit runs before OnSend.
        Close();
        if (OnSend) {
            OnSend();
        }
        return;
    }
    if (starsCount == 0) {
        return;
    }
    if (engine::GameObject* stars = Node("rateContent")) {
        stars->SetActive(false);
    }
    if (engine::GameObject* form = Node("sendEmail")) {
        form->SetActive(true);
    }
    NodeLabel::Set(Node("title"), Utils::Localize("rate_window_title2"));
    NodeLabel::Set(Node("sendEmail/email_title"), Utils::Localize("rate_window_email"));
    NodeLabel::Set(Node("sendEmail/comment_title"), Utils::Localize("rate_window_message"));
    SetActionButton("send", &RateUsWindow::Send);
    _sendLock = InputFieldChanged.Subscribe([this](const std::string&) { ApplySendLock(); });
    // The subscription reacts to changes only, so the lock is applied once by hand to cover the
    // form as it first appears.
    ApplySendLock();
}

// A missing field counts as unfilled and keeps the button locked.
void RateUsWindow::ApplySendLock()
{
    const bool filled = _email != nullptr && _comment != nullptr && !_email->GetText().empty()
        && !_comment->GetText().empty();
    engine::GameObject* node = Node("sendBtn");
    if (auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr) {
        button->SetInteractable(filled);
    }
}

// The texts are read and handed over while the window is still open; the lock is dropped first, as
// the form is done.
void RateUsWindow::Send()
{
    _sendLock.Dispose();
    if (OnBadRateSend) {
        OnBadRateSend(starsCount, _email != nullptr ? _email->GetText() : "", _comment != nullptr ? _comment->GetText() : "");
    }
    Close();
}

// The guard makes a refused or repeated close return early, so OnExit does not run a second time.
// OnExit comes last, after the base class has closed the window.
void RateUsWindow::Close()
{
    if (!CanClose.Value() || WasClose()) {
        return;
    }
    _sendLock.Dispose();
    _inputs.Dispose();
    AbstractWindow::Close();
    if (OnExit) {
        OnExit();
    }
}
