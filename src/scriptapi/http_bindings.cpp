/*
 * Gives scripts their names for LuaHelper's web requests, form posts and package loading, each
 * with a text that names its parameters.
 */
#include "binding/registry.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

// Lets a script pass a flag where the function would go: the flag is dropped, and no script
// function hears of the answer.
void requestUnheard(const std::string& urls, bool /*needFireEvent*/, float time) {
    LuaHelper::httpRequest2(urls, nullptr, time);
}

}  // namespace

void describeHelperHttp(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::httpRequest>("httpRequest", "urls, function, time")
        .defaults(0)
        .function<&LuaHelper::httpRequest2>("httpRequest2", "urls, function, time")
        .function<&requestUnheard>("httpRequest2", "urls, needFireEvent, time")
        .function<&LuaHelper::httpRequest3>("httpRequest3", "urls, function, time, timeOut")
        .function<&LuaHelper::HttpPost>("HttpPost", "url, postText")
        .function<&LuaHelper::httpPost>("httpPost", "url, postText")
        .function<&LuaHelper::LoadPackageFileAsync>("LoadPackageFileAsync", "path, function");
}

}  // namespace hollin
