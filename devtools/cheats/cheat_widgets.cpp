/*
 * Holds four separate widgets for the developer menus: a command line, a level read-out, a
 * resource grant and a frame rate display. The command line and the grant read an input field on a
 * button press and emit an event, leaving the effect to whoever listens; CheatMenu, for one,
 * handles commands. The level read-out changes only when UpdateInfoLabel is called, as CheatMenu
 * does on opening. The frame rate display redraws itself in Update.
 */
#include "devtools/cheats/cheat_widgets.h"

#include "devtools/level_access.h"
#include "devtools/parameters/game_parameter.h"
#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "framework/core/interface_bus.h"
#include "framework/core/upgrade_system_events.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/text/format.h"

CLOCKRUN_DEFINE_OBJECT(CheatCommandSender)
CLOCKRUN_DEFINE_OBJECT(CheatCurrentLevelInfoHandler)
CLOCKRUN_DEFINE_OBJECT(EarnCoinCheat)
CLOCKRUN_DEFINE_OBJECT(FpsCounterMenu)

using Tovrin::Karrow::Common::EventBus;

// ---- CheatCommandSender ----------------------------------------------------------------------

void CheatCommandSender::Reflect(engine::TypeBuilder<CheatCommandSender>& t) {
    t.Field("commandInput", &CheatCommandSender::commandInput)
        .Field("sendCommandButton", &CheatCommandSender::sendCommandButton)
        .Method("SendCommand", &CheatCommandSender::SendCommand);
}

void CheatCommandSender::Awake() {
    if (sendCommandButton) sendCommandButton->onClick.AddListener(this, &CheatCommandSender::SendCommand);
}

void CheatCommandSender::OnDestroy() {
    if (sendCommandButton) sendCommandButton->onClick.RemoveListener(this, &CheatCommandSender::SendCommand);
}

// Splits at each single space and keeps empty words, so "add  5" with two spaces gives "add", ""
// and "5". The result has at least one word, because empty text gives one empty word.
std::vector<std::string> CheatCommandSender::SplitWords(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t space; (space = text.find(' ', start)) != std::string::npos; start = space + 1)
        words.push_back(text.substr(start, space - start));
    // Adds what follows the last space. For "give 5" the loop adds "give" and moves start to 5,
    // and this line adds "5". After a trailing space start equals the length, which substr
    // accepts, and the last word is empty.
    words.push_back(text.substr(start));
    return words;
}

// A missing input field counts as empty text, and the event is still sent with a single empty
// word.
void CheatCommandSender::SendCommand() {
    const std::string text = commandInput ? commandInput->text() : std::string();
    EventBus<Tovrin::Karrow::Common::CommandEvent>::Emit(this, {SplitWords(text)});
}

// ---- CheatCurrentLevelInfoHandler ------------------------------------------------------------

void CheatCurrentLevelInfoHandler::Reflect(engine::TypeBuilder<CheatCurrentLevelInfoHandler>& t) {
    t.Field("currentLevelIndexText", &CheatCurrentLevelInfoHandler::currentLevelIndexText)
        .Field("currentLevelIndexFormat", &CheatCurrentLevelInfoHandler::currentLevelIndexFormat)
        .Field("currentVirtualLevelIndexText", &CheatCurrentLevelInfoHandler::currentVirtualLevelIndexText)
        .Field("currentVirtualLevelIndexFormat",
               &CheatCurrentLevelInfoHandler::currentVirtualLevelIndexFormat)
        .Field("currentLevelNameText", &CheatCurrentLevelInfoHandler::currentLevelNameText)
        .Field("currentLevelNameFormat", &CheatCurrentLevelInfoHandler::currentLevelNameFormat);
}

void CheatCurrentLevelInfoHandler::UpdateInfoLabel() {
    auto* loader = Tovrin::DevTools::ActiveLoader();
    // Without a loader the labels keep their previous text.
    if (!loader) return;
    const int index = loader->CurrentLevelIndex();
    std::string name;
    // The index is checked against the database before the lookup. If it is out of range or there
    // is no database, the name stays empty, while both index labels are still filled in.
    if (auto* database = Tovrin::DevTools::ActiveDatabase();
        database && index >= 0 && index < database->LevelCount())
        name = (*database)[index].Name();
    if (currentVirtualLevelIndexText)
        currentVirtualLevelIndexText->SetText(
            engine::Format(currentVirtualLevelIndexFormat, loader->VirtualCurrentLevelIndex()));
    if (currentLevelIndexText) currentLevelIndexText->SetText(engine::Format(currentLevelIndexFormat, index));
    if (currentLevelNameText) currentLevelNameText->SetText(engine::Format(currentLevelNameFormat, name));
}

// ---- EarnCoinCheat ---------------------------------------------------------------------------

void EarnCoinCheat::Reflect(engine::TypeBuilder<EarnCoinCheat>& t) {
    t.Field("resourceName", &EarnCoinCheat::resourceName)
        .Field("earningInput", &EarnCoinCheat::earningInput)
        .Field("earnButton", &EarnCoinCheat::earnButton)
        .Method("OnEarnButtonClicked", &EarnCoinCheat::OnEarnButtonClicked);
}

void EarnCoinCheat::Awake() {
    if (earnButton) earnButton->onClick.AddListener(this, &EarnCoinCheat::OnEarnButtonClicked);
}

void EarnCoinCheat::OnDestroy() {
    if (earnButton) earnButton->onClick.RemoveListener(this, &EarnCoinCheat::OnEarnButtonClicked);
}

void EarnCoinCheat::OnEarnButtonClicked() {
    const std::string text = earningInput ? earningInput->text() : std::string();
    const std::optional<int> amount = Tovrin::Karrow::Common::ParseInt(text);
    // Empty text, which a missing input field also gives, is expected to end here with an error
    // and no event.
    if (!amount) {
        engine::Log::Error("EarnCoinCheat: \"" + text + "\" is not a whole number of " + resourceName);
        return;
    }
    // The event carries a float, which holds whole numbers exactly up to 16,777,216; larger
    // amounts may be rounded.
    EventBus<Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent>::Emit(
        this, {resourceName, static_cast<float>(*amount)});
}

// ---- FpsCounterMenu --------------------------------------------------------------------------

void FpsCounterMenu::Reflect(engine::TypeBuilder<FpsCounterMenu>& t) {
    t.Field("fpsText", &FpsCounterMenu::fpsText);
}

void FpsCounterMenu::Awake() {
    if (&transform().root() == &transform()) engine::DontDestroyOnLoad(gameObject());
    // Registered in Awake, before Start hides the object, so other code can find the counter
    // through the bus and switch it on.
    Tovrin::Karrow::Common::InterfaceBus<FpsCounterMenu>::Register(this);
}

void FpsCounterMenu::Start() {
    // The counter starts hidden, and Update does not run until the object is activated.
    gameObject().SetActive(false);
}

void FpsCounterMenu::OnDestroy() {
    Tovrin::Karrow::Common::InterfaceBus<FpsCounterMenu>::Remove(this);
}

void FpsCounterMenu::Update() {
    // Unscaled time measures real frames, so a changed time scale does not alter the figure.
    const float delta = engine::Time::unscaledDeltaTime();
    // Skips frames without a positive duration, which keeps the divisor below above zero.
    if (delta <= 0) return;
    // Zero means no sample yet, so the first frame is taken whole and later ones move the average
    // a tenth of the way. After 0.020 s, a frame of 0.030 s gives 0.020 + 0.010 * 0.1 = 0.021 s,
    // shown as 48 FPS. A single slow frame therefore barely moves the display.
    smoothedDelta_ = smoothedDelta_ == 0 ? delta : smoothedDelta_ + (delta - smoothedDelta_) * 0.1f;
    if (fpsText) fpsText->SetText(engine::Format("{0:0} FPS", 1.0f / smoothedDelta_));
}
