/*
 * Holds a directed graph of weighted 2D points and searches it with A*. Each point keeps its
 * outgoing links twice, as a list in the order they were made and as a set for quick membership
 * tests, and every change to links updates both. The editing methods accept unknown ids without
 * failing, and links only ever lead to existing points, which the search relies on. Disabled
 * points keep their links but are passed over by the searches.
 */
#include "engine/AStarGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include <spdlog/spdlog.h>

namespace eng {

namespace {
// Widens the coordinates to double before subtracting, so costs and comparisons are computed in
// one precision.
double dist(Vec2 a, Vec2 b) {
    double dx = double(a.x) - b.x, dy = double(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

const AStarGrid::Point* AStarGrid::find(Id id) const {
    auto it = points_.find(id);
    return it == points_.end() ? nullptr : &it->second;
}

void AStarGrid::add_point(Id id, Vec2 pos, double weight) {
    if (weight < 0) {
        spdlog::warn("AStarGrid: negative weight {} for point {} taken as 0", weight, id);
        weight = 0;
    }
    // Adding an id that exists already updates its position and weight but keeps its links and its
    // disabled state.
    Point& p = points_[id];
    p.pos = pos;
    p.weight = weight;
}

void AStarGrid::remove_point(Id id) {
    if (!points_.erase(id)) return;
    // Links into the removed point are stored with the other points, so all of them are scanned. A
    // leftover link would make points_.at throw in id_path.
    for (auto& [_, p] : points_)
        if (p.out_set.erase(id)) std::erase(p.out, id);
}

// An unknown id gives a default Vec2, which looks the same as a real point at that position; ask
// has_point where the difference matters.
Vec2 AStarGrid::point_position(Id id) const {
    const Point* p = find(id);
    return p ? p->pos : Vec2{};
}

void AStarGrid::set_point_position(Id id, Vec2 pos) {
    auto it = points_.find(id);
    if (it != points_.end()) it->second.pos = pos;
}

double AStarGrid::point_weight(Id id) const {
    const Point* p = find(id);
    return p ? p->weight : 0.0;
}

void AStarGrid::set_point_weight(Id id, double weight) {
    auto it = points_.find(id);
    // Negative weights become 0 here as in add_point, but without a log line.
    if (it != points_.end()) it->second.weight = std::max(0.0, weight);
}

void AStarGrid::set_point_disabled(Id id, bool disabled) {
    auto it = points_.find(id);
    if (it != points_.end()) it->second.disabled = disabled;
}

bool AStarGrid::is_point_disabled(Id id) const {
    const Point* p = find(id);
    return p && p->disabled;
}

void AStarGrid::connect_points(Id a, Id b, bool bidirectional) {
    // The existence test also protects the points_[from] below, which would otherwise create an
    // empty point for an unknown id.
    if (a == b || !has_point(a) || !has_point(b)) return;
    auto link = [&](Id from, Id to) {
        Point& p = points_[from];
        // The set refuses duplicates, so the list gets each target once. Its order is the order of
        // linking, which the search uses to break ties.
        if (p.out_set.insert(to).second) p.out.push_back(to);
    };
    link(a, b);
    if (bidirectional) link(b, a);
}

void AStarGrid::disconnect_points(Id a, Id b, bool bidirectional) {
    auto unlink = [&](Id from, Id to) {
        auto it = points_.find(from);
        if (it != points_.end() && it->second.out_set.erase(to)) std::erase(it->second.out, to);
    };
    unlink(a, b);
    // With bidirectional false only a to b is cut, and a link from b to a survives.
    if (bidirectional) unlink(b, a);
}

bool AStarGrid::are_points_connected(Id a, Id b, bool bidirectional) const {
    const Point* pa = find(a);
    if (!pa || !pa->out_set.count(b)) return false;
    if (!bidirectional) return true;
    const Point* pb = find(b);
    return pb && pb->out_set.count(a);
}

std::vector<AStarGrid::Id> AStarGrid::point_connections(Id id) const {
    const Point* p = find(id);
    return p ? p->out : std::vector<Id>{};
}

AStarGrid::Id AStarGrid::closest_point(Vec2 pos) const {
    Id best = -1;
    double best_d = std::numeric_limits<double>::infinity();
    for (const auto& [id, p] : points_) {
        if (p.disabled) continue;
        double d = dist(p.pos, pos);
        // Equal distances go to the smaller id, so the answer does not depend on the order in
        // which the container is walked. If no enabled point exists, the result stays -1.
        if (d < best_d || (d == best_d && id < best)) {
            best_d = d;
            best = id;
        }
    }
    return best;
}

std::vector<AStarGrid::Id> AStarGrid::id_path(Id from, Id to) const {
    const Point* start = find(from);
    const Point* goal = find(to);
    if (!start || !goal || start->disabled || goal->disabled) return {};
    if (from == to) return {from};

    struct Open {
        double f;
        double g;
        uint64_t order;  // first found first, so ties break the same way every run
        Id id;
        // Together with std::greater this turns the queue into a min-heap: smallest f on top, and
        // among equal f the entry pushed earliest.
        bool operator>(const Open& o) const {
            if (f != o.f) return f > o.f;
            return order > o.order;
        }
    };
    std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
    std::unordered_map<Id, double> g;
    std::unordered_map<Id, Id> came;
    std::unordered_set<Id> closed;
    uint64_t order = 0;
    g[from] = 0;
    open.push({dist(start->pos, goal->pos), 0, order++, from});
    while (!open.empty()) {
        Open cur = open.top();
        open.pop();
        // A point that gets a better cost is pushed again and its old entry stays in the queue.
        // The better one surfaces first, and the older ones are dropped here.
        if (closed.count(cur.id)) continue;
        if (cur.id == to) break;
        closed.insert(cur.id);
        const Point& p = points_.at(cur.id);
        for (Id nid : p.out) {
            const Point& n = points_.at(nid);
            if (n.disabled || closed.count(nid)) continue;
            // A step costs its length times the weight of the point being entered. From (0,0) to
            // (3,4) with weight 2 that is 5 * 2 = 10; the start's own weight is never charged.
            double ng = cur.g + dist(p.pos, n.pos) * n.weight;
            auto it = g.find(nid);
            if (it != g.end() && it->second <= ng) continue;
            g[nid] = ng;
            came[nid] = cur.id;
            // The estimate is the plain straight distance, without weights. It stays at or below
            // the true remaining cost as long as weights are at least 1, the condition under which
            // A* finds the cheapest route.
            open.push({ng + dist(n.pos, goal->pos), ng, order++, nid});
        }
    }
    // The goal has a predecessor only if it was reached; from == to was answered earlier, so a
    // missing entry means there is no route.
    if (!came.count(to)) return {};
    std::vector<Id> path{to};
    for (Id at = to; at != from;) {
        at = came.at(at);
        path.push_back(at);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<Vec2> AStarGrid::point_path(Id from, Id to) const {
    std::vector<Vec2> out;
    for (Id id : id_path(from, to)) out.push_back(points_.at(id).pos);
    return out;
}

// Uses the same step cost as id_path but checks neither links nor disabled points. A step with an
// unknown id gives infinity, and a path with fewer than two ids costs 0.
double AStarGrid::path_cost(const std::vector<Id>& path) const {
    double cost = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const Point* a = find(path[i - 1]);
        const Point* b = find(path[i]);
        if (!a || !b) return std::numeric_limits<double>::infinity();
        cost += dist(a->pos, b->pos) * b->weight;
    }
    return cost;
}

}  // namespace eng
