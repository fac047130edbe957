/*
 * Watches for taps in a screen corner and opens the cheat menu when the version check passes. The
 * first opening instantiates the template, and later ones show the same menu again. The menu's
 * opened and closed events switch this component off and on, so Update does not poll while the
 * menu is up. The version check runs only once a gesture is complete, which keeps its logging out
 * of ordinary frames.
 */
#include "devtools/cheats/cheat_menu_creator.h"

#include "devtools/cheats/cheat_menu.h"
#include "devtools/cheats/version.h"
#include "devtools/parameters/game_parameter_table.h"
#include "framework/core/event_bus.h"
#include "framework/core/interface_bus.h"
#include "framework/core/value_text.h"
#include "platform/core/app_facts.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/text/format.h"

namespace Tovrin::Common::Cheat {

CLOCKRUN_DEFINE_OBJECT(CheatMenuCreator)

using Karrow::Common::EventBus;
namespace events = Karrow::Cheats::Events;

void CheatMenuCreator::Reflect(engine::TypeBuilder<CheatMenuCreator>& t) {
    t.Field("pivot", &CheatMenuCreator::pivot)
        .Field("radius", &CheatMenuCreator::radius)
        .Field("clickCount", &CheatMenuCreator::clickCount)
        .Field("duration", &CheatMenuCreator::duration)
        .Field("cheatMenuPrefab", &CheatMenuCreator::cheatMenuPrefab)
        .Method("OpenCheatMenu", &CheatMenuCreator::OpenCheatMenu);
}

void CheatMenuCreator::Awake() {
    if (&transform().root() == &transform()) engine::DontDestroyOnLoad(gameObject());
    // Registered here and not in an enable hook, because the component disables itself when the
    // menu opens and must still hear the closed event that enables it again.
    EventBus<events::CheatMenuOpenedEvent>::AddListener({this, &CheatMenuCreator::OnCheatMenuOpened});
    EventBus<events::CheatMenuClosedEvent>::AddListener({this, &CheatMenuCreator::OnCheatMenuClosed});
}

void CheatMenuCreator::OnDestroy() {
    EventBus<events::CheatMenuOpenedEvent>::RemoveListener({this, &CheatMenuCreator::OnCheatMenuOpened});
    EventBus<events::CheatMenuClosedEvent>::RemoveListener({this, &CheatMenuCreator::OnCheatMenuClosed});
}

void CheatMenuCreator::Update() {
    if (_clickTimers.PollPress(pivot, radius, clickCount) && CheatMenuCheckVersion()) OpenCheatMenu();
    // Runs in each Update whether or not a tap came, so old taps lapse with time and not just at
    // the next press.
    _clickTimers.Expire(duration);
}

bool CheatMenuCreator::CheatMenuCheckVersion() {
    // The built-in version serves twice: as the value when there is no table, and as the default
    // handed to GetValue when there is one.
    std::string allowed = DEFAULT_LAST_VERSION_FOR_MENU;
    if (auto* table = Karrow::Common::InterfaceBus<Karrow::Common::GameParameterTable>::Get().Get())
        allowed = Karrow::Common::ValueText(
            table->GetValue(CHEAT_MENU_LAST_VERSION_PARAM_NAME, Karrow::Common::AnyValue(allowed)));
    else
        engine::Log::Warning(engine::Format("Game Parameter Table is null, defaultMaxVersion will be used: {0}",
                                            DEFAULT_LAST_VERSION_FOR_MENU));
    const std::string& current = engine::AppFacts::version();
    const std::optional<Version> allowedVersion = Version::Parse(allowed);
    const std::optional<Version> currentVersion = Version::Parse(current);
    if (!allowedVersion || !currentVersion) {
        // Names the text that failed to parse. If the allowed version parsed, the application's is
        // at fault; if both failed, only the allowed one is named.
        engine::Log::Error("CheatMenuCreator: the version \"" + (allowedVersion ? current : allowed) +
                           "\" is not major.minor.iteration; the cheat menu stays closed");
        return false;
    }
    // Equality, not an upper limit: with "2.7.19" allowed, a build 2.7.20 is refused and so is
    // 2.7.18.
    if (allowedVersion->IsEqual(*currentVersion)) return true;
    engine::Log::Info("Cheat menu show last version: " + allowed);
    engine::Log::Info("Current version: " + current);
    return false;
}

// Does not check the version itself; Update does that before calling, so a direct call opens the
// menu in any build.
void CheatMenuCreator::OpenCheatMenu() {
    if (_cheatMenu) {
        _cheatMenu->OpenMenu();
        return;
    }
    if (!cheatMenuPrefab) {
        engine::Log::Error("CheatMenuCreator: there is no cheat menu template to open");
        return;
    }
    // CheatMenu's Awake calls OpenMenu, so calling it here as well would emit the opened event and
    // take the pause a second time.
    engine::GameObject& menu = engine::Instantiate(*cheatMenuPrefab);  // its creation opens it
    _cheatMenu = menu.GetComponent<Cheats::CheatMenu>();
    if (!_cheatMenu) engine::Log::Error("CheatMenuCreator: the cheat menu template has no CheatMenu");
}

Cheats::CheatMenu* CheatMenuCreator::cheatMenu() const {
    return _cheatMenu.Get();
}

// Reacts to the event and not to its own call, so a menu opened by other code also stops the
// gesture.
void CheatMenuCreator::OnCheatMenuOpened(engine::Object*, const events::CheatMenuOpenedEvent&) {
    SetEnabled(false);
}

void CheatMenuCreator::OnCheatMenuClosed(engine::Object*, const events::CheatMenuClosedEvent&) {
    SetEnabled(true);
}

}  // namespace Tovrin::Common::Cheat
