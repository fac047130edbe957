#pragma once
// The framework's fixed texts: the maker's name that starts every authoring menu path, the
// framework's name, closing sentences for internal errors and the persisted settings keys.
namespace Tovrin::Karrow::Common::Core {

struct Constants {
    static constexpr const char* Tovrin = "Tovrin";
    static constexpr const char* FrameworkName = "Tovrin.Karrow.Common";

    struct Errors {
        static constexpr const char* PleaseReport = "Please report it as soon as possible.";
        static constexpr const char* InternalFramework =
            "This is an internal error in the Tovrin.Karrow.Common framework. Please report it as soon as "
            "possible.";
    };

    struct PlayerPrefsKeys {
        static constexpr const char* PrefsKeyPrefix = "Tovrin.Karrow.Common__";
        static constexpr const char* LastSuccessfulLevelIndex =
            "Tovrin.Karrow.Common__LastSuccessfulLevelIndex";
        static constexpr const char* DidCompleteAtLeastOnce = "Tovrin.Karrow.Common__DidCompleteAtLeastOnce";
        static constexpr const char* LastSuccessfulVirtualLevelIndex =
            "Tovrin.Karrow.Common__LastSuccessfulVirtualLevelIndex";
    };
};

}  // namespace Tovrin::Karrow::Common::Core
