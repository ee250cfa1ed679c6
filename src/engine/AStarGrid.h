// AStarGrid: A* over weighted points, as the world map and the grid battle use
// it. Points are added by id with a position and a weight; links are added
// point by point. Entering a point costs the length of the step times the
// weight of the point entered; the estimate is the straight-line distance.
// Disabled points are never entered (nor left, when they are the start).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"

namespace eng {

class AStarGrid {
public:
    using Id = int64_t;

    // Adding an existing id moves it and changes its weight; its links stay.
    void add_point(Id id, Vec2 pos, double weight = 1.0);
    void remove_point(Id id);
    bool has_point(Id id) const { return points_.count(id) > 0; }
    void clear() { points_.clear(); }
    size_t point_count() const { return points_.size(); }

    Vec2 point_position(Id id) const;
    void set_point_position(Id id, Vec2 pos);
    double point_weight(Id id) const;
    void set_point_weight(Id id, double weight);
    void set_point_disabled(Id id, bool disabled = true);
    bool is_point_disabled(Id id) const;

    // A link from a to b; both ways unless bidirectional is false.
    void connect_points(Id a, Id b, bool bidirectional = true);
    void disconnect_points(Id a, Id b, bool bidirectional = true);
    bool are_points_connected(Id a, Id b, bool bidirectional = true) const;
    std::vector<Id> point_connections(Id id) const;

    // The enabled point nearest to pos, or -1 when there is none.
    Id closest_point(Vec2 pos) const;

    // The cheapest path, start and goal included; empty when there is none.
    std::vector<Id> id_path(Id from, Id to) const;
    std::vector<Vec2> point_path(Id from, Id to) const;
    // The cost of a path as id_path walks it (0 for a single point).
    double path_cost(const std::vector<Id>& path) const;

private:
    struct Point {
        Vec2 pos;
        double weight = 1.0;
        bool disabled = false;
        std::vector<Id> out;  // links leaving this point, in the order added
        std::unordered_set<Id> out_set;
    };
    const Point* find(Id id) const;

    std::unordered_map<Id, Point> points_;
};

}  // namespace eng
