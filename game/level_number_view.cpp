#include "game/level_number_view.h"

#include <string>

#include "framework/levels/level_loader_interface.h"
#include "framework/levels/level_service_locator.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Game {

using namespace Karrow::Common::LevelManagement;

CLOCKRUN_DEFINE_OBJECT(LevelNumberView)

void LevelNumberView::Reflect(engine::TypeBuilder<LevelNumberView>& t) {
    t.Field("levelLabel", &LevelNumberView::levelLabel);
}

// Shown again on each enabling, when a level is loaded: the scene enables its screens once before
// the first level loads, and Start, on the first frame, needs the loader in any case.
void LevelNumberView::OnEnable() {
    if (const ILevelLoader* loader = LevelServiceLocator::Instance().ActiveLoader()) Show(*loader);
}

void LevelNumberView::Start() {
    Show(RequireService(LevelServiceLocator::Instance().ActiveLoader(), "level loader"));
}

void LevelNumberView::Show(const ILevelLoader& loader) {
    const std::string label = "Level " + std::to_string(loader.VirtualCurrentLevelIndex() + 1);
    if (!levelLabel)
        return engine::Log::Warning("LevelNumberView: no levelLabel to show \"" + label + "\" on");
    levelLabel->SetText(label);
}

}  // namespace Tovrin::Game
