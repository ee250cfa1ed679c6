#include "engine/Node.h"

#include <algorithm>
#include <unordered_set>

#include <spdlog/spdlog.h>

#include "engine/SceneTree.h"

namespace eng {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    ties_ended_ = true;
    ties_.reset();
    for (auto& t : owned_tasks_)
        if (t.valid() && !t.done()) t.promise()->request_cancel();
    owned_tasks_.clear();
    // Children go first, last to first.
    while (!children_.empty()) children_.pop_back();
    life_.reset();
}

void Node::add_child_node(std::unique_ptr<Node> child) {
    if (!child) return;
    if (child->parent_) {
        spdlog::error("node {} already has a parent", child->name_);
        return;
    }
    Node* raw = child.get();
    // Names are unique among siblings: one pass collects the taken names.
    bool clash = false;
    for (auto& c : children_)
        if (c->name_ == raw->name_) {
            clash = true;
            break;
        }
    if (clash) {
        std::unordered_set<std::string> taken;
        for (auto& c : children_) taken.insert(c->name_);
        std::string base = raw->name_;
        for (int n = 2; taken.count(raw->name_); ++n) raw->name_ = base + std::to_string(n);
    }
    raw->parent_ = this;
    if (ties_ended_) raw->end_ties();  // it goes with us
    children_.push_back(std::move(child));
    if (tree_) {
        raw->propagate_enter(tree_);
        raw->propagate_ready();
    }
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    if (child->tree_) {
        child->propagate_exit();
        // What the exit woke (a task awaiting a window's leaving) may have added
        // siblings, so the place is looked up again.
        it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
        if (it == children_.end()) return nullptr;
    }
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

void Node::move_child(Node* child, size_t index) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::unique_ptr<Node> keep = std::move(*it);
    children_.erase(it);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

size_t Node::index_in_parent() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return i;
    return 0;
}

Node* Node::find(const std::string& path) const {
    const Node* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            at = at->parent_;
        } else if (!part.empty() && part != ".") {
            const Node* next = nullptr;
            for (auto& c : at->children_)
                if (c->name_ == part) {
                    next = c.get();
                    break;
                }
            at = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(at);
}

Node* Node::find_child_recursive(const std::string& name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* n = c->find_child_recursive(name)) return n;
    }
    return nullptr;
}

std::string Node::path() const {
    if (!parent_) return "/" + name_;
    return parent_->path() + "/" + name_;
}

void Node::add_to_group(const std::string& g) {
    if (!groups_.insert(g).second) return;
    if (tree_) tree_->join_group(this, g);
}

void Node::remove_from_group(const std::string& g) {
    if (!groups_.erase(g)) return;
    if (tree_) tree_->leave_group(this, g);
}

Var Node::call(const std::string& name, const Array& args) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return {};
    Method m = it->second;  // the method may rebind itself
    return m(args);
}

void Node::queue_free() {
    if (queued_) return;
    queued_ = true;
    end_ties();
    if (tree_) {
        tree_->queue_delete(this);
    }
}

void Node::free() {
    end_ties();
    if (parent_) {
        std::unique_ptr<Node> self = parent_->remove_child(this);
        self.reset();
    } else {
        spdlog::warn("free() on {} with no parent: its owner must drop it", name_);
    }
}

std::weak_ptr<void> Node::tie_token() {
    if (!ties_ && !ties_ended_) ties_ = std::make_shared<int>(0);
    return ties_;  // expired at once when the node is already going
}

// Ends with the freeing, not with the destructor: the children leaving with the node
// (a window under a screen that goes) would otherwise wake the tasks tied to it, which
// would then play on over a tree that is being torn down.
void Node::end_ties() {
    if (ties_ended_) return;
    ties_ended_ = true;
    ties_.reset();
    for (auto& c : children_) c->end_ties();
}

void Node::start(Task<> t) {
    if (!t.valid() || t.done()) return;
    t.promise()->guards.push_back(tie_token());
    std::erase_if(owned_tasks_, [](const Task<>& x) { return x.done(); });
    owned_tasks_.push_back(std::move(t));
}

void Node::propagate_enter(SceneTree* t) {
    tree_ = t;
    for (const auto& g : groups_) t->join_group(this, g);
    _enter_tree();
    tree_entered.emit();
    t->node_added.emit(this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_enter(t);
    if (queued_) t->queue_delete(this);
}

void Node::propagate_ready() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
    if (!readied_) {
        readied_ = true;
        _ready();
        ready_signal.emit();
    }
}

void Node::propagate_exit() {
    std::shared_ptr<int> keep = life_;  // listeners may look at us while we leave
    // Every child still in the tree leaves, last to first. What a leaving wakes may add
    // children here (a window opened as the one under it closes): those leave as well,
    // or they would be freed with us while the tree still lists them in its groups.
    auto exit_children = [this] {
        for (bool again = true; again;) {
            again = false;
            for (size_t i = children_.size(); i-- > 0;) {
                if (i >= children_.size() || !children_[i]->tree_) continue;
                children_[i]->propagate_exit();
                again = true;
            }
        }
    };
    exit_children();
    tree_exiting.emit();
    _exit_tree();
    exit_children();
    SceneTree* t = tree_;
    for (const auto& g : groups_) t->leave_group(this, g);
    t->node_removed.emit(this);
    tree_ = nullptr;
    tree_exited.emit();
}

}  // namespace eng
