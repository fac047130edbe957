#pragma once
// The developer switches that turn advertisements off while testing: the game parameters
// "int_ad_enabled" and "rw_ad_enabled" (IAdvertisement's constants) and the active level's ad
// relation. Everything that shows an advertisement asks here first. The parameters are read from the
// remote configuration on the interface bus (the developer tools' game parameter table); without
// one, every parameter reads as enabled.
#include <functional>
#include <optional>
#include <string>

namespace Tovrin::Ops {

// Answers a game parameter's integer value, or nothing when the parameter does not exist.
using AdParameterSource = std::function<std::optional<int>(const std::string& paramName)>;

// Replaces the interface bus as where IsAdEnabled reads (tests); an empty source (the default, and
// after a static reset) goes back to the bus.
void SetAdParameterSource(AdParameterSource source);

// The one reader of the switches: on when the parameter is above 0, and on when it is missing.
bool IsAdEnabled(const std::string& paramName);

// The switch and the level being played (the active loader's current level in the active database)
// together. Without a loader or database, only the switch decides.
bool CanShowInterstitial();
bool CanShowRewarded();

}  // namespace Tovrin::Ops
