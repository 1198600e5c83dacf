-- A figure on the map. Its template brings the agent that finds its way and the animator that draws it.

local Object = QuarlEngine.Object
local FACING_THE_VIEWER = 180

local Role = {}
Role.__index = Role

function Role.new(costume, name, position, speed)
    local object = Object.Instantiate(ResourceManager.Load(costume, false))
    local self = setmetatable({
        object = object,
        agent = object:GetComponent(MapNavAgent),
        animator = object:GetComponent(C_Animator2D),
    }, Role)
    self.agent.map = MapCreateMgr.Instance.mapNav
    self.agent.position = position
    self.agent.maxSpeed = speed
    self:face(FACING_THE_VIEWER)

    local label = Object.Instantiate(ResourceManager.Load("NameLabel", false), object.transform)
    label:GetComponent(QuarlEngine.TextMesh).text = name
    return self
end

function Role:face(yaw)
    self.animator.o_2dAngles.localEulerAngles = Vector3.New(0, yaw, 0)
end

function Role:update()
    local heading = self.agent.movingDirection
    if heading.x ~= 0 or heading.y ~= 0 then
        self:face(math.deg(math.atan2(heading.x, heading.y)))
    end

    local clip = self.agent.hasPath and "Run" or "Idle"
    if clip ~= self.clip then
        self.clip = clip
        self.animator:SetInteger(clip, 1)
    end
end

function Role:destroy()
    self.agent:Stop() -- The object lives until the end of the frame, and must not arrive meanwhile.
    Object.Destroy(self.object)
end

return Role
