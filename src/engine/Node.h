// Node: the element of the scene tree. A node owns its children, belongs to
// named groups, gets ready/process/input hooks while in a tree, and emits
// tree_exiting (still in its groups, its state readable) before it leaves.
// Nodes may publish named methods, which SceneTree::call_group calls by name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Input.h"
#include "engine/Signal.h"
#include "engine/Task.h"
#include "engine/Var.h"

namespace eng {

class SceneTree;

class Node {
public:
    // What a node is, for the type tests that layout, drawing and picking make on
    // every node they pass: a flag test where dynamic_cast would walk the class
    // chain comparing type names. Flags add up (a Control is also a CanvasItem).
    enum Kind : uint8_t {
        kCanvasItem = 1 << 0,
        kControl = 1 << 1,
        kContainer = 1 << 2,
        kCanvasLayer = 1 << 3,
        kCanvasModulate = 1 << 4,
    };
    bool has_kind(Kind k) const { return (kinds_ & k) != 0; }

    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    Node* parent() const { return parent_; }
    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }

    // Children. add_child takes ownership and returns the raw pointer.
    template <class T>
    T* add_child(std::unique_ptr<T> child) {
        T* raw = child.get();
        add_child_node(std::unique_ptr<Node>(std::move(child)));
        return raw;
    }
    template <class T, class... A>
    T* add(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    std::unique_ptr<Node> remove_child(Node* child);  // ownership back to the caller
    void move_child(Node* child, size_t index);
    size_t child_count() const { return children_.size(); }
    Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t index_in_parent() const;

    // "a/b/c" below this node, ".." for the parent; null when absent.
    Node* find(const std::string& path) const;
    template <class T>
    T* find_as(const std::string& path) const {
        return dynamic_cast<T*>(find(path));
    }
    Node* find_child_recursive(const std::string& name) const;
    std::string path() const;

    // Groups.
    void add_to_group(const std::string& g);
    void remove_from_group(const std::string& g);
    bool is_in_group(const std::string& g) const { return groups_.count(g) > 0; }
    const std::set<std::string>& groups() const { return groups_; }

    // Named methods for group calls; a member lacking one is skipped.
    using Method = std::function<Var(const Array&)>;
    void bind_method(const std::string& name, Method m) { methods_[name] = std::move(m); }
    bool has_method(const std::string& name) const { return methods_.count(name) > 0; }
    Var call(const std::string& name, const Array& args = {});

    // Freeing: at the end of the frame, or at once.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_; }
    void free();

    void set_process(bool on) { process_ = on; }
    bool is_processing() const { return process_; }
    void set_process_input(bool on) { input_ = on; }
    bool is_processing_input() const { return input_; }

    // Ties a task to this node: it is never resumed once the node's freeing began
    // (queue_free, free, or its parent's), so what the node's leaving wakes runs
    // nothing on its behalf; its frame and the frames awaiting it are destroyed.
    template <class T>
    Task<T>&& tie(Task<T>&& t) {
        if (t.promise()) t.promise()->guards.push_back(tie_token());
        return std::move(t);
    }
    // Runs a tied task owned by the node; the node's end cancels it.
    void start(Task<> t);

    Signal<> tree_entered;
    Signal<> ready_signal;
    Signal<> tree_exiting;
    Signal<> tree_exited;

    // Weak token that expires when the node is destroyed.
    std::weak_ptr<void> life() const { return life_; }

protected:
    // Each class with a kind adds it in its constructor.
    void add_kind(Kind k) { kinds_ = static_cast<uint8_t>(kinds_ | k); }

    virtual void _enter_tree() {}
    virtual void _ready() {}
    virtual void _process(double /*dt*/) {}
    virtual void _input(InputEvent& /*ev*/) {}
    virtual void _exit_tree() {}

private:
    friend class SceneTree;
    void add_child_node(std::unique_ptr<Node> child);
    void propagate_enter(SceneTree* t);
    void propagate_ready();
    void propagate_exit();
    std::weak_ptr<void> tie_token();
    // The node and everything under it are being freed: their ties end now.
    void end_ties();

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::set<std::string> groups_;
    std::unordered_map<std::string, Method> methods_;
    std::vector<Task<>> owned_tasks_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::shared_ptr<int> ties_;  // made on the first tie
    uint8_t kinds_ = 0;
    bool queued_ = false;
    bool readied_ = false;
    bool process_ = true;
    bool input_ = true;
    bool ties_ended_ = false;
};

// The node as a T when it is one, by kind flag; T names its flag as T::kKind.
template <class T>
T* node_cast(Node* n) {
    return n && n->has_kind(T::kKind) ? static_cast<T*>(n) : nullptr;
}
template <class T>
const T* node_cast(const Node* n) {
    return n && n->has_kind(T::kKind) ? static_cast<const T*>(n) : nullptr;
}

}  // namespace eng
