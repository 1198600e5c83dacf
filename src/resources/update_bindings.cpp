#include "binding/registry.h"
#include "resources/asset_bundle_updator.h"
#include "resources/opt_res_updator.h"

namespace hollin {

void describeUpdaters(Registry& registry) {
    using Updator = AssetBundleUpdator;
    registry.statics<Updator>("AssetBundleUpdator")
        .staticProperty<&Updator::updateStatus>("updateStatus")
        .note(
            "-1 before any run, 0 during one, 1 after success, -2 after a failure, -3 after a wrong MD5. The apply "
            "run always ends with 1; `CheckMapDataUpdateTest` leaves 100 after a new pack, -1 after a failure, and "
            "otherwise the status as it was.")
        .staticProperty<&Updator::updateErrorMessage>("updateErrorMessage")
        .staticProperty<&Updator::downloadURL>("downloadURL")
        .staticProperty<&Updator::altDownloadURL>("altDownloadURL")
        .staticProperty<&Updator::downloadProjectName>("downloadProjectName")
        .staticProperty<&Updator::downloadModel>("downloadModel")
        .staticProperty<&Updator::serverUpdateTime>("serverUpdateTime")
        .staticProperty<&Updator::optUrl_1>("optUrl_1")
        .staticProperty<&Updator::optUrl_2>("optUrl_2")
        .function<&Updator::CheckUpdateAsync>("CheckUpdateAsync", "url, url2, projectName, model, callback")
        .note("The callback gets no arguments. Without one, the end of the check is reported as the event -211.")
        .function<&Updator::CheckUpdateAsync2>("CheckUpdateAsync2", "url, url2, projectName, model")
        .function<&Updator::getUpdateCount>("getUpdateCount")
        .function<&Updator::getUpdateTotalSize>("getUpdateTotalSize")
        .function<&Updator::getUpdateFinishSize>("getUpdateFinishSize")
        .function<&Updator::SaveVersions>("SaveVersions")
        .function<&Updator::DoDownloadAsync>("DoDownloadAsync")
        .function<&Updator::DoDownload>("DoDownload")
        .function<&Updator::DoApplyChangesAsync>("DoApplyChangesAsync")
        .function<&Updator::DoApplyChanges>("DoApplyChanges")
        .function<&Updator::CheckMapDataUpdateTest>("CheckMapDataUpdateTest")
        .function<&Updator::getPendingChanges>("getPendingChanges")
        .function<&Updator::getTotalChanges>("getTotalChanges")
        .function<&Updator::DownloadRemoteAssetBundle>("DownloadRemoteAssetBundle", "name, output")
        .function<&Updator::doRequestOptionalDesc>("doRequestOptionalDesc", "optUrl, prefix")
        .function<&Updator::requestOptionalDesc>("requestOptionalDesc", "prefix")
        .function<refusingNil<&Updator::handleOptionalsData>>("handleOptionalsData", "prefix, data");
    registry.statics<OptResUpdator>("OptResUpdator")
        .staticProperty<&OptResUpdator::updateStatus>("updateStatus")
        .note(
            "0 as a batch starts, 10 once the list is registered, 20 while downloading, 100 when done. A failure is "
            "negative: -1 not "
            "written (also before the first batch), -2 wrong MD5, -3 not downloaded, -4 no list, -5 record not "
            "saved.")
        .staticProperty<&OptResUpdator::errorMsg>("errorMsg")
        .staticProperty<&OptResUpdator::sumSize>("sumSize")
        .staticProperty<&OptResUpdator::downloadSize>("downloadSize")
        .note(
            "The bytes fetched in this batch so far; `sumSize` adds up the given sizes of the files that the batch "
            "fetches.")
        .function<&OptResUpdator::DoDownload>("DoDownload", "names, sizes")
        .function<overload<>(&OptResUpdator::DoDownload2)>("DoDownload2")
        .function<overload<std::string, std::optional<std::string>, std::optional<std::string>>(
            &OptResUpdator::DoDownload2)>("DoDownload2", "downloadUrl, name, localMd5");
}

}  // namespace hollin
