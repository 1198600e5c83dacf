/*
 * A press of button 0 starts a routine that waits for the end of the next frame and then writes
 * the screen as a JPEG.
 */
#include "diagnostics/tools/save_screen_image.h"

#include "base/files.h"
#include "base/format.h"
#include "engine/host/application.h"
#include "engine/host/clock.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"

namespace hollin {
namespace {

Routine captureNextFrame() {
    co_await nextFrame();
    co_await endOfFrame();
    // The name is no finer than a second, so a later picture within that second gets the same
    // path.
    const std::string path = formatText("{0}/image/ss_{1}.jpg", Application::facts().persistentDataPath,
                                        Time::localNow().format("yyyy.MM.dd-HH.mm.ss"));
    replaceFile(path, Graphics::screenshot().encodeJpeg());
}

}  // namespace

void C_SaveScreenImage::onUpdate() {
    if (Input::getMouseButtonDown(0)) {
        startRoutine(captureNextFrame());
    }
}

}  // namespace hollin
