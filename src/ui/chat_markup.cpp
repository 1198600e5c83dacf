/*
 * Parses tags in chat text by scanning forward. To strip tags, findTags lists the complete ones,
 * Sweeps pairs them in one pass, and stripTags marks the paired characters, copies the rest and
 * translates places into the shortened text. Tags without a partner stay in the text as they are.
 * Colour runs are found separately, with a stack of the colours that are open, and leave the text
 * unchanged.
 */
#include "ui/chat_markup.h"

#include <algorithm>
#include <functional>
#include <queue>

#include "base/text.h"

namespace hollin {
namespace {

constexpr std::size_t nowhere = std::u32string_view::npos;

struct Range {
    std::size_t begin;
    std::size_t end;
};

struct Tag {
    Range place;
    bool opens;
};

// White space counts as an end along with ">", so one search finds where a value stops, and the
// caller then checks which of the two it met.
bool endsValue(char32_t c) {
    constexpr std::u32string_view others = U"> \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) || others.find(c) != nowhere;
}

std::vector<Tag> findTags(std::u32string_view text, std::u32string_view name) {
    const std::u32string opening = U"<" + std::u32string(name) + U"=";
    const std::u32string closing = U"</" + std::u32string(name) + U">";
    std::vector<Tag> tags;
    std::size_t valueEnd = 0;  // Only moves forward: many "<a=" in a row share one search.
    for (std::size_t at = text.find('<'); at != nowhere; at = text.find('<', at + 1)) {
        if (text.substr(at).starts_with(closing)) {
            tags.push_back({{at, at + closing.size()}, false});
        } else if (text.substr(at).starts_with(opening)) {
            const std::size_t value = at + opening.size();
            // In "<a=<a=<a= " the first search runs to the space at 9. The later tags start theirs
            // at 9 instead of reading the same characters again.
            valueEnd = std::find_if(text.begin() + std::max(valueEnd, value), text.end(), endsValue) - text.begin();
            // An empty value makes no tag, and neither does one that stops at white space or at
            // the end of the text.
            if (valueEnd > value && text.substr(valueEnd).starts_with('>')) {
                tags.push_back({{at, valueEnd + 1}, true});
                // Continues behind the value, so a "<" inside it starts no tag of its own.
                at = valueEnd;
            }
        }
    }
    return tags;
}

/// Runs all sweeps at once. Each is idle or waits for a closing tag, and a tag goes to the first that can use it.
class Sweeps {
public:
    struct Match {
        Range opening;
        bool isOfFirstSweep;
    };

    // Each sweep's number is in exactly one of the queues, and a new sweep is made only when none
    // is idle.
    void open(Range tag) {
        if (idle_.empty()) {
            idle_.push(openings_.size());
            openings_.emplace_back();
        }
        openings_[moveFirst(idle_, waiting_)] = tag;
    }

    // Tags pair in the order of the sweeps, not by nesting. With openings A and B and then two
    // closing tags, A waits in sweep 0 and B in sweep 1, so the first closing tag takes A and the
    // second takes B.
    std::optional<Match> close() {
        if (waiting_.empty()) {
            return std::nullopt;
        }
        const std::size_t sweep = moveFirst(waiting_, idle_);
        return Match{openings_[sweep], sweep == 0};
    }

private:
    using Queue = std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>>;

    static std::size_t moveFirst(Queue& from, Queue& to) {
        // With std::greater the queue's top is the smallest number, hence the earliest sweep.
        const std::size_t sweep = from.top();
        from.pop();
        to.push(sweep);
        return sweep;
    }

    std::vector<Range> openings_;
    Queue idle_;
    Queue waiting_;
};

}  // namespace

StrippedText stripTags(std::u32string_view text, std::u32string_view name) {
    StrippedText result;
    std::vector<char> isTaken(text.size());
    Sweeps sweeps;
    for (const auto& [place, opens] : findTags(text, name)) {
        if (opens) {
            sweeps.open(place);
        } else if (const auto match = sweeps.close()) {
            const Range opening = match->opening;
            std::fill(isTaken.begin() + opening.begin, isTaken.begin() + opening.end, true);
            std::fill(isTaken.begin() + place.begin, isTaken.begin() + place.end, true);
            // A sweep holds one opening tag at a time, so the pairs of the first sweep cannot
            // overlap and come in order.
            if (match->isOfFirstSweep) {
                // The 2 stands for "<" and "=". In "<a=1>hi</a>" the opening tag covers 0 to 5, so
                // the value starts at 3 and has length 5 - 1 - 3 = 1.
                const std::size_t value = opening.begin + name.size() + 2;
                result.outermost.push_back({fromCodePoints(text.substr(value, opening.end - 1 - value)),
                                            static_cast<int>(opening.end), static_cast<int>(place.begin)});
            }
        }
    }

    result.placeOf.reserve(text.size() + 1);
    // Runs one step past the last character to give the end a place too. A removed character gets
    // the place of the next one kept: in "<a=1>hi</a>", 5 maps to 0 and 7 to 2, which turns the
    // pair's range into that of "hi".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        result.placeOf.push_back(static_cast<int>(result.text.size()));
        if (i < text.size() && !isTaken[i]) {
            result.text += text[i];
        }
    }
    for (StrippedText::Pair& pair : result.outermost) {
        pair.begin = result.placeOf[pair.begin];
        pair.end = result.placeOf[pair.end];
    }
    return result;
}

std::vector<ColorRun> findColorRuns(std::u32string_view text) {
    constexpr std::u32string_view opening = U"<color=";
    constexpr std::u32string_view closing = U"</color>";
    std::vector<ColorRun> runs;
    std::vector<std::optional<Color>> open;
    std::size_t from = 0;
    for (std::size_t at = text.find('<'); at != nowhere; at = text.find('<', std::max(from, at + 1))) {
        const bool opens = text.substr(at).starts_with(opening);
        if (!opens && !text.substr(at).starts_with(closing)) {
            continue;
        }
        if (!opens && open.empty()) {
            // Leaves before a run is added, so the text since the last tag is in no run. At an
            // unreadable colour further down, the run before the tag has already been added.
            break;
        }
        // Text before the first tag counts as an open run, which forgives one closing tag too many.
        if (from == 0 && at > 0) {
            open.emplace_back();
        }
        runs.push_back({static_cast<int>(from), static_cast<int>(at), open.empty() ? std::nullopt : open.back()});

        const std::size_t end = text.find('>', at);
        if (opens) {
            const std::size_t value = at + opening.size();
            const auto color = Color::parse(fromCodePoints(text.substr(value, end - value)));
            if (end == nowhere || !color) {
                break;
            }
            open.push_back(color);
        } else {
            open.pop_back();
        }
        // A closing tag contains its ">" and an opening one without it has left the loop, so end
        // is a real place here. From now on from is above 0, and the open run for leading text
        // cannot be added twice.
        from = end + 1;
    }
    return runs;
}

}  // namespace hollin
