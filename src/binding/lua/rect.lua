local Rect, getters = require("hollin.value_type")()
local Vector2 = require("hollin.vector2")

function Rect.New(x, y, width, height)
    return setmetatable({ x = x or 0, y = y or 0, width = width or 0, height = height or 0 }, Rect)
end

function Rect.Contains(rect, point)
    return point.x >= rect.x and point.x < rect.xMax and point.y >= rect.y and point.y < rect.yMax
end

getters.xMin = function(rect) return rect.x end
getters.yMin = function(rect) return rect.y end
getters.xMax = function(rect) return rect.x + rect.width end
getters.yMax = function(rect) return rect.y + rect.height end
getters.size = function(rect) return Vector2.New(rect.width, rect.height) end
getters.center = function(rect) return Vector2.New(rect.x + rect.width / 2, rect.y + rect.height / 2) end

return Rect
