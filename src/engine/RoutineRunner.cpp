/*
 * Owns the started routines and drives each from one suspension to the next. Start runs a routine
 * at once up to its first wait; after that the frame pass and the fixed-step pass pick the tasks
 * whose wait is over and hand them to Resume. Ended tasks are first marked done and their frames
 * destroyed, and Compact erases them once no pass or resumption is on the stack. A task that is
 * running cannot have its frames destroyed, so stopping it sets a flag that Resume acts on.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>

#include "engine/Component.h"

namespace engine {

namespace {
// Holds off compaction while a pass or a resumption is on the stack, so indexes stay valid.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};
}  // namespace

RoutineRunner::RoutineRunner(std::function<double()> clock, std::function<std::uint64_t()> frame)
    : _clock(std::move(clock)), _frame(std::move(frame)) {}

RoutineRunner::~RoutineRunner() { Clear(); }

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto task = std::make_unique<RoutineTask>();
    task->runner = this;
    task->owner = owner;
    task->id = ++_nextId;
    task->stack.push_back(handle);
    handle.promise().task = task.get();
    if (owner) ++owner->_routines;
    // The task is heap allocated, so this reference survives growth of _tasks when the routine
    // starts others.
    RoutineTask& ref = *task;
    _tasks.push_back(std::move(task));
    // Copied before Resume, which may finish the task and erase it.
    const RoutineHandle result{ref.id};
    Resume(ref);
    return result;
}

// Runs the innermost frame until the routine suspends, ends or throws. The task may be gone on
// return when _depth is 0, so callers must not touch it then.
void RoutineRunner::Resume(RoutineTask& task) {
    if (task.done || task.stack.empty()) return;
    task.wait = RoutineTask::WaitKind::None;
    task.running = true;
    {
        DepthGuard guard(_depth);
        task.stack.back().resume();
    }
    task.running = false;
    if (task.error) {
        // Taken out of the task first, because Compact may free the task before the rethrow.
        auto error = std::exchange(task.error, nullptr);
        Discard(task);
        if (_depth == 0) Compact();
        std::rethrow_exception(error);
    }
    if (task.done || task.stopRequested) Discard(task);
    if (_depth == 0) Compact();
}

void RoutineRunner::Discard(RoutineTask& task) {
    // Innermost first: an outer frame's locals may be referenced by the inner one.
    while (!task.stack.empty()) {
        Routine::Handle h = task.stack.back();
        task.stack.pop_back();
        h.destroy();
    }
    if (task.owner) {
        // Keeps the count that StopAllOf uses for its early exit; clearing owner makes sure it
        // drops once per task.
        --task.owner->_routines;
        task.owner = nullptr;
    }
    task.predicate = nullptr;
    task.done = true;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (!handle.IsValid()) return;
    for (auto& task : _tasks) {
        if (task->id != handle.id || task->done) continue;
        // Destroying a frame that is executing is undefined, so a routine stopping itself runs on
        // to its next suspension.
        if (task->running)
            task->stopRequested = true;
        else
            Discard(*task);
        break;
    }
    if (_depth == 0) Compact();
}

void RoutineRunner::StopAllOf(const Component* owner) {
    if (!owner || owner->_routines == 0) return;
    for (auto& task : _tasks) {
        if (task->owner != owner || task->done) continue;
        if (task->running)
            task->stopRequested = true;
        else
            Discard(*task);
    }
    if (_depth == 0) Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    // A stop request already counts as not running, although the frames may still exist.
    for (const auto& task : _tasks)
        if (task->id == handle.id) return !task->done && !task->stopRequested;
    return false;
}

void RoutineRunner::ResumeFrameWaits() {
    const std::uint64_t frame = Frame();
    const double now = Now();
    {
        // Indexes stay valid: tasks are only appended or tombstoned while resuming.
        DepthGuard guard(_depth);
        for (std::size_t i = 0; i < _tasks.size(); ++i) {
            RoutineTask& task = *_tasks[i];
            // The frame test skips tasks that suspended during this frame, including ones started
            // by this very pass, so a NextFrame loop advances once per frame.
            if (task.done || task.running || task.suspendedFrame >= frame) continue;
            bool ready = false;
            switch (task.wait) {
                case RoutineTask::WaitKind::Frame:
                    ready = true;
                    break;
                // Clock sums of 1/60 drift in the last bits; a wait of 1 s must still end on frame 60.
                case RoutineTask::WaitKind::Time:
                    ready = now + 1e-9 >= task.resumeAt;
                    break;
                case RoutineTask::WaitKind::Predicate:
                    ready = !task.predicate || task.predicate();
                    break;
                default:
                    break;
            }
            if (ready && !task.done) Resume(task);
        }
    }
    if (_depth == 0) Compact();
}

void RoutineRunner::ResumeFixedStepWaits() {
    // Counted up before the scan: a routine that suspended at step 5 resumes when the counter
    // reaches 6, and one that waits again during this pass records 6 and is left for step 7.
    ++_fixedStep;
    {
        DepthGuard guard(_depth);
        for (std::size_t i = 0; i < _tasks.size(); ++i) {
            RoutineTask& task = *_tasks[i];
            if (task.done || task.running || task.wait != RoutineTask::WaitKind::FixedStep) continue;
            if (task.suspendedFixedStep >= _fixedStep) continue;
            Resume(task);
        }
    }
    if (_depth == 0) Compact();
}

int RoutineRunner::Count() const {
    int count = 0;
    for (const auto& task : _tasks)
        if (!task->done) ++count;
    return count;
}

void RoutineRunner::Clear() {
    for (auto& task : _tasks)
        if (!task->done) Discard(*task);
    _tasks.clear();
}

void RoutineRunner::Compact() {
    std::erase_if(_tasks, [](const std::unique_ptr<RoutineTask>& t) { return t->done; });
}

}  // namespace engine
