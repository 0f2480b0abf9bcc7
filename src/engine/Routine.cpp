/*
 * Moves control between nested coroutine frames and records what a suspended one waits for.
 * Awaiting another routine pushes its frame on the task's stack and jumps into it; finishing pops
 * and destroys that frame and jumps back to the parent. The time, frame, fixed-step and predicate
 * awaiters just fill in the RoutineTask, which RoutineRunner later reads to decide when to resume.
 */
#include "engine/Routine.h"

#include "engine/RoutineRunner.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    // A routine never started (or never awaited) still owns its frame.
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& promise = finished.promise();
    // The promise lives inside the frame, so what is needed later is copied out before
    // finished.destroy() frees it.
    RoutineTask* task = promise.task;
    Handle parent = promise.parent;
    std::exception_ptr error = promise.error;
    if (task && !task->stack.empty() && task->stack.back() == finished) task->stack.pop_back();
    finished.destroy();
    if (!task) return std::noop_coroutine();
    // An error ends the whole task: the parent is not resumed and cannot catch it around its
    // co_await. RoutineRunner::Resume rethrows it instead.
    if (error) {
        task->error = error;
        task->done = true;
        return std::noop_coroutine();
    }
    // After a stop request the parent stays suspended, and control falls back to
    // RoutineRunner::Resume, which discards the remaining frames.
    if (parent && !task->stopRequested) return parent;
    if (!parent) task->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    child.promise().parent = parent;
    if (task) {
        task->stack.push_back(child);
        task->wait = RoutineTask::WaitKind::None;
    }
    return child;
}

void Routine::Awaiter::await_resume() {}

void Wait::await_suspend(Routine::Handle h) const {
    RoutineTask* task = h.promise().task;
    task->wait = RoutineTask::WaitKind::Time;
    task->resumeAt = task->runner->Now() + seconds;
    task->suspendedFrame = task->runner->Frame();
}

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineTask* task = h.promise().task;
    task->wait = RoutineTask::WaitKind::Frame;
    task->suspendedFrame = task->runner->Frame();
}

void NextFixedStep::await_suspend(Routine::Handle h) const {
    RoutineTask* task = h.promise().task;
    task->wait = RoutineTask::WaitKind::FixedStep;
    task->suspendedFixedStep = task->runner->FixedStep();
}

void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    task->wait = RoutineTask::WaitKind::Predicate;
    task->predicate = std::move(predicate);
    task->suspendedFrame = task->runner->Frame();
}

}  // namespace engine
