#pragma once
// The duplicate-instance check that both singleton kinds run in Awake, written once.
#include <string_view>

namespace engine {
class Behaviour;
}

namespace engine::detail {

// True when `copy` is a second instance beside `current`: it logs a warning naming both objects,
// disables and destroys itself, and nothing more of it runs. An instance on its way out (its
// destruction asked for, or its object being destroyed) gives way, and so does no instance at all.
// `scope` says where the two meet, e.g. ` in scene "Game"`, or is empty for the whole run.
bool DismissDuplicate(Behaviour& copy, const Behaviour* current, std::string_view typeName,
                      std::string_view scope);

}  // namespace engine::detail
