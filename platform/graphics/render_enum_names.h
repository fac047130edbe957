#pragma once
// Data names of the render frame's enums (mesh primitives, text anchors), so game data can say
// "Capsule" or "UpperLeft". Include this wherever those enums are read from data.
#include "platform/core/enum_names.h"
#include "platform/render/render_frame.h"

CLOCKRUN_ENUM_NAMES(engine::PrimitiveMesh, {0, "Cube"}, {1, "Sphere"}, {2, "Cylinder"}, {3, "Capsule"},
                    {4, "Plane"}, {5, "Quad"})

CLOCKRUN_ENUM_NAMES(engine::TextAnchor, {0, "UpperLeft"}, {1, "UpperCenter"}, {2, "UpperRight"},
                    {3, "MiddleLeft"}, {4, "MiddleCenter"}, {5, "MiddleRight"}, {6, "LowerLeft"},
                    {7, "LowerCenter"}, {8, "LowerRight"})
