/*
 * Reads and writes walk files, and works out which triangles share a side. `read` and `write` must
 * go through the fields in the same order, as the stream holds no names for them. Links take three
 * entries for each triangle, one for each side in corner order, and their count is not stored but
 * follows from the triangles. `linkTriangles` fills them anew from the corners.
 */
#include "world/navigation/walk_file.h"

#include <map>

#include "base/format.h"
#include "data/byte_stream.h"
#include "world/navigation/g_triangle.h"

namespace hollin {
namespace {

/// The list grows as its elements are read, so a count beyond the file's end costs no memory before it fails.
template <class Read>
auto readElements(std::int64_t count, Read readOne) {
    // The count is 64 bits wide, so that three times the number of triangles fits as well.
    if (count < 0) {
        throw FormatError(concat("a walk file with the count ", count));
    }
    std::vector<decltype(readOne())> elements;
    while (std::ssize(elements) < count) {
        elements.push_back(readOne());
    }
    return elements;
}

std::vector<WalkFile::Outline> readOutlines(ByteStream& stream) {
    const auto readPoint = [&] { return stream.readVector2(); };
    // The outer count is an argument, so it is read before any outline; each outline then reads
    // its own count before its points.
    return readElements(stream.readInt(), [&] { return readElements(stream.readInt(), readPoint); });
}

void writePoints(ByteStream& stream, std::span<const Vector2> points) {
    for (const Vector2 point : points) {
        stream.writeVector2(point);
    }
}

void writeOutlines(ByteStream& stream, const std::vector<WalkFile::Outline>& outlines) {
    stream.writeInt(static_cast<int>(outlines.size()));
    for (const WalkFile::Outline& outline : outlines) {
        stream.writeInt(static_cast<int>(outline.size()));
        writePoints(stream, outline);
    }
}

}  // namespace

WalkFile WalkFile::read(const Bytes& bytes) {
    ByteStream stream(bytes);
    WalkFile file;
    // The first number is read only to move past it; `write` puts 0 in its place.
    stream.readInt();
    file.colCount = stream.readInt();
    file.rowCount = stream.readInt();
    if (file.colCount < 1 || file.rowCount < 1) {
        throw FormatError(concat("a walk file of ", file.rowCount, " by ", file.colCount, " blocks"));
    }
    file.canPassPoint = stream.readVector2();
    file.obstacles = readOutlines(stream);
    file.triangles = readElements(stream.readInt(), [&] {
        // Braces evaluate from left to right, so the corners keep the order they have in the file.
        return Triangle{stream.readVector2(), stream.readVector2(), stream.readVector2()};
    });
    file.links = readElements(3 * std::ssize(file.triangles), [&] { return stream.readInt(); });
    file.halfTransparent = readOutlines(stream);
    const Array<int> blackBlocks = stream.readInts();
    // A null array becomes an empty list.
    file.blackBlocks = blackBlocks ? blackBlocks.snapshot() : std::vector<int>();
    return file;
}

Bytes WalkFile::write() const {
    // With any other number of links, `read` would take the fields after them from the wrong
    // place.
    if (links.size() != 3 * triangles.size()) {
        throw ArgumentError("a walk file needs three links for each triangle");
    }
    ByteStream stream;
    stream.writeInt(0);
    stream.writeInt(colCount);
    stream.writeInt(rowCount);
    stream.writeVector2(canPassPoint);
    writeOutlines(stream, obstacles);
    stream.writeInt(static_cast<int>(triangles.size()));
    for (const Triangle& triangle : triangles) {
        writePoints(stream, triangle);
    }
    for (const int link : links) {
        stream.writeInt(link);
    }
    writeOutlines(stream, halfTransparent);
    stream.writeInts(blackBlocks);
    return stream.toArray();
}

void WalkFile::linkTriangles() {
    // -1 stays for a side without a neighbour.
    links.assign(3 * triangles.size(), -1);
    // Clockwise neighbours run along their shared side in opposite directions.
    std::map<std::array<float, 4>, int> entryOfFreeSide;
    for (int index = 0; index < std::ssize(triangles); ++index) {
        Triangle& corners = triangles[index];
        const GTriangle clockwise(corners[0], corners[1], corners[2]);
        // The corners are stored back because the links count sides in this clockwise order, which
        // may have B and C exchanged.
        corners = {clockwise.getPointA(), clockwise.getPointB(), clockwise.getPointC()};
        for (int side = 0; side < 3; ++side) {
            const Vector2 from = corners[side];
            const Vector2 to = corners[(side + 1) % 3];
            // Corners must match exactly. Taking the entry out means that a side is paired once,
            // and a third triangle there does not replace the link.
            if (const auto opposite = entryOfFreeSide.extract({to.x, to.y, from.x, from.y})) {
                // An entry is three times the triangle plus the side. If side 2 of triangle 1
                // meets entry 1, which is side 1 of triangle 0, then links[5] becomes 0 and
                // links[1] becomes 1.
                links[3 * index + side] = opposite.mapped() / 3;
                links[opposite.mapped()] = index;
            } else {
                entryOfFreeSide[{from.x, from.y, to.x, to.y}] = 3 * index + side;
            }
        }
    }
}

}  // namespace hollin
