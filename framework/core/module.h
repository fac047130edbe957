#pragma once
// Modules: designer-edited data assets that hold the framework's configuration and long-lived
// services. The ModuleRegistry lists them; the bootstrap initialises each in two passes, in list
// order: Init may use the module itself and those listed before it, InitSecondPass any listed one.
#include "platform/data/asset.h"
#include "platform/reflect/type_info.h"

namespace Tovrin::Karrow::Common {

class Module : public engine::Asset {
    CLOCKRUN_OBJECT(Module, engine::Asset)
public:
    // First pass; singleton modules register themselves here before their Init.
    virtual void Bootstrap() { Init(); }
    // Second pass, after every module's first pass.
    virtual void BootstrapSecondPass() { InitSecondPass(); }

protected:
    Module() = default;
    virtual void Init() {}
    virtual void InitSecondPass() {}
};

}  // namespace Tovrin::Karrow::Common
