#include "engine/ui/vertex_helper.h"

namespace hollin {

std::vector<Vertex> VertexHelper::triangleStream() const {
    std::vector<Vertex> stream;
    stream.reserve(vertices_.size() / 4 * 6);
    for (std::size_t quad = 0; quad + 4 <= vertices_.size(); quad += 4) {
        for (int corner : {0, 1, 2, 2, 3, 0}) {
            stream.push_back(vertices_[quad + corner]);
        }
    }
    return stream;
}

}  // namespace hollin
