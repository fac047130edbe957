/*
 * Immutable records that carry level progress from the code that raises them to whoever receives
 * them. Each takes its values in the constructor and hands them back through getters, with no
 * checks or calculations of its own, so the sender answers for their consistency. The two load
 * records share a base that holds the common values and writes them to the log summary. Each
 * concrete record has a static Describe, which ToObjectSummaryString detects at compile time and
 * calls to build the log text.
 */
#pragma once
// The level loader's and progression manager's announcements: a load starting, a load completed,
// and a level completed. All members are read-only.
#include <string>

#include "framework/core/object_summary.h"

namespace Tovrin::Karrow::Common::LevelManagement::Events {

// What both announcements of a level load carry: the level index before and after it, whether it
// reloads the same level, and the virtual index (the count of levels played) before and after.
class LevelLoadEvent {
public:
    // The flag and the indices are stored as given: isReload is not derived by comparing the two
    // level indices. Since int and bool convert into each other silently, arguments in the wrong
    // order still compile.
    LevelLoadEvent(int currentLevelIndexBeforeLoad, int currentLevelIndexAfterLoad, bool isReload,
                   int virtualLevelIndexBeforeLoad, int virtualLevelIndexAfterLoad)
        : currentLevelIndexBeforeLoad_(currentLevelIndexBeforeLoad),
          currentLevelIndexAfterLoad_(currentLevelIndexAfterLoad),
          isReload_(isReload),
          virtualLevelIndexBeforeLoad_(virtualLevelIndexBeforeLoad),
          virtualLevelIndexAfterLoad_(virtualLevelIndexAfterLoad) {}

    int CurrentLevelIndexBeforeLoad() const { return currentLevelIndexBeforeLoad_; }
    int CurrentLevelIndexAfterLoad() const { return currentLevelIndexAfterLoad_; }
    bool IsReload() const { return isReload_; }
    int VirtualLevelIndexBeforeLoad() const { return virtualLevelIndexBeforeLoad_; }
    int VirtualLevelIndexAfterLoad() const { return virtualLevelIndexAfterLoad_; }

protected:
    // Returns the same summary so that a derived Describe can chain its own members after the
    // shared ones. The base has no Describe itself, so summarising an object through a plain
    // LevelLoadEvent reference gives an empty text.
    static ObjectSummary& DescribeLoad(const LevelLoadEvent& e, ObjectSummary& s) {
        return s.Add("CurrentLevelIndexBeforeLoad", e.CurrentLevelIndexBeforeLoad())
            .Add("CurrentLevelIndexAfterLoad", e.CurrentLevelIndexAfterLoad())
            .Add("IsReload", e.IsReload())
            .Add("VirtualLevelIndexBeforeLoad", e.VirtualLevelIndexBeforeLoad())
            .Add("VirtualLevelIndexAfterLoad", e.VirtualLevelIndexAfterLoad());
    }

private:
    int currentLevelIndexBeforeLoad_;
    int currentLevelIndexAfterLoad_;
    bool isReload_;
    int virtualLevelIndexBeforeLoad_;
    int virtualLevelIndexAfterLoad_;
};

// Adds no data, only a distinct type. The inherited constructor follows any change to the base's
// parameters, while LevelLoadCompletedEvent has to repeat them by hand.
class LevelLoadStartedEvent : public LevelLoadEvent {
public:
    using LevelLoadEvent::LevelLoadEvent;

    static void Describe(const LevelLoadStartedEvent& e, ObjectSummary& s) { DescribeLoad(e, s); }
};

class LevelLoadCompletedEvent : public LevelLoadEvent {
public:
    LevelLoadCompletedEvent(int currentLevelIndexBeforeLoad, int currentLevelIndexAfterLoad, bool isReload,
                            int virtualLevelIndexBeforeLoad, int virtualLevelIndexAfterLoad,
                            std::string currentLevelNameAfterLoad)
        : LevelLoadEvent(currentLevelIndexBeforeLoad, currentLevelIndexAfterLoad, isReload,
                         virtualLevelIndexBeforeLoad, virtualLevelIndexAfterLoad),
          currentLevelNameAfterLoad_(std::move(currentLevelNameAfterLoad)) {}

    // "Level_{0}" with CurrentLevelIndexAfterLoad.
    const std::string& CurrentLevelNameAfterLoad() const { return currentLevelNameAfterLoad_; }

    // The name goes last, matching the order of declaration: shared members first, then this
    // type's own.
    static void Describe(const LevelLoadCompletedEvent& e, ObjectSummary& s) {
        DescribeLoad(e, s).Add("CurrentLevelNameAfterLoad", e.CurrentLevelNameAfterLoad());
    }

private:
    std::string currentLevelNameAfterLoad_;
};

// Also able to carry a failed attempt, so receivers must check IsSuccess before treating the level
// as won.
class LevelCompletedEvent {
public:
    LevelCompletedEvent(int levelIndex, int virtualLevelIndex, bool isSuccess, int score)
        : levelIndex_(levelIndex),
          virtualLevelIndex_(virtualLevelIndex),
          isSuccess_(isSuccess),
          score_(score) {}

    int LevelIndex() const { return levelIndex_; }
    int VirtualLevelIndex() const { return virtualLevelIndex_; }
    bool IsSuccess() const { return isSuccess_; }
    int Score() const { return score_; }

    // A new member needs a line here too, or it will be missing from the log.
    static void Describe(const LevelCompletedEvent& e, ObjectSummary& s) {
        s.Add("LevelIndex", e.LevelIndex())
            .Add("VirtualLevelIndex", e.VirtualLevelIndex())
            .Add("IsSuccess", e.IsSuccess())
            .Add("Score", e.Score());
    }

private:
    int levelIndex_;
    int virtualLevelIndex_;
    bool isSuccess_;
    int score_;
};

}  // namespace Tovrin::Karrow::Common::LevelManagement::Events
