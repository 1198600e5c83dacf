-- The screen over the map: its name, a mini-map, a line of text and a button.

local Hud = {}
local screen, title, notice, miniMap, dot

function Hud.open(uiRoot, onTravel)
    screen = QuarlEngine.Object.Instantiate(ResourceManager.Load("Hud", false), uiRoot)
    local function find(path, class) return screen.transform:Find(path):GetComponent(class) end
    title = find("Title/Text", QuarlEngine.Text)
    notice = find("Notice/Text", QuarlEngine.Text)
    miniMap = find("MiniMap/Picture", QuarlEngine.RawImage)
    dot = find("MiniMap/Picture/Dot", QuarlEngine.RectTransform)
    find("Travel", GUIButton).onClick:AddListener(onTravel)
end

function Hud.close()
    QuarlEngine.Object.Destroy(screen)
end

function Hud.showMap(map)
    title.text = map.title
end

function Hud.say(text)
    if text ~= notice.text then
        notice.text = text
        print("sample: " .. text)
    end
end

function Hud.update(player)
    local view, position = MapCreateMgr.Instance, player.agent.position
    miniMap.texture = view.miniMap -- It is downloaded a moment after the map is shown.
    miniMap.enabled = view.miniMap ~= nil
    dot.anchorMin = Vector2.New(position.x / view.mapWidth, position.y / view.mapHeight)
    dot.anchorMax = dot.anchorMin
end

return Hud
