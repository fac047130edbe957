#pragma once
// The scene component that starts the level cycle: at its action time (by default its first frame,
// after every component of the scene has been created) it asks the active level loader for the
// first level of the session.
#include "framework/core/init_action.h"

namespace Tovrin::Karrow::Common::LevelManagement {

class LoadFirstLevelOnInit : public InitActionMonoBehaviour {
    CLOCKRUN_OBJECT(LoadFirstLevelOnInit, InitActionMonoBehaviour)
public:
    void PerformAction() override;
};

}  // namespace Tovrin::Karrow::Common::LevelManagement
