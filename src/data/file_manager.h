#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/my_binary_reader.h"
#include "data/my_binary_writer.h"

namespace hollin {

/// Opens files for the binary reader and writer, and keeps the log of the guide steps finished in this run.
class FileManager {
public:
    static inline std::vector<int> userActionDataArr;

    static std::string guidePath();

    /// The path of the step log: under `guidePath` until a step is finished, and under the cache root from then on.
    static std::string guideConfig();

    static bool fileExists(const std::string& fileName);

    /// The file must exist.
    static std::shared_ptr<FileStream> createFileStream(const std::string& fileName);
    static MyBinaryReader createBinaryReader(std::shared_ptr<FileStream> stream);
    static MyBinaryWriter createBinaryWriter(FileStream& stream) { return MyBinaryWriter(stream); }
    static void closeFileStream(const std::shared_ptr<FileStream>& stream);

    /// Records a step that is new and rewrites the log. When that fails, the step stays recorded.
    static void finishUserActionCallback(int step);
};

}  // namespace hollin
