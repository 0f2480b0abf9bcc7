/*
 * Simulates loading and showing adverts as a small state machine guarded by one mutex. Load starts
 * a timer in the slot of its kind, Tick runs it down to Ready or to a failure, Show spends the
 * ready advert and starts the countdown, and CloseAd ends the showing. Listener callbacks are
 * queued while the mutex is held, and one worker thread runs them in order. The screen is instead
 * called directly on the thread that called Tick, Show or CloseAd, once the mutex is released.
 */
#include "engine/services/LocalAdNetwork.h"

#include <cmath>

namespace engine {

LocalAdNetwork::LocalAdNetwork(AdScreen* screen) : _screen(screen), _worker([this] { Work(); }) {}

LocalAdNetwork::~LocalAdNetwork() { Shutdown(); }

void LocalAdNetwork::Shutdown() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    // Flush must wake too: the calls it waits for were just dropped and will not be delivered.
    _idle.notify_all();
    // A thread cannot join itself, so a Shutdown made from a listener leaves the join to a later
    // call. After a join the thread is no longer joinable, which lets the destructor repeat an
    // explicit Shutdown.
    if (_worker.joinable() && _worker.get_id() != std::this_thread::get_id()) _worker.join();
}

void LocalAdNetwork::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) return;
        auto call = std::move(_queue.front());
        _queue.pop_front();
        // Covers the time when a call has left the queue but has not returned; without it Flush
        // could return in the middle of the last callback.
        _busy = true;
        // Unlocked while calling out, so a listener may ask the network anything.
        lock.unlock();
        call();
        lock.lock();
        _busy = false;
        if (_queue.empty()) _idle.notify_all();
    }
}

// Takes no lock itself, because _mutex is not recursive and its callers already hold it. Calls
// posted after Shutdown are dropped.
void LocalAdNetwork::Post(std::function<void()> call) {
    if (_stopping) return;
    _queue.push_back(std::move(call));
    _wake.notify_one();
}

// Must not be called from a callback: _busy stays true until that callback returns, so the wait
// would not end.
void LocalAdNetwork::Flush() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _stopping || (_queue.empty() && !_busy); });
}

void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
    std::lock_guard lock(_mutex);
    _initialized = true;
    if (onComplete) Post(std::move(onComplete));
}

void LocalAdNetwork::SetListener(AdKind kind, AdListener listener) {
    std::lock_guard lock(_mutex);
    SlotOf(kind).listener = std::move(listener);
}

// Restarts the timer whatever state the slot is in, so an advert that was ready is given up, also
// when the new load fails here.
void LocalAdNetwork::Load(AdKind kind, const std::string& unitId) {
    std::lock_guard lock(_mutex);
    Slot& slot = SlotOf(kind);
    auto fail = [&](std::string error) {
        slot.state = State::None;
        // The callback and text are captured by value, since the call runs after this function has
        // returned. A later SetListener does not change calls already queued.
        if (auto callback = slot.listener.onFailedToLoad) Post([callback, error] { callback(error); });
    };
    if (!_initialized) return fail("Ads are not initialized.");
    if (unitId.empty()) return fail("Invalid ad unit id: empty.");
    slot.state = State::Loading;
    slot.unitId = unitId;
    slot.loadLeft = kLoadSeconds;
}

// Also false while an advert of either kind shows, since Show would refuse then.
bool LocalAdNetwork::IsReady(AdKind kind) const {
    std::lock_guard lock(_mutex);
    return SlotOf(kind).state == State::Ready && !_showing;
}

bool LocalAdNetwork::IsShowing() const {
    std::lock_guard lock(_mutex);
    return _showing;
}

void LocalAdNetwork::Destroy(AdKind kind) {
    std::lock_guard lock(_mutex);
    // Cancels a pending load silently, as Tick skips slots that are not Loading. An advert on show
    // goes on: Show has already emptied its slot.
    SlotOf(kind).state = State::None;
}

void LocalAdNetwork::Tick(double seconds) {
    // What the screen should show is noted under the lock and applied after it, so the screen may
    // call CloseAd, which locks again. -1 means there is nothing to update.
    int secondsLeft = -1;
    bool finished = false;
    {
        std::lock_guard lock(_mutex);
        for (Slot* slot : {&_rewarded, &_interstitial}) {
            if (slot->state != State::Loading) continue;
            slot->loadLeft -= seconds;
            if (slot->loadLeft > 1e-9) continue;  // frames of 1/60 s do not sum to 0.5 exactly
            // Checked when the load ends, not when it starts, so a switch set during the half
            // second still counts. Offline wins when both are set.
            if (_offline || _noFill) {
                slot->state = State::None;
                const std::string error = _offline ? "Network error: the device is offline." : "No fill.";
                if (auto callback = slot->listener.onFailedToLoad)
                    Post([callback, error] { callback(error); });
                continue;
            }
            slot->state = State::Ready;
            ++slot->serial;
            const std::string info =
                "LocalAdNetwork unit " + slot->unitId + ", advert " + std::to_string(slot->serial);
            if (auto callback = slot->listener.onLoaded) Post([callback, info] { callback(info); });
        }
        if (_showing && !_countdownDone) {
            _countdownLeft -= seconds;
            if (_countdownLeft <= 1e-9) {
                _countdownDone = true;
                finished = true;
                // The reward is queued when the countdown ends, so it reaches the listener before
                // onClosed. _countdownDone keeps later ticks from paying again.
                if (_showingKind == AdKind::Rewarded)
                    if (auto callback = _rewarded.listener.onRewardEarned)
                        Post([callback] { callback(AdRewardInfo{1, "Reward"}); });
            } else {
                // Rounds up, so 4.98 s left shows 5 and 0.3 s shows 1. The tolerance makes
                // 4.0000000001 show 4 instead of 5.
                secondsLeft = static_cast<int>(std::ceil(_countdownLeft - 1e-9));
            }
        }
    }
    if (!_screen) return;
    if (finished)
        _screen->SetFinished();
    else if (secondsLeft >= 0)
        _screen->SetSecondsLeft(secondsLeft);
}

void LocalAdNetwork::Show(AdKind kind) {
    int seconds = 0;
    {
        std::lock_guard lock(_mutex);
        Slot& slot = SlotOf(kind);
        std::string error;
        if (_showing)
            error = "Another ad is already showing.";
        else if (slot.state != State::Ready)
            error = "The ad is not ready.";
        else if (_failToShow)
            error = "The ad failed to show.";
        if (!error.empty()) {
            // A failed showing uses the advert up, as a real network's would.
            if (!_showing) slot.state = State::None;
            if (auto callback = slot.listener.onFailedToShow) Post([callback, error] { callback(error); });
            return;
        }
        slot.state = State::None;
        _showing = true;
        _showingKind = kind;
        _countdownLeft = _countdownSeconds;
        // A countdown of zero is over at once. Tick then skips it, so the reward has to be posted
        // below.
        _countdownDone = _countdownSeconds <= 0;
        seconds = _countdownSeconds;
        if (auto callback = slot.listener.onOpened) Post(callback);
        if (_countdownDone && kind == AdKind::Rewarded)
            if (auto callback = slot.listener.onRewardEarned)
                Post([callback] { callback(AdRewardInfo{1, "Reward"}); });
    }
    if (_screen) {
        _screen->Open(kind, seconds, [this] { CloseAd(); });
        if (seconds <= 0) _screen->SetFinished();
    }
}

void LocalAdNetwork::CloseAd() {
    {
        std::lock_guard lock(_mutex);
        // A second close finds nothing showing, so onClosed is posted once for each showing.
        if (!_showing) return;
        _showing = false;
        if (auto callback = SlotOf(_showingKind).listener.onClosed) Post(callback);
    }
    if (_screen) _screen->Close();
}

void LocalAdNetwork::SetNoFill(bool on) {
    std::lock_guard lock(_mutex);
    _noFill = on;
}

void LocalAdNetwork::SetFailToShow(bool on) {
    std::lock_guard lock(_mutex);
    _failToShow = on;
}

void LocalAdNetwork::SetOffline(bool on) {
    std::lock_guard lock(_mutex);
    _offline = on;
}

// Takes effect at the next Show; a countdown already running keeps its length.
void LocalAdNetwork::SetCountdownSeconds(int seconds) {
    std::lock_guard lock(_mutex);
    _countdownSeconds = seconds;
}

}  // namespace engine
