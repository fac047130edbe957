#pragma once
// Registers the developer tools' component types with the type registry.
namespace Tovrin::DevTools {

void RegisterDevToolsTypes();

}  // namespace Tovrin::DevTools
