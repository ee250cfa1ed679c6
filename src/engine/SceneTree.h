// SceneTree: the root of the running scene tree. It steps time (timers, node
// processing, deferred calls, frees, then the end-of-frame hooks such as
// layout), keeps the groups, and swaps the current scene. Tests drive it with
// step(seconds) and never sleep.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Signal.h"

namespace eng {

// A one-shot timer made by SceneTree::create_timer.
struct SceneTimer {
    double time_left = 0;
    bool ignore_time_scale = false;
    Signal<> timeout;
};

class SceneTree {
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node* root() const { return root_.get(); }
    Node* current_scene() const { return current_; }
    // Frees the current scene at the end of the frame and puts `scene` in its place.
    Node* change_scene(std::unique_ptr<Node> scene);

    // Advances time by dt seconds (scaled by time_scale for timers and processing).
    void step(double dt);
    // Feeds one input event: the GUI layer first, then nodes' input hooks, last child first.
    void input(InputEvent ev);
    uint64_t frame() const { return frame_; }
    double time() const { return time_; }
    double time_scale = 1.0;

    std::shared_ptr<SceneTimer> create_timer(double seconds, bool ignore_time_scale = false);
    // co_await tree.wait(s): resumes after s seconds of stepped time, and never
    // within the same frame, even for 0.
    Signal<>::Awaiter wait(double seconds);
    // co_await tree.next_frame()
    Signal<>::Awaiter next_frame() { return process_frame.operator co_await(); }

    // Groups, in the order members joined.
    std::vector<Node*> nodes_in_group(const std::string& g) const;
    Node* first_in_group(const std::string& g) const;
    // Calls a named method on every member that has it; others are skipped.
    void call_group(const std::string& g, const std::string& method, const Array& args = {});
    template <class T, class F>
    void for_group(const std::string& g, F&& f) {
        for (Node* n : nodes_in_group(g))
            if (auto* t = dynamic_cast<T*>(n)) f(*t);
    }

    void call_deferred(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
    // Runs once at the end of every step (layout passes register here).
    void add_frame_end_hook(std::function<void()> fn) { frame_end_.push_back(std::move(fn)); }
    // Flushes deferred calls, frees and end-of-frame hooks without advancing time.
    void flush();

    InputMap& input_map() { return input_map_; }
    // The GUI layer's input entry; returns true when it consumed the event.
    std::function<bool(InputEvent&)> gui_input;

    Signal<> process_frame;  // emitted at the start of every step
    Signal<Node*> node_added;
    Signal<Node*> node_removed;

private:
    friend class Node;
    void join_group(Node* n, const std::string& g);
    void leave_group(Node* n, const std::string& g);
    void queue_delete(Node* n);
    void process_node(Node* n, double dt);
    void input_node(Node* n, InputEvent& ev);

    std::unique_ptr<Node> root_;
    Node* current_ = nullptr;
    std::unordered_map<std::string, std::vector<Node*>> groups_;
    std::vector<std::shared_ptr<SceneTimer>> timers_;
    std::vector<std::function<void()>> deferred_;
    std::vector<std::function<void()>> frame_end_;
    std::vector<std::weak_ptr<void>> delete_lives_;
    std::vector<Node*> delete_queue_;
    // process_node's snapshots of children, one per depth (a deque keeps each in place
    // while deeper ones are added).
    std::deque<std::vector<std::pair<Node*, std::weak_ptr<void>>>> walk_;
    size_t walk_depth_ = 0;
    InputMap input_map_;
    uint64_t frame_ = 0;
    double time_ = 0;
};

}  // namespace eng
