#pragma once

#include "platform/channel_agent_table.h"
#include "platform/java_plugin.h"

namespace hollin {

/// An agent that a row of the table describes. An operation before `Init` is a JavaError.
class ChannelAgent : public AnyObject {
public:
    explicit ChannelAgent(const AgentKind& kind) : kind_(kind), plugin_(kind.name, kind.javaClass) {}

    /// Binds the class, fetches its singleton and calls its "Init", each time anew.
    void Init(const std::string& channel);

    void perform(const AgentOperation& operation, const JavaArguments& arguments) const;

protected:
    void initUnlessLeftToScripts();

private:
    void log(std::string_view line, const JavaArguments& arguments) const;

    const AgentKind& kind_;
    JavaPlugin plugin_;
};

/// Gives a row a class of its own, as scripts see it, and a singleton.
template <std::size_t row>
class ChannelAgentOf final : public ChannelAgent {
public:
    ChannelAgentOf() : ChannelAgent(agents::all[row]) {}

    static std::shared_ptr<ChannelAgentOf> GetInstance() {
        return startedOnce(_instance, [](ChannelAgentOf& made) { made.initUnlessLeftToScripts(); });
    }

private:
    static inline std::shared_ptr<ChannelAgentOf> _instance;
};

}  // namespace hollin
