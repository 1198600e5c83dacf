#include "util/image_download.h"

#include "base/text.h"
#include "engine/host/log.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_request.h"

namespace hollin {
namespace {

Routine download(C_下载::Del_图片 receive, std::string url) {
    // Only a picture is read: an error page is cut short, and its status line reports it.
    const WebRequest request = WebRequest::send({.url = url, .keepsErrorBody = false});
    Log::info(url);
    co_await request;
    if (!request.reply().ok()) {
        Log::error("访问web_出错:" + request.reply().error + "   " + excerptOf(url));
        co_return;
    }
    const auto texture = std::make_shared<Texture2D>(1, 1);
    if (texture->loadImage(request.reply().data)) {
        receive(texture);
    } else {
        Log::error("访问web_加载出错: " + excerptOf(url));
    }
}

}  // namespace

Handle<C_下载> C_下载::S_Get() {
    if (!ccc) {
        ccc = SceneObject::create("下载")->addComponent<C_下载>();
    }
    return ccc;
}

void C_下载::S_下载图片(Del_图片 vdd, std::string vPath) {
    startRoutine(download(std::move(vdd), std::move(vPath)));
}

}  // namespace hollin
