/*
 * Downloads one large file on a background thread and resumes it from a temporary file. start
 * checks the URL and the target, ties the temporary file to its URL and launches Download, which
 * makes one Attempt after another until one completes, RetryWindow refuses or a stop is requested.
 * Each Attempt sends a request, lets the head of the answer decide how to open the file, and
 * appends the pieces as they arrive. The threads share the atomic counters and the state.
 */
#include "resources/down_load_big_file.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "base/file.h"
#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "engine/host/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/web/web_request.h"
#include "resources/download_mgr.h"

namespace hollin {
namespace {

using namespace std::chrono_literals;

constexpr double retryWindowSeconds = 15;
constexpr int retriesPerWindow = 15;
constexpr auto retryPause = 500ms;
constexpr auto blockPause = 1ms;

constexpr int wholeContent = 200;
constexpr int partialContent = 206;
constexpr int rangeNotSatisfiable = 416;

std::string tailOf(const std::string& url) {
    return url.substr(url.rfind('/') + 1);
}

bool namesAFile(const std::string& url) {
    const std::string tail = tailOf(url);
    return isSafeName(tail) && tail != ".";
}

bool isHttpUrl(const std::string& url) {
    const std::string lowerCased = toLower(url);
    return lowerCased.starts_with("http://") || lowerCased.starts_with("https://");
}

void logNetworkError(const std::string& url) {
    Log::error(formatText("网络不行.下载请求失败._____{0}", excerptOf(url)));
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The predicate is always false, so the wait ends after 500 ms or as soon as a stop is requested.
// A plain sleep would hold up the join at shut-down.
void pauseUnlessStopped(const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, retryPause, [] { return false; });
}

}  // namespace

/// One request for what the temporary file lacks.
class DownLoadBigFile::Attempt {
public:
    explicit Attempt(DownLoadBigFile& download) : download_(download) {}

    /// Says whether the file is now whole and under its final name.
    bool run(const std::stop_token& stop) {
        const WebReply reply = WebRequest::perform(request(), [&stop] { return stop.stop_requested(); });
        // An empty body never reaches the sink.
        if (!file_ && (reply.ok() || reply.responseCode == rangeNotSatisfiable)) {
            // For a 416 this opens nothing but removes the temporary file, so the next attempt
            // asks for the whole content instead of repeating the range that was refused.
            open(reply);
        }
        if (stop.stop_requested()) {
            return false;
        }
        if (!file_) {
            Log::error(concat("currentLength=", download_.getCurrentLength()));
            return false;
        }
        // Without a known total the length is compared with itself, and the success of the reply
        // alone decides.
        if (!reply.ok() || download_.currentLength != total_.value_or(download_.currentLength)) {
            logNetworkError(download_.fileURL);
            return false;
        }
        // The order matters: the content is flushed before the file gets its final name, and the
        // address goes last. Were the address removed first, an interruption would leave a
        // temporary file that claimTemporaryFile could no longer match to its URL.
        file_->sync();
        renameDurably(download_.tmpFileName, download_.saveFile);
        removeFile(download_.addressFile());
        // Makes the progress reach 1 even when no answer ever gave a total.
        download_.fileLength = download_.getCurrentLength();
        return true;
    }

private:
    WebOptions request() {
        // The size on disk is the truth for resuming, not the counter of an earlier attempt. With
        // 3000 bytes stored the header is "bytes=3000-", which starts at the first missing byte.
        const std::int64_t stored = fileExists(download_.tmpFileName) ? fileSize(download_.tmpFileName) : 0;
        download_.currentLength = stored;
        WebOptions options{.url = download_.fileURL, .onlyHttp11 = true};
        if (stored > 0) {
            options.headers.emplace_back("Range", concat("bytes=", stored, "-"));
        }
        // The first piece opens the file according to the head; later pieces find it open and are
        // only appended.
        options.sink = [this](const WebReply& head, ByteView piece) { return (file_ || open(head)) && append(piece); };
        return options;
    }

    /// Decides by the answer's head whether its body continues the temporary file, replaces it, or is of no use.
    bool open(const WebReply& head) {
        const auto length = tryParseInt64(head.header("Content-Length").value_or(""));
        const ContentRange range(head);
        if (head.responseCode == wholeContent) {
            // The server sent everything, even if a range was asked for. Setting the length to 0
            // makes the file be created anew below, not appended to.
            total_ = length;
            download_.currentLength = 0;
        } else if (head.responseCode == partialContent && range.first == download_.getCurrentLength()) {
            // Content-Length covers only the part that is sent. If the range gives no total, a
            // part of 4000 bytes from offset 1000 makes 5000.
            total_ = range.total || !length ? range.total : wrappingAdd(*length, *range.first);
        } else {
            // The stored bytes do not fit the server's file, so they are dropped. Other answers,
            // such as a 404, say nothing about them, and they stay for the next attempt.
            if (head.responseCode == partialContent || head.responseCode == rangeNotSatisfiable) {
                removeFile(download_.tmpFileName);
                download_.currentLength = 0;
            }
            return false;
        }
        download_.fileLength = total_.value_or(0);
        makeFolders(folderOf(download_.tmpFileName));
        file_.emplace(download_.tmpFileName, download_.currentLength > 0 ? File::Mode::Append : File::Mode::Create);
        return true;
    }

    bool append(ByteView piece) {
        file_->write(piece);
        // fetch_add returns the length before this piece. Going from 1048000 to 1049000 crosses
        // the first MiB (1048576), so the quotient rises from 0 to 1 and the thread pauses
        // briefly.
        const std::int64_t before = download_.currentLength.fetch_add(std::ssize(piece));
        if (download_.currentLength / blockSize > before / blockSize) {
            std::this_thread::sleep_for(blockPause);
        }
        return true;
    }

    DownLoadBigFile& download_;
    std::optional<File> file_;
    std::optional<std::int64_t> total_;
};

bool RetryWindow::allowsRetry(double now) {
    // The window is counted from its first failure and does not slide. Failures 1 to 15 allow a
    // retry and the 16th does not; a failure more than 15 seconds after the first opens a new
    // window with count 1.
    if (!time0_ || now - *time0_ > retryWindowSeconds) {
        time0_ = now;
        requestCount_ = 0;
    }
    return ++requestCount_ <= retriesPerWindow;
}

// `url` is moved from at once, so the names are built from the member fileURL, which is declared
// before them.
DownLoadBigFile::DownLoadBigFile(std::string url, const std::string& savePath)
    : fileURL(std::move(url)), saveFile(concat(savePath, "/", tailOf(fileURL))), tmpFileName(saveFile + ".tmp") {
    Log::info(concat("开始下载文件.fileName == ", tailOf(fileURL), "   .saveFile == ", saveFile,
                     "    .tmpFileName == ", tmpFileName));
}

void DownLoadBigFile::start(const Action&) {
    if (state != Idle) {
        throw StateError(concat("state must be 0, state=", state.load()));
    }
    if (!namesAFile(fileURL)) {
        logNetworkError(fileURL);
        return;
    }
    // A folder in the place of the final file would make the rename fail, so the download is given
    // up before it begins.
    if (folderExists(saveFile)) {
        logNetworkError(fileURL);
        state = GivenUp;
        return;
    }
    removeFile(saveFile);
    if (isHttpUrl(fileURL)) {
        claimTemporaryFile();
        // Set before the thread exists, since the thread writes the final state itself and a later
        // assignment could overwrite it.
        state = Downloading;
        downloadThread_ = std::make_shared<std::jthread>([this](const std::stop_token& stop) { Download(stop); });
        // The hook holds a weak pointer, so it neither keeps the thread alive nor touches one that
        // went with its download.
        FrameLoop::atShutDown([weak = std::weak_ptr(downloadThread_)] {
            if (const auto thread = weak.lock()) {
                thread->request_stop();
                thread->join();
            }
        });
    } else {
        logNetworkError(fileURL);
    }
    Log::info(concat("Start download ", fileURL, " saveTo ", saveFile));
    DownloadMgr::Instance().Show();
}

void DownLoadBigFile::claimTemporaryFile() const {
    if (fileExists(addressFile()) && readTextFile(addressFile()) != fileURL) {
        removeFile(tmpFileName);
    }
    makeFolders(folderOf(addressFile()));
    replaceFile(addressFile(), fileURL);
}

float DownLoadBigFile::getProcess() const {
    const std::int64_t total = fileLength;
    // An unknown total gives 0 instead of a division by zero.
    return total > 0 ? std::clamp(static_cast<float>(currentLength) / static_cast<float>(total), 0.0f, 1.0f) : 0;
}

// A stop that is noticed by the loop condition leaves the state at Downloading; only completion or
// a refused retry changes it.
void DownLoadBigFile::Download(const std::stop_token& stop) {
    RetryWindow retries;
    while (!stop.stop_requested()) {
        Log::info("Start Download 111111111 ");
        bool complete = false;
        runGuarded([&] { complete = Attempt(*this).run(stop); });
        if (complete || !retries.allowsRetry(wallSeconds())) {
            state = complete ? Complete : GivenUp;
            return;
        }
        pauseUnlessStopped(stop);
    }
}

}  // namespace hollin
