/*
 * Ties a slider to its text through one value-change subscription: Draw wires it, SetMax fires it
 * by hand and Move drives it through a tween, with the slider and text held by handle because they
 * may be destroyed first.
 */
#include "UI/Screens/Offers/OfferInviteFriendsProgress.h"

#include "engine/scene/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <utility>

namespace {

// Under the default rounding mode 2.5 gives "2" and 3.5 gives "4"; the cast drops the decimals
// to_string would print for a float.
std::string Rounded(float value) { return std::to_string(static_cast<long long>(std::nearbyint(value))); }

} // namespace

void OfferInviteFriendsProgress::Draw(engine::Slider& bar, engine::Text* count, Label label, float need,
    engine::CompositeDisposable& subscriptions)
{
    bar.SetValueWithoutNotify(0);
    const engine::Handle<engine::Slider> shown(&bar);
    const engine::Handle<engine::Text> text(count);
    subscriptions.Add(bar.OnValueChanged().Subscribe([shown, text, label = std::move(label)](float) {
        if (shown && text) {
            text->SetText(label(Counts(*shown)));
        }
    }));
    // Has to follow the subscription: the change it raises writes the first text, "0/5" for a need
    // of 5.
    SetMax(bar, need);
}

void OfferInviteFriendsProgress::SetMax(engine::Slider& bar, float value)
{
    bar.SetMaxValue(value);
    // Raised by hand so the label is rewritten though the value has not moved; the label reads the
    // slider, not this 0.
    bar.OnValueChanged().OnNext(0);
}

engine::Tween OfferInviteFriendsProgress::Move(engine::Slider& bar, float value, float time, std::weak_ptr<const void> owner)
{
    const engine::Handle<engine::Slider> target(&bar);
    return engine::Tween::To([target] { return target ? target->Value() : 0.0f; },
        [target](float now) {
            if (target) {
                target->SetValue(now);
            }
        },
        value, time)
        .SetLink(std::move(owner));
}

std::string OfferInviteFriendsProgress::Counts(const engine::Slider& bar)
{
    return Rounded(bar.Value()) + "/" + Rounded(bar.MaxValue());
}
