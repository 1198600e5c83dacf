-- The start script: brings the game up to date, then hands over to base/GameInit.lua.
-- It is the only script that is installed with the client. All the rest arrives through this update.

local Updater = AssetBundleUpdator
local RUNNING, DONE = 0, 1
local QUIT_BUTTON = -1000

local view, bar, stateText, percentText
local update -- A coroutine, while the update runs.

GameConfig.setScriptText("UPDATE_FAIL", "The update failed.")
GameConfig.setScriptText("UPDATE_TIME_CHECK_ERROR", "The file server does not answer: ")
GameConfig.setScriptText("DOWNLOAD_FILE_FAIL", "A file could not be fetched: ")
GameConfig.setScriptText("FILE_VERIFY_FAIL", "A file arrived damaged: ")
GameConfig.setScriptText("SAVE_FILE_FAIL", "A file could not be saved: {0}")

local function showProgress()
    local total = Updater.getUpdateTotalSize()
    bar.fillAmount = total > 0 and Updater.getUpdateFinishSize() / total or 0
    percentText.text = math.floor(bar.fillAmount * 100) .. "%"
end

local failure -- What the player is told when a run has failed.

-- Starts one run of the updater, waits for it, and says whether it went well.
local function succeeds(caption, start, ...)
    stateText.text = caption
    failure = caption .. ": 更新失败 The update failed. 请重试 Please try again."
    start(...)
    repeat
        showProgress()
        coroutine.yield()
    until Updater.updateStatus ~= RUNNING
    return Updater.updateStatus == DONE
end

local function updateAndStart()
    local url = GameConfig.getConfig("update_url")
    local isCurrent = succeeds("检查更新 Checking", Updater.CheckUpdateAsync2, url, "", GameConfig.ProjName, GameConfig.Platform)
        and succeeds("下载更新 Downloading", Updater.DoDownloadAsync)
        and succeeds("更新地图 Fetching the maps", Updater.DoApplyChangesAsync)
        and MapCreateMgr.Instance:isSysMap("meadow") -- The last run reports success even when it got no maps.
    if isCurrent then
        QuarlEngine.Object.Destroy(view.sceneObject)
        GameMain.DoStart()
    else
        stateText.text = "更新失败 The update failed"
        -- The updater's message names files, addresses and digests: it goes to the log, and the player reads plain words.
        GameMain.showMessage(failure, "退出 Quit", "重试 Retry")
        print("sample: offering a retry: " .. Updater.updateErrorMessage)
    end
end

function UI_GameStart_Awake(...)
    view, bar, stateText, percentText = ...
end

function UI_GameStart_Start()
    update = coroutine.create(updateAndStart)
end

function UI_GameStart_Update()
    if coroutine.status(update) == "suspended" then
        assert(coroutine.resume(update))
    end
end

function UI_GameStart_Event(button)
    if button == QUIT_BUTTON then
        QuarlEngine.Application.Quit()
    else
        UI_GameStart_Start()
    end
end

function UI_GameStart_Destroy() end
