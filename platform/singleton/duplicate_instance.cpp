/*
 * Decides whether a waking singleton must yield to the registered one; a true result tells the
 * caller's Awake to stop before claiming or starting up.
 */
#include "platform/singleton/duplicate_instance.h"

#include <string>

#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/behaviour.h"

namespace engine::detail {

bool DismissDuplicate(Behaviour& copy, const Behaviour* current, std::string_view typeName,
                      std::string_view scope) {
    // The two are equal when Instance() found and claimed this component before its Awake ran.
    if (!current || current == &copy) return false;
    if (current->IsDestroyRequested() || current->gameObject().IsBeingDestroyed()) return false;
    std::string line = "A second ";
    line += typeName;
    line += scope;
    line += " on \"" + copy.gameObject().name() + "\" destroys itself; the instance lives on \"" +
            current->gameObject().name() + "\"";
    Log::Warning(line);
    copy.SetEnabled(false);
    Destroy(&copy);
    return true;
}

}  // namespace engine::detail
