#pragma once
// A spinning "loading" mark for the ad screens: it turns about its z axis while shown, and the key
// L shows it (a developer's way to see it; the key is read only while it is shown, as any frame
// update of an inactive object).
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::Common::AdManagement {

class LoadingIcon : public engine::Behaviour {
    CLOCKRUN_OBJECT(LoadingIcon, engine::Behaviour)
public:
    float rotationSpeed = -60;  // degrees per second

    void Display();
    void Hide();

    static void Reflect(engine::TypeBuilder<LoadingIcon>& t);

protected:
    void Update() override;
};

}  // namespace Tovrin::Karrow::Common::AdManagement
