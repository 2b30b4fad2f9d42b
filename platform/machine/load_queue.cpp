// One loader thread, started when a load is queued and ended once the queue
// runs dry, so that no thread outlives the loads it served.
#include "platform/machine/load_queue.hpp"

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace load_queue {

namespace {

struct Queue {
    std::mutex lock;
    std::condition_variable workDone;
    std::deque<Load> waiting;  // work not started
    std::deque<Load> done;     // work done, finish not run
    int working = 0;           // work running now
    bool threadRunning = false;
    bool held = false;
    std::condition_variable released;
    SDL_Thread* thread = nullptr;  // an SDL thread frees SDL's per-thread error text when it ends
    std::atomic<int> pending{0};
};

// Never destroyed: loads may still be queued while the program exits.
Queue& queue() {
    static auto* q = new Queue;
    return *q;
}

int serve(void*) {
    Queue& q = queue();
    std::unique_lock<std::mutex> hold(q.lock);
    while (!q.waiting.empty()) {
        q.released.wait(hold, [&] { return !q.held; });
        Load load = std::move(q.waiting.front());
        q.waiting.pop_front();
        ++q.working;
        hold.unlock();
        if (load.work) load.work();
        hold.lock();
        --q.working;
        q.done.push_back(std::move(load));
        q.workDone.notify_all();
    }
    q.threadRunning = false;
    q.workDone.notify_all();
    return 0;
}

void join(Queue& q) {
    if (q.thread == nullptr) return;
    SDL_WaitThread(q.thread, nullptr);
    q.thread = nullptr;
}

}  // namespace

void submit(Load load) {
    Queue& q = queue();
    q.pending.fetch_add(1);
    std::lock_guard<std::mutex> hold(q.lock);
    q.waiting.push_back(std::move(load));
    if (q.threadRunning) return;
    join(q);  // the last one has ended or is about to
    q.thread = SDL_CreateThread(serve, "loader", nullptr);
    if (q.thread != nullptr) {
        q.threadRunning = true;
        return;
    }
    // No thread to be had: the work is done here, and finished as usual.
    Load now = std::move(q.waiting.back());
    q.waiting.pop_back();
    if (now.work) now.work();
    q.done.push_back(std::move(now));
}

int pending() { return queue().pending.load(); }

void finishDone(bool wait) {
    Queue& q = queue();
    std::unique_lock<std::mutex> hold(q.lock);
    if (wait) q.workDone.wait(hold, [&] { return q.waiting.empty() && q.working == 0; });
    if (!q.threadRunning) join(q);
    // Most passes have nothing to finish; an empty deque still allocates, so
    // none is made for them.
    if (q.done.empty()) return;
    std::deque<Load> ready;
    ready.swap(q.done);
    hold.unlock();
    // Outside the lock: a finish may queue a new load.
    for (Load& load : ready) {
        if (load.finish) load.finish();
        q.pending.fetch_sub(1);
    }
}

void holdWork(bool hold) {
    Queue& q = queue();
    {
        std::lock_guard<std::mutex> guard(q.lock);
        q.held = hold;
    }
    q.released.notify_all();
}

void finishAll() {
    while (pending() > 0) finishDone(true);
    Queue& q = queue();
    std::unique_lock<std::mutex> hold(q.lock);
    q.workDone.wait(hold, [&] { return !q.threadRunning; });
    join(q);
}

}  // namespace load_queue
