#pragma once
// The three screens of a run: the start screen with its start button, the screen shown while the
// level is played, and the ending screen with the next-level button. Each is opened and closed
// through its type (TutorialMenu::Open()), the menu manager keeping one of them open at a time.
#include "framework/flow/menu.h"
#include "platform/ui/button.h"

namespace Tovrin::Game {

class TutorialMenu : public Karrow::Common::Menu<TutorialMenu> {
    CLOCKRUN_OBJECT(TutorialMenu, Karrow::Common::Menu<TutorialMenu>)
public:
    engine::Ref<engine::Button> StartGameButton;

    // This screen's designer callbacks are not run.
    void OnOpen() override {}
    void OnClose() override {}

    static void Reflect(engine::TypeBuilder<TutorialMenu>& t);
};

class AlwaysOpenMenu : public Karrow::Common::Menu<AlwaysOpenMenu> {
    CLOCKRUN_OBJECT(AlwaysOpenMenu, Karrow::Common::Menu<AlwaysOpenMenu>)
public:
    void OnOpen() override {}
    void OnClose() override {}
};

class EndingMenu : public Karrow::Common::Menu<EndingMenu> {
    CLOCKRUN_OBJECT(EndingMenu, Karrow::Common::Menu<EndingMenu>)
public:
    // The next-level button's click handler: only announces the click; the next level is loaded
    // by whoever listens.
    void NextLevel();

    static void Reflect(engine::TypeBuilder<EndingMenu>& t);
};

}  // namespace Tovrin::Game
