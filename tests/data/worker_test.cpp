#include <semaphore>

#include "base/files.h"
#include "data/async_util.h"
#include "data/my_task.h"
#include "data/my_thread_task.h"
#include "engine/scene/scene_object.h"
#include "support/helpers.h"

namespace hollin {
namespace {

class ThreadedWorker : public testing::Test {
protected:
    void finish(Routine routine) {
        const RoutineHandle running = host->transform().startRoutine(std::move(routine));
        runFramesUntil([&] { return running.isDone(); });
    }

    Handle<SceneObject> host = SceneObject::create();
    LogRecorder log;
};

TEST_F(ThreadedWorker, RunsTasksInOrderAndGoesOnAfterAFailure) {
    std::string order;
    const auto failing = std::make_shared<MyTask>("failing", [&] { throw IoError(order += "a"); });
    const auto next = std::make_shared<MyTask>("next", [&] { order += "b"; });
    MyThreadTask::AddTask(failing);
    finish(next->Excute());
    EXPECT_EQ(order, "ab");
    EXPECT_TRUE(failing->state == MyTaskState::Failed && next->state == MyTaskState::Done);
    EXPECT_EQ(next->ToString(), "next-1");
    EXPECT_THAT(log.errors(), ElementsAre("IoError: a"));
}

TEST_F(ThreadedWorker, SavesHashesLoadsAndUnpacksAFile) {
    const std::string packed = scratchPath("new/packed"), plain = scratchPath("other/plain");
    const Array<bool> saved = {false}, unpacked = {false};
    const Array<std::optional<std::string>> digest = {std::nullopt};
    const auto loaded = Array<Any>::ofLength(1);

    finish(AsyncUtil::SaveFileAsync(packed, bytesOf("abc"), saved));
    finish(AsyncUtil::LZMADecompressFileAsync(packed, plain, unpacked));
    finish(AsyncUtil::MD5FileAsync(plain, digest));
    finish(AsyncUtil::LoadFileAsync(packed, loaded));
    finish(AsyncUtil::LZMADecompressAsync(AsyncUtil::bytesIn(loaded[0]), loaded));
    EXPECT_TRUE(saved[0] && unpacked[0]);
    EXPECT_EQ(digest[0], "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(textOf(AsyncUtil::bytesIn(loaded[0])), "abc");
}

TEST_F(ThreadedWorker, AFailureLeavesTheResultAsItWas) {
    const Array<Any> result = {Any("untouched")};
    finish(AsyncUtil::LZMADecompressAsync(fromHex("5a454b4c5a 80000000"), result));
    finish(AsyncUtil::LoadFileAsync(scratchPath("missing"), result));
    EXPECT_EQ(result[0], Any("untouched"));
    EXPECT_EQ(MyTask::cur_id, 0);

    const Array<bool> done = {false};
    replaceFile(scratchPath("damaged"), fromHex("5a454b4c5a 00000001 00"));
    finish(AsyncUtil::LZMADecompressFileAsync(scratchPath("damaged"), scratchPath("out"), done));
    finish(AsyncUtil::SaveFileAsync("no-folder", bytesOf("x"), done));
    EXPECT_FALSE(done[0] || fileExists(scratchPath("out")));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("cannot unpack"), HasSubstr("names no folder")));
}

TEST_F(ThreadedWorker, ATaskOutlivesTheRoutineThatQueuedIt) {
    std::binary_semaphore gate(0);
    MyThreadTask::AddTask(std::make_shared<MyTask>("gate", [&] { gate.acquire(); }));
    const Handle<SceneObject> doomed = SceneObject::create();
    doomed->transform().startRoutine(AsyncUtil::SaveFileAsync(scratchPath("late"), bytesOf("x"), {false}));
    destroyNow(doomed);
    runFrames(2);
    gate.release();
    finish(std::make_shared<MyTask>("after", nullptr)->Excute());
    EXPECT_TRUE(fileExists(scratchPath("late")));
}

}  // namespace
}  // namespace hollin
