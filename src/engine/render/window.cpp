/*
 * Opens the process's one SDL window with its OpenGL ES context, hooks drawing and presenting into
 * the frame loop, and undoes this at shut-down. Window and context live in one process-wide state,
 * and a window handle that is not null is what counts as open. Each frame is drawn into the
 * screen's render texture first; presenting then copies it to the window, or, when headless, only
 * holds the CPU back to the pace of the GPU. Once closed, the window cannot be opened again in the
 * same process.
 */
#include "engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "base/format.h"
#include "base/process_wide.h"
#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/input/window_events.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_loop.h"

#ifdef HOLLIN_SANITIZED
/// The graphics driver is unloaded with the window, and what its globals hold would then be reported as leaked.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

namespace hollin {
namespace {

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool wasClosed = false;
    Event<> opened;
};

WindowState& state() {
    return processWide<WindowState>();
}

[[noreturn]] void fail(std::string_view what) {
    throw StateError(concat("cannot ", what, ": ", SDL_GetError()));
}

void startVideo() {
    // Hints must be set before the video subsystem starts. This one leaves SIGINT and SIGTERM to
    // the program, where SDL would turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Application::facts().headless) {
        // The override priority wins even over a driver chosen in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("start the display");
    }
    // SDL reads these attributes when it creates the window and the context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Frames are drawn into a texture, which has the depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void createWindow() {
    const ApplicationFacts& facts = Application::facts();
    const int width = facts.headless ? 1 : Screen::width();
    const int height = facts.headless ? 1 : Screen::height();
    SDL_Window* window = SDL_CreateWindow(facts.productName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) {
        fail("open a window");
    }
    state().context = SDL_GL_CreateContext(window);
    if (!state().context) {
        SDL_DestroyWindow(window);
        fail("start OpenGL ES 3");
    }
    // Stored only once the context exists, so a failure above leaves `isOpen` false.
    state().window = window;
    // The frame loop keeps the pace.
    SDL_GL_SetSwapInterval(0);
}

void followSleepTimeout() {
    const bool maySleep = Application::sleepTimeout != Application::neverSleep;
    if (maySleep != (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
}

/// Without a window to swap, nothing else keeps the driver from queuing dozens of frames and their memory.
void waitForPreviousFrame() {
    constexpr GLuint64 patienceInNanoseconds = 10'000'000'000;
    static GLsync latest = nullptr;
    // Leaves this frame's fence for the next call and takes the one before it, so the CPU runs at
    // most about one frame ahead. The first call has nothing to wait for.
    const GLsync previous = std::exchange(latest, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // Sends the new fence to the GPU, which lets the next call wait without a flush flag.
    glFlush();
    if (previous) {
        glClientWaitSync(previous, 0, patienceInNanoseconds);
        glDeleteSync(previous);
    }
}

void present() {
    if (Application::facts().headless) {
        waitForPreviousFrame();
        return;
    }
    RenderTexture& screen = RenderTexture::screen();
    screen.bindAsTarget();
    // Only the draw side moves to the window; the blit reads from the framebuffer bound for
    // reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A scissor left on by drawing would clip the blit as well.
    glDisable(GL_SCISSOR_TEST);
    int width = 0;
    int height = 0;
    // Asked for in pixels on every frame, since it follows resizing and can differ from the
    // window's size on dense displays.
    SDL_GL_GetDrawableSize(state().window, &width, &height);
    glBlitFramebuffer(0, 0, screen.width(), screen.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(state().window);
    followSleepTimeout();
}

// Takes the steps out of the loop before the context goes, as both make OpenGL calls. The
// exchanges null the handles, so `isOpen` turns false at once.
void close() {
    FrameLoop::at(Phase::Draw).remove(&Graphics::drawFrame);
    FrameLoop::at(Phase::Present).remove(&present);
    SDL_GL_DeleteContext(std::exchange(state().context, nullptr));
    SDL_DestroyWindow(std::exchange(state().window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state().wasClosed = true;
}

}  // namespace

void Window::open() {
    if (isOpen()) {
        return;
    }
    if (state().wasClosed) {
        throw StateError("the window is closed");
    }
    startVideo();
    createWindow();
    FrameLoop::at(Phase::Draw).add(&Graphics::drawFrame);
    FrameLoop::at(Phase::Present).add(&present);
    // Shut-down actions run last added first, so those registered after this one still find the
    // context alive.
    FrameLoop::atShutDown(&close);
    listenToWindow();
    windowResized().add(&Screen::setSize);
    // Raised last, when listeners can already use the window and its context.
    raiseGuarded(opened());
}

bool Window::isOpen() {
    return handle() != nullptr;
}

SDL_Window* Window::handle() {
    return state().window;
}

Event<>& Window::opened() {
    return state().opened;
}

}  // namespace hollin
