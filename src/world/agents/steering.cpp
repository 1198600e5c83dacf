/*
 * Bends a mover's planned step around the registered agents, one agent type at a time. Within a
 * type the rule walks the living agents in table order and rewrites `candidate`, and the ring,
 * square and oval rules take the heading afresh from it for each agent, so a later agent acts on
 * what an earlier one left. Ring, square and inner oval agents confine the mover, outer ovals and
 * the remaining types deflect it, and pulling agents add a drift. `position` stays fixed
 * throughout, and corrections are measured from it.
 */
#include "world/agents/steering.h"

#include <ranges>

#include "world/navigation/g_map_data.h"

namespace hollin {
namespace {

// The view is lazy and refers to the table, so `isAlive` is asked during the walk and the table
// must outlive it.
auto living(const GAgents& agents) {
    return agents | std::views::values | std::views::filter(&GAgent::isAlive);
}

/// Rounding takes the radicand of a tangential step just below 0.
float rootOf(float radicand) {
    // A negative radicand would give NaN, which would spread into `candidate`.
    return std::sqrt(std::max(radicand, 0.0f));
}

/// How a line of travel passes a circle about the origin.
struct Pass {
    // The heading must have length 1. With offset (-8, 3), heading (1, 0) and radius 5, `aside` is
    // 3, `leaving` -8, `toClosest` 8 and `halfChord` 4, so the line enters the circle after 4 and
    // leaves it after 12.
    Pass(Vector2 offset, Vector2 heading, float radius)
        : aside(cross(heading, offset)),
          leaving(dot(offset, heading)),
          toClosest(rootOf(squaredLength(offset) - aside * aside)),
          halfChord(radius > std::abs(aside) ? rootOf(radius * radius - aside * aside) : 0) {}

    // Must stay declared before `toClosest` and `halfChord`, whose initialisers read it.
    float aside;      ///< How far the line runs to the left of the centre.
    float leaving;    ///< Positive when the mover heads away from the centre.
    float toClosest;  ///< From the mover to the point nearest the centre, unsigned.
    float halfChord;  ///< 0 when the line misses the circle.
};

bool endsWithin(Vector2 offset, Vector2 move, float radius) {
    return squaredLength(offset + move) <= radius * radius;
}

// Works on one axis, with `offset` measured from the centre. For centre 10 and half 3, an offset
// of 4 gives 13, one of -4 gives 7, and one of 2 leaves the candidate as it was.
float keptWithin(float candidate, float offset, float centre, float half) {
    if (offset > half) {
        return centre + half;
    }
    return offset < -half ? centre - half : candidate;
}

// A zero push is returned before it could be normalised, even when `maxStep` is 0.
Vector2 limitedTo(Vector2 push, float maxStep) {
    return squaredLength(push) > maxStep * maxStep ? normalized(push) * maxStep : push;
}

}  // namespace

Steering::Outcome Steering::avoid(int type, const GAgents& agents) {
    switch (type) {
        case GAgent::Ring:
            keepInRings(agents);
            break;
        case GAgent::Square:
            keepInSquares(agents);
            break;
        case GAgent::Oval:
            followOvals(agents);
            break;
        case GAgent::Pull:
            pull(agents);
            break;
        default:
            return sidestep(agents);
    }
    return Outcome::GoOn;
}

Steering::Outcome Steering::sidestep(const GAgents& agents) {
    for (const GAgent& agent : living(agents)) {
        const float reach = agent.radius + moverRadius;
        // On the last point of the path, being within the two radii of it is near enough if the
        // agent blocks the step. For an agent of radius 1 that is nearer than 1.5.
        const bool blocksDestination = pointsLeft == 1 && distance(position, nextPoint) < reach;
        if (blocksDestination && distance(agent.position(), candidate) < reach) {
            return Outcome::Arrived;
        }
        if (!isInTheWay(agent)) {
            continue;
        }

        const Vector2 toAgent = agent.position() - position;
        const Vector2 left = {-toAgent.y, toAgent.x};
        // An agent to the left of the approach is passed on the right, and one dead ahead on the
        // left. With approach (1, 0) and the agent at (2, 1) from the mover, the step goes along
        // (1, -2).
        candidate = position + normalized(cross(approach, toAgent) > 0 ? -left : left) * step;
        // Reads `candidate` after the sidestep, so it tests the new place and not the old one.
        const auto blocksToo = [&](const GAgent& other) { return &other != &agent && isInTheWay(other); };
        if (!map.PointIsValid(candidate) || std::ranges::any_of(living(agents), blocksToo)) {
            candidate = position;
        }
        // One sidestep a frame: the first agent in the way decides it.
        break;
    }
    return Outcome::GoOn;
}

// An agent behind the mover does not count even if the two overlap, so the mover can walk out of
// it.
bool Steering::isInTheWay(const GAgent& agent) const {
    const Vector2 centre = agent.position();
    return distance(centre, candidate) < agent.radius + moverRadius && dot(approach, centre - position) > 0;
}

void Steering::keepInRings(const GAgents& agents) {
    for (const GAgent& agent : living(agents)) {
        const std::optional<Vector2> direction = heading();
        const Vector2 offset = position - agent.position();
        const float radius = agent.radius - moverRadius;
        if (direction && !endsWithin(offset, *direction * step, radius)) {
            const Pass pass(offset, *direction, radius);
            // The distance to the far crossing. For radius 5 and a mover 3 from the centre, it is
            // 5 - 3 = 2 straight outwards and 5 + 3 = 8 straight through the centre.
            const float toRim = pass.leaving > 0 ? pass.halfChord - pass.toClosest : pass.halfChord + pass.toClosest;
            candidate = position + *direction * toRim;
        }
    }
}

void Steering::keepInSquares(const GAgents& agents) {
    for (const GAgent& agent : living(agents)) {
        if (const std::optional<Vector2> direction = heading()) {
            const Vector2 centre = agent.position();
            const Vector2 offset = position - centre + *direction * step;
            // Here the agent's `radius` is the whole side: 8 gives 4 - 0.5 = 3.5. Each axis is
            // limited by itself, so a mover stopped by one wall still slides along it.
            const float half = agent.radius * 0.5f - moverRadius;
            candidate.x = keptWithin(candidate.x, offset.x, centre.x, half);
            candidate.y = keptWithin(candidate.y, offset.y, centre.y, half);
        }
    }
}

void Steering::followOvals(const GAgents& agents) {
    int deflections = 0;
    for (const GAgent& agent : living(agents)) {
        const std::optional<Vector2> direction = heading();
        if (!direction) {
            // Without a heading no later oval could change `candidate`, so the walk ends.
            return;
        }
        // The sign of the radius chooses the rule: positive keeps the mover inside, zero or
        // negative keeps it out. A second outer oval in the way cancels the step, since sliding
        // off one may lead into the other.
        if (agent.radius > 0) {
            keepInOval(agent, *direction);
        } else if (keepOutOfOval(agent, *direction) && ++deflections == 2) {
            candidate = position;
            return;
        }
    }
}

void Steering::keepInOval(const GAgent& agent, Vector2 direction) {
    // Dividing y by `squash` makes the oval a circle; the result is scaled back before it becomes
    // a position.
    const Vector2 offset = squashedOffsetFrom(agent);
    const float radius = agent.radius - moverRadius;
    if (!endsWithin(offset, direction * step, radius)) {
        const Pass pass(offset, direction, radius);
        const float toRim = pass.leaving > 0 ? pass.halfChord - pass.toClosest : 0;
        candidate = position + scaled(direction * toRim, {1, squash});
    }
}

bool Steering::keepOutOfOval(const GAgent& agent, Vector2 direction) {
    const Vector2 offset = squashedOffsetFrom(agent);
    // The agent's radius is not positive here, so this adds the sizes: -3 gives 3.5.
    const float radius = moverRadius - agent.radius;
    if (squaredLength(offset + direction * step) >= radius * radius) {
        return false;
    }

    const Pass pass(offset, direction, radius);
    const Vector2 entry = offset + direction * (pass.toClosest - pass.halfChord);
    // The circle's clockwise tangent at the entry point, with y scaled back to the oval. A line
    // that passes left of the centre goes round clockwise.
    const Vector2 clockwise = {entry.y, -entry.x * squash};
    const Vector2 tangent = normalized(pass.aside > 0 ? clockwise : -clockwise);
    // A mover on its way out keeps its full step, and one whose tangent points onwards slides
    // along it. Otherwise, as when it heads straight along x at the centre, it stops at the entry
    // point.
    if (pass.leaving >= 0) {
        candidate = position + direction * step;
    } else if (dot(direction, tangent) > 0) {
        candidate = position + tangent * step;
    } else {
        candidate = agent.position() + scaled(entry, {1, squash});
    }
    return true;
}

// Adds to the step instead of replacing it. The sum is capped at the strongest single pull, so two
// pulls of 0.1 in the same direction move the mover by 0.1. Movers without a path are left to
// `pullIdle`.
void Steering::pull(const GAgents& agents) {
    if (pointsLeft == 0) {
        return;
    }
    Vector2 push;
    float maxStep = 0;
    for (const GAgent& agent : living(agents)) {
        if (isInOvalOf(agent)) {
            const float pullStep = agent.factor * deltaTime;
            maxStep = std::max(maxStep, pullStep);
            push -= normalized(position - agent.position()) * pullStep;
        }
    }
    candidate += limitedTo(push, maxStep);
}

bool Steering::pullIdle(const GAgents& agents) {
    Vector2 push;
    float maxStep = 0;
    for (const GAgent& agent : agents | std::views::values) {
        const float pullStep = agent.factor * deltaTime;
        maxStep = std::max(maxStep, pullStep);
        if (agent.isAlive() && isInOvalOf(agent)) {
            // Within one step the pull rests, or the mover would swing about the agent.
            const Vector2 offset = position - agent.position();
            push -= squaredLength(offset) > pullStep * pullStep ? normalized(offset) * pullStep : Vector2();
        }
    }
    // Opposite pulls that cancel out count as no pull, and `candidate` stays untouched.
    if (nearlyEqual(push, Vector2())) {
        return false;
    }
    candidate = position + limitedTo(push, maxStep);
    return true;
}

bool Steering::isInOvalOf(const GAgent& agent) const {
    return squaredLength(squashedOffsetFrom(agent)) < agent.radius * agent.radius;
}

std::optional<Vector2> Steering::heading() const {
    const Vector2 move = candidate - position;
    const double x = move.x;
    const double y = move.y;
    // The limit applies to the squared length: a move of 0.03 gives 0.0009 and no heading, one of
    // 0.04 gives 0.0016 and has one. It also keeps a zero move from being divided by its length.
    return x * x + y * y < 0.001 ? std::nullopt : std::optional(move / length(move));
}

// `squash` must not be 0. At 0.5, a mover 3 above the agent counts as 6 away, while one 3 beside
// it stays at 3.
Vector2 Steering::squashedOffsetFrom(const GAgent& agent) const {
    const Vector2 offset = position - agent.position();
    return {offset.x, offset.y / squash};
}

}  // namespace hollin
