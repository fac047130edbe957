/*
 * Prepares, once for each singleton module type, the type name and the two exception texts that
 * contain it.
 */
#include "framework/core/singleton_module.h"

namespace Tovrin::Karrow::Common::detail {

// The messages read the member because the parameter is already moved from, so formattedTypeName
// must stay declared first.
SingletonModuleNames::SingletonModuleNames(std::string name)
    : formattedTypeName(std::move(name)),
      noInstanceMessage("No instances of " + formattedTypeName +
                        " is registered! Make sure you have an instance registered on the ModuleRegistry."),
      multipleInstanceMessage("An instance of " + formattedTypeName +
                              " was already registered! Make sure you have only one of it registered on the "
                              "ModuleRegistry.") {}

}  // namespace Tovrin::Karrow::Common::detail
