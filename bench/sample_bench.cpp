/*
 * Compares a crowd of 500 walking roles on a map with a bare OpenGL loop, and has a Python tool
 * measure the sample's peak memory. For the crowd, the role files, the client and the map are put
 * in place first; then the script's addCrowd fills the map. After a few frames the blocks and
 * roles are read back from the scene as screen quads, which the bare loop redraws unchanged while
 * the engine's crowd walks on.
 */
#include <filesystem>

#include "bare_loop.h"
#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "core/game_config.h"
#include "core/game_main.h"
#include "engine/assets/resources.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "figures.h"
#include "support/client.h"
#include "support/game_files.h"
#include "support/pixels.h"
#include "support/programs.h"
#include "support/walk_maps.h"
#include "world/map_create_mgr.h"
#include "world/view/map_texture_file.h"

namespace hollin {
namespace {

constexpr int mapColumns = 6;
constexpr int mapRows = 4;
constexpr int blockPixels = 360;

/// Each role walks from goal to goal within the camera's view, and is turned by the script as the sample's are.
constexpr const char* crowdScript = R"(
    local roles = {}
    local function somewhere() return Vector2.New(10 + 20 * math.random(), 7 + 10 * math.random()) end

    function LuaEntry()
        GameMain.mapRes = "field"
        GameMain.roleTrans = QuarlEngine.SceneObject.New().transform
        GameMain.roleTrans.position = Vector3.New(20, 0, 13)
    end

    function addCrowd()
        assert(MapCreateMgr.Instance:ShowMap())
        for index = 1, 500 do
            local object = QuarlEngine.Object.Instantiate(QuarlEngine.Resources.Load("traveller"))
            local agent, animator = object:GetComponent(MapNavAgent), object:GetComponent(C_Animator2D)
            agent.map, agent.position = MapCreateMgr.Instance.mapNav, somewhere()
            animator:SetInteger("Run", 1)
            roles[index] = { agent = agent, heading = animator.o_2dAngles }
        end
    end

    function LuaUpdate()
        for _, role in ipairs(roles) do
            if not role.agent.hasPath then
                role.agent:SetDestination(somewhere())
            end
            local way = role.agent.movingDirection
            role.heading.localEulerAngles = Vector3.New(0, math.deg(math.atan2(way.x, way.y)), 0)
        end
    end
)";

// Python's -B keeps it from writing bytecode files beside the script. The returned text is what
// measureMemory parses as a number.
std::string askSampleTools(std::string_view task, const std::string& path) {
    return runCommand(concat("python3 -B '", testsPath("../bench/sample_bench.py"), "' ", task, " '", path, "'"));
}

/// Puts the map into the cache, as if it had been downloaded.
void installField(Texture2D& block) {
    const std::string folder = GameConfig::cachePath() + "/maps/";
    // Both rectangles sit within the span from which the script draws its goals, x from 10 to 30
    // and y from 7 to 17.
    const Bytes walkFile = walkMapAround(mapColumns, mapRows, {{14, 10, 2, 2}, {23, 13, 3, 2}}).write();
    replaceFile(folder + "__client_mapdata.unz", walkFile);
    // The name has to equal the script's GameMain.mapRes, and the size is that of the walk file
    // just written.
    MapCreateMgr::sysMapNameDic->set("field", std::make_shared<MapDesc>(0, walkFile.size()));
    const Bytes blockFile = encodeMapTexture(block);
    replaceFile(folder + "field/mini_field", blockFile);
    // Block files are numbered from 1 to 24. They all hold the same picture, as does the mini map,
    // so one encoding serves for every file.
    for (int number = 1; number <= mapColumns * mapRows; ++number) {
        replaceFile(concat(folder, "field/field_", number), blockFile);
    }
}

// Projects two opposite corners and spans a rectangle between them. This fits as long as the
// camera shows the box upright, with the low corner at the lower left.
Rect onScreen(Vector3 lowCorner, Vector3 highCorner) {
    const Camera& camera = *GameMain::instance->mainCamera;
    const Vector3 low = camera.worldToScreenPoint(lowCorner);
    const Vector3 high = camera.worldToScreenPoint(highCorner);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::vector<Vertex> quadsOfBlocks() {
    const float side = MapCreateMgr::mapBoxsize;
    std::vector<Vertex> quads;
    for (int index = 0; index < mapColumns * mapRows; ++index) {
        // Blocks run row by row over the ground plane: index 8 is column 8 % 6 = 2 and row 8 / 6 =
        // 1, so its corner is at x = 2 * side and z = side.
        const Vector3 corner{index % mapColumns * side, 0, index / mapColumns * side};
        const Rect place = onScreen(corner, corner + Vector3{side, 0, side});
        std::ranges::copy(quadOf(place, {0, 0, 1, 1}), std::back_inserter(quads));
    }
    return quads;
}

std::vector<Vertex> quadsOfRoles() {
    std::vector<Vertex> quads;
    for (const Handle<MeshRenderer>& renderer : Scene::findComponents<MeshRenderer>()) {
        // Other mesh renderers in the scene are passed over. Each role's quad takes its texture
        // cell from the offset and scale that its material has at this moment.
        if (renderer->name() == "anim2d") {
            const Vector2 offset = renderer->material()->mainTextureOffset();
            const Vector2 scale = renderer->material()->mainTextureScale();
            const Rect place = onScreen(renderer->bounds().min(), renderer->bounds().max());
            std::ranges::copy(quadOf(place, {offset.x, offset.y, scale.x, scale.y}), std::back_inserter(quads));
        }
    }
    return quads;
}

void measureCrowd() {
    // Comes before the client starts, because addCrowd later loads "traveller" through Resources.
    askSampleTools("roles", Application::facts().dataPath + "/Resources");
    Screen::setSize(BareLoop::screenWidth, BareLoop::screenHeight);
    shipBundles({mapShaderList()});
    Client client({.config = "", .mainScript = crowdScript});
    Window::open();
    Texture2D block(fourColorPicture(blockPixels), TextureFormat::RGB24);
    // The map has to be in the cache and in the name table before addCrowd runs, since the script
    // asserts that ShowMap succeeds.
    installField(block);
    client.run("addCrowd()");
    // In these frames LuaUpdate hands out goals and headings, so the quads read below come from a
    // crowd that is already under way.
    runFrames(10);

    const std::shared_ptr<Texture2D> sheet = Resources::load<Texture2D>("traveller_sheet");
    const std::vector<Vertex> blocks = quadsOfBlocks();
    const std::vector<Vertex> roles = quadsOfRoles();
    BareLoop bare;
    // Blocks and roles use different textures and therefore need a draw each. The opaque blocks go
    // first without blending, and the roles are then blended over them.
    const Action drawBareFrame = [&] {
        bare.beginFrame();
        glDisable(GL_BLEND);
        bare.add(blocks);
        bare.draw(block);
        glEnable(GL_BLEND);
        bare.add(roles);
        bare.draw(*sheet);
        glFinish();
    };
    report("Frame of 500 roles walking on a map / bare OpenGL loop",
           secondsPerCall(drawEngineFrame) / secondsPerCall(drawBareFrame), Goal::atMost(1.5));
}

void measureMemory() {
    // On Linux this link names the running executable. Its folder is passed on so that the tool
    // can find the binaries.
    const std::string binaries = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    report("Peak MiB of the sample above an empty client", parseFloat(askSampleTools("memory", binaries)),
           Goal::atMost(64));
}

const Benchmark crowd("sample crowd", measureCrowd);
const Benchmark memory("sample memory", measureMemory);

}  // namespace
}  // namespace hollin
