#include "binding/registry.h"
#include "scriptapi/lua_helper.h"

namespace hollin {
namespace {

void requestUnheard(const std::string& urls, bool /*needFireEvent*/, float time) {
    LuaHelper::httpRequest2(urls, nullptr, time);
}

}  // namespace

void describeHelperHttp(ClassBuilder<LuaHelper> type) {
    type.function<&LuaHelper::httpRequest>("httpRequest")
        .defaults(0)
        .function<&LuaHelper::httpRequest2>("httpRequest2")
        .function<&requestUnheard>("httpRequest2")
        .function<&LuaHelper::httpRequest3>("httpRequest3")
        .function<&LuaHelper::HttpPost>("HttpPost")
        .function<&LuaHelper::httpPost>("httpPost")
        .function<&LuaHelper::LoadPackageFileAsync>("LoadPackageFileAsync");
}

}  // namespace hollin
