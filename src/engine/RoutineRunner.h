#pragma once
// RoutineRunner: the engine's started routines, resumed on frames, fixed steps and elapsed time.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;

// One started routine: its stack of coroutine frames (outermost first) and what it waits for.
struct RoutineTask {
    enum class WaitKind { None, Time, Frame, FixedStep, Predicate };
    RoutineRunner* runner = nullptr;
    Component* owner = nullptr;
    std::uint64_t id = 0;
    std::vector<Routine::Handle> stack;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    std::uint64_t suspendedFrame = 0;
    std::uint64_t suspendedFixedStep = 0;
    std::function<bool()> predicate;
    std::exception_ptr error;  // thrown out of the routine; rethrown to whoever resumed it
    bool done = false;
    bool stopRequested = false;
    bool running = false;  // on the call stack right now: stopping waits for its next suspension
};

class RoutineRunner {
public:
    RoutineRunner(std::function<double()> clock, std::function<std::uint64_t()> frame);
    ~RoutineRunner();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes routines waiting on a frame, a time or a predicate.
    void ResumeFrameWaits();
    // Resumes routines waiting on a fixed step.
    void ResumeFixedStepWaits();
    int Count() const;
    void Clear();

    double Now() const { return _clock(); }
    std::uint64_t Frame() const { return _frame(); }
    std::uint64_t FixedStep() const { return _fixedStep; }

private:
    void Resume(RoutineTask& task);
    void Discard(RoutineTask& task);
    void Compact();
    std::function<double()> _clock;
    std::function<std::uint64_t()> _frame;
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    std::uint64_t _nextId = 0;
    std::uint64_t _fixedStep = 0;
    int _depth = 0;  // resumption nesting; compaction waits until it is 0
};

}  // namespace engine
