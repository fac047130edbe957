#pragma once
// The cheat menu's small widgets: the command line, the current level's labels, the coin giver and
// the frame counter panel.
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

// Sends the typed text as a CommandEvent, split at every single space (empty words stay).
class CheatCommandSender : public engine::Behaviour {
    CLOCKRUN_OBJECT(CheatCommandSender, engine::Behaviour)
public:
    engine::Ref<engine::InputField> commandInput;
    engine::Ref<engine::Button> sendCommandButton;

    void SendCommand();
    static std::vector<std::string> SplitWords(const std::string& text);

    static void Reflect(engine::TypeBuilder<CheatCommandSender>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The loaded level's index, virtual index and name, each through its format ({0}).
class CheatCurrentLevelInfoHandler : public engine::Behaviour {
    CLOCKRUN_OBJECT(CheatCurrentLevelInfoHandler, engine::Behaviour)
public:
    engine::Ref<engine::Text> currentLevelIndexText;
    std::string currentLevelIndexFormat = "{0}";
    engine::Ref<engine::Text> currentVirtualLevelIndexText;
    std::string currentVirtualLevelIndexFormat = "{0}";
    engine::Ref<engine::Text> currentLevelNameText;
    std::string currentLevelNameFormat = "{0}";

    void UpdateInfoLabel();

    static void Reflect(engine::TypeBuilder<CheatCurrentLevelInfoHandler>& t);
};

// Gives the typed whole amount of resourceName (the game's coins are "Gold").
class EarnCoinCheat : public engine::Behaviour {
    CLOCKRUN_OBJECT(EarnCoinCheat, engine::Behaviour)
public:
    std::string resourceName = "Coin";
    engine::Ref<engine::InputField> earningInput;
    engine::Ref<engine::Button> earnButton;

    void OnEarnButtonClicked();

    static void Reflect(engine::TypeBuilder<EarnCoinCheat>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// A frame counter panel, registered on the interface bus for whoever wants to show it; hidden on
// its first frame. While shown it writes the frames per second into its label.
class FpsCounterMenu : public engine::Behaviour {
    CLOCKRUN_OBJECT(FpsCounterMenu, engine::Behaviour)
public:
    engine::Ref<engine::Text> fpsText;

    static void Reflect(engine::TypeBuilder<FpsCounterMenu>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float smoothedDelta_ = 0;
};
