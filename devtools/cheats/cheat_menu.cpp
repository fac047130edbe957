/*
 * Ties the cheat widgets together and shows or hides them as one overlay. Awake sets the children
 * up, subscribes to them and opens the menu, and OnDestroy undoes those subscriptions. OpenMenu
 * and CloseMenu switch the canvas group, announce the change on the event bus and take or release
 * the pause. CheatMenuCreator listens to those two events to stop and resume watching for its
 * gesture.
 */
#include "devtools/cheats/cheat_menu.h"

#include "devtools/save_wipe.h"
#include "framework/core/cheat_events.h"
#include "framework/core/event_bus.h"
#include "platform/math/mathf.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/pause.h"

namespace Tovrin::Common::Cheats {

CLOCKRUN_DEFINE_OBJECT(CheatMenu)

using Karrow::Common::EventBus;
namespace events = Karrow::Cheats::Events;

void CheatMenu::Reflect(engine::TypeBuilder<CheatMenu>& t) {
    t.Field("currentLevelInfoHandler", &CheatMenu::currentLevelInfoHandler)
        .Field("cheatLevelLoader", &CheatMenu::cheatLevelLoader)
        .Field("ISAdBlocker", &CheatMenu::ISAdBlocker)
        .Field("RVAdBlocker", &CheatMenu::RVAdBlocker)
        .Field("ISAndRVAdBlocker", &CheatMenu::ISAndRVAdBlocker)
        .Field("timekeeper", &CheatMenu::timekeeper)
        .Field("closeButton", &CheatMenu::closeButton)
        .Method("OpenMenu", &CheatMenu::OpenMenu)
        .Method("CloseMenu", &CheatMenu::CloseMenu);
}

void CheatMenu::Awake() {
    // Fetched first because OpenMenu, at the end of Awake, returns at once without it.
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (timekeeper) timekeeper->Subscribe();
    if (cheatLevelLoader) cheatLevelLoader->Init();
    for (auto* blocker : {ISAdBlocker.Get(), RVAdBlocker.Get(), ISAndRVAdBlocker.Get()})
        if (blocker) blocker->Init();
    if (closeButton) closeButton->onClick.AddListener(this, &CheatMenu::CloseMenu);
    if (cheatLevelLoader) cheatLevelLoader->LevelLoadRequestedAction.AddListener(this, &CheatMenu::CloseMenu);
    // Only a root object is marked to survive scene loads; a menu placed under a parent shares
    // that parent's lifetime.
    if (&transform().root() == &transform()) engine::DontDestroyOnLoad(gameObject());
    // Comes last so that the dropdowns are filled and the close paths connected before the menu
    // appears. Whoever creates the menu need not open it as well.
    OpenMenu();
}

void CheatMenu::OnDestroy() {
    if (timekeeper) timekeeper->Unsubscribe();
    if (cheatLevelLoader) {
        cheatLevelLoader->Release();
        cheatLevelLoader->LevelLoadRequestedAction.RemoveListener(this, &CheatMenu::CloseMenu);
    }
    for (auto* blocker : {ISAdBlocker.Get(), RVAdBlocker.Get(), ISAndRVAdBlocker.Get()})
        if (blocker) blocker->HandleUnSubscription();
    if (closeButton) closeButton->onClick.RemoveListener(this, &CheatMenu::CloseMenu);
    // Covers a menu destroyed while open, when CloseMenu has not run and the pause would otherwise
    // stay held.
    engine::Pause::Release(*this);
}

// Commands are heard while the component is enabled. CloseMenu changes only the canvas group, so
// hiding the menu does not end this subscription.
void CheatMenu::OnEnable() {
    EventBus<Karrow::Common::CommandEvent>::AddListener({this, &CheatMenu::OnCommand});
}

void CheatMenu::OnDisable() {
    EventBus<Karrow::Common::CommandEvent>::RemoveListener({this, &CheatMenu::OnCommand});
}

// The canvas group's alpha is the only record of the open state, so code that fades it also
// changes this answer: at 0.5 the menu counts as closed.
bool CheatMenu::IsMenuOpen() const {
    return _canvasGroup && engine::Mathf::Approximately(_canvasGroup->alpha(), 1);
}

void CheatMenu::OpenMenu() {
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetBlocksRaycasts(true);
    _canvasGroup->SetInteractable(true);
    // Refreshed at each opening, since the level may have changed while the menu was hidden.
    if (currentLevelInfoHandler) currentLevelInfoHandler->UpdateInfoLabel();
    EventBus<events::CheatMenuOpenedEvent>::Emit(this, {});
    engine::Pause::Take(*this);
}

void CheatMenu::CloseMenu() {
    if (!_canvasGroup) return;
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetBlocksRaycasts(false);
    _canvasGroup->SetInteractable(false);
    EventBus<events::CheatMenuClosedEvent>::Emit(this, {});
    engine::Pause::Release(*this);
}

// Words after the first are not looked at, so "clear now" wipes the saves too, while "Clear" does
// nothing because the comparison is case-sensitive.
void CheatMenu::OnCommand(engine::Object*, const Karrow::Common::CommandEvent& e) {
    // Exactly the first word: " clear" starts with an empty word and is ignored, as is any other.
    if (!e.parameters.empty() && e.parameters.front() == "clear") DevTools::WipeSavesAndRestart("CheatMenu");
}

}  // namespace Tovrin::Common::Cheats
