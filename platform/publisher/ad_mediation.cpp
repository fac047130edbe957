/*
 * Simulates an ad mediation service with a queue of timed actions instead of a network. Requests
 * change the unit or show state at once and queue their outcome; Update moves the clock and runs
 * what is due, and only there are events reported and callbacks invoked. Without regular Update
 * calls nothing completes. Random outcomes come from one seeded generator, so the order of
 * requests matters.
 */
#include "platform/publisher/ad_mediation.h"

#include <algorithm>

namespace engine::publisher {

// Remote values are forced into range: a negative time becomes 0, and a rate of 1.4 becomes 1.
MediationSettings MediationSettings::FromRemote(const RemoteSettings& remote) {
    const MediationSettings defaults;
    MediationSettings s;
    s.initDelaySeconds =
        std::max(0.0, remote.GetDouble("sim_mediation_init_delay_seconds", defaults.initDelaySeconds));
    s.loadLatencySeconds =
        std::max(0.0, remote.GetDouble("sim_interstitial_load_latency_seconds", defaults.loadLatencySeconds));
    s.fillRate = std::clamp(remote.GetDouble("sim_interstitial_fill_rate", defaults.fillRate), 0.0, 1.0);
    s.displaySeconds = std::max(0.0, remote.GetDouble("sim_ad_display_seconds", defaults.displaySeconds));
    s.clickChance = std::clamp(remote.GetDouble("sim_ad_click_chance", defaults.clickChance), 0.0, 1.0);
    s.initializes = remote.GetBool("sim_mediation_initializes", defaults.initializes);
    s.displayFailRate = std::clamp(
        remote.GetDouble("sim_interstitial_display_fail_rate", defaults.displayFailRate), 0.0, 1.0);
    return s;
}

// Actions already queued keep their due times and any outcome already drawn; reseeding affects
// later draws only.
void AdMediation::Configure(const MediationSettings& settings, uint32_t seed) {
    settings_ = settings;
    random_.Seed(seed);
}

void AdMediation::Update(double realTimeSinceStartup) {
    now_ = realTimeSinceStartup;
    // Actions queued by the callbacks below get this order number or a higher one and wait for the
    // next Update. A handler that requests again with zero delay therefore can't keep this loop
    // running forever.
    const uint64_t scheduledBefore = nextOrder_;
    while (true) {
        auto next = pending_.end();
        for (auto it = pending_.begin(); it != pending_.end(); ++it) {
            if (it->order >= scheduledBefore || it->due > now_) continue;
            // The strict comparison leaves equal due times in the order they were scheduled. The
            // scan starts afresh after each action, since an action may add to the list.
            if (next == pending_.end() || it->due < next->due) next = it;
        }
        if (next == pending_.end()) return;
        // Taken out before it runs, because the action may call Schedule and change pending_ under
        // it.
        std::function<void()> action = std::move(next->action);
        pending_.erase(next);
        action();
    }
}

void AdMediation::Schedule(double due, std::function<void()> action) {
    pending_.push_back({due, nextOrder_++, std::move(action)});
}

bool AdMediation::Roll(double chance) {
    // Always draw, so one outcome does not shift the draws of all later ones.
    const float draw = random_.NextFloat01();
    if (chance >= 1.0) return true;
    return draw < chance;
}

// Stamped with the time of the latest Update; the unit and error fields are left out when there is
// none.
void AdMediation::Report(const std::string& event, const std::string& adUnit, const AdError* error) {
    nlohmann::json fields = {{"event", event}};
    if (!adUnit.empty()) fields["ad_unit"] = adUnit;
    if (error) {
        fields["code"] = error->code;
        fields["message"] = error->message;
    }
    sink_.Add(now_, "mediation", fields);
}

void AdMediation::Initialize() {
    if (initializing_ || initialized_) return;
    // Set ahead of the early return, so when initialisation is switched off, later calls are
    // ignored too, even after a new Configure.
    initializing_ = true;
    if (!settings_.initializes) return;  // stays initialising for ever
    Schedule(now_ + settings_.initDelaySeconds, [this] {
        initializing_ = false;
        initialized_ = true;
        Report("initialized", "");
        onInitialized.Invoke();
    });
}

void AdMediation::LoadInterstitial(const std::string& adUnit) {
    UnitState& state = units_[adUnit];
    if (state == UnitState::Loading) return;
    const bool wasReady = state == UnitState::Ready;
    state = UnitState::Loading;
    // Decided now rather than on delivery, so the outcome depends only on the order of requests.
    const bool filled = wasReady || Roll(settings_.fillRate);
    // Captured at request time: with an initialisation delay of 1 s and a load latency of 2 s,
    // both requested at 0, the load still fails at 2 s as not initialized.
    const bool initialized = initialized_;
    Schedule(now_ + settings_.loadLatencySeconds, [this, adUnit, filled, initialized] {
        if (!initialized || !filled) {
            units_[adUnit] = UnitState::Empty;
            const AdError error = initialized
                                      ? AdError{ad_error::kNoFill, "No fill"}
                                      : AdError{ad_error::kNotInitialized, "Mediation not initialized"};
            Report("interstitial_load_failed", adUnit, &error);
            onInterstitialLoadFailed.Invoke(adUnit, error);
            return;
        }
        // Set before the callback, so a handler can show the ad right away.
        units_[adUnit] = UnitState::Ready;
        Report("interstitial_loaded", adUnit);
        onInterstitialLoaded.Invoke(AdInfo{adUnit});
    });
}

bool AdMediation::IsInterstitialReady(const std::string& adUnit) const {
    auto it = units_.find(adUnit);
    return it != units_.end() && it->second == UnitState::Ready;
}

void AdMediation::ShowInterstitial(const std::string& adUnit) {
    // A show in progress is refused first and leaves the requested unit's loaded ad untouched.
    if (show_.phase != ShowPhase::None || !IsInterstitialReady(adUnit)) {
        const AdError error = show_.phase != ShowPhase::None
                                  ? AdError{ad_error::kAlreadyShowing, "Another ad is being shown"}
                                  : AdError{ad_error::kNotReady, "No interstitial loaded"};
        Schedule(now_, [this, adUnit, error] {
            Report("interstitial_display_failed", adUnit, &error);
            onInterstitialDisplayFailed.Invoke(AdInfo{adUnit}, error);
        });
        return;
    }
    // The ad is spent here, so a failed display also needs a new load.
    units_[adUnit] = UnitState::Empty;
    // Drawn only when the setting asks for failures, so the default keeps the draws of other outcomes.
    if (settings_.displayFailRate > 0.0 && Roll(settings_.displayFailRate)) {
        const AdError error{ad_error::kDisplayFailed, "The interstitial failed to display"};
        Schedule(now_, [this, adUnit, error] {
            Report("interstitial_display_failed", adUnit, &error);
            onInterstitialDisplayFailed.Invoke(AdInfo{adUnit}, error);
        });
        return;
    }
    // The new id lets queued Display, Click and Hide actions of an earlier show recognise that
    // they are stale.
    show_ = Show{ShowPhase::Opening, show_.id + 1, AdInfo{adUnit}, 0.0};
    const uint64_t id = show_.id;
    Schedule(now_, [this, id] { Display(id); });
}

void AdMediation::Display(uint64_t showId) {
    if (show_.id != showId || show_.phase != ShowPhase::Opening) return;
    show_.phase = ShowPhase::OnScreen;
    show_.hideAt = now_ + settings_.displaySeconds;
    // Drawn before the callback, so requests made by a handler can't take this draw.
    const bool clicked = Roll(settings_.clickChance);
    Report("interstitial_displayed", show_.info.adUnit);
    const AdInfo info = show_.info;  // a callback may dismiss and start another ad
    onInterstitialDisplayed.Invoke(info);
    // With 10 s on screen the click comes at 5 s and the hide at 10 s. At 0 s both are due
    // together, and the click runs first because it was queued first.
    if (clicked) Schedule(now_ + settings_.displaySeconds / 2.0, [this, showId] { Click(showId); });
    Schedule(show_.hideAt, [this, showId] { Hide(showId); });
}

void AdMediation::Click(uint64_t showId) {
    if (show_.id != showId || show_.phase != ShowPhase::OnScreen) return;
    Report("interstitial_clicked", show_.info.adUnit);
    const AdInfo info = show_.info;
    onInterstitialClicked.Invoke(info);
}

void AdMediation::Hide(uint64_t showId) {
    // Closing is accepted for the hide queued by Dismiss. The timed hide then finds the phase None
    // or a newer id, so each show reports hidden once.
    if (show_.id != showId || (show_.phase != ShowPhase::OnScreen && show_.phase != ShowPhase::Closing))
        return;
    // Cleared before the callback, so a handler may start the next show from it.
    show_.phase = ShowPhase::None;
    Report("interstitial_hidden", show_.info.adUnit);
    const AdInfo info = show_.info;
    onInterstitialHidden.Invoke(info);
}

double AdMediation::AdSecondsLeft() const {
    return IsShowingAd() ? std::max(0.0, show_.hideAt - now_) : 0.0;
}

void AdMediation::Dismiss() {
    if (!IsShowingAd()) return;
    const uint64_t id = show_.id;
    // Closing stops a pending click, yet still makes ShowInterstitial refuse until Hide has run.
    show_.phase = ShowPhase::Closing;
    // Off screen at once for the presenter; the callback keeps to the rule of arriving in Update.
    Schedule(now_, [this, id] { Hide(id); });
}

}  // namespace engine::publisher
