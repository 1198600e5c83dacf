/*
 * Registers the accordion list and the row pools with the binding registry, and makes script
 * events the default way to fill a grid's rows. describeGuiLists is the entry: it sets the static
 * filler on GridView first, then runs the two private groups. The pool entries lead to the one
 * ResourceManager2 that Instance creates on demand.
 */
#include "binding/registry.h"
#include "core/event_code.h"
#include "core/lua_script_mgr.h"
#include "engine/ui/grid_view.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui/accordion_list.h"
#include "ui/accordion_rows.h"
#include "ui/gui_button.h"
#include "ui/row_pools.h"

namespace hollin {
namespace {

// After the event code the order is grid, item, index, row, column, data; a change here has to be
// matched in the scripts that handle the event.
void askScriptsToFill(GridView& grid, ListItem& item, int index, int row, int column, const Any& data) {
    LuaScriptMgr::SendEventToLua({EventCode::EVENT_Circle_REFRESH, &grid, &item, index, row, column, data});
}

void describeAccordion(Registry& registry) {
    registry.component<Comp_AccordionList>("Comp_AccordionList")
        .stored<&Comp_AccordionList::m_Img_Image>("m_Img_Image")
        .stored<&Comp_AccordionList::listScroll>("listScroll")
        .stored<&Comp_AccordionList::listRt>("listRt")
        .stored<&Comp_AccordionList::mListView>("mListView")
        .stored<&Comp_AccordionList::p1rt>("p1rt")
        .stored<&Comp_AccordionList::p2rt>("p2rt")
        .stored<&Comp_AccordionList::outSelectPic>("outSelectPic")
        .stored<&Comp_AccordionList::outUnSelectPic>("outUnSelectPic")
        .stored<&Comp_AccordionList::insideSelectPic>("insideSelectPic")
        .stored<&Comp_AccordionList::insideUnSelectPic>("insideUnSelectPic");
    registry.component<AccordionRow>("AccordionRow")
        .stored<&AccordionRow::mText>("mText")
        .stored<&AccordionRow::mButton>("mButton")
        .stored<&AccordionRow::lightImg>("lightImg")
        .stored<&AccordionRow::darkImg>("darkImg");
    // Neither row kind lists members of its own; the base entry above holds the four that they
    // share.
    registry.component<AccordionItemRoot, AccordionRow>("AccordionItemRoot");
    registry.component<AccordionItemChild, AccordionRow>("AccordionItemChild");
}

void describeRowPools(Registry& registry) {
    using namespace RowPools;
    using Growth = PoolInflationType;
    registry.enumeration<Growth>("RowPools.PoolInflationType",
                                 {{"INCREMENT", Growth::INCREMENT}, {"DOUBLE", Growth::DOUBLE}});
    registry.component<PoolObject>("RowPools.PoolObject")
        .field<&PoolObject::poolName>("poolName")
        .field<&PoolObject::isPooled>("isPooled");
    // InitPool is overloaded, so its address alone would not tell which one is meant; a lambda for
    // each fixes the parameter types, and both go under the same name. With the defaults,
    // GetObjectFromPool activates the object and, as autoCreate is 0, returns null for a pool that
    // does not exist instead of making one.
    registry.component<ResourceManager2>("RowPools.ResourceManager2")
        .staticProperty<&ResourceManager2::Instance>("Instance")
        .function<[](ResourceManager2& self, Handle<SceneObject> original, int size, Growth growth) {
            self.InitPool(original, size, growth);
        }>("InitPool", "original, size, growth")
        .function<[](ResourceManager2& self, std::string name, int size, Growth growth) {
            self.InitPool(name, size, growth);
        }>("InitPool", "name, size, growth")
        .function<&ResourceManager2::GetObjectFromPool>("GetObjectFromPool", "poolName, autoActive, autoCreate")
        .defaults(true, 0)
        .function<&ResourceManager2::ReturnObjectToPool>("ReturnObjectToPool", "object")
        .function<&ResourceManager2::ReturnTransformToPool>("ReturnTransformToPool", "transform")
        .function<&ResourceManager2::Destroy>("Destroy", "poolName")
        .function<&ResourceManager2::DestroyPool>("DestroyPool", "poolName")
        .function<&ResourceManager2::DestroyAllPool>("DestroyAllPool");
}

}  // namespace

void describeGuiLists(Registry& registry) {
    // A static member, so the assignment counts for the whole program and replaces any filler set
    // before.
    GridView::defaultFiller = &askScriptsToFill;
    describeAccordion(registry);
    describeRowPools(registry);
}

}  // namespace hollin
