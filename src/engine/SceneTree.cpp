/*
 * Runs the frame loop of the node tree. A step emits process_frame, fires due timers, processes
 * nodes from parent to child, flushes deferred work and last closes the input frame. Callbacks may
 * free or move nodes at almost any point, so the walks work on snapshots that pair each raw
 * pointer with a weak life token and test the token before using the pointer.
 */
#include "engine/SceneTree.h"

#include <algorithm>

#include <spdlog/spdlog.h>

namespace eng {

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    if (root_) {
        // Members are destroyed in reverse order of declaration, which would take the groups and
        // queues before root_. The tree is therefore taken down here, while they still exist.
        root_->end_ties();
        root_->propagate_exit();
        root_.reset();
    }
}

Node* SceneTree::change_scene(std::unique_ptr<Node> scene) {
    // The old scene is only queued, so it and the new one are both in the tree until the next
    // flush. A null scene just leaves no current one.
    if (current_) current_->queue_free();
    current_ = scene ? root_->add_child(std::move(scene)) : nullptr;
    return current_;
}

std::shared_ptr<SceneTimer> SceneTree::create_timer(double seconds, bool ignore_time_scale) {
    auto t = std::make_shared<SceneTimer>();
    t->time_left = seconds;
    t->ignore_time_scale = ignore_time_scale;
    timers_.push_back(t);
    return t;
}

Signal<>::Awaiter SceneTree::wait(double seconds) {
    // The awaiter keeps only a weak hold on the signal, so the timer lives in
    // timers_ until it fires.
    return create_timer(seconds)->timeout.operator co_await();
}

void SceneTree::step(double dt) {
    ++frame_;
    double scaled = dt * time_scale;
    time_ += scaled;
    process_frame.emit();

    // Timers made during this step wait for the next one.
    std::vector<std::shared_ptr<SceneTimer>> due;
    // The list is moved out first, so a timeout handler that makes a timer adds to timers_ and not
    // to the list being walked.
    std::vector<std::shared_ptr<SceneTimer>> now = std::move(timers_);
    timers_.clear();
    for (auto& t : now) {
        t->time_left -= t->ignore_time_scale ? dt : scaled;
        // The margin absorbs rounding: ten steps of 0.1 taken from 1.0 leave about 1.4e-16, not 0.
        if (t->time_left <= 1e-9) due.push_back(t);
        else timers_.push_back(t);
    }
    // The most overdue fires first: after a step of 0.5, timers of 0.4 and 0.1 stand at -0.1 and
    // -0.4, so the second goes first. Ties keep creation order.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a->time_left < b->time_left; });
    for (auto& t : due) t->timeout.emit();

    process_node(root_.get(), scaled);
    flush();
    input_map_.end_frame();
}

void SceneTree::flush() {
    // Deferred calls may defer or delete more, which the next round picks up. The limit of eight
    // stops work that keeps requeueing itself from hanging the frame; what is left waits for the
    // next flush.
    for (int round = 0; round < 8 && (!deferred_.empty() || !delete_queue_.empty()); ++round) {
        auto calls = std::move(deferred_);
        deferred_.clear();
        for (auto& fn : calls) fn();
        auto queue = std::move(delete_queue_);
        auto lives = std::move(delete_lives_);
        delete_queue_.clear();
        delete_lives_.clear();
        for (size_t i = 0; i < queue.size(); ++i) {
            if (lives[i].expired()) continue;  // already went with its parent
            Node* n = queue[i];
            if (n == current_) current_ = nullptr;
            n->free();
        }
    }
    for (auto& fn : frame_end_) fn();
}

void SceneTree::process_node(Node* n, double dt) {
    if (n->process_ && !n->queued_) {
        std::weak_ptr<void> life = n->life();
        n->_process(dt);
        // The node was freed by its own _process, so its children must not be read.
        if (life.expired()) return;
    }
    if (n->children_.empty()) return;
    // Children may be added or removed while we walk: walk a snapshot of lives. The
    // snapshots are kept one per depth and reused, since this runs for every node of
    // every frame.
    if (walk_.size() <= walk_depth_) walk_.emplace_back();
    const size_t d = walk_depth_++;
    struct Up {
        size_t& depth;
        ~Up() { --depth; }
    } up{walk_depth_};  // a throw from a _process leaves the depth right
    // A throw can skip the clearing at the end, so old entries may still be here.
    walk_[d].clear();
    for (auto& c : n->children_) walk_[d].emplace_back(c.get(), c->life());
    for (size_t i = 0; i < walk_[d].size(); ++i) {
        Node* c = walk_[d][i].first;
        // An earlier sibling may have freed this child or taken it out of the tree.
        if (!walk_[d][i].second.expired() && c->tree_ == this) process_node(c, dt);
    }
    walk_[d].clear();
}

void SceneTree::input(InputEvent ev) {
    // The input map gets every event, also one the GUI then consumes.
    input_map_.feed(ev);
    if (gui_input && gui_input(ev)) return;
    input_node(root_.get(), ev);
}

void SceneTree::input_node(Node* n, InputEvent& ev) {
    std::vector<std::pair<Node*, std::weak_ptr<void>>> kids;
    for (auto& c : n->children_) kids.emplace_back(c.get(), c->life());
    for (auto it = kids.rbegin(); it != kids.rend() && !ev.handled; ++it)
        if (!it->second.expired()) input_node(it->first, ev);
    if (!ev.handled && n->input_ && n->tree_ == this) n->_input(ev);
}

std::vector<Node*> SceneTree::nodes_in_group(const std::string& g) const {
    auto it = groups_.find(g);
    return it == groups_.end() ? std::vector<Node*>{} : it->second;
}

Node* SceneTree::first_in_group(const std::string& g) const {
    auto it = groups_.find(g);
    return it == groups_.end() || it->second.empty() ? nullptr : it->second.front();
}

void SceneTree::call_group(const std::string& g, const std::string& method, const Array& args) {
    // A called method may free other members, hence the life tokens.
    std::vector<std::pair<Node*, std::weak_ptr<void>>> members;
    for (Node* n : nodes_in_group(g)) members.emplace_back(n, n->life());
    for (auto& [n, l] : members)
        if (!l.expired() && n->has_method(method)) n->call(method, args);
}

void SceneTree::join_group(Node* n, const std::string& g) {
    auto& v = groups_[g];
    if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
}

void SceneTree::leave_group(Node* n, const std::string& g) {
    auto it = groups_.find(g);
    if (it == groups_.end()) return;
    std::erase(it->second, n);
    if (it->second.empty()) groups_.erase(it);
}

void SceneTree::queue_delete(Node* n) {
    delete_queue_.push_back(n);
    // Must stay index for index with delete_queue_, as flush reads the two together.
    delete_lives_.push_back(n->life());
}

}  // namespace eng
