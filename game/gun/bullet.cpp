#include "game/gun/bullet.h"

#include <vector>

#include "game/feel/game_sounds.h"
#include "game/gun/hitable.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(Bullet)

void Bullet::Reflect(engine::TypeBuilder<Bullet>& t) {
    t.Field("damage", &Bullet::damage).Field("hitSound", &Bullet::hitSound);
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
    // Destruction waits for the end of the frame, so one bullet touching two things in one step
    // hits both, as a bullet reaching them together would.
    engine::Ref<engine::GameObject> touched(other.gameObject());
    std::vector<engine::Ref<IHitable>> hitables;
    for (IHitable* hitable : touched->GetComponents<IHitable>()) hitables.emplace_back(hitable);
    for (const engine::Ref<IHitable>& hitable : hitables)
        if (hitable) hitable->OnHit(damage);  // an earlier OnHit may have removed it
    if (!hitables.empty()) {
        // The bullet goes now: the scene plays its hit.
        GameSounds::PlayShared(hitSound.Get());
        engine::Destroy(gameObject());
    }
    // OnHit may have removed the object it was called on.
    if (touched && touched->CompareTag(kEndGateTag)) engine::Destroy(gameObject());
}

}  // namespace Tovrin::Game
