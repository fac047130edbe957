#pragma once
// The runner's gun as it stands, read the same way for the progress line and the balance report:
// its visual level, how many minute hands it turns and each pin's power.
#include <string>

namespace tools::autoplay {

struct GunReading {
    int level = 0;
    int hands = 0;
    std::string pinPowers;  // "2 2 1 1", pin by pin
};

// Zero hands and no pins when no gun is loaded.
GunReading ReadGun();

}  // namespace tools::autoplay
