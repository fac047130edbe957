#pragma once
// Tunable numbers by name, as a developer tool keeps them: the game parameter table and the
// developer options answer it. The table registers itself on the interface bus under this
// interface, so code outside the developer tools (the ad switches) reads it without knowing it.
#include <string>

namespace Tovrin::Karrow::DevModeSystem {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // A name that is not there is an error of the implementation's kind (logged, 0).
    virtual float GetValue(const std::string& paramName) = 0;
    virtual void SetValue(const std::string& paramName, float value) = 0;
    // Whether GetValue has a value to give for the name.
    virtual bool HasValue(const std::string& paramName) = 0;
};

}  // namespace Tovrin::Karrow::DevModeSystem
