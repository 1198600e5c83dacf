#include "binding/registry.h"
#include "resources/asset_bundle_updator.h"
#include "resources/opt_res_updator.h"

namespace hollin {

void describeUpdaters(Registry& registry) {
    using Updator = AssetBundleUpdator;
    registry.statics<Updator>("AssetBundleUpdator")
        .staticProperty<&Updator::updateStatus>("updateStatus")
        .staticProperty<&Updator::updateErrorMessage>("updateErrorMessage")
        .staticProperty<&Updator::downloadURL>("downloadURL")
        .staticProperty<&Updator::altDownloadURL>("altDownloadURL")
        .staticProperty<&Updator::downloadProjectName>("downloadProjectName")
        .staticProperty<&Updator::downloadModel>("downloadModel")
        .staticProperty<&Updator::serverUpdateTime>("serverUpdateTime")
        .staticProperty<&Updator::optUrl_1>("optUrl_1")
        .staticProperty<&Updator::optUrl_2>("optUrl_2")
        .function<&Updator::CheckUpdateAsync>("CheckUpdateAsync")
        .function<&Updator::CheckUpdateAsync2>("CheckUpdateAsync2")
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
        .function<&Updator::DownloadRemoteAssetBundle>("DownloadRemoteAssetBundle")
        .function<&Updator::doRequestOptionalDesc>("doRequestOptionalDesc")
        .function<&Updator::requestOptionalDesc>("requestOptionalDesc")
        .function<&Updator::handleOptionalsData>("handleOptionalsData");
    registry.statics<OptResUpdator>("OptResUpdator")
        .staticProperty<&OptResUpdator::updateStatus>("updateStatus")
        .staticProperty<&OptResUpdator::errorMsg>("errorMsg")
        .staticProperty<&OptResUpdator::sumSize>("sumSize")
        .staticProperty<&OptResUpdator::downloadSize>("downloadSize")
        .function<&OptResUpdator::DoDownload>("DoDownload")
        .function<overload<>(&OptResUpdator::DoDownload2)>("DoDownload2")
        .function<overload<std::string, std::optional<std::string>, std::optional<std::string>>(
            &OptResUpdator::DoDownload2)>("DoDownload2");
}

}  // namespace hollin
