/*
 * Fills the type registry with the engine's built-in types through one explicit Register call per
 * type. The registry is the only state involved, as the function takes nothing and returns
 * nothing. What it adds is later found by name, for example when persistent_calls.cpp passes the
 * type of a designer-bound call to TypeRegistry::Find. It therefore has to run before data or code
 * that looks up one of these names.
 */
#include "platform/engine_types/register_engine_types.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera_brain.h"
#include "platform/data/asset.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/text_mesh.h"
#include "platform/graphics/texture_scroller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_motion.h"

namespace engine {

// Dropping a line here still compiles, but the lookup by name then fails: a button call with type
// "Animator" would stop with an unknown type error while its data is read. A new engine type needs
// its header above and its own line below.
void RegisterEngineTypes() {
    // General types are registered beside specific ones because data may name them too.
    // ResolveTarget compares with IsA, so given a GameObject, a call of type "Component" binds to
    // its first component that is not being destroyed.
    TypeRegistry::Register<Component>();
    TypeRegistry::Register<Behaviour>();
    TypeRegistry::Register<Transform>();
    // Persistent calls do not rely on this line: for "GameObject" they take GameObject::StaticType
    // directly.
    TypeRegistry::Register<GameObject>();
    TypeRegistry::Register<Asset>();
    TypeRegistry::Register<Collider>();
    TypeRegistry::Register<BoxCollider>();
    TypeRegistry::Register<SphereCollider>();
    TypeRegistry::Register<CapsuleCollider>();
    TypeRegistry::Register<Rigidbody>();
    TypeRegistry::Register<Material>();
    TypeRegistry::Register<MeshRenderer>();
    TypeRegistry::Register<TextMesh>();
    TypeRegistry::Register<Light>();
    TypeRegistry::Register<Fog>();
    TypeRegistry::Register<Camera>();
    TypeRegistry::Register<ParticleSystem>();
    TypeRegistry::Register<TextureScroller>();
    TypeRegistry::Register<AnimatorController>();
    TypeRegistry::Register<Animator>();
    TypeRegistry::Register<VirtualCamera>();
    TypeRegistry::Register<CameraBrain>();
    TypeRegistry::Register<AudioClip>();
    TypeRegistry::Register<AudioSource>();
    TypeRegistry::Register<RectTransform>();
    TypeRegistry::Register<Canvas>();
    TypeRegistry::Register<CanvasScaler>();
    TypeRegistry::Register<CanvasGroup>();
    TypeRegistry::Register<Graphic>();
    TypeRegistry::Register<Image>();
    TypeRegistry::Register<Text>();
    TypeRegistry::Register<Selectable>();
    TypeRegistry::Register<Button>();
    TypeRegistry::Register<Toggle>();
    TypeRegistry::Register<UiPulse>();
    TypeRegistry::Register<UiSway>();
    TypeRegistry::Register<UiPopIn>();
    TypeRegistry::Register<UiFadeOut>();
    TypeRegistry::Register<UiTick>();
    TypeRegistry::Register<InputField>();
    TypeRegistry::Register<Dropdown>();
    TypeRegistry::Register<Slider>();
    TypeRegistry::Register<LayoutElement>();
    TypeRegistry::Register<LayoutGroup>();
    TypeRegistry::Register<HorizontalLayoutGroup>();
    TypeRegistry::Register<VerticalLayoutGroup>();
    TypeRegistry::Register<ContentSizeFitter>();
    TypeRegistry::Register<RectMask>();
    TypeRegistry::Register<Scrollbar>();
    TypeRegistry::Register<ScrollRect>();
}

}  // namespace engine
