#pragma once
// Registers the snapshot tween component types so game data can name them.
namespace Tovrin::Karrow::Common::Snapshotting {
void RegisterSnapshottingTypes();
}
