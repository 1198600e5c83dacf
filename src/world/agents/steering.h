#pragma once

#include <optional>

#include "world/agents/g_agent.h"

namespace hollin {

class GMapData;

/// The radius of every mover, for its paths and for avoidance.
inline constexpr float moverRadius = 0.5f;

/// One frame's step of a mover, and the rules by which registered agents bend it. The rules change only `candidate`:
/// they move nothing and call no script, so the tables that they walk cannot change under them.
struct Steering {
    enum class Outcome { GoOn, Arrived };

    /// Applies the rule of that type.
    Outcome avoid(int type, const GAgents& agents);

    /// Draws a mover without a path towards the pulling agents, and says whether any did.
    bool pullIdle(const GAgents& agents);

    const GMapData& map;
    Vector2 position;
    Vector2 nextPoint;
    int pointsLeft;     ///< In the mover's path.
    Vector2 candidate;  ///< Where the mover stands after this frame, unless that is refused.
    Vector2 approach;   ///< From the first candidate to the next point.
    float deltaTime;
    float step;    ///< How far the mover gets in this frame.
    float squash;  ///< The height of an oval over its width.

private:
    Outcome sidestep(const GAgents& agents);
    bool isInTheWay(const GAgent& agent) const;
    void keepInRings(const GAgents& agents);
    void keepInSquares(const GAgents& agents);
    void followOvals(const GAgents& agents);
    void keepInOval(const GAgent& agent, Vector2 direction);

    /// Says whether the oval was in the way.
    bool keepOutOfOval(const GAgent& agent, Vector2 direction);
    void pull(const GAgents& agents);
    bool isInOvalOf(const GAgent& agent) const;

    /// Nothing for a mover that hardly moves, whom the ring, square and oval rules leave alone.
    std::optional<Vector2> heading() const;
    Vector2 squashedOffsetFrom(const GAgent& agent) const;
};

}  // namespace hollin
