/*
 * Maps layer numbers to names and back by scanning one short table, so both directions agree and a
 * number without a row, such as 1, has no name.
 */
#include "engine/scene/layers.h"

#include <utility>

namespace hollin {
namespace {

constexpr std::pair<int, std::string_view> namedLayers[] = {
    {0, "Default"},
    {2, "Ignore Raycast"},
    {Layers::ui, "UI"},
    {12, "mappoint"},
};

}  // namespace

int Layers::indexOf(std::string_view name) {
    for (const auto& [index, layerName] : namedLayers) {
        if (layerName == name) {
            return index;
        }
    }
    return -1;
}

std::string_view Layers::nameOf(int layer) {
    for (const auto& [index, layerName] : namedLayers) {
        if (index == layer) {
            return layerName;
        }
    }
    return {};
}

}  // namespace hollin
