/*
 * Does the type-independent work of CallbackList's persistent calls: reading, writing, copying,
 * building and running them. Reading checks a call and looks its method up at once, but hands the
 * target to the load context as a reference that may be filled in later. Running then needs no
 * name lookup, only the target and the resolved method. Calls made from code go through the same
 * target rules in one step and throw instead of failing through a load context.
 */
#include "platform/events/callback_list.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/fault_guard.h"
#include "platform/reflect/reflect.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

namespace engine::detail {
namespace {

bool IsGameObjectType(std::string_view type) {
    return type == "GameObject";
}

// The object the call runs on: the named object itself for "GameObject", else its component of the
// type (the named component when it already is one).
Object* ResolveTarget(Object* named, const TypeInfo& type, bool onGameObject) {
    // A GameObject and any of its components are interchangeable as the named object; the type
    // decides which one the call gets.
    if (!named) return nullptr;
    if (onGameObject) {
        if (auto* c = dynamic_cast<Component*>(named)) return &c->gameObject();
        return dynamic_cast<GameObject*>(named);
    }
    // The very component that was named wins. Without this, naming the second of two components of
    // one type would bind the first, which is what the search below returns.
    if (named->GetType().IsA(type)) return named;
    GameObject* object = dynamic_cast<GameObject*>(named);
    if (auto* c = dynamic_cast<Component*>(named)) object = &c->gameObject();
    if (!object) return nullptr;
    // Takes the first match in component order, passing over one about to be destroyed, since
    // InvokePersistent would skip it anyway.
    for (const auto& c : object->components())
        if (!c->IsDestroyRequested() && c->GetType().IsA(type)) return c.get();
    return nullptr;
}

MethodArg ReadArgument(const Json& j, LoadContext& ctx) {
    // The JSON spelling picks the stored type: 4 becomes an int, 4.0 a float.
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer() || j.is_number_unsigned()) return j.get<int>();
    if (j.is_number_float()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    // An explicit null means the same as leaving "arg" out: no fixed argument.
    if (j.is_null()) return std::monostate{};
    ctx.Fail("expected a bool, a number or a string as the fixed argument");
}

Json WriteArgument(const MethodArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return nullptr;
}

}  // namespace

// Quietly does nothing when the target is gone or being destroyed, so a designer's call may
// outlive the object it points to.
void InvokePersistent(const PersistentCall& call, const MethodArg& eventArgument) {
    Object* target = call.target.Get();
    if (!target || !call.resolved || target->IsDestroyRequested()) return;
    // A fixed argument beats the event's own. SetActive with "arg": false gets false whatever a
    // toggle sends; without "arg" it gets the toggle's new state.
    const MethodArg& argument =
        std::holds_alternative<std::monostate>(call.argument) ? eventArgument : call.argument;
    Guard(target, call.method, [&] { call.resolved->invoke(*target, argument); });
}

void ReadPersistentCalls(std::vector<PersistentCall>& calls, const Json& json, LoadContext& ctx,
                         int eventArity) {
    if (!json.is_array())
        ctx.Fail(
            "expected a list of calls [ { \"target\": id, \"type\": \"Component\", \"method\": \"Name\" } ]");
    // Sized first: each pending reference writes into its own element later.
    calls.clear();
    // Clearing first gives every element default values; resizing alone would let a call without
    // "arg" keep the argument of an earlier read.
    calls.resize(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        // Puts the call's index on the error path while this pass of the loop lasts, so a failure
        // in the third call is reported under index 2.
        PathScope item(ctx, i);
        const Json& spec = json[i];
        PersistentCall& call = calls[i];
        if (!spec.is_object()) ctx.Fail("expected a call { \"target\", \"type\", \"method\", \"arg\" }");
        // A misspelt key such as "args" fails here instead of silently losing the argument.
        for (auto it = spec.begin(); it != spec.end(); ++it)
            if (it.key() != "target" && it.key() != "type" && it.key() != "method" && it.key() != "arg") {
                PathScope key(ctx, it.key());
                ctx.Fail("unknown key \"" + it.key() + "\" of a call (expected target, type, method, arg)");
            }
        // Has to come before the reads below: spec is const, and operator[] on a const Json object
        // must not be given a missing key.
        for (const char* required : {"target", "type", "method"})
            if (!spec.contains(required)) ctx.Fail(std::string("a call needs \"") + required + "\"");
        {
            PathScope key(ctx, "type");
            FieldTraits<std::string>::Read(call.type, spec["type"], ctx);
        }
        const bool onGameObject = IsGameObjectType(call.type);
        const TypeInfo* type = onGameObject ? &GameObject::StaticType() : TypeRegistry::Find(call.type);
        if (!type) {
            PathScope key(ctx, "type");
            ctx.Fail("unknown type \"" + call.type + "\"");
        }
        {
            PathScope key(ctx, "method");
            FieldTraits<std::string>::Read(call.method, spec["method"], ctx);
            // Resolving now turns a wrong method name into a load error rather than a call that
            // never runs.
            call.resolved = type->FindMethod(call.method);
            if (!call.resolved)
                ctx.Fail("\"" + call.type + "\" has no reflected method \"" + call.method + "\"");
        }
        if (spec.contains("arg")) {
            PathScope key(ctx, "arg");
            call.argument = ReadArgument(spec["arg"], ctx);
        }
        const bool fixed = !std::holds_alternative<std::monostate>(call.argument);
        if (call.resolved->arity == 0 && fixed) {
            PathScope key(ctx, "arg");
            ctx.Fail("\"" + call.method + "\" takes no argument");
        }
        // An argument can come from the event only if the event has exactly one. SetActive without
        // "arg" is accepted on a toggle's one-argument event but fails on an event with none.
        if (call.resolved->arity == 1 && !fixed && eventArity != 1) {
            PathScope key(ctx, "method");
            ctx.Fail("\"" + call.method + "\" takes an argument: give it as \"arg\"");
        }
        PathScope key(ctx, "target");
        // The target may not be built yet, so the assignment can run after this function returns.
        // The lambda holds the address of its call, so the vector must not be resized before
        // references are resolved. It returns false when the named object has no match for the
        // type.
        ctx.Reference(spec["target"], LoadContext::RefKind::Any, "an object with a " + call.type,
                      [&call, type, onGameObject](Object* named) {
                          Object* target = ResolveTarget(named, *type, onGameObject);
                          call.target = target;
                          return target != nullptr;
                      });
    }
}

void WritePersistentCalls(const std::vector<PersistentCall>& calls, Json& out) {
    out = Json::array();
    for (const auto& call : calls) {
        Object* target = call.target.GetObject();
        // For a component, PathOf gives the path of its GameObject; the type written beside it
        // tells which component is meant.
        Json spec = {{"target", target ? Json(PathOf(*target)) : Json(nullptr)},
                     {"type", call.type},
                     {"method", call.method}};
        if (!std::holds_alternative<std::monostate>(call.argument))
            spec["arg"] = WriteArgument(call.argument);
        out.push_back(std::move(spec));
    }
}

void CopyPersistentCalls(std::vector<PersistentCall>& dst, const std::vector<PersistentCall>& src,
                         CloneContext& ctx) {
    // Copies type, method, argument and resolved method as they are; only targets need remapping,
    // and null ones stay null.
    dst = src;
    for (auto& call : dst)
        if (Object* original = call.target.GetObject()) call.target = ctx.Map(original);
}

PersistentCall MakePersistentCall(Object& target, std::string type, std::string method, MethodArg argument) {
    PersistentCall call;
    const bool onGameObject = IsGameObjectType(type);
    const TypeInfo* info = onGameObject ? &GameObject::StaticType() : TypeRegistry::Find(type);
    if (!info) throw std::invalid_argument("unknown type \"" + type + "\" for a persistent call");
    call.resolved = info->FindMethod(method);
    if (!call.resolved)
        throw std::invalid_argument("\"" + type + "\" has no reflected method \"" + method + "\"");
    call.target = ResolveTarget(&target, *info, onGameObject);
    if (!call.target) throw std::invalid_argument("\"" + target.name() + "\" has no " + type);
    // Moved only now because the error messages above still use both strings.
    call.type = std::move(type);
    call.method = std::move(method);
    call.argument = std::move(argument);
    return call;
}

void ReportListenerFailure(const char* what) {
    // A runtime listener is a bare callable, so the frame names no object.
    ReportFault(GuardFrame{nullptr, 0, nullptr}, "a listener", what);
}

}  // namespace engine::detail
