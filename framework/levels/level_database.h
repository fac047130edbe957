#pragma once
// Level databases: the singleton module that holds a game's levels as one ordered array. A record's
// position in it is the level index used everywhere in level management. The loader brings every
// index into range before it reads a record; an index outside the records is a programming error,
// thrown as KarrowCommonException rather than read past the array.
#include <string>
#include <vector>

#include "framework/core/exceptions.h"
#include "framework/core/singleton_module.h"
#include "framework/core/type_name.h"
#include "framework/levels/level.h"
#include "framework/levels/level_service_locator.h"
#include "platform/core/log.h"

namespace Tovrin::Karrow::Common::LevelManagement {

class ILevelDatabase {
public:
    virtual ~ILevelDatabase() = default;
    virtual int LevelCount() const = 0;
    virtual ILevel& operator[](int index) = 0;
};

// TDatabase is the concrete database itself, TLevel its record type.
template <typename TDatabase, typename TLevel>
class LevelDatabase : public SingletonModule<TDatabase>, public ILevelDatabase {
    CLOCKRUN_OBJECT_INLINE(LevelDatabase, SingletonModule<TDatabase>)
public:
    static const std::string& FormattedDatabaseTypeName() { return Statics().formattedDatabaseTypeName; }
    static const std::string& FormattedBaseLogPrefix() { return Statics().formattedBaseLogPrefix; }

    int LevelCount() const override { return static_cast<int>(Levels().size()); }
    ILevel& operator[](int index) override { return GetLevelWithIndex(index); }
    virtual std::vector<TLevel>& Levels() = 0;
    virtual const std::vector<TLevel>& Levels() const = 0;

    // The concrete record, for the loader.
    TLevel& GetLevelWithIndex(int currentLevelIndex) {
        if (currentLevelIndex < 0 || currentLevelIndex >= LevelCount())
            throw KarrowCommonException(FormattedBaseLogPrefix() + ": Level index " +
                                        std::to_string(currentLevelIndex) + " is outside the " +
                                        std::to_string(LevelCount()) + " levels of the database.");
        return Levels()[currentLevelIndex];
    }

protected:
    virtual void SetLevels(std::vector<TLevel> levels) = 0;

    void Init() override {
        Module::Init();
        if (LevelCount() > 0) return;
        engine::Log::Error(FormattedBaseLogPrefix() + ": Level count is " + std::to_string(LevelCount()) +
                           ". Did you forget to register your levels on the level database?");
    }

    // In the second pass, so the database may stand anywhere in the module registry.
    void InitSecondPass() override {
        Module::InitSecondPass();
        LevelServiceLocator::Instance().RegisterActiveDatabase(*this);
    }

private:
    struct State {
        std::string formattedDatabaseTypeName = Utils::GetFormattedName<TDatabase>();
        std::string formattedBaseLogPrefix = formattedDatabaseTypeName + " (base)";
    };
    static const State& Statics() {
        static const State state;
        return state;
    }
};

}  // namespace Tovrin::Karrow::Common::LevelManagement
