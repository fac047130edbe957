#pragma once
// The publisher's ad mediation, simulated: it initialises, loads interstitials per ad unit with a
// configurable latency and fill rate, shows them as a full-screen placeholder for a while, and calls
// back loaded, failed, displayed, clicked and hidden. Callbacks are delivered inside Update, on the
// caller's thread; outcomes are drawn from its own seeded generator, so runs repeat exactly.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/publisher/remote_settings.h"
#include "platform/publisher/report_sink.h"
#include "platform/publisher/subscriber_list.h"

namespace engine::publisher {

struct MediationSettings {
    double initDelaySeconds = 0.5;
    double loadLatencySeconds = 1.0;
    double fillRate = 1.0;  // share of loads that succeed, 0..1
    double displaySeconds = 5.0;
    double clickChance = 0.0;      // chance that a displayed ad is clicked, 0..1
    bool initializes = true;       // false: Initialize never completes (a mediation that never starts)
    double displayFailRate = 0.0;  // share of shows of a loaded ad that fail to display, 0..1

    // From the "sim_..." keys of the remote configuration.
    static MediationSettings FromRemote(const RemoteSettings& remote);
};

struct AdInfo {
    std::string adUnit;
    std::string format = "Fullscreen";
    std::string networkName = "Simulated";
};

struct AdError {
    int code = 0;
    std::string message;
};

// Error codes of the failure callbacks.
namespace ad_error {
inline constexpr int kNoFill = 204;
inline constexpr int kNotInitialized = -1;
inline constexpr int kNotReady = -2;        // show without a loaded ad
inline constexpr int kAlreadyShowing = -3;  // show while another ad is opening or on screen
inline constexpr int kDisplayFailed = -4;   // a loaded ad that could not be displayed
}  // namespace ad_error

class AdMediation {
public:
    explicit AdMediation(ReportSink& sink) : sink_(sink) {}

    // Applies the timing and chances and reseeds the generator. Call before Initialize.
    void Configure(const MediationSettings& settings, uint32_t seed);
    const MediationSettings& Settings() const { return settings_; }

    // Delivers every callback that is due by `realTimeSinceStartup`, in the order they were scheduled.
    // Callbacks scheduled while delivering wait for the next Update.
    void Update(double realTimeSinceStartup);

    // onInitialized follows after the init delay (never, when the settings say it never initialises).
    // A second call is ignored.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    // After the load latency: onInterstitialLoaded, or onInterstitialLoadFailed (no fill, or not
    // initialised). Ignored while that unit is already loading; a unit that is already loaded
    // answers loaded again.
    void LoadInterstitial(const std::string& adUnit);
    bool IsInterstitialReady(const std::string& adUnit) const;

    // Takes the loaded ad of the unit; at the next Update onInterstitialDisplayed, then the ad is on
    // screen for the display time, then onInterstitialHidden. With no loaded ad, another ad on
    // screen, or a show drawn to fail (displayFailRate), onInterstitialDisplayFailed follows at the
    // next Update instead; a failed show of a loaded ad uses the ad up.
    void ShowInterstitial(const std::string& adUnit);
    // For the presenter, which draws the placeholder while an ad is on screen.
    bool IsShowingAd() const { return show_.phase == ShowPhase::OnScreen; }
    double AdSecondsLeft() const;
    // The player closes the ad early: it leaves the screen now, onInterstitialHidden at the next
    // Update. Nothing happens when no ad is on screen.
    void Dismiss();

    SubscriberList<> onInitialized;
    SubscriberList<const AdInfo&> onInterstitialLoaded;
    SubscriberList<const std::string&, const AdError&> onInterstitialLoadFailed;
    SubscriberList<const AdInfo&> onInterstitialDisplayed;
    SubscriberList<const AdInfo&, const AdError&> onInterstitialDisplayFailed;
    SubscriberList<const AdInfo&> onInterstitialClicked;
    SubscriberList<const AdInfo&> onInterstitialHidden;

    double Now() const { return now_; }

private:
    enum class UnitState { Empty, Loading, Ready };
    enum class ShowPhase { None, Opening, OnScreen, Closing };
    struct Show {
        ShowPhase phase = ShowPhase::None;
        uint64_t id = 0;  // tells a stale scheduled hide or click from the current ad's
        AdInfo info;
        double hideAt = 0.0;
    };
    struct Pending {
        double due;
        uint64_t order;
        std::function<void()> action;
    };

    void Schedule(double due, std::function<void()> action);
    bool Roll(double chance);
    void Report(const std::string& event, const std::string& adUnit, const AdError* error = nullptr);
    void Display(uint64_t showId);
    void Hide(uint64_t showId);
    void Click(uint64_t showId);

    ReportSink& sink_;
    MediationSettings settings_;
    Xorshift128 random_;
    double now_ = 0.0;
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<std::string, UnitState> units_;
    Show show_;
    std::vector<Pending> pending_;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine::publisher
