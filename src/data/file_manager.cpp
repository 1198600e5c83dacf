/*
 * Opens and closes file streams and logs finished guide steps. The static list of steps is both
 * what the log holds and what decides where guideConfig puts it.
 */
#include "data/file_manager.h"

#include "data/tool_utils.h"
#include "engine/host/application.h"

namespace hollin {

std::string FileManager::guidePath() {
    return Application::facts().dataPath + "/Art/Resources/guide";
}

std::string FileManager::guideConfig() {
    return (userActionDataArr.empty() ? guidePath() : ToolUtils::GetWXSavePath()) + "/userAction.cache";
}

bool FileManager::fileExists(const std::string& fileName) {
    return ToolUtils::Exists(fileName);
}

std::shared_ptr<FileStream> FileManager::createFileStream(const std::string& fileName) {
    return std::make_shared<FileStream>(fileName);
}

MyBinaryReader FileManager::createBinaryReader(std::shared_ptr<FileStream> stream) {
    return MyBinaryReader(std::move(stream));
}

void FileManager::closeFileStream(const std::shared_ptr<FileStream>& stream) {
    if (stream) {
        stream->close();
    }
}

void FileManager::finishUserActionCallback(int step) {
    if (std::ranges::count(userActionDataArr, step) > 0) {
        return;
    }
    // The step has to be added before guideConfig is called below, which gives the save path only
    // once the list is not empty.
    userActionDataArr.push_back(step);

    MemoryStream log;
    MyBinaryWriter writer(log);
    // The count comes first: steps 3 and 5 are written as 2, 3, 5.
    writer.WriteInt(static_cast<int>(userActionDataArr.size()));
    for (const int finished : userActionDataArr) {
        writer.WriteInt(finished);
    }
    ToolUtils::WriteAllBytes(guideConfig(), log.toArray());
}

}  // namespace hollin
