#pragma once
// A module type with exactly one registered instance, reached through T::Instance() once the
// bootstrap's first pass has reached it (CRTP: class GameConfig : public SingletonModule<GameConfig>).
// Instance never loads or creates anything: before registration it throws.
#include <string>

#include "framework/core/exceptions.h"
#include "framework/core/module.h"
#include "framework/core/type_name.h"
#include "platform/core/static_reset.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common {

namespace detail {
// A singleton module type's name and the messages that name it, built out of line: the same code
// for every type.
struct SingletonModuleNames {
    explicit SingletonModuleNames(std::string formattedTypeName);
    std::string formattedTypeName;
    std::string noInstanceMessage;
    std::string multipleInstanceMessage;
};
}  // namespace detail

template <typename T>
class SingletonModule : public Module {
    CLOCKRUN_OBJECT_INLINE(SingletonModule, Module)
public:
    static const std::string& FormattedTypeName() { return Statics().names.formattedTypeName; }
    static const std::string& NoInstanceExceptionMessage() { return Statics().names.noInstanceMessage; }
    static const std::string& MultipleInstanceExceptionMessage() {
        return Statics().names.multipleInstanceMessage;
    }

    static T& Instance() {
        if (T* instance = instance_) [[likely]]
            return *instance;
        throw KarrowCommonException(NoInstanceExceptionMessage());
    }

    void Bootstrap() override {
        State& state = Statics();
        if (instance_) throw KarrowCommonException(state.names.multipleInstanceMessage);
        instance_ = static_cast<T*>(this);
        Init();
    }

protected:
    SingletonModule() = default;
    ~SingletonModule() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    struct State {
        detail::SingletonModuleNames names{Utils::GetFormattedName<T>()};
        engine::StaticResetRegistration reset{[] { instance_ = nullptr; }};
    };
    // A plain pointer, cleared when the instance is destroyed: Instance() is read on hot paths (every
    // event emission reads the bus's switches), so it costs one load, with no guard and no handle.
    static inline constinit T* instance_ = nullptr;
    // Built when T's static state is first touched.
    static State& Statics() {
        static State state;
        return state;
    }
};

}  // namespace Tovrin::Karrow::Common
