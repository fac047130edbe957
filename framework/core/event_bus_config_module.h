#pragma once
// The event bus's diagnostic switches, a singleton module edited by designers.
#include "framework/core/singleton_module.h"

namespace Tovrin::Karrow::Common {

class EventBusConfigModule : public SingletonModule<EventBusConfigModule> {
    CLOCKRUN_OBJECT(EventBusConfigModule, SingletonModule<EventBusConfigModule>)
public:
    static constexpr const char* TypeName = "EventBusConfigModule";
    static constexpr const char* MenuName = "Tovrin/EventBusConfigModule";

    bool LogEmit = true;             // every emission writes an information line
    bool LogArguments = false;       // ... listing the event's members (only with LogEmit)
    bool LogAddListener = false;     // every AddListener writes an information line
    bool LogRemoveListener = false;  // every RemoveListener writes an information line

    static void Reflect(engine::TypeBuilder<EventBusConfigModule>& t);
};

}  // namespace Tovrin::Karrow::Common
