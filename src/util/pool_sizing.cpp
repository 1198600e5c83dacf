/*
 * Keeps a table of pool sizes for each scene and stores it as a text file. Choosing a scene loads
 * its table at most once; later edits stay in memory until that scene is saved, which replaces the
 * whole file. Loading and saving share one line format, so a change to one needs the same change
 * in the other.
 */
#include "util/pool_sizing.h"

#include <algorithm>

#include "base/files.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"
#include "engine/host/application.h"

namespace hollin::KX_Util::ObjectPool {

using C_Data = C_OptimumObjNumberData::C_Data;
using C_SceneData = C_OptimumObjNumberData::C_SceneData;

std::string C_SceneData::S_GetFullPath() const {
    const std::string folder = joinPath(Application::facts().persistentDataPath, _parent->o_name);
    makeFolders(folder);
    return joinSafeName(folder, o_name + ".txt");
}

void C_SceneData::S_Load() {
    const std::string path = S_GetFullPath();
    if (!fileExists(path)) {
        return;
    }
    for (const std::string& line : splitAtAny(readTextFile(path), "\r\n", EmptyParts::Drop)) {
        // An entry "Bullet" with 3 and 200 is saved as "<Bullet < 3 < 200". The empty piece before
        // the first "<" is dropped, so the name is piece 0.
        const std::vector<std::string> pieces = split(line, "<", EmptyParts::Drop);
        checkRange(0, 3, pieces.size());
        const std::string name(trim(pieces[0]));
        const int initNumber = parseInt(pieces[1]);
        const int maxNumber = parseInt(pieces[2]);
        o_dataDic.set(name, {name, initNumber, maxNumber});
    }
}

void C_SceneData::S_Save() const {
    std::string text;
    for (const auto& [name, data] : o_dataDic) {
        text += formatText("<{0} < {1} < {2}\n", name, data.o_initNumber, data.o_maxNumber);
    }
    replaceFile(S_GetFullPath(), text);
}

C_Data& C_SceneData::entry(const std::string& name) {
    o_dataDic.tryAdd(name, {name});
    return o_dataDic.at(name);
}

void C_SceneData::sortByInitNumber() {
    // The entries are copied out because the map is then emptied and refilled in the new order:
    // counts 3, 8, 3 become 8, 3, 3.
    std::vector<C_Data> entries = o_dataDic.values();
    std::ranges::stable_sort(entries, std::ranges::greater(), &C_Data::o_initNumber);
    o_dataDic.clear();
    for (const C_Data& data : entries) {
        o_dataDic.set(data.o_name, data);
    }
}

C_SceneData& C_OptimumObjNumberData::S_SetCurrentScene(const std::string& sceneName) {
    if (!o_dataDic.contains(sceneName)) {
        // The scene joins the map only after loading, so a file that throws leaves the map and the
        // current scene unchanged.
        C_SceneData scene(sceneName, *this);
        scene.S_Load();
        o_dataDic.add(sceneName, std::move(scene));
    }
    o_currentScene = &o_dataDic.at(sceneName);
    return *o_currentScene;
}

}  // namespace hollin::KX_Util::ObjectPool
