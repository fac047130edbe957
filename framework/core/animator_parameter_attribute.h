#pragma once
// A decoration for authoring tools that marks a text field as naming an animator parameter of
// the given kind. It has no run-time behaviour.
#include <string>

#include "platform/anim/animator_controller.h"

namespace Tovrin::Karrow::Common {

struct AnimatorParameterAttribute {
    engine::AnimatorParameterType ParameterType;
    std::string AnimatorPropertyName;

    AnimatorParameterAttribute(engine::AnimatorParameterType parameterType, std::string animatorPropertyName)
        : ParameterType(parameterType), AnimatorPropertyName(std::move(animatorPropertyName)) {}
};

}  // namespace Tovrin::Karrow::Common
