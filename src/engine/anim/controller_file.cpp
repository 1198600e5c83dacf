/*
 * Builds an animator controller from an authored file, turning the names in it into indices.
 * GraphReader collects the clip and state names first, then reads the parameters, and only then
 * the states and transitions that refer to all three. Clip indices follow the order of the file's
 * clip list, which loadControllerFile also reads into the controller. Unknown names and malformed
 * conditions go to fail, and the code after such a call relies on it not returning.
 */
#include "engine/anim/controller_file.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/asset_kinds.h"
#include "engine/assets/authored_reading.h"

namespace hollin {
namespace {

// The fallback is for an absent member only; one that is present has to go through asFloat.
float numberOr(const AuthoredValue& owner, const std::string& member, float fallback) {
    const std::optional<AuthoredValue> value = owner.find(member);
    return value ? value->asFloat() : fallback;
}

std::string textOrEmpty(const AuthoredValue& owner, const std::string& member) {
    const std::optional<AuthoredValue> value = owner.find(member);
    return value ? value->asText() : "";
}

// The key's value type follows from what `read` returns. It may be a free function or a member
// function of AuthoredValue, hence std::invoke.
template <class Read>
auto readKeys(const std::optional<AuthoredValue>& list, Read read) {
    using Key = TransformTrack::Key<std::invoke_result_t<Read, const AuthoredValue&>>;
    std::vector<Key> keys = listOf(list, [&](const AuthoredValue& key) {
        const auto [time, value] = pairOf(key, "a time and a value");
        return Key{time.asFloat(), std::invoke(read, value)};
    });
    // Sampling searches the keys by time, so they must be sorted. Keys of equal time keep the
    // file's order: with keys at 0, 1 and 1, the value jumps at 1 from the second key's to the
    // third's.
    std::ranges::stable_sort(keys, {}, &Key::time);
    return keys;
}

TransformTrack readTrack(const AuthoredValue& track) {
    checkMembers(track, {"path", "position", "rotation", "scale"}, "a track");
    // The values fill the fields of TransformTrack by position. Position and scale have the same
    // type, so swapping them would still compile.
    return {textOrEmpty(track, "path"), readKeys(track.find("position"), numbersOf<Vector3>),
            readKeys(track.find("rotation"), &AuthoredValue::asRotation),
            readKeys(track.find("scale"), numbersOf<Vector3>)};
}

AnimationEvent readEvent(const AuthoredValue& event) {
    checkMembers(event, {"time", "function", "text"}, "an event");
    return {numberOr(event, "time", 0), event["function"].asText(), textOrEmpty(event, "text")};
}

std::shared_ptr<AnimationClip> readClip(const AuthoredValue& entry) {
    checkMembers(entry, {"name", "length", "loop", "tracks", "events"}, "a clip");
    const auto clip =
        std::make_shared<AnimationClip>(entry["length"].asFloat(), entry.find("loop") && entry["loop"].asBool(),
                                        listOf(entry.find("tracks"), readTrack));
    clip->setName(entry["name"].asText());
    for (AnimationEvent& event : listOf(entry.find("events"), readEvent)) {
        // Added one by one so that addEvent checks each time against the clip's length and throws
        // for one outside it.
        clip->addEvent(std::move(event));
    }
    return clip;
}

StateMachineBehaviour::Factory readBehaviour(const AuthoredValue& name) {
    // Only the factory is kept, since each animator makes its own behaviours when it rebinds.
    const StateMachineBehaviour::Factory factory = StateMachineBehaviour::findKind(name.asText());
    if (!factory) {
        name.fail("the name of a state behaviour");
    }
    return factory;
}

std::vector<std::string> namesIn(const std::optional<AuthoredValue>& list) {
    return listOf(list, [](const AuthoredValue& entry) { return entry["name"].asText(); });
}

/// The index of `name`, which was read from `source`.
int indexAmong(const std::vector<std::string>& names, const std::string& name, const AuthoredValue& source,
               std::string_view expected) {
    // If two entries share a name, references to it go to the first.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        source.fail(expected);
    }
    return static_cast<int>(found - names.begin());
}

class GraphReader {
public:
    // Having the state names before any state is read lets a transition lead to a state further
    // down the file, or to its own.
    explicit GraphReader(const AuthoredValue& root)
        : root_(root), clipNames_(namesIn(root.find("clips"))), stateNames_(namesIn(root["states"])) {}

    StateGraph read() {
        if (stateNames_.empty()) {
            root_["states"].fail("at least one state");
        }
        // Must precede the states, because readCondition looks parameter names up in graph_. Name
        // and initial value are added together, so one index serves both lists.
        for (const auto& [name, value] : membersOf(root_, "parameters")) {
            graph_.parameterNames.push_back(name);
            graph_.initialValues.push_back(value.asInt());
        }
        graph_.states = listOf(root_["states"], [this](const AuthoredValue& state) { return readState(state); });
        graph_.fromAnyState = readTransitions(root_.find("anyState"));
        // Moves the graph out, so a reader is good for one call.
        return std::move(graph_);
    }

private:
    StateGraph::State readState(const AuthoredValue& state) const {
        checkMembers(state, {"name", "clip", "speed", "behaviours", "transitions"}, "a state");
        std::optional<int> clip;
        // A state without a clip keeps an empty index, which the animator accepts.
        if (const std::optional<AuthoredValue> name = state.find("clip")) {
            clip = indexAmong(clipNames_, name->asText(), *name, "the name of a clip");
        }
        return {state["name"].asText(), clip, numberOr(state, "speed", 1),
                listOf(state.find("behaviours"), readBehaviour), readTransitions(state.find("transitions"))};
    }

    std::vector<StateGraph::Transition> readTransitions(const std::optional<AuthoredValue>& list) const {
        return listOf(list, [this](const AuthoredValue& transition) {
            checkMembers(transition, {"to", "when", "exitTime"}, "a transition");
            return StateGraph::Transition{
                indexAmong(stateNames_, transition["to"].asText(), transition["to"], "the name of a state"),
                listOf(transition.find("when"), [this](const AuthoredValue& text) { return readCondition(text); }),
                numberOr(transition, "exitTime", 0)};
        });
    }

    StateGraph::Condition readCondition(const AuthoredValue& text) const {
        constexpr std::string_view expected = "a parameter, one of == != < > and a whole number";
        // Exactly three words are needed, so the parts must be separated by spaces and a parameter
        // whose name contains one cannot be used here. With "level" as the second parameter,
        // "level > 3" becomes parameter 1, Greater, operand 3.
        const std::vector<std::string> words = split(text.asText(), " ", EmptyParts::Drop);
        const std::optional<int> operand = words.size() == 3 ? tryParseInt(words[2]) : std::nullopt;
        if (!operand) {
            text.fail(expected);
        }
        // The position in this list is cast to Comparison below, so the signs must stay in the
        // order of that enum: Equals, Differs, Less, Greater.
        const int comparison = indexAmong({"==", "!=", "<", ">"}, words[1], text, expected);
        return {indexAmong(graph_.parameterNames, words[0], text, expected),
                static_cast<StateGraph::Comparison>(comparison), *operand};
    }

    AuthoredValue root_;
    std::vector<std::string> clipNames_;
    std::vector<std::string> stateNames_;
    StateGraph graph_;
};

}  // namespace

std::shared_ptr<Object> loadControllerFile(const AssetFile& file) {
    const AuthoredFile json(file.path, textOf(file.content));
    const AuthoredValue root = json.root();
    checkMembers(root, {"parameters", "clips", "states", "anyState"}, "a controller");
    // The graph is complete once it is handed over as shared and constant; animators copy its
    // initial values rather than change them.
    return std::make_shared<AnimatorController>(std::make_shared<StateGraph>(GraphReader(root).read()),
                                                listOf(root.find("clips"), readClip));
}

}  // namespace hollin
