#include "binding/registry.h"
#include "world/map_create_mgr.h"

namespace hollin {

void describeMapView(Registry& registry) {
    registry.object<MapDesc>("MapDesc")
        .constructor<>()
        .constructor<int, int>()
        .property<&MapDesc::startPos>("startPos")
        .property<&MapDesc::len>("len")
        .property<&MapDesc::resUrl>("resUrl")
        .property<&MapDesc::platform>("platform")
        .property<&MapDesc::gvCreater>("gvCreater");
    registry.component<MapCreateMgr>("MapCreateMgr")
        .staticProperty<&MapCreateMgr::mInstance>("mInstance")
        .staticProperty<&MapCreateMgr::resURL>("resURL")
        .staticProperty<&MapCreateMgr::resURL2>("resURL2")
        .staticProperty<&MapCreateMgr::mapdataPath>("mapdataPath")
        .staticProperty<&MapCreateMgr::sysMapNameDic>("sysMapNameDic");
}

}  // namespace hollin
