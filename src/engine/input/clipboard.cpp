/*
 * Reads and writes text through SDL, or through a string of the process when SDL cannot serve.
 * Both methods ask `hasSystemClipboard` on each call, so text kept privately does not move over
 * once video starts.
 */
#include "engine/input/clipboard.h"

#include <SDL.h>

#include "base/errors.h"
#include "base/process_wide.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "engine/host/application.h"

namespace hollin {
namespace {

struct PrivateClipboard {
    std::string text;
};

bool hasSystemClipboard() {
    // SDL's clipboard belongs to its video subsystem, so that must be running.
    return !Application::facts().headless && SDL_WasInit(SDL_INIT_VIDEO);
}

}  // namespace

std::string Clipboard::text() {
    if (!hasSystemClipboard()) {
        return processWide<PrivateClipboard>().text;
    }
    char* text = SDL_GetClipboardText();
    // SDL hands over ownership of the text. The guard frees it after the return value is built,
    // and also if the conversion throws.
    const ScopeExit release([&] { SDL_free(text); });
    return text ? toValidUtf8(text) : std::string();
}

void Clipboard::setText(const std::string& text) {
    if (!hasSystemClipboard()) {
        processWide<PrivateClipboard>().text = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        throw IoError(std::string("cannot write to the clipboard: ") + SDL_GetError());
    }
}

}  // namespace hollin
