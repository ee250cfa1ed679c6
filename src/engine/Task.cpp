/*
 * Ends tasks whose nodes are gone: resume either continues a live frame or has it destroyed, and
 * cancellation climbs from a frame to those awaiting it.
 */
#include "engine/Task.h"

namespace eng {

void PromiseBase::cancel() {
    // Read before the destroy, which frees this promise too.
    PromiseBase* up = parent;
    if (owner) {
        owner->drop();
        owner = nullptr;
    }
    parent = nullptr;
    continuation = {};
    std::coroutine_handle<> h = self;
    h.destroy();  // the awaiters in the frame unregister themselves
    if (up) up->request_cancel();
}

void PromiseBase::request_cancel() {
    if (running) {
        cancelled = true;
        return;
    }
    cancel();
}

void Resumer::resume() const {
    if (!handle) return;
    if (promise && !promise->alive()) {
        promise->request_cancel();
        return;
    }
    if (promise) promise->running = true;
    handle.resume();
}

}  // namespace eng
