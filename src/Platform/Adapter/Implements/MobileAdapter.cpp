/*
 * Picks a login child from a table of kinds, replaces it on request and records which kind is
 * signed in. At the start the stored key selects a restoring or a plain factory; later
 * ChangeAdapter detaches the old child before it builds the next. Children report back through
 * OnLogin and OnLogout, which keep the process-wide flag and the stored key in step. The
 * parameters are shared by successive children, and their InitCallback is how a new child's
 * readiness reaches the promise of a switch.
 */
#include "Platform/Adapter/Implements/MobileAdapter.h"

#include "Platform/Adapter/Implements/AppleMobileAdapter.h"
#include "Platform/Adapter/Implements/CodeMobileAdapter.h"
#include "Platform/Adapter/Implements/GPGMobileAdapter.h"
#include "Platform/Adapter/Implements/GSIMobileAdapter.h"
#include "Platform/Adapter/Implements/HSIMobileAdapter.h"
#include "Platform/Adapter/Implements/VKMobileAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"

#include "engine/io/Settings.h"

#include <map>
#include <utility>

namespace {

using Params = std::shared_ptr<SocialAdapterParams>;
using Child = std::shared_ptr<AbstractSocialAdapter>;

// One row of the table of kinds. Plain is set in every row, but Saved is null for a kind that has
// no restoring factory, so it must be checked before it is called.
struct LoginKind {
    // A new child, signed in by itself as its kind does.
    Child (*Plain)(Params, IMultiAdapter*, std::optional<std::string> webSn);
    // The child restored from the stored setting.
    Child (*Saved)(Params, IMultiAdapter*);
};

// Takes the web network only to fit the signature of Plain, and drops it.
template <class T>
Child PlainKind(Params params, IMultiAdapter* multi, std::optional<std::string>)
{
    return MobileChildAdapter::Make<T>(std::move(params), multi);
}

template <class T>
Child SavedKind(Params params, IMultiAdapter* multi)
{
    return MobileChildAdapter::OfSaved<T>(std::move(params), multi);
}

Child PlainCode(Params params, IMultiAdapter* multi, std::optional<std::string> webSn)
{
    return MobileChildAdapter::Make<CodeMobileAdapter>(std::move(params), multi, std::move(webSn));
}

Child SavedCode(Params params, IMultiAdapter* multi) { return CodeMobileAdapter::OfSaved(std::move(params), multi); }

// The login kinds by their network key.
const std::map<std::string, LoginKind, std::less<>>& LoginKinds()
{
    // Built on the first call and constant afterwards. WantedKind hands out views of these keys,
    // which stay valid because the map lives until the process ends.
    static const std::map<std::string, LoginKind, std::less<>> kinds = {
        {std::string(SocialNetwork::VKONTAKTE), {PlainKind<VKMobileAdapter>, nullptr}},
        {std::string(SocialNetwork::APPLE), {PlainKind<AppleMobileAdapter>, SavedKind<AppleMobileAdapter>}},
        {std::string(SocialNetwork::OKMM), {PlainCode, SavedCode}},
        {std::string(SocialNetwork::GOOGLE_SIGN_IN), {PlainKind<GSIMobileAdapter>, SavedKind<GSIMobileAdapter>}},
        {std::string(SocialNetwork::HUAWEI_SIGN_IN), {PlainKind<HSIMobileAdapter>, SavedKind<HSIMobileAdapter>}},
        {std::string(SocialNetwork::GOOGLE_PLAY_GAMES), {PlainKind<GPGMobileAdapter>, SavedKind<GPGMobileAdapter>}},
    };
    return kinds;
}

// The kind's key that a switch to `sn` asks for; the two web networks of the code login share one.
std::optional<std::string_view> WantedKind(std::string_view sn)
{
    if (sn == SocialNetwork::ODNOKLASSNIKI || sn == SocialNetwork::MOJMIR) {
        return SocialNetwork::OKMM;
    }
    // Returns the view of the table's own key and not `sn`, so the result does not depend on the
    // lifetime of the caller's text.
    auto kind = LoginKinds().find(sn);
    return kind != LoginKinds().end() ? std::optional<std::string_view>(kind->first) : std::nullopt;
}

} // namespace

MobileAdapter::MobileAdapter(std::shared_ptr<SocialAdapterParams> params) : AbstractSocialAdapter(std::move(params))
{
    auto& store = engine::Settings::Instance();
    const std::string stored = store.HasKey(ADAPTER_KEY) ? store.GetString(ADAPTER_KEY) : std::string();
    auto kind = LoginKinds().find(stored);
    // VK has no restoring factory, so a stored VK key takes the same branch as a missing or
    // unknown one and builds a plain VK child.
    if (kind != LoginKinds().end() && kind->second.Saved != nullptr) {
        // A restored child reports its login while it is being built, before _childAdapter is
        // assigned. OnLogin therefore has to use the adapter it is handed, not the member.
        _childAdapter = kind->second.Saved(_params, this);
    } else {
        _childAdapter = PlainKind<VKMobileAdapter>(_params, this, std::nullopt);
    }
}

// The child is shared and may outlive this object, so its raw pointer back to the owner must be
// cleared first.
MobileAdapter::~MobileAdapter() { FreeChild(); }

engine::ReactiveProperty<bool>& MobileAdapter::LoggedIn()
{
    static engine::ReactiveProperty<bool> loggedIn{false};
    return loggedIn;
}

engine::Promise<std::shared_ptr<AbstractSocialAdapter>> MobileAdapter::ChangeAdapter(std::string_view sn)
{
    engine::Promise<Child> changed;
    // The parameters outlive the switch: once settled, the callback lets go of
    // the promise, which holds the child that holds the parameters.
    auto waiting = std::make_shared<std::optional<engine::Promise<Child>>>(changed);
    // Installed before any child is built, so the readiness of the new one cannot be missed. The
    // exchange empties the holder before resolving, which makes a repeated report harmless to the
    // promise.
    _params->InitCallback = [waiting](const Child& adapter) {
        if (std::optional<engine::Promise<Child>> promise = std::exchange(*waiting, std::nullopt)) {
            promise->Resolve(adapter);
        }
    };
    Log("change adapter to " + std::string(sn));
    std::optional<std::string_view> wanted = WantedKind(sn);
    // The child's own SN is compared with the table key: with a code child whose SN is that of
    // OKMM, asking for either web network keeps the child.
    if (!wanted || _childAdapter->SN() == *wanted) {
        // Emptying the holder turns the installed callback into a no-op, since this promise is
        // resolved right here.
        waiting->reset();
        changed.Resolve(_childAdapter);
        return changed;
    }
    // Detached first, so that a late sign-in answer of the old child can no longer overwrite the
    // stored kind through OnLogin.
    FreeChild();
    const bool code = *wanted == SocialNetwork::OKMM;
    // The lookup needs no end check, because WantedKind yields only keys of the table. Only the
    // code kind is told which web network was asked for, as both share its key.
    _childAdapter = LoginKinds().find(*wanted)->second.Plain(_params, this, code ? std::optional(std::string(sn)) : std::nullopt);
    return changed;
}

void MobileAdapter::Free() { FreeChild(); }

void MobileAdapter::FreeChild()
{
    // Only the link back is cut; the pointer stays set, so the forwarding methods still have a
    // child to call.
    if (_childAdapter != nullptr) {
        _childAdapter->Free();
    }
}

void MobileAdapter::OnLogin(AbstractSocialAdapter& adapter)
{
    LoggedIn().SetValue(true);
    engine::Settings::Instance().SetString(ADAPTER_KEY, adapter.SN());
}

void MobileAdapter::OnLogout(AbstractSocialAdapter&)
{
    LoggedIn().SetValue(false);
    engine::Settings::Instance().DeleteKey(ADAPTER_KEY);
}
